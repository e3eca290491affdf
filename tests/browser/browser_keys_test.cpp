/*
 * Checks keystroke_of_browser_key, which turns a browser's key event (the physical key's code, the
 * key's text and the modifiers) into the character and scan code a PC keyboard would give, or into
 * nullopt where there is no keystroke. Most tests are tables of events and expected keystrokes run
 * through expect_cases. One instead feeds Esc and a character to the terminal's KeyDecoder and
 * takes its answer as the expected one, so that a browser and a terminal give the same keys.
 * Between them the tables settle which counts when code and text disagree: the text for typing,
 * the physical key for Ctrl and Alt.
 */
#include "browser/browser_keys.h"

#include <gtest/gtest.h>

#include "console/us_keyboard.h"
#include "terminal/key_decoder.h"

namespace zukcfg::browser {

void PrintTo(const console::Keystroke& key, std::ostream* out) {
    *out << "{" << int{key.ascii} << ", " << int{key.scan} << "}";
}

namespace {

// A new combination has to name its members in the order they are declared, as C++ demands of
// designated initializers: shift, ctrl, alt, meta, alt_is_option.
constexpr BrowserModifiers none{};
constexpr BrowserModifiers shift{.shift = true};
constexpr BrowserModifiers ctrl{.ctrl = true};
constexpr BrowserModifiers alt{.alt = true};
constexpr BrowserModifiers meta{.meta = true};
constexpr BrowserModifiers ctrl_alt{.ctrl = true, .alt = true};
constexpr BrowserModifiers alt_graph{.alt_graph = true};

// A key without a character: ascii is 0 and the scan code alone tells which key it was.
constexpr console::Keystroke extended(std::uint8_t scan_code) { return {0, scan_code}; }

struct KeyCase {
    const char* what;
    // In the order code, key, modifiers. An empty code stands for a browser that does not say
    // which physical key it was.
    BrowserKey event;
    // nullopt says that the event must give no keystroke, which is not the same as a keystroke
    // whose ascii is 0, such as Ctrl-2.
    std::optional<console::Keystroke> expected;
};

void expect_cases(std::initializer_list<KeyCase> cases) {
    for (const KeyCase& c : cases) {
        // Every table fails at this one line, so the message has to name the case. EXPECT rather
        // than ASSERT lets the remaining cases still run.
        EXPECT_EQ(keystroke_of_browser_key(c.event), c.expected)
            << c.what << " (code " << c.event.code << ", key " << c.event.key << ")";
    }
}

// For these keys the scan code counts and ascii is mostly 0; Tab, Backspace, Enter and Esc also
// have a control character. Shift-Tab keeps Tab's scan code and differs only by its ascii of 0,
// while Ctrl changes the character of Backspace from 8 to 127 and of Enter from 13 to 10.
TEST(BrowserKeys, TheScreensNamedKeysAsTheBiosGivesThem) {
    // The codes of F1 to F10 follow one another, so F10 is f1 + 9 and Alt-F4 is alt_f1 + 3; F11
    // and F12 lie outside that run and have constants of their own.
    expect_cases({
        {"F1", {"F1", "F1", none}, extended(console::scan::f1)},
        {"F10", {"F10", "F10", none}, extended(console::scan::f1 + 9)},
        {"F11", {"F11", "F11", none}, extended(console::scan::f11)},
        {"F12", {"F12", "F12", none}, extended(console::scan::f12)},
        {"Alt-F1", {"F1", "F1", alt}, extended(console::scan::alt_f1)},
        {"Alt-F4", {"F4", "F4", alt}, extended(console::scan::alt_f1 + 3)},
        // The screens take Shift-F1..F4 for Alt-F1..F4 (screen/keys.h).
        {"Shift-F1", {"F1", "F1", shift}, extended(console::scan::shift_f1)},
        {"Shift-F5", {"F5", "F5", shift}, extended(console::scan::shift_f1 + 4)},
        {"Ctrl-F2", {"F2", "F2", ctrl}, extended(console::scan::ctrl_f1 + 1)},
        {"Left", {"ArrowLeft", "ArrowLeft", none}, extended(console::scan::left)},
        {"Ctrl-Left", {"ArrowLeft", "ArrowLeft", ctrl}, extended(console::scan::ctrl_left)},
        {"Ctrl-Right", {"ArrowRight", "ArrowRight", ctrl}, extended(console::scan::ctrl_right)},
        {"Shift-Right is Right",
         {"ArrowRight", "ArrowRight", shift},
         extended(console::scan::right)},
        {"Up", {"ArrowUp", "ArrowUp", none}, extended(console::scan::up)},
        {"Down", {"ArrowDown", "ArrowDown", none}, extended(console::scan::down)},
        {"Home", {"Home", "Home", none}, extended(console::scan::home)},
        {"End", {"End", "End", none}, extended(console::scan::end)},
        {"PgUp", {"PageUp", "PageUp", none}, extended(console::scan::page_up)},
        {"PgDn", {"PageDown", "PageDown", none}, extended(console::scan::page_down)},
        {"Ins", {"Insert", "Insert", none}, extended(console::scan::insert)},
        {"Del", {"Delete", "Delete", none}, extended(console::scan::del)},
        {"Tab", {"Tab", "Tab", none}, console::Keystroke{9, console::scan::tab}},
        {"Shift-Tab", {"Tab", "Tab", shift}, extended(console::scan::tab)},
        {"Backspace",
         {"Backspace", "Backspace", none},
         console::Keystroke{8, console::scan::backspace}},
        {"Ctrl-Backspace",
         {"Backspace", "Backspace", ctrl},
         console::Keystroke{127, console::scan::backspace}},
        {"Enter", {"Enter", "Enter", none}, console::Keystroke{13, console::scan::enter}},
        {"Ctrl-Enter", {"Enter", "Enter", ctrl}, console::Keystroke{10, console::scan::enter}},
        {"the keypad's Enter",
         {"NumpadEnter", "Enter", none},
         console::Keystroke{13, console::scan::enter}},
        {"Esc, at once", {"Escape", "Escape", none}, console::Keystroke{27, console::scan::esc}},
    });
}

// The scan code is found from the character, not from the event's code: '@' typed on KeyQ gets 3,
// the code of the US key 2 that bears it. A character outside ASCII has no US key, so its scan
// code is 0 and its byte is the one in code page 437: U+00E9 gives 0x82. One which that page
// lacks, as the final sigma, gives nothing.
TEST(BrowserKeys, CharactersAsTypedWithTheScanCodeOfTheirUsKey) {
    expect_cases({
        {"a letter", {"KeyA", "a", none}, console::Keystroke{'a', 30}},
        {"a capital", {"KeyA", "A", shift}, console::Keystroke{'A', 30}},
        {"a digit", {"Digit3", "3", none}, console::Keystroke{'3', 4}},
        {"plus", {"Equal", "+", shift}, console::Keystroke{'+', 13}},
        {"minus", {"Minus", "-", none}, console::Keystroke{'-', 12}},
        {"space", {"Space", " ", none}, console::Keystroke{' ', 57}},
        {"a backslash", {"Backslash", "\\", none}, console::Keystroke{'\\', 43}},
        // Another layout: the character counts, not the key it is on.
        {"y on a German Z key", {"KeyZ", "y", none}, console::Keystroke{'y', 21}},
        {"AltGr under Linux", {"KeyQ", "@", alt_graph}, console::Keystroke{'@', 3}},
        {"AltGr under Windows (Ctrl and Alt)", {"KeyQ", "@", ctrl_alt}, console::Keystroke{'@', 3}},
        {"a national character: its code page 437 byte",
         {"Quote", "\xC3\xA9", none},
         console::Keystroke{0x82, 0}},
        {"a Greek letter code page 437 has",
         {"KeyA", "\xCE\xB1", none},
         console::Keystroke{0xE0, 0}},
        {"a Greek letter it has not", {"KeyS", "\xCF\x82", none}, std::nullopt},
    });
}

// The control character is the low five bits of the US character: C is 0x43 and gives 3, [ is 0x5B
// and gives 27, and Ctrl-6 goes by the ^ on that key, 0x5E, giving 30. The text matters only where
// the code is empty, as in the last case.
TEST(BrowserKeys, CtrlAndAltGoByThePhysicalKey) {
    expect_cases({
        {"Ctrl-C", {"KeyC", "c", ctrl}, console::Keystroke{3, 46}},
        {"Ctrl-C on a Greek layout", {"KeyC", "\xCF\x88", ctrl}, console::Keystroke{3, 46}},
        {"Ctrl-Shift-A",
         {"KeyA", "A", BrowserModifiers{.shift = true, .ctrl = true}},
         console::Keystroke{1, 30}},
        {"Ctrl-R, which would reload", {"KeyR", "r", ctrl}, console::Keystroke{18, 19}},
        {"Ctrl-[", {"BracketLeft", "[", ctrl}, console::Keystroke{27, 26}},
        {"Ctrl-2", {"Digit2", "2", ctrl}, console::Keystroke{0, 3}},
        {"Ctrl-6", {"Digit6", "6", ctrl}, console::Keystroke{30, 7}},
        {"Ctrl-1: no code on the PC", {"Digit1", "1", ctrl}, std::nullopt},
        {"Ctrl-Comma: no code", {"Comma", ",", ctrl}, std::nullopt},
        {"Ctrl with no known code: by the character", {"", "x", ctrl}, console::Keystroke{24, 45}},
    });
}

// Alt as function 00h of the keyboard BIOS gives it: the letters and the
// top row's 1..0, - and = have Alt forms, the space bar stays a space, and
// the other keys give nothing (their Alt codes are the enhanced keyboard's
// only, and the screens would take Alt-[ for Backspace).
TEST(BrowserKeys, AltAsThePcKeyboardGivesIt) {
    constexpr BrowserModifiers alt_shift{.shift = true, .alt = true};
    // The top row's Alt codes are its scan codes plus 118: 1 has scan code 2 and gives 120, = has
    // 13 and gives 131. Letters keep their own scan code with ascii 0. A national character gives
    // nothing even on a letter key, so the physical key alone is not enough for Alt.
    expect_cases({
        {"Alt-A", {"KeyA", "a", alt}, extended(30)},
        {"Alt-Shift-A is Alt-A", {"KeyA", "A", alt_shift}, extended(30)},
        {"Alt-Z on a German Y key", {"KeyY", "z", alt}, extended(21)},
        {"Alt-1", {"Digit1", "1", alt}, extended(120)},
        {"Alt-Shift-1 is Alt-1", {"Digit1", "!", alt_shift}, extended(120)},
        {"Alt-0", {"Digit0", "0", alt}, extended(129)},
        {"Alt--", {"Minus", "-", alt}, extended(130)},
        {"Alt-=", {"Equal", "=", alt}, extended(131)},
        {"Alt-Space is the space bar", {"Space", " ", alt}, console::Keystroke{' ', 57}},
        {"Alt-[", {"BracketLeft", "[", alt}, std::nullopt},
        {"Alt-]", {"BracketRight", "]", alt}, std::nullopt},
        {"Alt-Shift-[", {"BracketLeft", "{", alt_shift}, std::nullopt},
        {"Alt-backslash", {"Backslash", "\\", alt}, std::nullopt},
        {"Alt-;", {"Semicolon", ";", alt}, std::nullopt},
        {"Alt-'", {"Quote", "'", alt}, std::nullopt},
        {"Alt-`", {"Backquote", "`", alt}, std::nullopt},
        {"Alt-,", {"Comma", ",", alt}, std::nullopt},
        {"Alt-.", {"Period", ".", alt}, std::nullopt},
        {"Alt-/", {"Slash", "/", alt}, std::nullopt},
        {"Alt with no known code: by the character", {"", "x", alt}, extended(45)},
        {"Alt-[ with no known code", {"", "[", alt}, std::nullopt},
        {"Alt with a national character", {"Digit2", "\xC3\xA9", alt}, std::nullopt},
        {"Alt with a national character on a letter key", {"KeyA", "\xC3\xA5", alt}, std::nullopt},
        {"Alt-Backspace: the enhanced keyboard's code only",
         {"Backspace", "Backspace", alt},
         std::nullopt},
        {"Ctrl-Alt-[ is AltGr under Windows, typing",
         {"BracketLeft", "[", ctrl_alt},
         console::Keystroke{'[', 26}},
    });
}

// Alt with every ASCII character gives what the terminal makes of Esc and
// that character in one arrival.
TEST(BrowserKeys, AltWithACharacterIsWhatTheTerminalMakesOfEscAndIt) {
    // The decoder is told the time with each call, so the test needs no real waiting and any
    // starting point will do.
    const terminal::InputClock::time_point arrival{};
    for (int ch = ' '; ch <= '~'; ++ch) {
        const char text[] = {static_cast<char>(ch), '\0'};
        // A new decoder for each character, so that nothing left from one can change the next.
        terminal::KeyDecoder decoder(terminal::DecoderSetup{});
        // Both bytes go in with one feed: Esc and a character that arrive together are what a
        // terminal sends for Alt with it.
        const std::uint8_t bytes[] = {0x1b, static_cast<std::uint8_t>(ch)};
        decoder.feed(bytes, arrival);
        // ESC O and ESC [ wait for the rest of a sequence first.
        const std::optional<terminal::Input> input =
            decoder.next(arrival + std::chrono::seconds(1));
        // No input from the decoder becomes nullopt, and then the browser's event must give no
        // keystroke either.
        const auto decoded = input ? std::optional(input->key) : std::nullopt;
        // The empty code leaves only the character to go by, which is all the terminal has as
        // well.
        EXPECT_EQ(keystroke_of_browser_key({"", text, alt}), decoded) << "Alt-" << text;
        // The pair has to be used up as one key; a character left over would come out here as a
        // second one.
        EXPECT_EQ(decoder.next(arrival + std::chrono::seconds(1)), std::nullopt) << text;
    }
}

// The key events Safari and Firefox send under macOS: Option with a key is
// what the layout types with it, which a field takes; Option with a key
// that gives its plain letter or digit is Alt with it.
TEST(BrowserKeys, OptionOnAMacTypesWhatTheLayoutPutsOnTheKey) {
    // alt_is_option tells that the event comes from a Mac and is set whether or not Option is
    // down, as mac below shows.
    constexpr BrowserModifiers option{.alt = true, .alt_is_option = true};
    constexpr BrowserModifiers option_shift{.shift = true, .alt = true, .alt_is_option = true};
    constexpr BrowserModifiers mac{.alt_is_option = true};
    // What Option types is treated like other typing: '@' on KeyL gets scan code 3, and the not
    // sign its code page 437 byte, 0xAA. The no-break space of Option-Space counts as a plain
    // space, since the user pressed the space bar. Named keys such as F1 take Option as Alt, and
    // Command overrides everything. The last case is the first one without alt_is_option, and
    // there the physical key decides.
    expect_cases({
        {"German: Option-L is @", {"KeyL", "@", option}, console::Keystroke{'@', 3}},
        {"German: Option-7 is |", {"Digit7", "|", option}, console::Keystroke{'|', 43}},
        {"German: Option-Shift-7 is backslash",
         {"Digit7", "\\", option_shift},
         console::Keystroke{'\\', 43}},
        {"German: Option-5 is [", {"Digit5", "[", option}, console::Keystroke{'[', 26}},
        {"German: Option-6 is ]", {"Digit6", "]", option}, console::Keystroke{']', 27}},
        {"German: Option-8 is {", {"Digit8", "{", option}, console::Keystroke{'{', 26}},
        {"German: Option-9 is }", {"Digit9", "}", option}, console::Keystroke{'}', 27}},
        {"German: Option-N is a dead key", {"KeyN", "Dead", option}, std::nullopt},
        {"German: then the space bar gives ~", {"Space", "~", mac}, console::Keystroke{'~', 41}},
        {"... with Option still held", {"Space", "~", option}, console::Keystroke{'~', 41}},
        {"US: Option-L is the not sign, in code page 437",
         {"KeyL", "\xC2\xAC", option},
         console::Keystroke{0xAA, 0}},
        {"US: Option-A is a ring a", {"KeyA", "\xC3\xA5", option}, console::Keystroke{0x86, 0}},
        {"US: Option-G is a copyright sign, not in code page 437",
         {"KeyG", "\xC2\xA9", option},
         std::nullopt},
        {"US: Option-Space, a no-break space, is the space bar",
         {"Space", "\xC2\xA0", option},
         console::Keystroke{' ', 57}},
        {"Option with a plain letter is Alt with it", {"KeyA", "a", option}, extended(30)},
        {"Option-Shift with a capital is Alt with it", {"KeyA", "A", option_shift}, extended(30)},
        {"Option with a plain digit is Alt with it", {"Digit1", "1", option}, extended(120)},
        {"Option with F1 is Alt-F1", {"F1", "F1", option}, extended(console::scan::alt_f1)},
        {"Command stays the browser's",
         {"KeyL", "@", {.alt = true, .meta = true, .alt_is_option = true}},
         std::nullopt},
        // Off a Mac, Alt leaves the key what it is without it: Alt-L.
        {"the same event elsewhere", {"KeyL", "@", alt}, extended(38)},
    });
}

// Here the code does matter for typed characters: a keypad digit carries the scan code of the
// cursor key it shares, so 7 has Home's and 0 has Insert's, and + and - have 78 and 74 instead of
// the main keys' 13 and 12. Without NumLock the event's key is already a name such as ArrowUp, and
// that decides.
TEST(BrowserKeys, TheKeypadTypesWithItsOwnScanCodes) {
    expect_cases({
        {"keypad 7", {"Numpad7", "7", none}, console::Keystroke{'7', console::scan::home}},
        {"keypad 0", {"Numpad0", "0", none}, console::Keystroke{'0', console::scan::insert}},
        {"keypad +", {"NumpadAdd", "+", none}, console::Keystroke{'+', 78}},
        {"keypad -", {"NumpadSubtract", "-", none}, console::Keystroke{'-', 74}},
        {"keypad .", {"NumpadDecimal", ".", none}, console::Keystroke{'.', console::scan::del}},
        {"keypad 8 without NumLock", {"Numpad8", "ArrowUp", none}, extended(console::scan::up)},
        {"keypad 5 without NumLock", {"Numpad5", "Clear", none}, std::nullopt},
        {"Alt with the keypad", {"Numpad1", "1", alt}, std::nullopt},
    });
}

// A key text counts as typing only if it is exactly one printable character. That keeps out names
// such as Shift, Dead and Process, two characters together, a control character and the lone lead
// byte 0xC3. The emoji is well-formed but has no byte in code page 437. Meta rules out even F1, a
// key which the other modifiers leave valid.
TEST(BrowserKeys, KeysThatAreNoKeystroke) {
    expect_cases({
        {"Shift alone", {"ShiftLeft", "Shift", shift}, std::nullopt},
        {"Control alone", {"ControlLeft", "Control", ctrl}, std::nullopt},
        {"Alt alone", {"AltLeft", "Alt", alt}, std::nullopt},
        {"a dead key", {"BracketLeft", "Dead", none}, std::nullopt},
        {"an input method", {"KeyA", "Process", none}, std::nullopt},
        {"unknown", {"", "Unidentified", none}, std::nullopt},
        {"the Meta key's shortcuts stay the browser's", {"KeyC", "c", meta}, std::nullopt},
        {"Meta with F1", {"F1", "F1", meta}, std::nullopt},
        {"a control character as a key", {"", "\x01", none}, std::nullopt},
        {"two characters", {"", "ab", none}, std::nullopt},
        {"broken UTF-8", {"", "\xC3", none}, std::nullopt},
        {"an emoji", {"", "\xF0\x9F\x98\x80", none}, std::nullopt},
    });
}

}  // namespace
}  // namespace zukcfg::browser
