/*
 * Feeds byte sequences to KeyDecoder and compares the keystrokes that come out with the BIOS pairs
 * of character and scan code. Arrival and query times are passed in as offsets from t0, so the
 * delay rules are tested without sleeping. Tables of cases drive the parameterised suites for
 * terminal families, single bytes, split reads and UTF-8, and the decode helpers collect what a
 * read produces. Single tests cover the exact moment the Esc delay ends, Alt sent as a leading
 * ESC, and sequences that must vanish without a trace.
 */
#include "terminal/key_decoder.h"

#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "console/us_keyboard.h"
#include "support/terminfo_entry.h"

namespace zukcfg::terminal {

// GoogleTest finds this by argument-dependent lookup, so it has to stay in Input's namespace and
// outside the unnamed one below. The int conversions print the codes as numbers where a byte type
// would come out as a character.
void PrintTo(const Input& input, std::ostream* out) {
    switch (input.kind) {
        case Input::Kind::repaint: *out << "repaint"; return;
        case Input::Kind::suspend: *out << "suspend"; return;
        case Input::Kind::key:
            *out << "(" << int{input.key.ascii} << "," << int{input.key.scan} << ")";
            return;
    }
}

namespace {

using namespace std::chrono_literals;
using testing::decoder_setup_for;

// An arbitrary origin: the tests use differences from it, and no real clock is read.
const InputClock::time_point t0{};

Input key(std::uint8_t ascii, std::uint8_t scan) { return {Input::Kind::key, {ascii, scan}}; }
// Keys that type no character carry 0 as their character, so the scan code alone tells them apart:
// F1 is (0, 59).
Input extended(std::uint8_t scan) { return key(0, scan); }
const Input esc = key(27, console::scan::esc);

// Copies by length, not up to a NUL, so the Ctrl-@ case really delivers its zero byte.
std::vector<std::uint8_t> bytes_of(std::string_view text) { return {text.begin(), text.end()}; }

// Everything the decoder makes of bytes read at once, once any delay has
// passed.
std::vector<Input> decode(KeyDecoder& decoder, std::string_view text,
                          InputClock::time_point at = t0) {
    // The first pass takes what is complete on arrival, the second what had to wait for the delay.
    // A lone ESC gives nothing at the first time and Esc one second later, far beyond the default
    // 25 ms.
    decoder.feed(bytes_of(text), at);
    std::vector<Input> inputs;
    for (const auto later : {at, at + 1s}) {
        while (const auto input = decoder.next(later)) inputs.push_back(*input);
    }
    return inputs;
}

std::vector<Input> decode(const DecoderSetup& setup, std::string_view text) {
    // A fresh decoder for each call, so bytes held back by one case cannot leak into the next.
    KeyDecoder decoder(setup);
    return decode(decoder, text);
}

// The keystroke of each named key the screens use.
struct NamedKeystroke {
    std::string_view name;
    Input keystroke;
};

// The function keys' scan codes run in blocks of ten: plain from 59, Shift from 84, Ctrl from 94
// and Alt from 104, so Alt-F3 is 104 + 2 = 106. F11 and F12 stand apart at 133 and 134.
const NamedKeystroke named_keys[] = {
    {"F1", extended(59)},          {"F2", extended(60)},        {"F3", extended(61)},
    {"F4", extended(62)},          {"F5", extended(63)},        {"F6", extended(64)},
    {"F7", extended(65)},          {"F8", extended(66)},        {"F9", extended(67)},
    {"F10", extended(68)},         {"F11", extended(133)},      {"F12", extended(134)},
    {"Home", extended(71)},        {"Up", extended(72)},        {"PgUp", extended(73)},
    {"Left", extended(75)},        {"Right", extended(77)},     {"End", extended(79)},
    {"Down", extended(80)},        {"PgDn", extended(81)},      {"Ins", extended(82)},
    {"Del", extended(83)},         {"Shift-Tab", extended(15)}, {"Ctrl-Left", extended(115)},
    {"Ctrl-Right", extended(116)}, {"Alt-F1", extended(104)},   {"Alt-F2", extended(105)},
    {"Alt-F3", extended(106)},     {"Alt-F4", extended(107)},   {"Shift-F1", extended(84)},
    {"Shift-F2", extended(85)},    {"Shift-F3", extended(86)},  {"Shift-F4", extended(87)},
    {"Ctrl-F1", extended(94)},
};

Input keystroke_named(std::string_view name) {
    for (const NamedKeystroke& key : named_keys) {
        if (key.name == name) return key.keystroke;
    }
    // A name in a family's list that is not in the table throws while the cases are being built,
    // instead of passing as a wrong expectation.
    throw std::invalid_argument("no key named " + std::string(name));
}

// Both views point at string literals, which live as long as the program, so the lists can be
// copied freely.
struct Sent {
    std::string_view key;
    std::string_view bytes;
};

// What each terminal family sends for the named keys, in normal (not
// keypad transmit) mode, as the front end leaves it. A key a family cannot
// send is missing from its list, with the reason.
struct Family {
    const char* term;
    std::vector<Sent> keys;
};

// clang-format off
const std::vector<Sent> xterm_keys = {
    {"F1", "\x1bOP"},       {"F2", "\x1bOQ"},        {"F3", "\x1bOR"},
    {"F4", "\x1bOS"},       {"F5", "\x1b[15~"},      {"F6", "\x1b[17~"},
    {"F7", "\x1b[18~"},     {"F8", "\x1b[19~"},      {"F9", "\x1b[20~"},
    {"F10", "\x1b[21~"},    {"F11", "\x1b[23~"},     {"F12", "\x1b[24~"},
    {"Home", "\x1b[H"},     {"End", "\x1b[F"},       {"Up", "\x1b[A"},
    {"Down", "\x1b[B"},     {"Left", "\x1b[D"},      {"Right", "\x1b[C"},
    {"PgUp", "\x1b[5~"},    {"PgDn", "\x1b[6~"},     {"Ins", "\x1b[2~"},
    {"Del", "\x1b[3~"},     {"Shift-Tab", "\x1b[Z"}, {"Ctrl-Left", "\x1b[1;5D"},
    {"Ctrl-Right", "\x1b[1;5C"}, {"Alt-F1", "\x1b[1;3P"}, {"Alt-F2", "\x1b[1;3Q"},
    {"Alt-F3", "\x1b[1;3R"}, {"Alt-F4", "\x1b[1;3S"}, {"Shift-F1", "\x1b[1;2P"},
    {"Shift-F2", "\x1b[1;2Q"}, {"Shift-F3", "\x1b[1;2R"}, {"Shift-F4", "\x1b[1;2S"},
    {"Ctrl-F1", "\x1b[1;5P"},
};
// clang-format on

// tmux and screen: xterm's keys, but Home and End as ESC [ 1 ~ and 4 ~.
std::vector<Sent> with_vt220_home_and_end(std::vector<Sent> keys) {
    // The list was passed by value, so the changes stay in this copy and xterm_keys keeps ESC [ H
    // and ESC [ F for xterm itself.
    for (Sent& sent : keys) {
        if (sent.key == "Home") sent.bytes = "\x1b[1~";
        if (sent.key == "End") sent.bytes = "\x1b[4~";
    }
    return keys;
}

// clang-format off
const Family families[] = {
    {"xterm-256color", xterm_keys},
    {"tmux-256color", with_vt220_home_and_end(xterm_keys)},
    {"screen-256color", with_vt220_home_and_end(xterm_keys)},
    // The Linux console: F1..F5 as ESC [ [ A..E, Shift-Tab by its terminfo
    // as ESC Tab. It takes Alt-Fn to switch consoles (so Esc then Fn),
    // sends Ctrl-Left as Left, and Shift-F1..F4 as F11..F14 (so F11 and F12
    // are Shift-F1 and Shift-F2).
    {"linux",
     {{"F1", "\x1b[[A"},       {"F2", "\x1b[[B"},        {"F3", "\x1b[[C"},
      {"F4", "\x1b[[D"},       {"F5", "\x1b[[E"},        {"F6", "\x1b[17~"},
      {"F7", "\x1b[18~"},      {"F8", "\x1b[19~"},       {"F9", "\x1b[20~"},
      {"F10", "\x1b[21~"},     {"Shift-F1", "\x1b[23~"}, {"Shift-F2", "\x1b[24~"},
      {"Shift-F3", "\x1b[25~"}, {"Shift-F4", "\x1b[26~"},
      {"Home", "\x1b[1~"},     {"End", "\x1b[4~"},       {"Up", "\x1b[A"},
      {"Down", "\x1b[B"},      {"Left", "\x1b[D"},       {"Right", "\x1b[C"},
      {"PgUp", "\x1b[5~"},     {"PgDn", "\x1b[6~"},      {"Ins", "\x1b[2~"},
      {"Del", "\x1b[3~"},      {"Shift-Tab", "\x1b\t"},  {"Alt-F1", "\x1b\x1b[[A"},
      {"Alt-F2", "\x1b\x1b[[B"}, {"Alt-F3", "\x1b\x1b[[C"}, {"Alt-F4", "\x1b\x1b[[D"}}},
    // rxvt: F1..F4 as 11~..14~, Home/End as 7~/8~, Ctrl arrows as
    // ESC O d / c, Ctrl keys with a ^ for the ~, Alt as an Esc before the
    // key; Shift-F1..F4 as F11..F14, as on the Linux console.
    {"rxvt-unicode",
     {{"F1", "\x1b[11~"},      {"F2", "\x1b[12~"},       {"F3", "\x1b[13~"},
      {"F4", "\x1b[14~"},      {"F5", "\x1b[15~"},       {"F6", "\x1b[17~"},
      {"F7", "\x1b[18~"},      {"F8", "\x1b[19~"},       {"F9", "\x1b[20~"},
      {"F10", "\x1b[21~"},     {"Shift-F1", "\x1b[23~"}, {"Shift-F2", "\x1b[24~"},
      {"Shift-F3", "\x1b[25~"}, {"Shift-F4", "\x1b[26~"},
      {"Home", "\x1b[7~"},     {"End", "\x1b[8~"},       {"Up", "\x1b[A"},
      {"Down", "\x1b[B"},      {"Left", "\x1b[D"},       {"Right", "\x1b[C"},
      {"PgUp", "\x1b[5~"},     {"PgDn", "\x1b[6~"},      {"Ins", "\x1b[2~"},
      {"Del", "\x1b[3~"},      {"Shift-Tab", "\x1b[Z"},  {"Ctrl-Left", "\x1bOd"},
      {"Ctrl-Right", "\x1bOc"}, {"Alt-F1", "\x1b\x1b[11~"}, {"Alt-F2", "\x1b\x1b[12~"},
      {"Alt-F3", "\x1b\x1b[13~"}, {"Alt-F4", "\x1b\x1b[14~"}, {"Ctrl-F1", "\x1b[11^"}}},
    // A terminal whose entry names no keys still gets every family's.
    {"dumb", {{"F1", "\x1bOP"}, {"F1", "\x1b[11~"}, {"F1", "\x1b[[A"},
              {"Ctrl-Left", "\x1b[1;5D"}, {"Ctrl-Left", "\x1bOd"}, {"Home", "\x1b[H"},
              {"Home", "\x1b[7~"}, {"Alt-F3", "\x1b[1;3R"}}},
};
// clang-format on

struct KeyCase {
    // The terminal type whose terminfo entry sets up the decoder; the name beside it serves the
    // failure message, not the comparison.
    const char* term;
    std::string_view name;
    std::string_view sent;
    Input expected;
};

// GoogleTest prints a parameter with this operator, so a failure names the terminal and the key
// instead of dumping the struct's bytes.
std::ostream& operator<<(std::ostream& out, const KeyCase& c) {
    return out << c.term << " " << c.name;
}

std::vector<KeyCase> family_keys() {
    // Flattens the families into one case per key sent, taking the expected keystroke from the
    // key's name: F1 on the Linux console becomes ESC [ [ A with (0, 59). A key may appear several
    // times in a family, as F1 does for dumb.
    std::vector<KeyCase> cases;
    for (const Family& family : families) {
        for (const Sent& sent : family.keys) {
            cases.push_back({family.term, sent.key, sent.bytes, keystroke_named(sent.key)});
        }
    }
    return cases;
}

class FamilyKeys : public ::testing::TestWithParam<KeyCase> {};

TEST_P(FamilyKeys, GiveTheBiosKeystroke) {
    const KeyCase& c = GetParam();
    // Comparing the whole list also catches extra input, such as an Esc followed by the rest of a
    // sequence as characters. UTF-8 is off here, which makes no difference to these ASCII
    // sequences.
    EXPECT_EQ(decode(decoder_setup_for(c.term), c.sent), std::vector{c.expected});
}

INSTANTIATE_TEST_SUITE_P(EveryFamily, FamilyKeys, ::testing::ValuesIn(family_keys()));

// The other forms: every modifier parameter, the keypad transmit forms,
// the rxvt suffixes, and the Shift-F3.. of the Linux console and rxvt.
const KeyCase other_forms[] = {
    {"xterm-256color", "Up (keypad transmit)", "\x1bOA", extended(72)},
    {"xterm-256color", "Home (keypad transmit)", "\x1bOH", extended(71)},
    {"xterm-256color", "End (keypad transmit)", "\x1bOF", extended(79)},
    {"xterm-256color", "keypad Enter", "\x1bOM", key(13, 28)},
    {"xterm-256color", "Meta-F1", "\x1b[1;9P", extended(104)},
    {"xterm-256color", "Ctrl-Alt-F1 (Alt wins)", "\x1b[1;7P", extended(104)},
    {"xterm-256color", "Ctrl-F1 (old SS3 form)", "\x1bO5P", extended(94)},
    {"xterm-256color", "Shift-F5", "\x1b[15;2~", extended(88)},
    {"xterm-256color", "Alt-F10", "\x1b[21;3~", extended(113)},
    {"xterm-256color", "Shift-F11", "\x1b[23;2~", extended(135)},
    {"xterm-256color", "Ctrl-F12", "\x1b[24;5~", extended(138)},
    {"xterm-256color", "Alt-F12", "\x1b[24;3~", extended(140)},
    {"xterm-256color", "Ctrl-Up", "\x1b[1;5A", extended(141)},
    {"xterm-256color", "Ctrl-Down", "\x1b[1;5B", extended(145)},
    {"xterm-256color", "Ctrl-Home", "\x1b[1;5H", extended(119)},
    {"xterm-256color", "Ctrl-End", "\x1b[1;5F", extended(117)},
    {"xterm-256color", "Ctrl-PgUp", "\x1b[5;5~", extended(132)},
    {"xterm-256color", "Ctrl-PgDn", "\x1b[6;5~", extended(118)},
    {"xterm-256color", "Ctrl-Ins", "\x1b[2;5~", extended(146)},
    {"xterm-256color", "Ctrl-Del", "\x1b[3;5~", extended(147)},
    {"xterm-256color", "Alt-Left", "\x1b[1;3D", extended(155)},
    {"xterm-256color", "Alt-Right", "\x1b[1;3C", extended(157)},
    {"xterm-256color", "Alt-Up", "\x1b[1;3A", extended(152)},
    {"xterm-256color", "Alt-Down", "\x1b[1;3B", extended(160)},
    {"xterm-256color", "Alt-Home", "\x1b[1;3H", extended(151)},
    {"xterm-256color", "Alt-End", "\x1b[1;3F", extended(159)},
    {"xterm-256color", "Alt-PgUp", "\x1b[5;3~", extended(153)},
    {"xterm-256color", "Alt-PgDn", "\x1b[6;3~", extended(161)},
    {"xterm-256color", "Alt-Ins", "\x1b[2;3~", extended(162)},
    {"xterm-256color", "Alt-Del", "\x1b[3;3~", extended(163)},
    {"xterm-256color", "Shift-Up (as Up)", "\x1b[1;2A", extended(72)},
    {"screen-256color", "Up (keypad transmit)", "\x1bOA", extended(72)},
    {"linux", "Shift-F3", "\x1b[25~", extended(86)},
    {"linux", "Shift-F10", "\x1b[34~", extended(93)},
    {"linux", "Shift-Tab", "\x1b[Z", extended(15)},
    {"rxvt-unicode", "Ctrl-Home", "\x1b[7^", extended(119)},
    {"rxvt-unicode", "Ctrl-Shift-F1 (Ctrl wins)", "\x1b[11@", extended(94)},
    {"rxvt-unicode", "Shift-F11", "\x1b[23$", extended(135)},
    {"rxvt-unicode", "Shift-Del (as Del)", "\x1b[3$", extended(83)},
    {"rxvt-unicode", "Ctrl-Up", "\x1bOa", extended(141)},
    {"rxvt-unicode", "Ctrl-Down", "\x1bOb", extended(145)},
    {"rxvt-unicode", "Shift-Up (as Up)", "\x1b[a", extended(72)},
    {"rxvt-unicode", "Alt-Left", "\x1b\x1b[D", extended(155)},
};

// Runs the same test body over the second table. In xterm's forms the modifier parameter is 1 plus
// Shift 1, Alt 2, Ctrl 4 and Meta 8: in ESC [ 1 ; 7 P the 7 is 1 + 2 + 4, Ctrl with Alt, and must
// give Alt-F1's 104. A 9 is Meta alone and counts as Alt too.
INSTANTIATE_TEST_SUITE_P(OtherForms, FamilyKeys, ::testing::ValuesIn(other_forms));

struct ByteCase {
    const char* name;
    std::string_view sent;
    Input expected;
};

std::ostream& operator<<(std::ostream& out, const ByteCase& c) { return out << c.name; }

// The scan code names the physical key, so "1" and "!" share 2, and Ctrl-A has the 30 of the
// letter A. It also separates Backspace (8, 14) from Ctrl-H (8, 35), whose character is the same.
// Ctrl-@ is given with a length because a string_view made from the bare literal would stop at the
// NUL and be empty.
const ByteCase single_bytes[] = {
    {"CR is Enter", "\r", key(13, 28)},
    {"LF (tmux's keypad Enter, Ctrl-J) is Enter", "\n", key(13, 28)},
    {"HT is Tab", "\t", key(9, 15)},
    {"DEL is Backspace", "\x7f", key(8, 14)},
    {"BS is Ctrl-H", "\x08", key(8, 35)},
    {"Ctrl-C is a key", "\x03", key(3, 46)},
    {"Ctrl-A", "\x01", key(1, 30)},
    {"Ctrl-S (no flow control)", "\x13", key(19, 31)},
    {"Ctrl-Q", "\x11", key(17, 16)},
    {"Ctrl-@", std::string_view("\0", 1), key(0, 3)},
    {"Ctrl-backslash", "\x1c", key(28, 43)},
    {"Ctrl-L repaints", "\x0c", {Input::Kind::repaint, {}}},
    {"Ctrl-Z suspends", "\x1a", {Input::Kind::suspend, {}}},
    {"a", "a", key('a', 30)},
    {"A", "A", key('A', 30)},
    {"1", "1", key('1', 2)},
    {"!", "!", key('!', 2)},
    {"space", " ", key(' ', 57)},
    {"plus", "+", key('+', 13)},
    {"minus", "-", key('-', 12)},
    {"tilde", "~", key('~', 41)},
    {"backslash", "\\", key('\\', 43)},
};

class SingleBytes : public ::testing::TestWithParam<ByteCase> {};

TEST_P(SingleBytes, AreTheKeysThatTypeThem) {
    const ByteCase& c = GetParam();
    EXPECT_EQ(decode(decoder_setup_for("xterm-256color"), c.sent), std::vector{c.expected});
}

INSTANTIATE_TEST_SUITE_P(Bytes, SingleBytes, ::testing::ValuesIn(single_bytes));

TEST(Backspace, IsCtrlHOnlyWhereTheTerminfoSaysSo) {
    // The vt220's entry names Ctrl-H as its Backspace, so byte 8 has to give scan code 14 there.
    // DEL stays Backspace as well. On the Linux console, whose entry names DEL, byte 8 keeps the H
    // key's 35.
    EXPECT_EQ(decode(decoder_setup_for("vt220"), "\x08"), std::vector{key(8, 14)});
    EXPECT_EQ(decode(decoder_setup_for("vt220"), "\x7f"), std::vector{key(8, 14)});
    EXPECT_EQ(decode(decoder_setup_for("linux"), "\x08"), std::vector{key(8, 35)});
}

TEST(EscDelay, LoneEscIsEscOnlyOnceTheDelayHasPassed) {
    KeyDecoder decoder(DecoderSetup{});
    decoder.feed(bytes_of("\x1b"), t0);
    EXPECT_EQ(decoder.next(t0), std::nullopt);
    // The deadline is the arrival time plus the delay, and it is inclusive: nothing comes at 24
    // ms, Esc does at 25 ms. It disappears once the Esc has been taken, so a caller sleeping until
    // the deadline has nothing left to wait for.
    ASSERT_EQ(decoder.deadline(), t0 + 25ms);
    EXPECT_EQ(decoder.next(t0 + 24ms), std::nullopt);
    EXPECT_EQ(decoder.next(t0 + 25ms), esc);
    EXPECT_EQ(decoder.deadline(), std::nullopt);
}

TEST(EscDelay, IsConfigurable) {
    DecoderSetup setup;
    // Well above the default, so that an Esc given at 99 ms would show the setting being ignored.
    setup.esc_delay = 100ms;
    KeyDecoder decoder(setup);
    decoder.feed(bytes_of("\x1b"), t0);
    EXPECT_EQ(decoder.next(t0 + 99ms), std::nullopt);
    EXPECT_EQ(decoder.next(t0 + 100ms), esc);
}

TEST(EscDelay, NothingWaitsWithoutAnEsc) {
    KeyDecoder decoder(DecoderSetup{});
    decoder.feed(bytes_of("ab"), t0);
    // Both queries use the arrival time itself: ordinary characters must not be held back for the
    // Esc delay.
    EXPECT_EQ(decoder.next(t0), key('a', 30));
    EXPECT_EQ(decoder.next(t0), key('b', 48));
    EXPECT_EQ(decoder.deadline(), std::nullopt);
}

TEST(EscDelay, EscBeforeAControlByteIsEscAtOnceAndThenThatKey) {
    // No sequence goes on with this control byte, so the ESC is settled without waiting: both keys
    // come out at the arrival time.
    KeyDecoder decoder(DecoderSetup{});
    decoder.feed(bytes_of("\x1b\x01"), t0);
    EXPECT_EQ(decoder.next(t0), esc);
    EXPECT_EQ(decoder.next(t0), key(1, 30));
}

TEST(EscDelay, EscAndAnotherEscAreTwoKeys) {
    EXPECT_EQ(decode(DecoderSetup{}, "\x1b\x1b"), (std::vector{esc, esc}));
}

TEST(EscDelay, AnUnfinishedSequenceIsSwallowed) {
    KeyDecoder decoder(DecoderSetup{});
    // The helper asks again a second later, when the delay is long over, and still gets nothing:
    // neither an Esc nor the characters "[1;5". The same decoder then reads x as a plain key, so
    // no part of the dropped sequence is left to swallow or alter it.
    EXPECT_TRUE(decode(decoder, "\x1b[1;5").empty());
    EXPECT_EQ(decode(decoder, "x", t0 + 2s), std::vector{key('x', 45)});
}

// The first part arrives at t0 and the second after the gap. An empty second part with no gap
// stands for a single read.
struct SplitCase {
    const char* name;
    std::string_view first;
    std::chrono::milliseconds gap;
    std::string_view second;
    std::vector<Input> expected;
};

std::ostream& operator<<(std::ostream& out, const SplitCase& c) { return out << c.name; }

// The gaps lie on either side of the default 25 ms. At 24 ms the ESC still joins the F1 after it
// and makes Alt-F1, 104; at 30 ms it has already become Esc, and "OP" is two capital letters.
const SplitCase split_reads[] = {
    {"CSI split after the bracket", "\x1b[", 10ms, "1;5D", {extended(115)}},
    {"SS3 split after the ESC", "\x1b", 20ms, "OP", {extended(59)}},
    {"Linux F1 split inside", "\x1b[[", 5ms, "A", {extended(59)}},
    {"Esc then F1, the F1 late but in time", "\x1b", 24ms, "\x1bOP", {extended(104)}},
    {"a gap beyond the delay makes two keys",
     "\x1b",
     30ms,
     "OP",
     {esc, key('O', 24), key('P', 25)}},
    {"UTF-8 split between its bytes", "\xc3", 5ms, "\xa9", {key(0x82, 0)}},
};

class SplitReads : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitReads, JoinWithinTheDelay) {
    const SplitCase& c = GetParam();
    // UTF-8 is on because these tables also hold multi-byte characters, some of them split between
    // their bytes.
    KeyDecoder decoder(decoder_setup_for("xterm-256color", true));
    std::vector<Input> inputs;
    // The decoder is asked at t0 plus the gap before the second part is fed, as a reader woken at
    // that moment would do. This lets a held ESC expire first when the gap has reached the delay;
    // with a shorter gap it is still pending and joins what follows.
    decoder.feed(bytes_of(c.first), t0);
    while (const auto input = decoder.next(t0 + c.gap)) inputs.push_back(*input);
    const auto rest = decode(decoder, c.second, t0 + c.gap);
    inputs.insert(inputs.end(), rest.begin(), rest.end());
    EXPECT_EQ(inputs, c.expected);
}

INSTANTIATE_TEST_SUITE_P(Reads, SplitReads, ::testing::ValuesIn(split_reads));

TEST(SplitReads, EachArrivalRestartsTheDelay) {
    KeyDecoder decoder(DecoderSetup{});
    // The second piece at 20 ms moves the deadline to 45 ms, so the query at 40 ms finds the
    // sequence still open although the first piece is older than 25 ms. The D then completes ESC [
    // 1 ; 5 D, Ctrl-Left.
    decoder.feed(bytes_of("\x1b[1"), t0);
    decoder.feed(bytes_of(";5"), t0 + 20ms);
    EXPECT_EQ(decoder.next(t0 + 40ms), std::nullopt);
    decoder.feed(bytes_of("D"), t0 + 40ms);
    EXPECT_EQ(decoder.next(t0 + 40ms), extended(115));
}

TEST(AltByEsc, EscRightBeforeAKeyIsItsAltForm) {
    // The leading ESC turns a key's code into its Alt code: F1's 59 becomes 104, Home's 71 becomes
    // 151. The last case already carries Ctrl, and Alt wins: ESC before Ctrl-Left gives Alt-Left's
    // 155, not 115.
    const auto setup = decoder_setup_for("xterm-256color");
    EXPECT_EQ(decode(setup, "\x1b\x1bOP"), std::vector{extended(104)});
    EXPECT_EQ(decode(setup, "\x1b\x1bOQ"), std::vector{extended(105)});
    EXPECT_EQ(decode(setup, "\x1b\x1bOR"), std::vector{extended(106)});
    EXPECT_EQ(decode(setup, "\x1b\x1bOS"), std::vector{extended(107)});
    EXPECT_EQ(decode(setup, "\x1b\x1b[1~"), std::vector{extended(151)});
    EXPECT_EQ(decode(setup, "\x1b\x1b[1;5D"), std::vector{extended(155)});
}

TEST(AltByEsc, AKeyWithoutAnAltFormFollowsAPlainEsc) {
    // Shift-Tab and the keypad's Enter have no Alt code to change into. The ESC is then not lost
    // but comes out as a key of its own, ahead of the other.
    const auto setup = decoder_setup_for("xterm-256color");
    EXPECT_EQ(decode(setup, "\x1b\x1b[Z"), (std::vector{esc, extended(15)}));
    EXPECT_EQ(decode(setup, "\x1b\x1bOM"), (std::vector{esc, key(13, 28)}));
}

// ESC and a character in one arrival: what a terminal sends for Alt with
// that key. The PC keyboard has Alt forms for the letters, the top row and
// the space bar only; the other characters with Alt give no keystroke.
// clang-format off
const SplitCase alt_characters[] = {
    {"Alt-4", "\x1b" "4", 0ms, "", {extended(123)}},
    {"Alt-3", "\x1b" "3", 0ms, "", {extended(122)}},
    {"Alt-1", "\x1b" "1", 0ms, "", {extended(120)}},
    {"Alt-0", "\x1b" "0", 0ms, "", {extended(129)}},
    {"Alt-minus", "\x1b-", 0ms, "", {extended(130)}},
    {"Alt-equals", "\x1b=", 0ms, "", {extended(131)}},
    {"Alt-Shift-1 is Alt-1", "\x1b!", 0ms, "", {extended(120)}},
    {"Alt-Shift-equals is Alt-equals", "\x1b+", 0ms, "", {extended(131)}},
    {"Alt-w", "\x1bw", 0ms, "", {extended(17)}},
    {"Alt-Shift-W is Alt-W", "\x1bW", 0ms, "", {extended(17)}},
    {"Alt-x", "\x1bx", 0ms, "", {extended(45)}},
    {"Alt-O: ESC O and nothing after it", "\x1bO", 0ms, "", {extended(24)}},
    {"Alt-space is the space bar", "\x1b ", 0ms, "", {key(' ', 57)}},
    {"Alt-[: ESC [ and nothing after it", "\x1b[", 0ms, "", {}},
    {"Alt-semicolon", "\x1b;", 0ms, "", {}},
    {"Alt-tilde", "\x1b~", 0ms, "", {}},
    {"Alt-e acute", "\x1b\xc3\xa9", 0ms, "", {}},
    {"Alt and a character split in time", "\x1b", 24ms, "x", {extended(45)}},
    {"Alt and a character split inside the character", "\x1b\xc3", 10ms, "\xa9", {}},
    {"Alt-x before a key", "\x1bx\x1bOP", 0ms, "", {extended(45), extended(59)}},
    {"Esc before Alt-x", "\x1b\x1bx", 0ms, "", {esc, extended(45)}},
    {"Esc, then x typed as a second press", "\x1b", 25ms, "x", {esc, key('x', 45)}},
    {"Esc, then 4 typed as a second press", "\x1b", 200ms, "4", {esc, key('4', 5)}},
    {"Esc, then e acute typed as a second press", "\x1b", 30ms, "\xc3\xa9",
     {esc, key(0x82, 0)}},
    {"Esc before a broken character", "\x1b\xc3" "a", 0ms, "", {esc, key('a', 30)}},
    {"Alt-Backspace", "\x1b\x7f", 0ms, "", {}},
    {"Esc, then Backspace typed as a second press", "\x1b", 25ms, "\x7f",
     {esc, key(8, 14)}},
    {"Esc before Ctrl-H, where Backspace is DEL", "\x1b\x08", 0ms, "", {esc, key(8, 35)}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(AltCharacters, SplitReads, ::testing::ValuesIn(alt_characters));

// Where the terminal's Backspace is Ctrl-H (the vt220), ESC Ctrl-H is
// Alt-Backspace.
TEST(AltByEsc, AltBackspaceIsNoKeyWhereBackspaceIsCtrlH) {
    // The x after each pair shows that exactly the two bytes are consumed: an Esc let through
    // would come before it, and too long a match would take the x as well. DEL counts as Backspace
    // under this setting too.
    DecoderSetup setup;
    setup.backspace_is_ctrl_h = true;
    EXPECT_EQ(decode(setup, "\x1b\x08x"), std::vector{key('x', 45)});
    EXPECT_EQ(decode(setup, "\x1b\x7fx"), std::vector{key('x', 45)});
}

// The bytes' arrival times decide, not when the decoder is asked.
TEST(AltByEsc, ArrivalTimesDecideHowEverLateTheDecoderIsAsked) {
    // The four arrivals are fed before the first query. The first "4" comes 25 ms after its ESC,
    // which reaches the delay, so they are Esc and 4; the second comes after 10 ms and makes
    // Alt-4, 123. Judging by the query time of one second would give the same answer for both
    // pairs.
    KeyDecoder late(DecoderSetup{});
    late.feed(bytes_of("\x1b"), t0);
    late.feed(bytes_of("4"), t0 + 25ms);
    late.feed(bytes_of("\x1b"), t0 + 100ms);
    late.feed(bytes_of("4"), t0 + 110ms);
    std::vector<Input> inputs;
    while (const auto input = late.next(t0 + 1s)) inputs.push_back(*input);
    EXPECT_EQ(inputs, (std::vector{esc, key('4', 5), extended(123)}));
    EXPECT_EQ(late.deadline(), std::nullopt);
}

TEST(UnknownSequences, AreSwallowedWhole) {
    const auto setup = decoder_setup_for("xterm-256color");
    // The trailing x marks where each sequence is taken to end. If ESC [ 99 ~ ended too early, its
    // remaining characters would come out as keys before the x; too late, and the x would be
    // missing. In the last entry the extra ESC in front has to vanish together with the unknown
    // key.
    for (const std::string_view unknown :
         {"\x1b[200~", "\x1b[99~", "\x1b[1;5X", "\x1bOz", "\x1b[?1;2c", "\x1b[>0;95;0c", "\x1b[1 q",
          "\x1b[E", "\x1bOE", "\x1b[[Z", "\x1b\x1b[99~"}) {
        EXPECT_EQ(decode(setup, std::string(unknown) + "x"), std::vector{key('x', 45)})
            << ::testing::PrintToString(std::string(unknown));
    }
}

TEST(UnknownSequences, ABrokenSequenceEndsBeforeTheNextEsc) {
    const auto setup = decoder_setup_for("xterm-256color");
    // The second ESC cuts off the unfinished ESC [ 1 and starts a sequence of its own. The result
    // is plain Up, 72, not Alt-Up's 152, since that ESC is no Alt prefix.
    EXPECT_EQ(decode(setup, "\x1b[1\x1b[A"), std::vector{extended(72)});
}

TEST(UnknownSequences, ManyKeysInOneReadAllArrive) {
    const auto setup = decoder_setup_for("tmux-256color");
    // Sequences, a character and a control byte stand back to back, so each must end exactly where
    // the next begins. ESC [ 1 ~ is Home, as tmux sends it, and the x directly after it must
    // survive.
    EXPECT_EQ(decode(setup, "\x1b[A\x1b[1~x\x1bOP\r"),
              (std::vector{extended(72), extended(71), key('x', 45), extended(59), key(13, 28)}));
}

struct Utf8Case {
    const char* name;
    std::string_view sent;
    // An empty list means that the bytes must give no keystroke at all, as for characters outside
    // code page 437 and malformed forms.
    std::vector<Input> expected;
};

std::ostream& operator<<(std::ostream& out, const Utf8Case& c) { return out << c.name; }

// clang-format off
const Utf8Case utf8_input[] = {
    {"e acute", "\xc3\xa9", {key(0x82, 0)}},
    {"a umlaut", "\xc3\xa4", {key(0x84, 0)}},
    {"one half", "\xc2\xbd", {key(0xAB, 0)}},
    {"sharp s", "\xc3\x9f", {key(0xE1, 0)}},
    {"light shade", "\xe2\x96\x91", {key(0xB0, 0)}},
    {"no-break space", "\xc2\xa0", {key(0xFF, 0)}},
    // Characters, never the keys whose codes their bytes share: Esc is
    // (27, 1), Backspace (8, 14) and F1 (0, 59).
    {"i grave, byte 141", "\xc3\xac", {key(141, 0)}},
    {"i diaeresis, byte 139", "\xc3\xaf", {key(139, 0)}},
    {"one quarter, byte 172", "\xc2\xbc", {key(172, 0)}},
    {"euro: not in code page 437", "\xe2\x82\xac", {}},
    {"smiley: a glyph of a control code, not a key", "\xe2\x98\xba", {}},
    {"an emoji", "\xf0\x9f\x98\x80", {}},
    {"a lone continuation byte", "\xa9" "a", {key('a', 30)}},
    {"a lead byte before ASCII", "\xc3" "A", {key('A', 30)}},
    {"an overlong form", "\xc0\x80", {}},
    {"an overlong three-byte form", "\xe0\x80\xaf", {}},
    {"a surrogate", "\xed\xa0\x80", {}},
    {"an unfinished character", "\xe2\x96", {}},
};
// clang-format on

class Utf8Input : public ::testing::TestWithParam<Utf8Case> {};

TEST_P(Utf8Input, GivesTheCodePage437Byte) {
    const Utf8Case& c = GetParam();
    // The decoder joins the bytes into a character and gives its code page 437 byte with scan code
    // 0: C3 A9 is e acute, 0x82 there. The zero scan code keeps such a byte from being taken for a
    // key with the same number.
    EXPECT_EQ(decode(decoder_setup_for("xterm-256color", true), c.sent), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Characters, Utf8Input, ::testing::ValuesIn(utf8_input));

TEST(EightBitInput, OutsideUtf8EachHighByteIsACharacterWithoutScanCode) {
    const auto setup = decoder_setup_for("xterm-256color", false);
    // With UTF-8 off, 0xE9 is passed on unchanged at once. In UTF-8 it would be the lead byte of a
    // three-byte character and would have to wait for more.
    EXPECT_EQ(decode(setup, "\xe9\x82"), (std::vector{key(0xE9, 0), key(0x82, 0)}));
}

}  // namespace
}  // namespace zukcfg::terminal
