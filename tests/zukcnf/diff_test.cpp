// diff: the settings two files hold differently, by name.
#include <algorithm>

#include "command_fixture.h"
#include "fonttable/columns.h"
#include "fonttable/table_state.h"
#include "support/screen_fixture.h"

namespace zukcfg::zukcnf {
namespace {

using namespace record;

// Clears the whole field first, so no tail of a longer text stays behind and the new one ends in a
// NUL. The text has to be shorter than the field for that.
void set_text(ConfigImage& image, TextField field, std::string_view text) {
    std::ranges::fill(image.text(field), 0);
    std::ranges::copy(text, image.text(field).begin());
}

// Two alphabets that differ in every kind of setting, fonts for two
// printers included.
ConfigImage two_alphabets() {
    // A font for printer 0 is set twice, in the alphabet's working copy and in printer 0's set,
    // because the font table loads the first from the second when it opens. The font for printer 4
    // lies in its set alone, which shows whether an exchange reaches the other printers' sets.
    ConfigImage image = testing::saved_default();
    set_text(image, alphabet::name(1), "GREEK");
    set_text(image, alphabet::font_80col(1), "GRK80");
    set_text(image, alphabet::printer_font(1, 0), "GRKPS");
    set_text(image, printer_set::font(0, 1, 0), "GRKPS");
    set_text(image, alphabet::name(3), "HEBREW");
    image.set_word(alphabet::direction(3), 0);
    // Justify is the top bit and spacing the low seven: 0x85 is justify 1, shown as No, and
    // spacing 5.
    image.set_byte(general::spacing_justify(3), 0x85);
    set_text(image, alphabet::printer_font(3, 0), "HEBPS");
    set_text(image, printer_set::font(0, 3, 0), "HEBPS");
    set_text(image, printer_set::font(4, 3, 2), "HEB4");
    return image;
}

class Diff : public testing::CommandTest {
protected:
    // Columns 1 and 3 exchanged on the font table, as Alt-F1 on one and
    // Alt-F3 on the other do it.
    ConfigImage exchanged(const ConfigImage& image) {
        session::Session session{screen};
        // The image has to be in the session before the table is made, since the table loads from
        // it on opening.
        session.config_image = image;
        fonttable::FontTable table(session);
        // The state that marking column 1 and moving to column 3 would leave, set directly instead
        // of through keys.
        table.column_marked = true;
        table.marked_column = 1;
        table.cur_col = 3;
        fonttable::exchange_columns(table);
        return session.config_image;
    }

    // The console stands before the screen because members are built in this order and the screen
    // is made from it.
    console::ScriptedConsole console;
    screen::Screen screen{console.text_mode(), console};
};

TEST_F(Diff, AnExchangedColumnShowsAsBothAlphabetsDiffering) {
    const ConfigImage before = two_alphabets();
    write_record("before.cnf", before);
    write_record("after.cnf", exchanged(before));
    EXPECT_EQ(diff_command(io(), "before.cnf", "AFTER.CNF", false), exit_failed);
    // Each change appears twice, once from either side. A number is shown as stored plus one, so
    // the stored 1 and 3 read as 2 [1] and 4 [3]. The alphabets' own settings come first, then the
    // printers' sets, where HEB4 moves from font[3][2] to font[1][2] of printer 4.
    EXPECT_EQ(out.str(),
              "alphabet[1].name: \"GREEK\" -> \"HEBREW\"\n"
              "alphabet[1].number: 2 [1] -> 4 [3]\n"
              "alphabet[1].spacing: 2 -> 5\n"
              "alphabet[1].justify: Yes [0] -> No [1]\n"
              "alphabet[1].direction: ---> [1] -> <--- [0]\n"
              "alphabet[1].font_80col: \"GRK80\" -> \"\"\n"
              "alphabet[1].printer_font[0]: \"GRKPS\" -> \"HEBPS\"\n"
              "alphabet[3].name: \"HEBREW\" -> \"GREEK\"\n"
              "alphabet[3].number: 4 [3] -> 2 [1]\n"
              "alphabet[3].spacing: 5 -> 2\n"
              "alphabet[3].justify: No [1] -> Yes [0]\n"
              "alphabet[3].direction: <--- [0] -> ---> [1]\n"
              "alphabet[3].font_80col: \"\" -> \"GRK80\"\n"
              "alphabet[3].printer_font[0]: \"HEBPS\" -> \"GRKPS\"\n"
              "printer[0].font[1][0]: \"GRKPS\" -> \"HEBPS\"\n"
              "printer[0].font[3][0]: \"HEBPS\" -> \"GRKPS\"\n"
              "printer[4].font[1][2]: \"\" -> \"HEB4\"\n"
              "printer[4].font[3][2]: \"HEB4\" -> \"\"\n");
}

TEST_F(Diff, BytesWithoutMeaningAreNoDifference) {
    ConfigImage other = testing::saved_default();
    other.text(alphabet::name(0))[5] = 'x';              // behind the terminator
    // A directory has 64 characters and a terminator, 65 bytes in all, so the field's last byte is
    // never part of the text.
    other.text(printer_set::directory(2)).back() = 'y';  // the 66th byte
    other.bytes(general::general_reserved, 2)[1] = 0xAA;
    write_record("a.cnf", testing::saved_default());
    write_record("b.cnf", other);
    // The files differ in three bytes, yet diff compares settings and finds none to name.
    EXPECT_EQ(diff_command(io(), "a.cnf", "b.cnf", false), exit_ok);
    EXPECT_EQ(out.str(), "");
}

TEST_F(Diff, AFileThatCannotBeReadIsTrouble) {
    write_record("a.cnf", testing::saved_default());
    // Not exit_failed, which diff keeps for files that were read and differ.
    EXPECT_EQ(diff_command(io(), "a.cnf", "missing.cnf", false), exit_usage);
    EXPECT_EQ(err.str(), "zukcnf: missing.cnf: cannot be opened: No such file or directory\n");
}

}  // namespace
}  // namespace zukcfg::zukcnf
