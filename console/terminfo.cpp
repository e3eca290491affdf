/*
 * Reads the terminfo entry that is current in ncurses and turns it into plain values for drawing
 * and key decoding. The lookups go through small helpers that fold curses' different failure
 * answers into an empty string, 0 or false, so users of the result need not know them. A terminal
 * must have been set up with setupterm() first, because the tiget functions read the current one.
 * Drawing strings lose their padding on the way, while key strings are taken as the entry has
 * them.
 */
#include "console/terminfo.h"

#include <utility>

#include "console/curses_api.h"

namespace zukcfg::console {
namespace {

// tigetstr answers nullptr for a missing string and (char*)-1 for a name
// that is no string capability.
const char* raw_string(const char* capability) {
    const char* value = tigetstr(capability);
    // Both failure answers become nullptr; the (char*)-1 one must be caught before anything reads
    // through it.
    if (value == nullptr || value == reinterpret_cast<const char*>(-1)) return nullptr;
    return value;
}

// Ready to write or to expand: padding taken out; empty where missing.
std::string string_of(const char* capability) {
    const char* value = raw_string(capability);
    return value == nullptr ? std::string() : without_padding(value);
}

// tigetflag answers -1 for a name that is no flag and 0 for one that is absent, so only a positive
// answer counts as set.
bool flag_of(const char* capability) { return tigetflag(capability) > 0; }

// -1 (missing) and -2 (no number capability) as 0.
int number_of(const char* capability) {
    const int value = tigetnum(capability);
    return value > 0 ? value : 0;
}

// Strings that take parameters, such as cup, setaf or cuf, are stored unexpanded, so their
// parameters must be filled in before they are written. A capability the entry lacks is left empty
// or 0, which is what to test before using it.
TerminalCapabilities current_capabilities() {
    TerminalCapabilities terminal;
    terminal.move_cursor = string_of("cup");
    terminal.move_to_column = string_of("hpa");
    terminal.move_to_row = string_of("vpa");
    terminal.move_right = string_of("cuf");
    terminal.move_left = string_of("cub");
    terminal.move_up = string_of("cuu");
    terminal.move_down = string_of("cud");
    terminal.step_right = string_of("cuf1");
    terminal.step_left = string_of("cub1");
    terminal.step_up = string_of("cuu1");
    terminal.line_start = string_of("cr");
    terminal.erase_to_line_end = string_of("el");
    terminal.erase_cells = string_of("ech");
    terminal.clear_all = string_of("clear");
    terminal.attributes_off = string_of("sgr0");
    terminal.bold_on = string_of("bold");
    terminal.reverse_on = string_of("rev");
    terminal.foreground_colour = string_of("setaf");
    terminal.background_colour = string_of("setab");
    terminal.colour_count = number_of("colors");
    terminal.colour_pair_count = number_of("pairs");
    terminal.line_drawing_on = string_of("smacs");
    terminal.line_drawing_off = string_of("rmacs");
    terminal.line_drawing_pairs = string_of("acsc");
    terminal.line_drawing_ready = string_of("enacs");
    terminal.hide_cursor = string_of("civis");
    terminal.normal_cursor = string_of("cnorm");
    terminal.very_visible_cursor = string_of("cvvis");
    terminal.cursor_style = string_of("Ss");
    terminal.cursor_style_reset = string_of("Se");
    terminal.audible_bell = string_of("bel");
    terminal.visible_bell = string_of("flash");
    terminal.alternate_screen_on = string_of("smcup");
    terminal.alternate_screen_off = string_of("rmcup");
    terminal.entry_rows = number_of("lines");
    terminal.entry_columns = number_of("cols");
    terminal.back_colour_erase = flag_of("bce");
    terminal.automatic_margins = flag_of("am");
    terminal.delayed_wrap = flag_of("xenl");
    terminal.printing_terminal = flag_of("hc");
    terminal.generic_terminal = flag_of("gn");
    return terminal;
}

}  // namespace

TerminfoEntry current_terminfo_entry() {
    TerminfoEntry entry;
    entry.capabilities = current_capabilities();
    for (const TerminfoKeyName& name : terminfo_key_names) {
        const std::string capability(name.capability);
        // A key the entry does not have adds nothing, so the list holds only strings the terminal
        // type really defines.
        if (const char* value = raw_string(capability.c_str())) {
            entry.keys.push_back({value, name.key, name.held});
        }
    }
    // Compares the whole string, and a missing capability matches nothing, so both flags below
    // stay false without kbs or kf13.
    const auto is = [](const char* capability, std::string_view wanted) {
        const char* value = raw_string(capability);
        return value != nullptr && std::string_view(value) == wanted;
    };
    entry.backspace_is_ctrl_h = is("kbs", "\x08");
    entry.shift_f1_sends_f11 = is("kf13", "\x1b[25~");
    return entry;
}

// Takes the entry by value so that its key list can be moved into the setup instead of copied;
// utf8 and esc_delay come from the caller because the entry does not tell them.
DecoderSetup decoder_setup_of(TerminfoEntry entry, bool utf8,
                              std::chrono::milliseconds esc_delay) {
    DecoderSetup setup;
    setup.terminfo_keys = std::move(entry.keys);
    setup.backspace_is_ctrl_h = entry.backspace_is_ctrl_h;
    setup.shift_f1_sends_f11 = entry.shift_f1_sends_f11;
    setup.utf8 = utf8;
    setup.esc_delay = esc_delay;
    return setup;
}

// Drops each well-formed delay and copies everything else byte by byte. In "$<5>x" the closing
// bracket is at 3, the delay is "5", and copying resumes at 4, which leaves "x".
std::string without_padding(std::string_view text) {
    std::string plain;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text.substr(i, 2) == "$<") {
            const std::size_t close = text.find('>', i + 2);
            const std::string_view delay =
                close == std::string_view::npos ? std::string_view()
                                                : text.substr(i + 2, close - i - 2);
            // A "$<" with no closing bracket, with nothing between the brackets, or with other
            // characters there is ordinary text: the "$" is copied and the scan goes on from the
            // next byte.
            const bool is_delay =
                !delay.empty() &&
                delay.find_first_not_of("0123456789.*/") == std::string_view::npos;
            if (is_delay) {
                i = close + 1;
                continue;
            }
        }
        plain += text[i++];
    }
    return plain;
}

}  // namespace zukcfg::console
