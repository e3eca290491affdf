// A small terminal emulator for tests: it plays back what the front end
// wrote to a pty (the xterm-style sequences ncurses sends) onto a grid of
// cells, so a test can compare the screen a user would see.
//
// Anything it does not understand is listed in unknown(), and control
// bytes that are not cursor motions in raw_controls(): a test can insist
// both stay empty.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zukcfg::testing {

struct VtCell {
    char32_t ch = U' ';
    int foreground = -1;  // ANSI 0..15, -1 the terminal's default
    int background = -1;
    bool bold = false;
    bool reverse = false;
};

class VtScreen {
public:
    VtScreen(int rows, int columns);

    void feed(std::string_view bytes);

    [[nodiscard]] const VtCell& cell(int column, int row) const;
    // The characters of a row, as UTF-8.
    [[nodiscard]] std::string row_text(int row) const;
    [[nodiscard]] int cursor_column() const { return column_; }
    [[nodiscard]] int cursor_row() const { return row_; }
    [[nodiscard]] int bells() const { return bells_; }
    [[nodiscard]] bool alternate_screen() const { return alternate_; }
    [[nodiscard]] bool cursor_visible() const { return cursor_visible_; }
    // The last DECSCUSR (Ss) style number, 0 for none yet.
    [[nodiscard]] int cursor_style() const { return cursor_style_; }
    [[nodiscard]] const std::vector<std::string>& unknown() const { return unknown_; }
    [[nodiscard]] const std::vector<int>& raw_controls() const { return raw_controls_; }

private:
    void put(char32_t ch);
    void control(unsigned char byte);
    void escape(std::string_view sequence);
    void csi(std::string_view parameters, char final_byte);
    void sgr(const std::vector<int>& parameters);
    void line_feed();
    void scroll_up(int top, int bottom, int count);
    void scroll_down(int top, int bottom, int count);
    void erase(int column, int row, int count);
    VtCell blank() const;
    VtCell& at(int column, int row);

    int rows_;
    int columns_;
    std::vector<VtCell> cells_;
    int column_ = 0;
    int row_ = 0;
    bool wrap_pending_ = false;
    bool inserting_ = false;
    int top_ = 0;
    int bottom_;
    VtCell pen_;
    bool line_drawing_g0_ = false;
    bool line_drawing_g1_ = false;
    bool shifted_out_ = false;
    int saved_column_ = 0;
    int saved_row_ = 0;
    char32_t last_char_ = U' ';
    int bells_ = 0;
    bool alternate_ = false;
    bool cursor_visible_ = true;
    int cursor_style_ = 0;
    std::string pending_;  // an unfinished escape sequence or character
    std::vector<std::string> unknown_;
    std::vector<int> raw_controls_;
};

// Unicode to UTF-8, for comparing rows with expected text.
std::string utf8_of(std::u32string_view text);

}  // namespace zukcfg::testing
