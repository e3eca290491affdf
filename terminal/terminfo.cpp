/*
 * Turns a terminal type's compiled entry into the two things the front end needs: the sequences it
 * writes and the key strings its decoder recognises. read_terminfo has the database find and parse
 * the entry, then copies everything wanted out of it, so the result does not depend on the parsed
 * file. Sequences to be written lose their delay marks on the way; key strings are taken as they
 * stand. decoder_setup_of then adds the two settings that no entry can tell.
 */
#include "terminal/terminfo.h"

#include <utility>

#include "terminal/terminfo_database.h"
#include "terminal/terminfo_file.h"

namespace zukcfg::terminal {
namespace {

TerminalCapabilities capabilities_of(const TerminfoFile& file) {
    // Ready to write or to expand: padding taken out; empty where missing.
    const auto string_of = [&file](std::string_view name) {
        // The view points into the file's bytes, which are gone once read_terminfo returns;
        // without_padding builds a string of its own, so the capabilities may outlive them.
        const std::optional<std::string_view> value = file.string(name);
        return value ? without_padding(*value) : std::string();
    };
    const auto flag_of = [&file](std::string_view name) { return file.flag(name); };
    // A missing number becomes 0, so an entry without colors gives a color_count of 0, the same as
    // one that says 0.
    const auto number_of = [&file](std::string_view name) { return file.number(name).value_or(0); };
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
    terminal.foreground_color = string_of("setaf");
    terminal.background_color = string_of("setab");
    terminal.color_count = number_of("colors");
    terminal.color_pair_count = number_of("pairs");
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
    terminal.back_color_erase = flag_of("bce");
    terminal.automatic_margins = flag_of("am");
    terminal.delayed_wrap = flag_of("xenl");
    terminal.printing_terminal = flag_of("hc");
    terminal.generic_terminal = flag_of("gn");
    return terminal;
}

}  // namespace

// The entry's own size, whatever LINES and COLUMNS say: the environment
// is never asked.
std::optional<TerminfoEntry> read_terminfo(const std::string& term) {
    const std::optional<TerminfoFile> file = find_terminfo_file(term);
    if (!file) return std::nullopt;
    TerminfoEntry entry;
    entry.capabilities = capabilities_of(*file);
    // Keys the entry lacks are left out instead of added as empty strings; the others keep the
    // order of terminfo_key_names.
    for (const TerminfoKeyName& name : terminfo_key_names) {
        if (const std::optional<std::string_view> value = file->string(name.capability)) {
            entry.decoder.terminfo_keys.push_back({std::string(*value), name.key, name.held});
        }
    }
    // A missing kbs or kf13 compares unequal to the text, so both answers are then false.
    entry.decoder.backspace_is_ctrl_h = file->string("kbs") == "\x08";
    entry.decoder.shift_f1_sends_f11 = file->string("kf13") == "\x1b[25~";
    return entry;
}

DecoderSetup decoder_setup_of(TerminfoEntry entry, bool utf8, std::chrono::milliseconds esc_delay) {
    DecoderSetup setup = std::move(entry.decoder);
    setup.utf8 = utf8;
    setup.esc_delay = esc_delay;
    return setup;
}

std::string without_padding(std::string_view text) {
    std::string plain;
    std::size_t i = 0;
    while (i < text.size()) {
        // With "ab$<5/>c" the mark is met at 2 and closes at 6, the delay is "5/", and copying
        // goes on at 7: "abc" is left.
        if (text.substr(i, 2) == "$<") {
            const std::size_t close = text.find('>', i + 2);
            const std::string_view delay = close == std::string_view::npos
                                               ? std::string_view()
                                               : text.substr(i + 2, close - i - 2);
            // An unclosed mark leaves the delay empty, and "$<x>" holds a character no delay has;
            // both are kept as plain text.
            const bool is_delay = !delay.empty() && delay.find_first_not_of("0123456789.*/") ==
                                                        std::string_view::npos;
            if (is_delay) {
                i = close + 1;
                continue;
            }
        }
        plain += text[i++];
    }
    return plain;
}

}  // namespace zukcfg::terminal
