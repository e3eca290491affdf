// Shows the emulated adapter through ncurses: each cell as the code page
// 437 glyph of its byte in the look of its attribute, the cursor in its
// style, and the bells rung since the last time.
//
// Only cells that changed since the last render are handed to ncurses,
// whose refresh then sends the least it can; a palette change, a resize
// or a repaint hands over all of them. Works on whatever terminal ncurses'
// current screen is; cursor styles (Ss) are written to output_fd.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "console/cell_look.h"
#include "console/text_mode.h"

namespace zukcfg::console {

class Renderer {
public:
    // After ncurses is set up, with start_color() done for a depth with
    // colours.
    Renderer(ColourDepth depth, bool utf8, int output_fd);

    void render(const TextMode& text_mode);
    // Instead of the screen, one line of text (the terminal is too small).
    void show_notice(std::string_view text);
    // The next render hands over every cell.
    void invalidate();
    // ... and the terminal is cleared and drawn anew.
    void repaint();
    // The cursor style the terminal has is no longer known (after a stop).
    void forget_cursor() { cursor_shown_.reset(); }
    // Puts the terminal's own cursor style back (Se), if one was sent; the
    // next render sends the style again.
    void give_back_cursor_style();

    // The bytes that put the terminal's own cursor style back; empty where
    // styles are not sent.
    [[nodiscard]] const std::string& cursor_style_reset() const { return style_reset_; }

private:
    void draw_cell(int column, int row, Cell cell,
                   const std::array<std::uint8_t, 16>& palette);
    short pair_for(int foreground, int background);
    void show_cursor(CursorLook look);
    void write_out(const std::string& bytes) const;

    ColourDepth depth_;
    bool utf8_;
    int output_fd_;
    // The cursor styles by Ss, where the terminal has it.
    std::string underline_style_;
    std::string block_style_;
    std::string style_reset_;

    std::array<Cell, screen_columns * screen_rows> shown_{};
    std::array<std::uint8_t, 16> shown_palette_{};
    bool all_stale_ = true;
    unsigned bells_sounded_ = 0;
    std::optional<CursorLook> cursor_shown_;
    // The colour pair of each foreground/background, allocated as first
    // needed; 0 for none yet.
    std::array<short, 256> pairs_{};
    short next_pair_ = 1;
};

}  // namespace zukcfg::console
