/*
 * Checks what read_terminfo makes of real terminal types, and that formats expand as ncurses'
 * tiparm expands them. The entries come from the machine's own terminfo database, so
 * xterm-256color, vt100, vt220, dumb and linux must be installed there or the tests fail.
 * Capabilities pass through capabilities_of, while the key tests look into the entry's decoder.
 * For the formats, CachedFormat's result is compared with the oracle's for the same parameters, so
 * no expected text is written down.
 */
#include "terminal/terminfo.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <utility>

#include "support/terminfo_oracle.h"
#include "terminal/cached_format.h"

namespace zukcfg::terminal {
namespace {

TEST(Terminfo, PaddingIsTakenOut) {
    EXPECT_EQ(without_padding("\x1b[H$<5>\x1b[J"), "\x1b[H\x1b[J");
    EXPECT_EQ(without_padding("$<2*/>\x1b[m$<1.5>"), "\x1b[m");
    // Not a delay: kept as it is.
    EXPECT_EQ(without_padding("a$<b>c"), "a$<b>c");
    EXPECT_EQ(without_padding("$<"), "$<");
}

// Uses EXPECT because ASSERT returns without a value and so cannot stand in a function that
// returns one. An entry not found fails the test here, and the caller goes on with default
// capabilities.
TerminalCapabilities capabilities_of(const std::string& term) {
    const std::optional<TerminfoEntry> entry = read_terminfo(term);
    EXPECT_TRUE(entry.has_value()) << term;
    return entry ? entry->capabilities : TerminalCapabilities{};
}

TEST(Terminfo, CapabilitiesOfRealEntries) {
    const TerminalCapabilities xterm = capabilities_of("xterm-256color");
    EXPECT_EQ(xterm.move_cursor, "\x1b[%i%p1%d;%p2%dH");
    EXPECT_EQ(xterm.alternate_screen_off, "\x1b[?1049l\x1b[23;0;0t");
    EXPECT_EQ(xterm.cursor_style, "\x1b[%p1%d q");
    EXPECT_EQ(xterm.cursor_style_reset, "\x1b[2 q");
    EXPECT_EQ(xterm.color_count, 256);
    EXPECT_TRUE(xterm.back_color_erase && xterm.automatic_margins && xterm.delayed_wrap);

    // Padding out, missing strings empty.
    const TerminalCapabilities vt100 = capabilities_of("vt100");
    EXPECT_EQ(vt100.clear_all, "\x1b[H\x1b[J");
    EXPECT_EQ(vt100.alternate_screen_on, "");
    EXPECT_EQ(vt100.move_to_column, "");
    EXPECT_EQ(vt100.color_count, 0);
    EXPECT_FALSE(vt100.back_color_erase);

    const TerminalCapabilities dumb = capabilities_of("dumb");
    EXPECT_FALSE(can_draw_a_screen(dumb));
    // vt100 has neither an alternate screen nor a move to a column, as checked above, so a screen
    // can be drawn without them.
    EXPECT_TRUE(can_draw_a_screen(vt100));
}

// The entry's own size: LINES and COLUMNS in the environment are the
// terminal's business, asked of the terminal itself.
TEST(Terminfo, TheSizeIsTheEntrysWhateverTheEnvironmentSays) {
    ::setenv("LINES", "50", 1);
    ::setenv("COLUMNS", "132", 1);
    // Both entries are read while LINES and COLUMNS are set to 50 and 132, values that differ from
    // vt220's own 24 and 80, so a size taken from the environment would show.
    const TerminalCapabilities vt220 = capabilities_of("vt220");
    const TerminalCapabilities linux_console = capabilities_of("linux");
    ::unsetenv("LINES");
    ::unsetenv("COLUMNS");
    EXPECT_EQ(vt220.entry_rows, 24);
    EXPECT_EQ(vt220.entry_columns, 80);
    EXPECT_EQ(linux_console.entry_rows, 0);  // none in the entry
}

TEST(Terminfo, AnUnknownTypeHasNoEntry) {
    EXPECT_FALSE(read_terminfo("no-such-terminal").has_value());
}

TEST(Terminfo, KeysIncludeTheXtermExtensions) {
    const std::optional<TerminfoEntry> xterm = read_terminfo("xterm-256color");
    ASSERT_TRUE(xterm.has_value());
    // Sequence, key and modifiers must match in the same item; a sequence listed under another key
    // does not count.
    const auto has = [&xterm](std::string_view sequence, console::NamedKey key,
                              console::Modifiers held) {
        for (const TerminfoKey& k : xterm->decoder.terminfo_keys) {
            if (k.sequence == sequence && k.key == key && k.held == held) return true;
        }
        return false;
    };
    EXPECT_TRUE(has("\x1bOP", console::NamedKey::f1, console::no_modifiers));
    // xterm sends the modifiers as 1 plus a sum in which alt is 2 and ctrl is 4: 5 is ctrl, and
    // the 3 below is alt.
    EXPECT_TRUE(has("\x1b[1;5D", console::NamedKey::left, console::ctrl_held));
    EXPECT_TRUE(has("\x1b[1;3P", console::NamedKey::f1, console::alt_held));
    EXPECT_TRUE(has("\x1b[Z", console::NamedKey::back_tab, console::no_modifiers));
    EXPECT_FALSE(xterm->decoder.backspace_is_ctrl_h);
    EXPECT_TRUE(read_terminfo("vt220")->decoder.backspace_is_ctrl_h);
}

// The formats expanded from their pieces (those with only %%, %i, %p1%d
// and %p2%d) and the others come out as tiparm makes them, the language's
// every operator included.
TEST(Terminfo, FormatsExpandAsTiparmExpandsThem) {
    // The setaf format has three branches, and the first parameters used below reach them all: 4
    // gives 34, 9 would give 91, and 24 gives 38;5;24. In the vt52 format 4 and 79 become the
    // characters 36 and 111, "$" and "o".
    const char* const formats[] = {
        "\x1b[%i%p1%d;%p2%dH",  // cup
        "\x1b[%p1%dG",
        "\x1b[%i%p1%dd",
        "\x1b[%p1%d q",
        "%p2%d;%p1%d",
        "%p1%d%i;%p2%d",  // %i after the first number
        "%i%i%p1%d",
        "100%%%p1%d",
        "\x1b[C",
        "\x1b[%?%p1%{8}%<%t3%p1%d%e%p1%{16}%<%t9%p1%{8}%-%d%e38;5;%p1%d%;m",  // setaf
        "\x1bY%p1%' '%+%c%p2%' '%+%c",                                        // vt52 cup
        "\x1b[%p1%3d",
        "%p1%c%p2%c",  // 0 as 0200
        "%p1%o|%p2%x|%p2%X|%p1%#o|%p2%#x|%p2%#X|%p1%:-4d|%p2%5.3d|%p1%03d|%p2% d|%p1%.0d",
        "%p1%p2%*%d %p2%p1%/%d %p2%p1%m%d %p1%p2%-%d",
        "%p1%p2%&%d %p1%p2%|%d %p1%p2%^%d %p1%~%d %p1%!%d %p2%!%d",
        "%p1%p2%=%d%p1%p2%>%d%p1%p2%<%d%p1%p2%A%d%p1%p2%O%d%{0}%p2%A%d",
        "%p1%Pa%p2%Pz%ga%gz%+%d%'A'%c%{65}%c%{1234}%d",
        "%?%p1%{4}%>%t>4%e%p1%{0}%=%tzero%e%?%p2%t(%p2%d)%;small%;!",
        "%?%p1%t%?%p2%{9}%=%tnine%enot%;%e%?%p2%tno%;%;",
        "%p1%d%%d%e%;%?%tend%;",  // stray %e and %t; nothing on the stack
        "%p9%d%p3%d%Q%pa%d",      // parameters not given, unknown codes
    };
    for (const char* format : formats) {
        // One object serves all four pairs, so nothing from one expansion may carry over into the
        // next.
        const CachedFormat cached{std::string(format)};
        // The zeros reach division by zero and %c of 0, and the nonzero pairs take the other side
        // of the conditions.
        for (const auto& [first, second] : {std::pair{0, 0}, {4, 79}, {24, 9}, {255, 1}}) {
            EXPECT_EQ(cached(first, second),
                      testing::oracle::expanded(format, {first, second, 0, 0, 0, 0, 0, 0, 0}))
                << format << " with " << first << ", " << second;
        }
    }
}

}  // namespace
}  // namespace zukcfg::terminal
