// A terminal for tests, libvterm's: it plays back what the front end wrote
// to a pty onto a grid of cells, so a test can compare the screen a user
// would see, by a terminal emulator written by others (an xterm-like one).
//
// Sequences libvterm does not act on are listed in unknown(), and control
// bytes that are not cursor motions in raw_controls(): a test can insist
// both stay empty.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct VTerm;
struct VTermScreen;

namespace zukcfg::testing {

struct VtermCell {
    char32_t ch = U' ';
    int foreground = -1;  // the colour number, -1 the terminal's default
    int background = -1;
    bool bold = false;
    bool reverse = false;
};

class VtermScreen {
public:
    VtermScreen(int rows, int columns);
    ~VtermScreen();
    VtermScreen(const VtermScreen&) = delete;
    VtermScreen& operator=(const VtermScreen&) = delete;

    void feed(std::string_view bytes);

    [[nodiscard]] VtermCell cell(int column, int row) const;
    // The characters of a row, as UTF-8.
    [[nodiscard]] std::string row_text(int row) const;
    [[nodiscard]] int cursor_column() const;
    [[nodiscard]] int cursor_row() const;
    [[nodiscard]] int bells() const { return bells_; }
    [[nodiscard]] bool alternate_screen() const { return alternate_; }
    [[nodiscard]] bool cursor_visible() const { return cursor_visible_; }
    // The DECSCUSR (Ss) style number of the cursor's shape and blinking,
    // 0 while none was set.
    [[nodiscard]] int cursor_style() const;
    [[nodiscard]] const std::vector<std::string>& unknown() const { return unknown_; }
    [[nodiscard]] const std::vector<int>& raw_controls() const { return raw_controls_; }

private:
    struct Callbacks;

    std::unique_ptr<VTerm, void (*)(VTerm*)> vterm_;
    VTermScreen* screen_;
    int columns_;
    int bells_ = 0;
    bool alternate_ = false;
    bool cursor_visible_ = true;
    int cursor_shape_ = 0;  // libvterm's, 0 while none was set
    bool cursor_blinks_ = true;
    std::vector<std::string> unknown_;
    std::vector<int> raw_controls_;
};

}  // namespace zukcfg::testing
