/*
 * Plays terminal output into libvterm and reads back what a user would see. Cell contents and the
 * cursor position are asked of libvterm at the time of the query, while bells, modes, cursor shape
 * and unrecognised sequences are recorded by callbacks that run inside feed. The callbacks find
 * their object through the user pointer registered in the constructor, so the object must keep its
 * address.
 */
#include "support/vterm_screen.h"

#include <vterm.h>

#include <string>

#include "terminal/utf8.h"

namespace zukcfg::testing {
namespace {

int color_number(const VTermColor& color, bool foreground) {
    // A default colour is a flag beside an RGB or indexed value, so it is tested first; otherwise
    // it would show as that number or as -2.
    if (foreground ? VTERM_COLOR_IS_DEFAULT_FG(&color) : VTERM_COLOR_IS_DEFAULT_BG(&color)) {
        return -1;
    }
    // zukcfg sends colour numbers only; an RGB colour shows as none of them.
    return VTERM_COLOR_IS_INDEXED(&color) ? color.indexed.idx : -2;
}

// Sent by the terminal types' own entries and acted on by their terminals,
// but left by libvterm, which has not these extensions: xterm's title
// stack around the alternate screen (smcup \E[22;0;0t, rmcup \E[23;0;0t)
// and the Linux console's cursor shapes (civis \E[?1c, cnorm \E[?0c, cvvis
// \E[?8c).
bool known_to_its_terminal(const char* leader, char command) {
    // A sequence without a leader arrives as a null pointer, from which a string_view must not be
    // built.
    const std::string_view lead = leader == nullptr ? "" : leader;
    return (lead.empty() && command == 't') || (lead == "?" && command == 'c');
}

}  // namespace

// Being nested gives these functions access to the private fields, and being static lets them
// serve as C function pointers. Returning 1 tells libvterm that the event was handled.
struct VtermScreen::Callbacks {
    static VtermScreen& of(void* user) { return *static_cast<VtermScreen*>(user); }

    static int settermprop(VTermProp prop, VTermValue* value, void* user) {
        VtermScreen& screen = of(user);
        switch (prop) {
            case VTERM_PROP_ALTSCREEN: screen.alternate_ = value->boolean != 0; break;
            case VTERM_PROP_CURSORVISIBLE: screen.cursor_visible_ = value->boolean != 0; break;
            case VTERM_PROP_CURSORBLINK: screen.cursor_blinks_ = value->boolean != 0; break;
            case VTERM_PROP_CURSORSHAPE: screen.cursor_shape_ = value->number; break;
            default: break;
        }
        return 1;
    }
    static int bell(void* user) {
        ++of(user).bells_;
        return 1;
    }
    static int control(unsigned char byte, void* user) {
        of(user).raw_controls_.push_back(byte);
        return 1;
    }
    static int csi(const char* leader, const long args[], int count, const char* intermediates,
                   char command, void* user) {
        // Returning before the text is built keeps these sequences out of unknown().
        if (known_to_its_terminal(leader, command)) return 1;
        std::string text = "\x1b[";
        if (leader != nullptr) text += leader;
        for (int i = 0; i < count; ++i) {
            // Rebuilds the parameters as they were sent: a missing one stays blank, and one with
            // sub-parameters is followed by a colon. Missing and 5 give ";5", while 4 with
            // sub-parameter 3 gives "4:3".
            if (!CSI_ARG_IS_MISSING(args[i])) text += std::to_string(CSI_ARG(args[i]));
            if (i + 1 < count) text += CSI_ARG_HAS_MORE(args[i]) ? ':' : ';';
        }
        if (intermediates != nullptr) text += intermediates;
        text += command;
        of(user).unknown_.push_back(text);
        return 1;
    }
    static int osc(const char* command, std::size_t length, void* user) {
        of(user).unknown_.push_back("\x1b]" + std::string(command, length));
        return 1;
    }
    static int dcs(const char* command, std::size_t length, void* user) {
        of(user).unknown_.push_back("\x1bP" + std::string(command, length));
        return 1;
    }
};

// vterm_ owns the emulator. screen_ points into it and is released with it, so vterm_ has to be
// initialised first, as the declaration order ensures.
VtermScreen::VtermScreen(int rows, int columns)
    : vterm_(vterm_new(rows, columns), vterm_free),
      screen_(vterm_obtain_screen(vterm_.get())),
      columns_(columns) {
    vterm_set_utf8(vterm_.get(), 1);
    vterm_screen_enable_altscreen(screen_, 1);
    vterm_screen_reset(screen_, 1);
    // After the reset, so that only what was fed is seen.
    static const VTermScreenCallbacks screen_callbacks = {
        .damage = nullptr,
        .moverect = nullptr,
        .movecursor = nullptr,
        .settermprop = Callbacks::settermprop,
        .bell = Callbacks::bell,
        .resize = nullptr,
        .sb_pushline = nullptr,
        .sb_popline = nullptr,
    };
    static const VTermParserCallbacks fallbacks = {
        .text = nullptr,
        .control = Callbacks::control,
        .escape = nullptr,
        .csi = Callbacks::csi,
        .osc = Callbacks::osc,
        .dcs = Callbacks::dcs,
        .resize = nullptr,
    };
    // libvterm keeps pointers to the two tables instead of copying them, hence their static
    // storage.
    vterm_screen_set_callbacks(screen_, &screen_callbacks, this);
    vterm_screen_set_unrecognised_fallbacks(screen_, &fallbacks, this);
}

VtermScreen::~VtermScreen() = default;

void VtermScreen::feed(std::string_view bytes) {
    // libvterm drops NUL and DEL without a word; the front end must send
    // neither.
    for (const char byte : bytes) {
        if (byte == '\0' || byte == '\x7f')
            raw_controls_.push_back(static_cast<unsigned char>(byte));
    }
    vterm_input_write(vterm_.get(), bytes.data(), bytes.size());
}

VtermCell VtermScreen::cell(int column, int row) const {
    VTermScreenCell cell{};
    // VTermPos takes the row first, the reverse of this method's arguments.
    vterm_screen_get_cell(screen_, VTermPos{row, column}, &cell);
    VtermCell shown;
    // An erased cell holds no character.
    if (cell.chars[0] != 0) shown.ch = cell.chars[0];
    shown.foreground = color_number(cell.fg, true);
    shown.background = color_number(cell.bg, false);
    shown.bold = cell.attrs.bold != 0;
    shown.reverse = cell.attrs.reverse != 0;
    return shown;
}

std::string VtermScreen::row_text(int row) const {
    std::string text;
    for (int column = 0; column < columns_; ++column) {
        terminal::append_utf8(text, cell(column, row).ch);
    }
    return text;
}

int VtermScreen::cursor_column() const {
    VTermPos position{};
    vterm_state_get_cursorpos(vterm_obtain_state(vterm_.get()), &position);
    return position.col;
}

int VtermScreen::cursor_row() const {
    VTermPos position{};
    vterm_state_get_cursorpos(vterm_obtain_state(vterm_.get()), &position);
    return position.row;
}

int VtermScreen::cursor_style() const {
    // The DECSCUSR numbers come in pairs, blinking then steady: a steady underline is 3 + 1 = 4, a
    // blinking bar 5 + 0 = 5. A shape still at 0 takes the default branch.
    const int steady = cursor_blinks_ ? 0 : 1;
    switch (cursor_shape_) {
        case VTERM_PROP_CURSORSHAPE_BLOCK: return 1 + steady;
        case VTERM_PROP_CURSORSHAPE_UNDERLINE: return 3 + steady;
        case VTERM_PROP_CURSORSHAPE_BAR_LEFT: return 5 + steady;
        default: return 0;
    }
}

}  // namespace zukcfg::testing
