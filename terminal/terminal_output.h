// The bytes that change what a terminal shows, built from its capabilities
// and kept to the fewest: the cheapest of the cursor movements it has,
// attribute changes that send only what differs (in one CSI sequence where
// its attributes are ANSI ones), and the terminal's own state tracked from
// one update to the next, so that nothing is sent twice. Everything is
// collected, for the caller to write in one go.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "terminal/cached_format.h"
#include "terminal/terminal_capabilities.h"

namespace zukcfg::terminal {

// How text is drawn: colours -1 for the terminal's default. Small, for the
// renderer keeps one with each cell of the screen twice over.
struct Pen {
    std::int16_t foreground = -1;
    std::int16_t background = -1;
    bool bold = false;
    bool reverse = false;
    // The alternate character set (line drawing outside UTF-8).
    bool line_drawing = false;
    friend bool operator==(const Pen&, const Pen&) = default;
};

class TerminalOutput {
public:
    explicit TerminalOutput(const TerminalCapabilities& terminal);

    void set_size(int columns, int rows);
    // Whether glyphs are ever drawn in the alternate character set; where
    // not, its state is left alone.
    void use_line_drawing(bool used) { line_drawing_used_ = used; }
    [[nodiscard]] int columns() const { return columns_; }
    [[nodiscard]] int rows() const { return rows_; }

    // What the terminal does is no longer known (after a stop, or text
    // written around us): the next sequences assume nothing.
    void forget_state();

    // The cheapest way from where the cursor is to (column, row).
    [[nodiscard]] std::size_t move_cost(int column, int row) const;
    void move_to(int column, int row);

    // What it costs to draw in pen after drawing in from (none: unknown).
    [[nodiscard]] std::size_t pen_cost(const std::optional<Pen>& from, const Pen& to) const {
        return pen_sequence(from, to).size();
    }
    void set_pen(const Pen& pen);
    [[nodiscard]] const std::optional<Pen>& pen() const { return pen_; }

    // The glyph's bytes (one cell) in the pen set; the cursor moves on.
    void put_glyph(std::string_view bytes);

    // Erasing takes the pen's background where the terminal does that
    // (bce) or the default one elsewhere; reverse video never applies.
    [[nodiscard]] bool erases_in(int background) const {
        return background == -1 || back_color_erase_;
    }
    // A glyph in the bottom right cell scrolls the terminal (automatic
    // margins without the xenl delay).
    [[nodiscard]] bool last_cell_scrolls() const { return last_cell_scrolls_; }
    // Count cells from the cursor, which stays where it is.
    [[nodiscard]] std::size_t erase_cost(int count) const;
    void erase(int count);
    // To the right margin.
    [[nodiscard]] std::size_t erase_line_cost() const { return erase_line_.size(); }
    void erase_line() { out_ += erase_line_; }
    // The whole terminal; false where the terminal cannot.
    bool clear();

    // A point to come back to: what was collected and the terminal's state
    // then; rewinding drops what came after it.
    struct Mark {
        std::size_t size;
        std::optional<int> column;
        std::optional<int> row;
        std::optional<Pen> pen;
    };
    [[nodiscard]] Mark mark() const { return {out_.size(), column_, row_, pen_}; }
    [[nodiscard]] std::size_t bytes_since(const Mark& mark) const {
        return out_.size() - mark.size;
    }
    void rewind(const Mark& mark);

    // Anything else (cursor styles, bells, the alternate screen).
    void append(std::string_view bytes) { out_ += bytes; }

    // Everything collected, handed over.
    [[nodiscard]] std::string take();

private:
    [[nodiscard]] std::string move_sequence(int column, int row) const;
    [[nodiscard]] std::string pen_sequence(const std::optional<Pen>& from, const Pen& to) const;
    [[nodiscard]] static std::string color_sequence(const CachedFormat& format, int color);
    [[nodiscard]] std::string ansi_parameters(const Pen& from, const Pen& to, bool reset) const;

    // The capabilities, padding taken out.
    CachedFormat cursor_address_;
    CachedFormat column_address_;
    CachedFormat row_address_;
    CachedFormat right_;
    CachedFormat left_;
    CachedFormat up_;
    CachedFormat down_;
    std::string right1_;
    std::string left1_;
    std::string up1_;
    std::string carriage_return_;
    std::string erase_line_;
    CachedFormat erase_chars_;
    std::string clear_;
    std::string attributes_off_;
    std::string bold_;
    std::string reverse_;
    CachedFormat foreground_;
    CachedFormat background_;
    std::string line_drawing_on_;
    std::string line_drawing_off_;
    bool back_color_erase_ = false;
    bool last_cell_scrolls_ = false;
    bool line_drawing_used_ = false;
    // sgr0, bold, rev, setaf and setab are ECMA-48 SGR sequences (the
    // character set aside), so one sequence can carry several changes.
    bool ansi_attributes_ = false;

    int columns_ = 80;
    int rows_ = 25;
    // Unknown after a start, a stop, or a glyph in the last column (the
    // terminal may wait to wrap).
    std::optional<int> column_;
    std::optional<int> row_;
    std::optional<Pen> pen_;
    std::string out_;
};

}  // namespace zukcfg::terminal
