// A settings file may hold values outside their lists and a font directory
// without its terminator: they are shown as placeholders, used as list
// indexes nowhere, and kept as they are unless the user steps them.
#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "options/color_screen.h"
#include "options/general_screen.h"
#include "record/general_items.h"
#include "support/records.h"
#include "support/screen_fixture.h"

namespace zukcfg::options {
namespace {

using namespace screen;
namespace general = record::general;

// Puts values outside their lists into a freshly reset record, runs the general or the colour
// screen over it, and then looks at both the cells and the record.
class DamagedValues : public testing::ScreenTest {
protected:
    void SetUp() override {
        record::reset_config(record());
        session.output_name = "A.CNF";
    }
    // Shares its name with the namespace. In front of :: C++ looks up just namespaces, types and
    // templates, so record::reset_config still means the namespace.
    record::ConfigImage& record() { return session.config_image; }
    // Fills the field to its last byte, where the zero that ends a full-length text would stand.
    void fill_font_directory(char ch) {
        auto directory = record().text(general::font_directory);
        std::fill(directory.begin(), directory.end(), ch);  // no terminator
    }
    void run_general_until_keys_run_out() {
        EXPECT_THROW(run_general_screen(session), console::ScriptExhausted);
    }
    void run_color_until_keys_run_out() {
        EXPECT_THROW(run_color_screen(session), console::ScriptExhausted);
    }
};

TEST_F(DamagedValues, TheGeneralScreenShowsPlaceholdersAndABoundedDirectory) {
    fill_font_directory('x');
    // The words lie just outside their lists: 3 for three choices, -1 below the first, 5 for five
    // and 11 for eleven. The bytes get 200 and, for two choices, 2.
    record().set_word(general::screen_columns, 3);
    record().set_word(general::startup_columns, -1);
    record().set_word(general::alphabet_count_index, 5);
    record().set_word(general::printer_index, 11);
    record().set_byte(general::insert_mode, 200);
    record().set_byte(general::paper_size, 2);
    keys({KEY_ESC});
    run_general_screen(session);

    // The 65th cell is read as well: 64 characters are shown and the cell after them stays blank.
    EXPECT_EQ(text_at(10, 6, 65), std::string(64, 'x') + " ");
    struct Shown {
        int row;
        std::string_view text;
    };
    // A placeholder is as wide as the widest text of its list, such as 7 for "80 + 40" and 17 for
    // the printer names; the blank after it shows that it is no wider. Rows 12 and 18 hold
    // undamaged values and show their normal texts.
    const Shown shown[] = {
        {8, "??????? "}, {10, "?? "},  {12, "No "},      {14, "? "}, {16, "????????????????? "},
        {18, "LPT1"},    {22, "??? "}, {24, "????????"},
    };
    for (const Shown& s : shown) {
        EXPECT_EQ(text_at(60, s.row, static_cast<int>(s.text.size())), s.text) << "row " << s.row;
    }
}

TEST_F(DamagedValues, TheColorScreenShowsPlaceholdersInGreyOnBlack) {
    // 16 is one past the last colour and 0x7FFF the largest word. 263 is 256 + 7: cut down to a
    // byte it would pass for light grey and turn the fixed texts blue.
    for (const int background : {16, -1, 0x7FFF, 263}) {
        SCOPED_TRACE(background);
        record().set_word(general::cga_color, -1);
        record().set_word(general::text_color, 15);
        record().set_word(general::background_color, static_cast<std::int16_t>(background));
        run_color_until_keys_run_out();

        // A background outside the list is shown as black, so no palette code is looked up for it.
        EXPECT_EQ(video().palette_register(0), 0);
        EXPECT_EQ(text_at(60, 5, 7), "???????");
        EXPECT_EQ(text_at(60, 10, 14), std::string(14, '?'));
        EXPECT_EQ(text_at(60, 24, 14), std::string(14, '?'));
        for (const int r : {5, 10, 24}) EXPECT_EQ(attr_at(60, r), 7) << "row " << r;
        EXPECT_EQ(attr_at(60, 12), 12);  // the values in range keep their colours
        // Title, heading, label and focus mark as on any background but light grey.
        for (const auto& [c, r] : {std::pair{16, 2}, {7, 8}, {12, 24}, {58, 5}}) {
            EXPECT_EQ(attr_at(c, r), 7) << c << "," << r;
        }
    }
}

TEST_F(DamagedValues, ValuesTheUserDoesNotStepStayAsLoaded) {
    session.config_image = testing::image_of(testing::busy_record());
    const record::ConfigImage loaded = session.config_image;
    // Through every item of both screens and back out.
    for (int i = 0; i < 10; ++i) keys({KEY_DOWN});
    keys({KEY_F10});
    // Nine steps pass the nine colour items and come back to the first, as ten did on the general
    // screen. After the return KEY_UP goes to the last general item, and KEY_ESC leaves from
    // there.
    for (int i = 0; i < 9; ++i) keys({KEY_DOWN});
    keys({KEY_ESC, KEY_UP, KEY_ESC});
    run_general_screen(session);
    EXPECT_EQ(session.config_image, loaded);
}

TEST_F(DamagedValues, AStepFromAPlaceholderGoesToTheFirstOrLastChoice) {
    struct Case {
        int downs;
        record::WordField field;
        std::int16_t damaged;
        key_code key;
        std::int16_t stepped;
        std::string_view shown;
    };
    // '+' and ' ' lead to choice 0 and '-' to the last choice, whatever the damaged number is. So
    // 3 with '+' gives 0 and not 4, -1 with '-' gives 1, the last of two, and 0x7FFF with ' '
    // gives 0, where adding one would leave the range of a word.
    const Case cases[] = {
        {1, general::screen_columns, 3, '+', 0, "80 + 40"},
        {2, general::startup_columns, -1, '-', 1, "40"},
        {5, general::printer_index, 11, '-', 10, "HP Laser Jet +   "},
        {6, general::printer_port, 0x7FFF, ' ', 0, "LPT1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field.offset);
        record::reset_config(record());
        record().set_word(c.field, c.damaged);
        for (int i = 0; i < c.downs; ++i) keys({KEY_DOWN});
        keys({c.key, KEY_TAB});  // stored as the selection ends
        run_general_until_keys_run_out();
        EXPECT_EQ(record().word(c.field), c.stepped);
        // Item 0 is on row 6 and the others follow two rows apart, so the printer, 5 steps down,
        // is on row 16.
        const int row = 6 + 2 * c.downs;
        EXPECT_EQ(text_at(60, row, static_cast<int>(c.shown.size())), c.shown);
    }

    // The bytes of items 8 and 9 alike.
    record().set_byte(general::paper_size, 255);
    // KEY_UP from item 0 wraps to item 9. Its value is a single byte, for which 255 is the largest
    // number, and '-' takes it to 1, the last of two choices.
    keys({KEY_UP, '-', KEY_TAB});
    run_general_until_keys_run_out();
    EXPECT_EQ(record().byte(general::paper_size), 1);
    EXPECT_EQ(text_at(60, 24, 8), "European");
}

// Whatever a list's texts, the first or last of them written over the
// placeholder leaves nothing of it behind (the beep list's "Yes " and
// "No " differ by their last blank).
TEST_F(DamagedValues, AStepFromAPlaceholderLeavesNothingOfIt) {
    // Starts at 1 because item 0 is the font directory, a typed text and not a choice from a list.
    for (int item = 1; item < record::general_item_count; ++item) {
        const record::choice_list choices = record::general_choices[static_cast<std::size_t>(item)];
        std::size_t widest = 0;
        for (const std::string_view text : choices) widest = std::max(widest, text.size());
        for (const key_code key : {'+', '-'}) {
            SCOPED_TRACE(::testing::Message() << "item " << item << " " << char(key));
            record::reset_config(record());
            // The number of choices is one more than the last index, so this is the smallest value
            // above the list.
            record::store_value(record(), item, static_cast<int>(choices.size()));
            for (int i = 0; i < item; ++i) keys({KEY_DOWN});
            keys({key});
            run_general_until_keys_run_out();
            std::string shown(key == '+' ? choices.front() : choices.back());
            // Padding to the widest text gives the width of the placeholder. A shorter choice
            // written without blanking the rest would leave question marks there and fail the
            // comparison.
            shown.resize(widest, ' ');
            EXPECT_EQ(text_at(60, 6 + 2 * item, static_cast<int>(widest)), shown);
        }
    }
}

TEST_F(DamagedValues, AColorStepFromAPlaceholderShowsAndPreviewsTheNewValue) {
    struct Case {
        int item;
        std::int16_t damaged;
        key_code key;
        int stepped;
        std::string_view shown;
        std::uint8_t attr;
        std::uint8_t palette;
    };
    // Register 0 follows item 8 alone: choice 15 sets it to 63 while the name stays in attribute
    // 7. A foreground item leaves the register at 0 and colours its name, so choice 14 gives
    // attribute 15.
    const Case cases[] = {
        {0, -1, '+', 0, "Blue   ", 1, 0},
        {1, 15, '-', 14, "Bright White  ", 15, 0},
        {8, 16, '+', 0, "Black         ", 7, 0},
        {8, -1, '-', 15, "Bright White  ", 7, 63},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "item " << c.item << " from " << c.damaged);
        record::reset_config(record());
        record().set_word(general::color(c.item), c.damaged);
        for (int i = 0; i < c.item; ++i) keys({KEY_DOWN});
        keys({c.key, KEY_ESC});
        run_color_screen(session);
        EXPECT_EQ(record().word(general::color(c.item)), c.stepped);
        // Item 0 stands apart on row 5; from item 1 on row 10 the rows go in twos to item 8 on row
        // 24.
        const int row = c.item == 0 ? 5 : 8 + 2 * c.item;
        EXPECT_EQ(text_at(60, row, static_cast<int>(c.shown.size())), c.shown);
        EXPECT_EQ(attr_at(60, row), c.attr);
        EXPECT_EQ(video().palette_register(0), c.palette);
    }
}

TEST_F(DamagedValues, AnUnterminatedDirectoryIsNeverWrittenPastItsField) {
    struct Case {
        std::int16_t insert_mode;
        std::vector<key_code> keys;
        std::string text;
    };
    // With insert mode off, the y typed at the end replaces the 64th x. With it on, the y typed at
    // the front pushes the last x out. Both results are 64 characters long.
    const Case cases[] = {
        {0, {KEY_END, 'y', KEY_ESC}, std::string(63, 'x') + "y"},
        {1, {'y', KEY_ESC}, "y" + std::string(63, 'x')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.insert_mode);
        record::reset_config(record());
        fill_font_directory('x');
        record::ConfigImage expected = record();
        // The mode is kept in the screen object, which the cases share, so each case sets it
        // before its run.
        screen.editor_insert_mode = c.insert_mode;
        for (const key_code key : c.keys) keys({key});
        run_general_screen(session);

        const std::size_t start = general::font_directory.offset;
        std::copy(c.text.begin(), c.text.end(), expected.all().begin() + static_cast<long>(start));
        // The stored text now ends in a zero at start + 64, the last byte of the field. Whole
        // records are compared, so a byte changed beyond it would show.
        expected.all()[start + 64] = 0;
        EXPECT_EQ(record(), expected);
        EXPECT_EQ(text_at(10, 6, 65), c.text + " ");
    }
}

}  // namespace
}  // namespace zukcfg::options
