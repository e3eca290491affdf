// The emulated PC text-mode adapter: an 80x25 page of character/attribute
// cells, a cursor with a position and a scan-line shape, 16 palette
// registers, and the answers the display-detection services give.
//
// The operations mirror the video BIOS services the program is written
// against, with their exact semantics, so the screens above run unchanged.
// It is plain data: tests read cells and attributes straight out of it, and
// the terminal front end shows it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace zukcfg::console {

inline constexpr int screen_columns = 80;
inline constexpr int screen_rows = 25;

struct Cell {
    std::uint8_t ch = ' ';
    std::uint8_t attr = 0x07;
    friend bool operator==(const Cell&, const Cell&) = default;
};

struct CursorShape {
    std::uint8_t start = 6;
    std::uint8_t end = 7;
    // A start line with bit 5 set switches the cursor off.
    [[nodiscard]] bool hidden() const { return (start & 0x20) != 0; }
    friend bool operator==(const CursorShape&, const CursorShape&) = default;
};

// What the detection services answer. The defaults are a VGA with an
// analogue colour display.
struct AdapterAnswers {
    // Read display combination code (AX = 1A00h): AL comes back as 1Ah when
    // the service exists, and BL holds the active display code.
    std::uint8_t combination_al = 0x1A;
    std::uint8_t combination_bl = 0x08;
    // Equipment word (INT 11h); bits 4-5 are the initial video mode.
    std::uint16_t equipment_word = 0x0020;
    // Return EGA information (AH = 12h, BL = 10h): BL stays 10h when no EGA
    // BIOS answers; otherwise BL is the memory size code and BH non-zero
    // for a monochrome mode.
    std::uint8_t ega_bl = 0x10;
    std::uint8_t ega_bh = 0x00;
};

class TextMode {
public:
    TextMode();

    // AH = 06h, AL = 0: blank the window (inclusive corners) in attr.
    void scroll_up_clear(std::uint8_t attr, int top, int left, int bottom, int right);
    // AH = 01h.
    void set_cursor_shape(std::uint8_t start, std::uint8_t end) { shape_ = {start, end}; }
    [[nodiscard]] CursorShape cursor_shape() const { return shape_; }
    // AH = 02h. Like the BIOS, no range check: a position off the page
    // is kept, and writes there are dropped.
    void set_cursor_position(std::uint8_t column, std::uint8_t row) {
        column_ = column;
        row_ = row;
    }
    [[nodiscard]] int cursor_column() const { return column_; }
    [[nodiscard]] int cursor_row() const { return row_; }
    // AH = 08h: the cell under the cursor (a blank off the page).
    [[nodiscard]] Cell read_cell() const;
    // AH = 09h with CX = 1: character and attribute at the cursor, which
    // does not move.
    void write_cell(std::uint8_t ch, std::uint8_t attr);
    // AH = 0Ah with CX = 1: character only; the cell keeps its attribute.
    void write_char_only(std::uint8_t ch);
    // AX = 1000h.
    void set_palette_register(std::uint8_t reg, std::uint8_t value);
    [[nodiscard]] std::uint8_t palette_register(std::uint8_t reg) const {
        return palette_[reg & 0x0F];
    }

    // BEL written to the console: the front end sounds it with its next
    // screen update.
    void ring_bell() { ++bells_; }
    [[nodiscard]] unsigned bells() const { return bells_; }

    // The key bar: one line naming the keys of the screen and field with
    // the focus, "KEY what it does" entries two blanks apart, the key
    // without blanks. It is no part of the page, which has no room for it:
    // a front end with a row to spare below the page shows it there. Cut
    // at screen_columns characters.
    void set_key_bar(std::string_view text);
    [[nodiscard]] std::string_view key_bar() const { return {key_bar_.data(), key_bar_length_}; }

    // The row a front end one row short of the page may leave out (most
    // terminals open at 80x24): the screen in charge names a row it keeps
    // blank in all of its states, cursor and highlights included, so that
    // nothing it shows is lost. None where it needs every row. No part of
    // the page either: the PC always shows all 25 rows.
    void set_spare_row(std::optional<int> row) { spare_row_ = row; }
    [[nodiscard]] std::optional<int> spare_row() const { return spare_row_; }

    [[nodiscard]] const AdapterAnswers& answers() const { return answers_; }
    void set_answers(const AdapterAnswers& answers) { answers_ = answers; }

    [[nodiscard]] const Cell& cell(int column, int row) const { return cells_[index(column, row)]; }
    [[nodiscard]] const std::array<Cell, screen_columns * screen_rows>& cells() const {
        return cells_;
    }
    [[nodiscard]] const std::array<std::uint8_t, 16>& palette() const { return palette_; }

private:
    static std::size_t index(int column, int row) {
        return static_cast<std::size_t>(row) * screen_columns + static_cast<std::size_t>(column);
    }
    [[nodiscard]] bool cursor_on_page() const {
        return column_ < screen_columns && row_ < screen_rows;
    }

    std::array<Cell, screen_columns * screen_rows> cells_{};
    std::array<std::uint8_t, 16> palette_{};
    CursorShape shape_{};
    std::uint8_t column_ = 0;
    std::uint8_t row_ = 0;
    unsigned bells_ = 0;
    AdapterAnswers answers_{};
    std::array<char, screen_columns> key_bar_{};
    std::size_t key_bar_length_ = 0;
    std::optional<int> spare_row_;
};

}  // namespace zukcfg::console
