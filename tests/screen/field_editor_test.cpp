/*
 * Runs edit_field on a scripted console and checks the bytes it leaves, the cells it draws, the
 * cursor and the key it returns. The fixture's edit() draws a row of dots with the text on it,
 * queues the keys, then calls edit_field on a GuardedBuffer, so a write outside the field's bytes
 * shows. The editor reads its keys through a ReadRecorder, which notes the cursor before passing
 * the read on to the same console the screen is painted on. Most plain cases are tables of
 * EditCase run by check(); tests of stray bytes, attributes or insert mode set up their own state
 * first.
 */
#include "screen/field_editor.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "record/char_rules.h"
#include "screen/paint.h"
#include "screen/video.h"
#include "support/screen_fixture.h"

namespace zukcfg::screen {
namespace {

using namespace std::string_view_literals;
using record::digits_rule;
using record::file_name_rule;
using record::path_rule;

// Positions in the tests count from this column: a cursor in column 14 is at position 4.
constexpr int field_column = 10;
constexpr int field_row = 5;
// The row around the field is filled with this, so that every cell the
// editor writes, blanks included, can be seen.
constexpr char background = '.';
// The saved shape differs from the default underline, so that an insert
// cursor derived from anything but the saved shape shows.
constexpr console::CursorShape saved_shape{11, 12};
// Shares its last line, 12, with saved_shape and differs in the first.
constexpr console::CursorShape insert_shape{1, 12};

// The keyboard the editor reads, recording where the cursor stood and how
// it looked at each key read.
class ReadRecorder final : public console::Keyboard {
public:
    // Keeps a reference, so the console has to outlive the recorder.
    explicit ReadRecorder(console::ScriptedConsole& source) : source_(source) {}

    // Notes the cursor whether or not a key is there. The tests compare the lists exactly, so they
    // also hold the editor to one read per key: a second look at the keyboard would add an entry.
    std::optional<console::Keystroke> poll() override {
        note();
        return source_.poll();
    }
    console::Keystroke wait() override {
        note();
        return source_.wait();
    }

    // Both lists grow across edits and are not emptied by edit(); a test that checks a second edit
    // clears them first.
    std::vector<int> columns;
    std::vector<console::CursorShape> shapes;

private:
    // Runs before the key is taken, so an entry shows what the previous key left behind, and the
    // first entry shows the state on entering the field.
    void note() {
        columns.push_back(source_.text_mode().cursor_column() - field_column);
        shapes.push_back(source_.text_mode().cursor_shape());
    }
    console::ScriptedConsole& source_;
};

// The field's bytes inside a larger array whose guard bytes on both sides
// must survive every edit.
class GuardedBuffer {
public:
    // The order matters: guards everywhere, then zeros over the field's width + 1 bytes, then the
    // text. A short text is thus followed by zeros, not guards. At most size_ bytes are copied:
    // with width 8, "ABCDEFGH" leaves a zero in the ninth byte, while the nine bytes "abcdefghi"
    // fill the field and leave no terminator.
    GuardedBuffer(std::string_view bytes, int width) : size_(static_cast<std::size_t>(width) + 1) {
        backing_.fill(guard);
        std::fill_n(span().begin(), size_, '\0');
        std::copy_n(bytes.begin(), std::min(bytes.size(), size_), span().begin());
    }

    // This is what edit_field gets: width + 1 bytes pointing into backing_, valid only while the
    // buffer lives.
    std::span<char> span() { return {backing_.data() + margin, size_}; }
    // All width + 1 bytes, terminator and what lies behind it included.
    [[nodiscard]] std::string bytes() const { return {backing_.data() + margin, size_}; }
    [[nodiscard]] bool terminated() const { return bytes().find('\0') != std::string::npos; }
    // Without a terminator find gives npos and substr then returns all width + 1 bytes, so an
    // unterminated result fails the comparison with the wanted text.
    [[nodiscard]] std::string text() const { return bytes().substr(0, bytes().find('\0')); }
    // Checks the 16 bytes before the field and everything behind it. For width 8 the field takes 9
    // of the 288 bytes, which leaves 263 guards behind it.
    [[nodiscard]] bool guards_intact() const {
        const auto is_guard = [](char ch) { return ch == guard; };
        return std::all_of(backing_.begin(), backing_.begin() + margin, is_guard) &&
               std::all_of(backing_.begin() + static_cast<std::ptrdiff_t>(margin + size_),
                           backing_.end(), is_guard);
    }

private:
    // Not zero, so that a terminator written one byte too far changes a guard.
    static constexpr char guard = '\x5A';
    // With a margin on both sides, 256 bytes remain for the field and its terminator, so a width
    // may be 255 at most.
    static constexpr std::size_t margin = 16;
    std::array<char, 256 + 2 * margin> backing_{};
    std::size_t size_;
};

// Names for the insert_mode column of the tables, where a bare true or false would say little.
constexpr bool overwrite = false;
constexpr bool insert = true;

// One edit from a fresh buffer. The last of the keys has to be the one that ends the edit, and
// want_text is the stored text after trailing blanks have been cut, which the cells may still
// show.
struct EditCase {
    const char* what;
    std::string_view text;
    int width;
    bool insert_mode;
    std::vector<key_code> keys;
    std::string_view want_text;
    int want_pos;
    key_code want_key;
    // The cells from the field's first one on, the background behind it
    // included; empty: the cells are the text drawn before the edit.
    std::string_view want_cells = {};
};

// The text is a copy, so an outcome stays valid after its buffer is gone.
struct Outcome {
    std::string text;
    int pos;  // where the cursor stood when the ending key was pressed
    key_code key;
};

class FieldEditor : public testing::ScreenTest {
protected:
    // Set before any edit, because this is the shape the tests expect in overwrite mode and again
    // once an edit is over.
    void SetUp() override { set_cursor_shape(editor, saved_shape.start, saved_shape.end); }

    // Draws the row and the field's text as a caller would, then edits.
    Outcome edit(GuardedBuffer& buffer, int width, const std::vector<key_code>& codes,
                 char_rule rule = file_name_rule) {
        // The dots go down first, over the whole row, and the text on top of them; the other way
        // round they would wipe out the text.
        set_cursor(editor, 0, field_row);
        put_text(editor, std::string(console::screen_columns, background));
        set_cursor(editor, field_column, field_row);
        // At most width bytes are drawn, so the extra byte of an overlong text stays off the
        // screen. The cells after a terminator are expected to keep their dots: "abc" in a field
        // of 8 shows as "abc.....".
        put_text(editor, buffer.bytes().substr(0, static_cast<std::size_t>(width)));
        // The whole script is queued before the call, since edit_field returns only once it has
        // read an ending key.
        for (const key_code code : codes) console.push(testing::keystroke_for(code));
        const key_code key =
            edit_field(editor, buffer.span(), field_column, field_row, width, rule);
        EXPECT_TRUE(buffer.guards_intact());
        // Keys left over would also be read by the next edit of the same test.
        EXPECT_EQ(console.keys_left(), 0U) << "the edit ended before its last key";
        EXPECT_EQ(video().cursor_row(), field_row);
        // Holds after insert mode too: the mode lasts beyond the edit, the block cursor does not.
        EXPECT_EQ(video().cursor_shape(), saved_shape) << "left in the normal style";
        return {buffer.text(), video().cursor_column() - field_column, key};
    }
    // For texts whose bytes need no look afterwards. A test that checks what lies behind the
    // terminator makes its own buffer and calls the overload above.
    Outcome edit(std::string_view text, int width, const std::vector<key_code>& codes,
                 char_rule rule = file_name_rule) {
        GuardedBuffer buffer(text, width);
        return edit(buffer, width, codes, rule);
    }
    // The count may exceed the width, to show that the cells behind the field were not written.
    [[nodiscard]] std::string field_cells(std::size_t count) const {
        return text_at(field_column, field_row, static_cast<int>(count));
    }

    // Sets the mode anew for each case, since Ins changes it in the screen and the change would
    // carry over to the next case.
    void check(const std::vector<EditCase>& cases) {
        for (const EditCase& c : cases) {
            editor.editor_insert_mode = c.insert_mode ? 1 : 0;
            const Outcome outcome = edit(c.text, c.width, c.keys);
            EXPECT_EQ(outcome.text, c.want_text) << c.what;
            EXPECT_EQ(outcome.pos, c.want_pos) << c.what;
            EXPECT_EQ(outcome.key, c.want_key) << c.what;
            if (!c.want_cells.empty()) {
                EXPECT_EQ(field_cells(c.want_cells.size()), c.want_cells) << c.what;
            } else {
                // Rebuilds what edit() drew: the text cut to the width, then dots. For "abc" and
                // width 8 that is "abc.....", so a blank written over a dot fails here.
                std::string drawn(c.text.substr(0, static_cast<std::size_t>(c.width)));
                drawn.resize(static_cast<std::size_t>(c.width), background);
                EXPECT_EQ(field_cells(drawn.size()), drawn) << c.what << ": screen changed";
            }
        }
    }

    // Declared before editor, which takes it in its constructor; members are initialized in this
    // order.
    ReadRecorder reads{console};
    Screen editor{console.text_mode(), reads};
};

// A key that can move the cursor keeps the edit going; one that cannot ends it and is returned. In
// "abc", End goes from 0 to 3 and a second End ends the edit. A full field has no cell after its
// text, so End stops at 7, not 8, and of eight Rights seven move and the last one ends. A text of
// three blanks is the odd case: End at 0 goes on, as the end without trailing blanks is 0, but End
// at 3 ends.
TEST_F(FieldEditor, CursorKeysMoveAndEndTheEditWhereTheyCannotMove) {
    // clang-format off
    check({
        {"empty: Home", "", 8, overwrite, {KEY_HOME}, "", 0, KEY_HOME},
        {"empty: Left", "", 8, overwrite, {KEY_LEFT}, "", 0, KEY_LEFT},
        {"empty: Ctrl-Left", "", 8, overwrite, {KEY_CTRL_LEFT}, "", 0, KEY_CTRL_LEFT},
        {"empty: End", "", 8, overwrite, {KEY_END}, "", 0, KEY_END},
        {"empty: Right", "", 8, overwrite, {KEY_RIGHT}, "", 0, KEY_RIGHT},
        {"empty: Ctrl-Right", "", 8, overwrite, {KEY_CTRL_RIGHT}, "", 0, KEY_CTRL_RIGHT},
        {"Right moves, Left back", "abc", 8, overwrite, {KEY_RIGHT, KEY_RIGHT, KEY_LEFT, KEY_ENTER},
         "abc", 1, KEY_ENTER},
        {"Home goes to 0, then ends", "abc", 8, overwrite, {KEY_RIGHT, KEY_RIGHT, KEY_HOME, KEY_HOME},
         "abc", 0, KEY_HOME},
        {"End to the end, then ends", "abc", 8, overwrite, {KEY_END, KEY_END}, "abc", 3, KEY_END},
        {"Right at the end ends", "abc", 8, overwrite, {KEY_END, KEY_RIGHT}, "abc", 3, KEY_RIGHT},
        {"full: Home at 0 ends", "ABCDEFGH", 8, overwrite, {KEY_HOME}, "ABCDEFGH", 0, KEY_HOME},
        {"full: End stops at the last cell", "ABCDEFGH", 8, overwrite, {KEY_END, KEY_END},
         "ABCDEFGH", 7, KEY_END},
        {"full: Right at the last cell ends", "ABCDEFGH", 8, overwrite,
         {KEY_RIGHT, KEY_RIGHT, KEY_RIGHT, KEY_RIGHT, KEY_RIGHT, KEY_RIGHT, KEY_RIGHT, KEY_RIGHT},
         "ABCDEFGH", 7, KEY_RIGHT},
        {"full: Ctrl-Right to the end ends", "ABCDEFGH", 8, overwrite, {KEY_CTRL_RIGHT},
         "ABCDEFGH", 0, KEY_CTRL_RIGHT},
        {"Ctrl-Right reaching the last cell ends", "a  b", 4, overwrite, {KEY_CTRL_RIGHT},
         "a  b", 0, KEY_CTRL_RIGHT},
        {"End skips trailing blanks, which go on leaving", "abc   ", 8, overwrite,
         {KEY_END, KEY_ENTER}, "abc", 3, KEY_ENTER, "abc   .."},
        {"blanks only: End goes to 0 and the edit goes on", "   ", 8, overwrite,
         {KEY_END, KEY_END, KEY_ENTER}, "", 0, KEY_ENTER, "   ....."},
        {"blanks only: End at the end ends", "   ", 8, overwrite,
         {KEY_RIGHT, KEY_RIGHT, KEY_RIGHT, KEY_END}, "", 3, KEY_END, "   ....."},
        {"width 1: Right ends", "n", 1, overwrite, {KEY_RIGHT}, "n", 0, KEY_RIGHT},
    });
    // clang-format on
}

// Ctrl-Left goes to the start of the word before the one the cursor is in, not to the start of its
// own. In "abc def ghi" two Ctrl-Rights go 0, 4, 8 and Right makes it 9; Ctrl-Left then lands on
// 4, not 8. From the blank at 7 it lands on 4 as well. In "abc def" positions 4, 5 and 7 all lead
// to 0.
TEST_F(FieldEditor, WordScans) {
    // clang-format off
    check({
        {"Ctrl-Right to the next word", "abc def", 8, overwrite, {KEY_CTRL_RIGHT, KEY_ENTER},
         "abc def", 4, KEY_ENTER},
        {"Ctrl-Left from 4", "abc def", 8, overwrite, {KEY_CTRL_RIGHT, KEY_CTRL_LEFT, KEY_ENTER},
         "abc def", 0, KEY_ENTER},
        {"Ctrl-Left from 5", "abc def", 8, overwrite,
         {KEY_CTRL_RIGHT, KEY_RIGHT, KEY_CTRL_LEFT, KEY_ENTER}, "abc def", 0, KEY_ENTER},
        {"Ctrl-Left from the end, 7", "abc def", 8, overwrite, {KEY_END, KEY_CTRL_LEFT, KEY_ENTER},
         "abc def", 0, KEY_ENTER},
        {"Ctrl-Left from 9 to the word before", "abc def ghi", 12, overwrite,
         {KEY_CTRL_RIGHT, KEY_CTRL_RIGHT, KEY_RIGHT, KEY_CTRL_LEFT, KEY_ENTER}, "abc def ghi", 4,
         KEY_ENTER},
        {"Ctrl-Left from a blank to the word before it", "abc def ghi", 12, overwrite,
         {KEY_CTRL_RIGHT, KEY_CTRL_RIGHT, KEY_LEFT, KEY_CTRL_LEFT, KEY_ENTER}, "abc def ghi", 4,
         KEY_ENTER},
        {"Ctrl-Left at 0 ends", "abc def", 8, overwrite, {KEY_CTRL_LEFT}, "abc def", 0,
         KEY_CTRL_LEFT},
    });
    // clang-format on
}

TEST_F(FieldEditor, CtrlRightEndsTheEditOnReachingTheEnd) {
    // The cursor is not moved to 7 before the edit ends: it stays where the
    // ending key found it.
    EXPECT_EQ(edit("abc def", 8, {KEY_CTRL_RIGHT, KEY_CTRL_RIGHT}).key, KEY_CTRL_RIGHT);
    // The first Ctrl-Right is read at 0 and moves to the word at 4; the second is read at 4, finds
    // no further word and ends the edit.
    EXPECT_EQ(reads.columns, (std::vector<int>{0, 4}));
    EXPECT_EQ(video().cursor_column() - field_column, 4);
}

// A typed character moves the cursor on, except in the last cell, where the next one replaces it
// in either mode. With width 3, insert mode and the keys a, b, c, d, the cursor stays at 2 after
// the c, and the d pushes the c out: "abd". Most wanted cells go one past the field, where the dot
// must remain.
TEST_F(FieldEditor, TypingStoresInInsertAndOverwriteMode) {
    // clang-format off
    check({
        {"insert into a full field drops its last character", "ABCDEFGH", 8, insert,
         {KEY_RIGHT, KEY_RIGHT, 'x', KEY_ENTER}, "ABxCDEFG", 3, KEY_ENTER, "ABxCDEFG."},
        {"overwrite replaces", "ABCDEFGH", 8, overwrite, {KEY_RIGHT, KEY_RIGHT, 'x', KEY_ENTER},
         "ABxDEFGH", 3, KEY_ENTER, "ABxDEFGH."},
        {"insert shifts the rest", "abcd", 8, insert, {KEY_RIGHT, 'x', KEY_ENTER}, "axbcd", 2,
         KEY_ENTER, "axbcd...."},
        {"overwrite at the end extends", "ab", 8, overwrite, {KEY_END, 'c', KEY_ENTER}, "abc", 3,
         KEY_ENTER, "abc....."},
        {"overwrite at the last cell stays there", "ABCDEFGH", 8, overwrite,
         {KEY_END, 'x', 'y', KEY_ENTER}, "ABCDEFGy", 7, KEY_ENTER, "ABCDEFGy."},
        {"insert at the last cell stays there", "ABCDEFGH", 8, insert,
         {KEY_END, 'x', 'y', KEY_ENTER}, "ABCDEFGy", 7, KEY_ENTER, "ABCDEFGy."},
        {"insert fills an empty field", "", 3, insert, {'a', 'b', 'c', 'd', KEY_ENTER}, "abd", 2,
         KEY_ENTER, "abd."},
        {"width 1, overwrite", "n", 1, overwrite, {'y', KEY_RIGHT}, "y", 0, KEY_RIGHT, "y."},
        {"width 1, insert", "n", 1, insert, {'y', KEY_RIGHT}, "y", 0, KEY_RIGHT, "y."},
        {"typed trailing blanks go, the screen keeps them", "", 8, overwrite,
         {'a', 'b', ' ', ' ', KEY_ENTER}, "ab", 4, KEY_ENTER, "ab  ...."},
    });
    // clang-format on
}

// The text closes up and the cell it no longer reaches becomes a blank, not a dot. Backspace at 3
// in "abcd" removes the c and leaves the cursor at 2 with the cells "abd " before the dots. Del in
// a full field frees the eighth cell in the same way.
TEST_F(FieldEditor, BackspaceAndDelRewriteTheRestAndBlankTheFreedCell) {
    // clang-format off
    check({
        {"Backspace at 3", "abcd", 8, overwrite,
         {KEY_RIGHT, KEY_RIGHT, KEY_RIGHT, KEY_BACKSPACE, KEY_ENTER}, "abd", 2, KEY_ENTER,
         "abd ....."},
        {"Backspace at the end", "abcd", 8, insert, {KEY_END, KEY_BACKSPACE, KEY_ENTER}, "abc", 3,
         KEY_ENTER, "abc ....."},
        {"Backspace at 0 does nothing", "abcd", 8, overwrite, {KEY_BACKSPACE, KEY_ENTER}, "abcd", 0,
         KEY_ENTER},
        {"Del in the middle", "abcd", 8, overwrite, {KEY_RIGHT, KEY_DEL, KEY_ENTER}, "acd", 1,
         KEY_ENTER, "acd ....."},
        {"Del of a full field's first character", "ABCDEFGH", 8, insert, {KEY_DEL, KEY_ENTER},
         "BCDEFGH", 0, KEY_ENTER, "BCDEFGH .."},
        {"Del at the end does nothing", "abcd", 8, overwrite, {KEY_END, KEY_DEL, KEY_ENTER}, "abcd",
         4, KEY_ENTER},
        {"Del of the blank before a trailing one", "ab  ", 8, overwrite,
         {KEY_RIGHT, KEY_RIGHT, KEY_DEL, KEY_ENTER}, "ab", 2, KEY_ENTER, "ab  ....."},
    });
    // clang-format on
}

// A refused character stores nothing, draws nothing, leaves the cursor alone and does not end the
// edit, as the Enter after it is still read.
TEST_F(FieldEditor, RulesRefuseTheirCharactersSilently) {
    struct Case {
        const char* rule_name;
        char_rule rule;
        std::string_view refused;
        std::string_view accepted;
    };
    // The colon and the backslash tell the first two rules apart: refused in a file name, taken in
    // a path. The digits rule takes a blank as well.
    const Case cases[] = {
        {"file_name_rule", file_name_rule, "\"*/:;<>?\\", " .az09~-\x7f"},
        {"path_rule", path_rule, "\"*/;<>?", ":\\ .az09~-\x7f"},
        {"digits_rule", digits_rule, "aZ-+.:\x7f", "0123456789 "},
    };
    for (const Case& c : cases) {
        for (const char ch : c.refused) {
            // Width 2, not 1: in a field of one cell the cursor would stay at 0 after an accepted
            // character too, and the position could not tell the two apart.
            const Outcome outcome = edit("", 2, {ch, KEY_ENTER}, c.rule);
            EXPECT_EQ(outcome.pos, 0) << c.rule_name << " took " << ch;
            EXPECT_EQ(field_cells(1), ".") << c.rule_name << " showed " << ch;
        }
        for (const char ch : c.accepted) {
            const Outcome outcome = edit("", 2, {ch, KEY_ENTER}, c.rule);
            EXPECT_EQ(outcome.pos, 1) << c.rule_name << " refused " << ch;
            EXPECT_EQ(field_cells(1), std::string(1, ch)) << c.rule_name;
            // A blank is accepted like the others, with its cell drawn and the cursor moved, but
            // as the only character it is a trailing blank and is cut when the edit ends.
            EXPECT_EQ(outcome.text, ch == ' ' ? "" : std::string(1, ch)) << c.rule_name;
        }
    }
}

TEST_F(FieldEditor, KeysWithoutAnActionChangeNothing) {
    // The codes 13, 8, 27 and 9 must not act as Enter, Backspace, Esc and Tab, which have key
    // codes of their own.
    const key_code ignored[] = {174 /* F3 */,
                                128 /* Shift-Tab */,
                                1 /* Ctrl-A */,
                                10 /* Ctrl-Enter */,
                                13 /* Ctrl-M */,
                                8 /* Ctrl-H */,
                                27 /* Ctrl-[ */,
                                9 /* Ctrl-I */,
                                130,
                                254};
    for (const key_code key : ignored) {
        for (const std::int16_t mode : {std::int16_t{0}, std::int16_t{1}}) {
            editor.editor_insert_mode = mode;
            // Pressed at position 1, between characters, so that a move, a stored character or a
            // deletion would show. Had the key ended the edit, the Enter would be left over and
            // edit() would report it.
            const Outcome outcome = edit("abc", 8, {KEY_RIGHT, key, KEY_ENTER});
            EXPECT_EQ(outcome.text, "abc") << key;
            EXPECT_EQ(outcome.pos, 1) << key;
            EXPECT_EQ(outcome.key, KEY_ENTER) << key;
            EXPECT_EQ(field_cells(4), "abc.") << key;
        }
    }
}

TEST_F(FieldEditor, EndingKeysAreReturnedWithTheCursorWhereItStood) {
    const key_code ending[] = {KEY_ENTER,  KEY_ESC,    KEY_TAB,    KEY_UP,    KEY_DOWN,
                               KEY_PGUP,   KEY_PGDN,   KEY_F1,     KEY_F2,    KEY_F10,
                               KEY_ALT_F1, KEY_ALT_F2, KEY_ALT_F3, KEY_ALT_F4};
    for (const key_code key : ending) {
        // The trailing blanks show that the text is trimmed whichever of these keys ends the edit,
        // Esc included.
        const Outcome outcome = edit("ab  ", 8, {KEY_RIGHT, key});
        EXPECT_EQ(outcome.key, key);
        EXPECT_EQ(outcome.pos, 1) << key;
        EXPECT_EQ(outcome.text, "ab") << key;
    }
}

TEST_F(FieldEditor, TheEditorWritesCharactersOnlyAndKeepsTheFieldsAttributes) {
    set_cursor(editor, field_column, field_row);
    editor.editor_insert_mode = 1;
    GuardedBuffer buffer("abcd", 8);
    put_text(editor, std::string(console::screen_columns, background));
    set_cursor(editor, field_column, field_row);
    // Only the field's eight cells are reversed; the ninth keeps 0x07 and shows whether the editor
    // strays. The test draws and calls edit_field itself because edit() draws a row without
    // reversed cells, so the checks made there do not run here.
    reverse_cells(editor, 8);
    put_text(editor, "abcd");
    // Step by step: x is inserted, "xabcd"; Del removes the a, "xbcd"; Ins turns to overwrite and
    // y replaces the b, "xycd"; End and Backspace remove the d, "xyc". The text once filled five
    // cells, so two blanks follow it.
    keys({'x', KEY_DEL, KEY_INS, 'y', KEY_END, KEY_BACKSPACE, KEY_ENTER});
    edit_field(editor, buffer.span(), field_column, field_row, 8, file_name_rule);
    EXPECT_EQ(buffer.text(), "xyc");
    EXPECT_EQ(field_cells(9), "xyc  ....");
    for (int c = 0; c < 8; ++c) EXPECT_EQ(attr_at(field_column + c, field_row), 0x70) << c;
    EXPECT_EQ(attr_at(field_column + 8, field_row), 0x07);
}

TEST_F(FieldEditor, InsKeepsItsModeAcrossEditsAndTheCursorShowsIt) {
    // Overwrite at entry: the saved shape; Ins: the block, and insert.
    editor.editor_insert_mode = 0;
    // The mode is kept in the screen, not in the edit. Right and Ins are read with the saved
    // shape, x and Enter with the block, since a read shows what the key before it did.
    Outcome outcome = edit("abc", 8, {KEY_RIGHT, KEY_INS, 'x', KEY_ENTER});
    EXPECT_EQ(outcome.text, "axbc");
    EXPECT_EQ(editor.editor_insert_mode, 1);
    EXPECT_EQ(reads.shapes, (std::vector<console::CursorShape>{saved_shape, saved_shape,
                                                               insert_shape, insert_shape}));

    // The next edit starts in insert mode, with the block, and Ins goes
    // back to overwrite with the saved shape.
    reads.shapes.clear();
    // Insert mode puts x before the a, "xabc", with the cursor at 1; after Ins, y replaces the a:
    // "xybc".
    outcome = edit("abc", 8, {'x', KEY_INS, 'y', KEY_ENTER});
    EXPECT_EQ(outcome.text, "xybc");
    EXPECT_EQ(editor.editor_insert_mode, 0);
    EXPECT_EQ(reads.shapes, (std::vector<console::CursorShape>{insert_shape, insert_shape,
                                                               saved_shape, saved_shape}));
}

TEST_F(FieldEditor, TheCursorIsOnTheFieldAtEveryKeyRead) {
    edit("abcd", 8, {KEY_END, KEY_BACKSPACE, KEY_HOME, KEY_DEL, 'z', KEY_ENTER});
    // End is read at 0, Backspace at 4, Home at 3, Del and z both at 0, and Enter at 1. After the
    // rest of the text has been redrawn, the cursor has to be back in place before the next read.
    EXPECT_EQ(reads.columns, (std::vector<int>{0, 4, 3, 0, 0, 1}));
}

// Only a damaged file hands the editor a text longer than its width, or
// bytes other than zero behind the terminator.
struct DamagedCase {
    const char* what;
    std::string_view bytes;  // the field's width + 1 bytes
    int width;
    bool insert_mode;
    std::vector<key_code> keys;
    std::string_view want_text;  // up to the terminator
};

// Moving alone must not write to the field: no terminator is put into a text that lacks one, and
// stray bytes stay.
TEST_F(FieldEditor, ADamagedTextMovedThroughComesBackUnchanged) {
    // Ins is pressed twice, so the mode is also as it was, and no key here stores or deletes. In
    // "abcdefghi" the cursor goes 1, 2, 7, 6, 0, 1 before Up ends the edit.
    const std::vector<key_code> through_a_long_text = {KEY_RIGHT, KEY_RIGHT,     KEY_END,
                                                       KEY_LEFT,  KEY_CTRL_LEFT, KEY_INS,
                                                       KEY_RIGHT, KEY_INS,       KEY_UP};
    // For the text "ab" the cursor goes 1, 2, 1, 0. Ctrl-Right then ends the edit, as the stray
    // bytes behind the terminator do not count as a next word.
    const std::vector<key_code> through_a_short_text = {KEY_RIGHT, KEY_RIGHT, KEY_LEFT,
                                                        KEY_CTRL_LEFT, KEY_CTRL_RIGHT};
    struct Case {
        std::string_view bytes;  // the field's width + 1 bytes
        const std::vector<key_code>& keys;
    };
    // The sv suffix keeps the length of the literal; made from a plain literal, a view of
    // "ab\0defghi" would stop at the zero and hold two bytes.
    const Case cases[] = {
        {"abcdefghi"sv, through_a_long_text},  // no terminator
        {"abcd  ghi"sv, through_a_long_text},
        {"abcdefg i"sv, through_a_long_text},    // the field's part ends in a blank
        {"ab\0defghi"sv, through_a_short_text},  // stray bytes behind the terminator
        {"ab\0\0\0\0\0 i"sv, through_a_short_text},
    };
    for (const Case& c : cases) {
        GuardedBuffer buffer(c.bytes, 8);
        edit(buffer, 8, c.keys);
        // Compares all nine bytes, as text() would stop at the first zero and miss a change behind
        // it.
        EXPECT_EQ(buffer.bytes(), c.bytes);
    }
}

TEST_F(FieldEditor, ADamagedTextEndingInBlanksLosesThemAndNothingElse) {
    GuardedBuffer buffer("ab \0defgh"sv, 8);
    // Only the blank at index 2 becomes a zero. The old terminator at 3 and the stray bytes from 4
    // on stay as they are.
    edit(buffer, 8, {KEY_END, KEY_ENTER});
    EXPECT_EQ(buffer.bytes(), "ab\0\0defgh"sv);
}

// Once a key changes the text, a terminator has to follow it inside the width + 1 bytes.
// Overwriting in "abcdefghi" gives "zbcdefgh", with the i giving way to the zero, and Del gives
// "bcdefgh" without drawing the i in. In "ab\0defghi" a c typed at the end takes the place of the
// zero; without a new one behind it, the stray bytes would become part of the text.
TEST_F(FieldEditor, EditingADamagedTextKeepsItTerminatedWithinTheField) {
    // clang-format off
    const DamagedCase cases[] = {
        {"overwrite in a long text", "abcdefghi"sv, 8, overwrite, {'z', KEY_ENTER}, "zbcdefgh"},
        {"overwrite at the last cell", "abcdefghi"sv, 8, overwrite, {KEY_END, 'z', KEY_ENTER},
         "abcdefgz"},
        {"insert in a long text", "abcdefghi"sv, 8, insert, {'z', KEY_ENTER}, "zabcdefg"},
        {"Del in a long text", "abcdefghi"sv, 8, overwrite, {KEY_DEL, KEY_ENTER}, "bcdefgh"},
        {"Backspace in a long text", "abcdefghi"sv, 8, overwrite, {KEY_END, KEY_BACKSPACE, KEY_ENTER},
         "abcdefh"},
        {"long text, width 1", "ab"sv, 1, overwrite, {'z', KEY_ENTER}, "z"},
        {"overwrite at the end before stray bytes", "ab\0defghi"sv, 8, overwrite,
         {KEY_END, 'c', 'd', KEY_ENTER}, "abcd"},
        {"insert before stray bytes", "ab\0defghi"sv, 8, insert, {'z', KEY_ENTER}, "zab"},
        {"insert at the end before stray bytes", "ab\0defghi"sv, 8, insert,
         {KEY_END, 'c', KEY_ENTER}, "abc"},
        {"Del before stray bytes", "ab\0defghi"sv, 8, overwrite, {KEY_DEL, KEY_ENTER}, "b"},
    };
    // clang-format on
    for (const DamagedCase& c : cases) {
        editor.editor_insert_mode = c.insert_mode ? 1 : 0;
        GuardedBuffer buffer(c.bytes, c.width);
        const Outcome outcome = edit(buffer, c.width, c.keys);
        // Checked on its own so that a missing terminator is named as the cause, not just seen as
        // a text that is too long.
        EXPECT_TRUE(buffer.terminated()) << c.what;
        EXPECT_EQ(outcome.text, c.want_text) << c.what;
    }
}

}  // namespace
}  // namespace zukcfg::screen
