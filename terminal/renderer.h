// Shows the emulated adapter on the terminal: each cell as the code page
// 437 glyph of its byte in the look of its attribute, the cursor in its
// style, and the bells rung since the last time.
//
// It keeps what the terminal shows and sends only the cells that differ
// from it, by the cheapest way the terminal has (TerminalOutput): runs of
// blanks are erased where that is shorter, a few unchanged cells between
// changed ones are written over where that is shorter than moving past
// them, and the attributes stay as the last update left them. A palette
// change sends only the cells whose look it changed; a resize or a repaint
// clears the terminal and draws it anew.
//
// A terminal of 24 rows, one short of the page, shows it without its spare
// row (TextMode::spare_row), the rows below it one higher; the caller sees
// that the page has one, and shows a notice instead where it has none.
//
// Where the terminal has a row below the 80x25 page, the first of them is
// the key bar (TextMode::key_bar): the keys in the terminal's reverse
// video, what they do in its plain text, sent again only when it changes.
//
// It writes nothing itself: the caller takes the bytes and writes them, so
// it is built and tested from a description of the terminal alone.
#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "console/cell_look.h"
#include "console/text_mode.h"
#include "terminal/terminal_output.h"

namespace zukcfg::terminal {

class Renderer {
public:
    Renderer(const TerminalCapabilities& terminal, console::ColorDepth depth, bool utf8);

    void set_terminal_size(int columns, int rows);
    void render(const console::TextMode& text_mode);
    // Instead of the screen, a text (the terminal is too small): each of
    // its lines ('\n' apart) from the left margin, its words wrapped to the
    // terminal's width.
    void show_notice(std::string_view text);
    // The next render clears the terminal and draws every cell.
    void invalidate();
    // ... also when what the terminal shows is not known any more.
    void repaint();
    // The cursor style the terminal has is no longer known (after a stop).
    void forget_cursor() { cursor_shown_.reset(); }
    // Gives the terminal back as the program found it, as far as what it
    // shows goes: normal attributes, the terminal's own cursor style (Se)
    // where one was sent, a visible cursor; a terminal without an
    // alternate screen is cleared and left with the cursor at its bottom
    // left, so that the shell's prompt does not land in an old screen.
    // The next render draws everything anew.
    void give_back();
    // The same bytes whatever was sent before (Se wherever the terminal
    // has styles), for the emergency restore.
    [[nodiscard]] std::string give_back_bytes() const;

    // The bytes collected since the last take, to be written as they are.
    [[nodiscard]] std::string take_output() { return out_.take(); }

private:
    // A cell as the terminal shows it: the code point (UTF-8) or byte sent,
    // and its pen. Blanks keep only what shows of a pen.
    // Every glyph of the code page is in Unicode's Basic Multilingual
    // Plane, and U+FFFF is none.
    struct Shown {
        char16_t glyph = unknown_glyph;
        Pen pen;
        friend bool operator==(const Shown&, const Shown&) = default;
    };
    static constexpr char16_t unknown_glyph = 0xFFFF;
    using Page = std::array<Shown, console::screen_columns * console::screen_rows>;

    // The page row left out on this terminal for this page; -1 for none.
    [[nodiscard]] int row_left_out(const console::TextMode& text_mode) const;
    // Where a page row shows on the terminal; -1 for the row left out.
    [[nodiscard]] int terminal_row_of(int page_row) const;
    void take_cells(const console::TextMode& text_mode, bool recolor);
    // The cells of the rows the terminal shows.
    [[nodiscard]] std::span<const Shown> shown_cells(const Page& page) const {
        return std::span(page).first(
            static_cast<std::size_t>(rows_shown_ * console::screen_columns));
    }
    [[nodiscard]] Shown shown_of(console::Cell cell);
    // The look of an attribute under the palette rendered, worked out once
    // for each attribute a screen uses, not for each of its 2000 cells.
    [[nodiscard]] const console::CellLook& look_for(std::uint8_t attr);
    [[nodiscard]] bool is_blank(const Shown& cell) const { return cell.glyph == ' '; }
    // The pen to draw a cell in: for a blank, the pen set now where it
    // shows the same.
    [[nodiscard]] Pen pen_for(const Shown& cell) const;
    [[nodiscard]] bool erasable(const Shown& cell) const;
    void start_afresh();
    // The changed cells, or, where that is shorter, everything after a
    // clear.
    void draw_changes();
    void draw_rows();
    void draw_row(int row);
    // Erases the blanks from column on where that is cheaper than writing
    // them; the column after them, or column itself when not.
    int erase_blanks(int row, int column, int last_changed);
    [[nodiscard]] std::size_t cost_of_writing(int row, int from, int to) const;
    void put_cell(int row, int column);
    void show_cursor(console::CursorLook look);
    void draw_key_bar(std::string_view bar);
    void give_back_to(TerminalOutput& out, bool style_reset) const;

    console::ColorDepth depth_;
    bool utf8_;
    TerminalOutput out_;
    // The cursor styles by Ss, where the terminal has it.
    std::string underline_style_;
    std::string block_style_;
    std::string style_reset_;
    std::string cursor_hidden_;
    std::string cursor_normal_;
    std::string cursor_very_visible_;
    std::string bell_;
    std::string attributes_off_;
    // Without an alternate screen, what was drawn stays after the program.
    bool keeps_screen_;
    // The terminal's alternate character set by VT100 letter; 0 where it
    // has none, and the letter's ASCII stand-in is sent instead.
    std::array<char, 128> line_drawing_{};

    std::array<console::Cell, console::screen_columns * console::screen_rows> rendered_{};
    // wanted_ and shown_ hold the rows as the terminal shows them: the page
    // without the row left out, whose last row then stays unused.
    int row_left_out_ = -1;
    int rows_shown_ = console::screen_rows;
    std::array<std::uint8_t, 16> rendered_palette_{};
    std::array<console::CellLook, 256> looks_{};
    std::bitset<256> looks_known_;
    Page wanted_{};
    Page shown_{};
    bool all_stale_ = true;
    unsigned bells_sounded_ = 0;
    std::optional<console::CursorLook> cursor_shown_;
    // The key bar as the terminal shows it; none where it shows no bar or
    // what it shows is not known.
    std::optional<std::string> key_bar_shown_;
    // A style of ours is set on the terminal (it stays while hidden).
    bool style_sent_ = false;
};

}  // namespace zukcfg::terminal
