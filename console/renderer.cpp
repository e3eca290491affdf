/*
 * Copies the emulated screen into ncurses' stdscr and lets ncurses update the terminal. render()
 * compares each cell with shown_, the copy of what it drew last, and all_stale_ overrides that
 * comparison whenever stdscr or the palette no longer matches the copy. Cursor styles bypass
 * ncurses and go straight to output_fd_, so cursor_shown_ remembers which look was sent last.
 */
#include "console/renderer.h"

#include <unistd.h>

#include <cerrno>

#include "console/cp437.h"
#include "console/curses_api.h"
#include "console/terminfo.h"

namespace zukcfg::console {
namespace {

constexpr int ss_steady_block = 2;
constexpr int ss_steady_underline = 4;

std::size_t index_of(int column, int row) {
    return static_cast<std::size_t>(row * screen_columns + column);
}

}  // namespace

Renderer::Renderer(ColourDepth depth, bool utf8, int output_fd)
    : depth_(depth), utf8_(utf8), output_fd_(output_fd) {
    underline_style_ = terminfo_string("Ss", ss_steady_underline);
    block_style_ = terminfo_string("Ss", ss_steady_block);
    // Se is looked up only where Ss exists, so an empty style_reset_ also means that no style was
    // sent.
    if (!underline_style_.empty()) style_reset_ = terminfo_string("Se");
}

void Renderer::invalidate() {
    // stdscr is blanked here while shown_ still holds the old cells, so comparing against it would
    // leave unchanged cells blank.
    all_stale_ = true;
    werase(stdscr);
}

void Renderer::repaint() {
    invalidate();
    // clearok on curscr makes the next doupdate() clear the terminal and redraw it in full,
    // whatever ncurses believes is there.
    clearok(curscr, TRUE);
}

void Renderer::render(const TextMode& text_mode) {
    // A new palette can change the look of a cell whose byte and attribute are the same, which the
    // cell comparison cannot notice.
    if (text_mode.palette() != shown_palette_) all_stale_ = true;
    for (int row = 0; row < screen_rows; ++row) {
        for (int column = 0; column < screen_columns; ++column) {
            const Cell& cell = text_mode.cell(column, row);
            Cell& shown = shown_[index_of(column, row)];
            if (all_stale_ || cell != shown) {
                draw_cell(column, row, cell, text_mode.palette());
                shown = cell;
            }
        }
    }
    shown_palette_ = text_mode.palette();
    all_stale_ = false;

    const bool on_page = text_mode.cursor_column() < screen_columns &&
                         text_mode.cursor_row() < screen_rows;
    const CursorLook look =
        on_page ? cursor_look_of(text_mode.cursor_shape()) : CursorLook::hidden;
    // Comes after the drawing, because adding cells moves the window's cursor, and the update
    // leaves the terminal's cursor where the window's is.
    if (on_page) wmove(stdscr, text_mode.cursor_row(), text_mode.cursor_column());
    // Hidden before the update and shown after it, so the cursor is never
    // seen travelling.
    if (look == CursorLook::hidden) show_cursor(look);
    wnoutrefresh(stdscr);
    doupdate();
    if (look != CursorLook::hidden) show_cursor(look);
    // bells() is a running total: with 5 rung and 3 already sounded, this beeps twice.
    for (; bells_sounded_ < text_mode.bells(); ++bells_sounded_) beep();
}

void Renderer::show_notice(std::string_view text) {
    werase(stdscr);
    mvwaddnstr(stdscr, 0, 0, text.data(), static_cast<int>(text.size()));
    show_cursor(CursorLook::hidden);
    wnoutrefresh(stdscr);
    doupdate();
    // The notice replaced the cells in stdscr, so the next render has to draw all of them again.
    all_stale_ = true;
}

void Renderer::draw_cell(int column, int row, Cell cell,
                         const std::array<std::uint8_t, 16>& palette) {
    const Cp437Glyph glyph = cp437_glyph(cell.ch);
    const CellLook look = look_of(cell.attr, palette, depth_);
    attr_t attrs = A_NORMAL;
    if (look.bold) attrs |= A_BOLD;
    if (look.reverse) attrs |= A_REVERSE;
    wchar_t text[2] = {static_cast<wchar_t>(glyph.unicode), L'\0'};
    if (!utf8_) {
        // Through unsigned char, so a byte above 127 does not become a negative wide character.
        text[0] = static_cast<wchar_t>(static_cast<unsigned char>(glyph.ascii));
        if (glyph.line_drawing) attrs |= A_ALTCHARSET;
    }
    // Without colours pair 0 is used and init_pair() is never reached, as start_color() need not
    // have been called.
    const short pair =
        depth_ == ColourDepth::none ? 0 : pair_for(look.foreground, look.background);
    cchar_t shown{};
    setcchar(&shown, text, attrs, pair, nullptr);
    // The bottom right cell reports ERR (no room to advance) yet is drawn.
    mvwadd_wch(stdscr, row, column, &shown);
}

// Pairs are made as colours are first used, so even 63 pairs cover any
// screen of 8 colours; past the terminal's last pair, its default is used.
short Renderer::pair_for(int foreground, int background) {
    // Foreground 7 on background 1 uses slot 7 * 16 + 1 = 113; both colours must be in 0..15 to
    // stay inside the 256 slots. A slot still at 0 after the pairs run out is returned as pair 0.
    short& pair = pairs_[static_cast<std::size_t>(foreground * 16 + background)];
    if (pair == 0 && next_pair_ < COLOR_PAIRS) {
        init_pair(next_pair_, static_cast<short>(foreground),
                  static_cast<short>(background));
        pair = next_pair_++;
    }
    return pair;
}

void Renderer::show_cursor(CursorLook look) {
    // An empty cursor_shown_ equals no look, so after forget_cursor() the next call sends
    // everything again.
    if (cursor_shown_ == look) return;
    cursor_shown_ = look;
    switch (look) {
        case CursorLook::hidden: curs_set(0); return;
        case CursorLook::underline:
            curs_set(1);
            write_out(underline_style_);
            return;
        case CursorLook::block:
            if (block_style_.empty()) {
                curs_set(2);
            } else {
                curs_set(1);
                write_out(block_style_);
            }
            return;
    }
}

void Renderer::give_back_cursor_style() {
    // After forget_cursor() or while the cursor is hidden, nothing is written here.
    if (cursor_shown_ && *cursor_shown_ != CursorLook::hidden) write_out(style_reset_);
    forget_cursor();
}

// Continues after a short write and retries when a signal interrupts it; on another error the
// remaining bytes are dropped, since a lost cursor style does not stop the drawing.
void Renderer::write_out(const std::string& bytes) const {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t put = ::write(output_fd_, bytes.data() + done, bytes.size() - done);
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) return;
        done += static_cast<std::size_t>(put);
    }
}

}  // namespace zukcfg::console
