/*
 * Checks how a keystroke, a pair of character and scan code, is folded into a one-byte key code.
 * Two table tests hand pairs straight to key_code_of and screen_key_of, of which the second may
 * also answer that a pair is no key. The other tests queue pairs on a scripted console and take
 * them out through read_key, which answers NO_KEY when nothing usable is waiting, or wait_key,
 * which goes on to the next usable one.
 */
#include "screen/keys.h"

#include "console/scripted.h"
#include "support/screen_fixture.h"

namespace zukcfg::screen {
namespace {

struct KeyCase {
    const char* key;
    console::Keystroke stroke;
    key_code expected;
};

TEST(KeyCodes, FoldAsciiAndScanCodeIntoOneByte) {
    // With character 0 the numeric expectations are the scan code plus 113: Shift-Tab is 15 + 113
    // = 128, F3 is 61 + 113 = 174, and Ctrl-Break, with scan code 0, comes out as 113, the letter
    // q. One byte cannot keep every key apart, so Alt-W, 17 + 113, shares 130 with the national
    // character 130. Enter and Ctrl-M both carry 13 and differ in the scan code alone.
    const KeyCase cases[] = {
        {"Enter", {13, 28}, KEY_ENTER},
        {"Ctrl-M", {13, 50}, 13},
        {"Ctrl-Enter", {10, 28}, 10},
        {"Backspace", {8, 14}, KEY_BACKSPACE},
        {"Ctrl-H", {8, 35}, 8},
        {"Tab", {9, 15}, KEY_TAB},
        {"Ctrl-I", {9, 23}, 9},
        {"Esc", {27, 1}, KEY_ESC},
        {"Ctrl-[", {27, 26}, 27},
        {"Shift-Tab", {0, 15}, 128},
        {"Ctrl-PgUp", {0, 132}, KEY_TAB},
        {"Ctrl-Break", {0, 0}, 'q'},
        {"national 130", {130, 0}, 130},
        {"Alt-W", {0, 17}, 130},
        {"Ctrl-Backspace", {127, 14}, 127},
        {"a", {'a', 30}, 'a'},
        {"F1", {0, 59}, KEY_F1},
        {"F2", {0, 60}, KEY_F2},
        {"F10", {0, 68}, KEY_F10},
        {"Home", {0, 71}, KEY_HOME},
        {"Up", {0, 72}, KEY_UP},
        {"PgUp", {0, 73}, KEY_PGUP},
        {"Left", {0, 75}, KEY_LEFT},
        {"Right", {0, 77}, KEY_RIGHT},
        {"End", {0, 79}, KEY_END},
        {"Down", {0, 80}, KEY_DOWN},
        {"PgDn", {0, 81}, KEY_PGDN},
        {"Ins", {0, 82}, KEY_INS},
        {"Del", {0, 83}, KEY_DEL},
        {"Alt-F1", {0, 104}, KEY_ALT_F1},
        {"Alt-F2", {0, 105}, KEY_ALT_F2},
        {"Alt-F3", {0, 106}, KEY_ALT_F3},
        {"Alt-F4", {0, 107}, KEY_ALT_F4},
        {"Ctrl-Left", {0, 115}, KEY_CTRL_LEFT},
        {"Ctrl-Right", {0, 116}, KEY_CTRL_RIGHT},
        {"F3", {0, 61}, 174},
    };
    for (const KeyCase& c : cases) {
        EXPECT_EQ(key_code_of(c.stroke), c.expected) << c.key;
    }
}

TEST(ScreenKeys, ShiftF1ToF4ActAsAltF1ToF4AndCharactersAboveAsciiAreNoKeys) {
    struct Case {
        const char* key;
        console::Keystroke stroke;
        std::optional<key_code> expected;
    };
    // Scan codes 84 to 87 give the codes of 104 to 107, while 88 keeps the plain sum 88 + 113 =
    // 201. Character 130 is refused even with a scan code, yet the result 130 remains valid for
    // Alt-W, whose character is 0.
    const Case cases[] = {
        {"Shift-F1", {0, 84}, KEY_ALT_F1},
        {"Shift-F2", {0, 85}, KEY_ALT_F2},
        {"Shift-F3", {0, 86}, KEY_ALT_F3},
        {"Shift-F4", {0, 87}, KEY_ALT_F4},
        {"Shift-F5", {0, 88}, 201},
        {"Alt-F1", {0, 104}, KEY_ALT_F1},
        // The code page 437 bytes of an i grave, an i diaeresis, a one
        // quarter, an e acute, typed or with a national keyboard's scan code.
        {"141", {141, 0}, std::nullopt},
        {"139", {139, 0}, std::nullopt},
        {"172", {172, 0}, std::nullopt},
        {"130 with a scan code", {130, 18}, std::nullopt},
        {"255", {255, 0}, std::nullopt},
        // The keys with those codes stay.
        {"Esc", {27, 1}, KEY_ESC},
        {"Backspace", {8, 14}, KEY_BACKSPACE},
        {"F1", {0, 59}, KEY_F1},
        {"Alt-W", {0, 17}, 130},
        {"Alt-4", {0, 123}, 236},
        {"Ctrl-Backspace", {127, 14}, 127},
        {"a", {'a', 30}, 'a'},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(screen_key_of(c.stroke), c.expected) << c.key;
    }
}

TEST(ScreenKeys, ReadKeyAndWaitKeyPassOverWhatIsNoKey) {
    console::ScriptedConsole console;
    Screen screen(console.text_mode(), console);
    console.push({141, 0});
    EXPECT_EQ(read_key(screen), NO_KEY);
    // The refused keystroke has left the queue, or it would block the keys behind it.
    EXPECT_EQ(console.keys_left(), 0u);
    console.push({141, 0});
    console.push({0, 84});
    EXPECT_EQ(read_key(screen), KEY_ALT_F1);
    console.push({139, 0});
    console.push({172, 0});
    console.push({27, 1});
    EXPECT_EQ(wait_key(screen), KEY_ESC);
}

TEST(ReadKey, ReturnsNoKeyOnAnEmptyBufferAndRemovesNothing) {
    console::ScriptedConsole console;
    Screen screen(console.text_mode(), console);
    EXPECT_EQ(read_key(screen), NO_KEY);
    console.push({0, 72});
    EXPECT_EQ(read_key(screen), KEY_UP);
    EXPECT_EQ(read_key(screen), NO_KEY);
}

TEST(WaitKey, ReturnsTheKeysInOrder) {
    console::ScriptedConsole console;
    Screen screen(console.text_mode(), console);
    console.type("1");
    console.push({13, 28});
    EXPECT_EQ(wait_key(screen), '1');
    EXPECT_EQ(wait_key(screen), KEY_ENTER);
    // Once the script is used up wait_key ends in an exception, so the test cannot hang.
    EXPECT_THROW(wait_key(screen), console::ScriptExhausted);
}

}  // namespace
}  // namespace zukcfg::screen
