/*
 * Checks what is read from the terminfo database: strings with their delays removed, and the key
 * sequences. The lookups use the current entry, so a TerminfoEntry must be loaded before them.
 */
#include "console/terminfo.h"

#include <gtest/gtest.h>

#include "support/terminfo_entry.h"

namespace zukcfg::console {
namespace {

TEST(Terminfo, PaddingIsTakenOut) {
    EXPECT_EQ(without_padding("\x1b[H$<5>\x1b[J"), "\x1b[H\x1b[J");
    EXPECT_EQ(without_padding("$<2*/>\x1b[m$<1.5>"), "\x1b[m");
    // Not a delay: kept as it is.
    EXPECT_EQ(without_padding("a$<b>c"), "a$<b>c");
    // An unfinished delay at the end of the string is kept too.
    EXPECT_EQ(without_padding("$<"), "$<");
}

TEST(Terminfo, StringsOfTheCurrentEntry) {
    const testing::TerminfoEntry xterm("xterm-256color");
    ASSERT_TRUE(xterm.loaded());
    EXPECT_EQ(terminfo_string("rmcup"), "\x1b[?1049l\x1b[23;0;0t");
    // The parameter 2 is filled into the capability's text as the cursor style.
    EXPECT_EQ(terminfo_string("Ss", 2), "\x1b[2 q");
    EXPECT_EQ(terminfo_string("Se"), "\x1b[2 q");
    EXPECT_EQ(terminfo_string("no-such-capability"), "");
}

TEST(Terminfo, KeysIncludeTheXtermExtensions) {
    const testing::TerminfoEntry xterm("xterm-256color");
    ASSERT_TRUE(xterm.loaded());
    const auto keys = terminfo_keys();
    const auto has = [&keys](std::string_view sequence, NamedKey key, Modifiers held) {
        for (const TerminfoKey& k : keys) {
            if (k.sequence == sequence && k.key == key && k.held == held) return true;
        }
        return false;
    };
    EXPECT_TRUE(has("\x1bOP", NamedKey::f1, no_modifiers));
    // In xterm's sequences the modifier number is 1 plus a bit sum, with Alt 2 and Ctrl 4: 5 means
    // Ctrl and 3 means Alt.
    EXPECT_TRUE(has("\x1b[1;5D", NamedKey::left, ctrl_held));
    EXPECT_TRUE(has("\x1b[1;3P", NamedKey::f1, alt_held));
    EXPECT_TRUE(has("\x1b[Z", NamedKey::back_tab, no_modifiers));
}

}  // namespace
}  // namespace zukcfg::console
