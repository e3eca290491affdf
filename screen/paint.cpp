/*
 * Turns strings into single-cell writes through the video layer and switches the cursor's shape.
 * The placed variants set the cursor first and then run the plain ones, so all text goes through
 * two loops. The only state kept between calls is the saved cursor shape in the Screen.
 */
#include "screen/paint.h"

#include "screen/video.h"

namespace zukcfg::screen {
namespace {

// Up to the first NUL, as the strings of the record are terminated.
std::string_view up_to_nul(std::string_view text) { return text.substr(0, text.find('\0')); }

}  // namespace

void put_text(Screen& screen, std::string_view text) {
    // The cast keeps bytes from 128 up positive where char is signed: 0xC4 goes out as 196, not
    // -60.
    for (const char ch : up_to_nul(text)) {
        write_char(screen, static_cast<unsigned char>(ch));
    }
}

void put_text_attr(Screen& screen, std::string_view text, int attr) {
    for (const char ch : up_to_nul(text)) {
        write_cell(screen, static_cast<unsigned char>(ch), attr);
    }
}

void put_text_at(Screen& screen, int column, int row, std::string_view text) {
    set_cursor(screen, column, row);
    put_text(screen, text);
}

void put_text_attr_at(Screen& screen, int column, int row, std::string_view text, int attr) {
    set_cursor(screen, column, row);
    put_text_attr(screen, text, attr);
}

void put_texts(Screen& screen, std::span<const PlacedText> texts) {
    for (const PlacedText& placed : texts) {
        put_text_at(screen, placed.column, placed.row, placed.text);
    }
}

void set_cursor_style(Screen& screen, int mode) {
    CursorStyleState& state = screen.cursor_style;
    // The shape must be read before the first change below, or a later CURSOR_NORMAL would restore
    // an altered one. With 6 to 7 saved, insert mode gives 1 to 7.
    if (state.cursor_shape_saved == 0) {
        state.cursor_shape_saved = 1;
        const console::CursorShape shape = screen.video.cursor_shape();
        state.saved_cursor_start = shape.start;
        state.saved_cursor_end = shape.end;
    }
    const auto mode16 = static_cast<std::int16_t>(mode);
    if (mode16 == CURSOR_NORMAL) {
        set_cursor_shape(screen, state.saved_cursor_start, state.saved_cursor_end);
    } else if (mode16 == CURSOR_INSERT) {
        set_cursor_shape(screen, 1, state.saved_cursor_end);
    } else {
        set_cursor_shape(screen, 255, 255);
    }
}

void set_palette_register(Screen& screen, int value, int reg) {
    // The adapter takes the register first, the reverse of this function's order.
    screen.video.set_palette_register(static_cast<std::uint8_t>(reg),
                                      static_cast<std::uint8_t>(value));
}

void sound_bell(Screen& screen) { screen.video.ring_bell(); }

}  // namespace zukcfg::screen
