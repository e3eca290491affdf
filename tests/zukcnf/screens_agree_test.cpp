// zukcnf against the screens: the same edit, made once by zukcnf on the
// command line and once by keys on zukcfg's screens (the whole program on
// the scripted console), saves the same bytes; show and check say of a
// file what the screens show of it.
#include <algorithm>

#include "command_fixture.h"
#include "options/option_tables.h"
#include "program_run.h"
#include "record/config_image.h"
#include "screen/keys.h"
#include "support/keystrokes.h"
#include "support/page.h"
#include "support/records.h"
#include "support/run_to_stream.h"
#include "support/scripted_host.h"

namespace zukcfg::zukcnf {
namespace {

using namespace screen;
using testing::run_zukcnf;
using zukcfg::testing::read_file;

void write_image(const std::string& name, const record::ConfigImage& image) {
    zukcfg::testing::write_file(name, {image.all().begin(), image.all().end()});
}

// The bytes zukcfg saves when the keys are pressed on the file (the keys
// must end with 3 at the main menu).
std::vector<std::uint8_t> screens_save(const record::ConfigImage& start,
                                       const std::vector<key_code>& keys) {
    write_image("screens.cnf", start);
    zukcfg::testing::ScriptedHost host;
    // The whole script is queued first, because run does not return until the program ends.
    for (const key_code key : keys) host.console.push(zukcfg::testing::keystroke_for(key));
    record::FileOps ops;
    std::ostringstream message;
    // If the keys stop before the program ends, the console throws ScriptExhausted and the test
    // fails here instead of waiting for input.
    EXPECT_EQ(shell::run(std::vector<std::string>{"screens.cnf"}, host, ops, message), 0)
        << message.str();
    return read_file("screens.cnf");
}

// The screen zukcfg shows on the file once the keys have run out.
console::TextMode screen_after(const record::ConfigImage& start,
                               const std::vector<key_code>& keys) {
    write_image("screens.cnf", start);
    zukcfg::testing::ScriptedHost host;
    for (const key_code key : keys) host.console.push(zukcfg::testing::keystroke_for(key));
    record::FileOps ops;
    std::ostringstream message;
    // The keys deliberately stop while a screen is open, so running out of them is the expected
    // way out. The host lives outside the run and still holds the last screen.
    EXPECT_THROW(shell::run(std::vector<std::string>{"screens.cnf"}, host, ops, message),
                 console::ScriptExhausted);
    return host.console.text_mode();
}

// The bytes zukcnf saves with the words after the file name.
std::vector<std::uint8_t> zukcnf_save(const record::ConfigImage& start,
                                      std::vector<std::string> words) {
    write_image("zukcnf.cnf", start);
    words.insert(words.begin(), {"set", "zukcnf.cnf"});
    const testing::ProgramRun run = run_zukcnf(words);
    // On failure the test goes on and reads the file anyway, so the differences are reported along
    // with the program's message.
    EXPECT_EQ(run.status, 0) << run.err;
    return read_file("zukcnf.cnf");
}

// Where two records differ, for a failure to show.
std::string differences(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b) {
    // Stays empty when the bytes agree, so callers compare it with "". They pass zukcnf's bytes
    // first, which makes the number before "against" zukcnf's.
    std::string text;
    for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i) {
        if (a[i] != b[i]) {
            text += "offset " + std::to_string(i) + ": " + std::to_string(a[i]) + " against " +
                    std::to_string(b[i]) + "\n";
        }
    }
    return text;
}

void set_text(record::ConfigImage& image, record::TextField field, std::string_view bytes) {
    // Clearing the field first keeps remains of an older text from standing behind the new one,
    // where a byte comparison would find them. The bytes may hold NULs but must fit the field, as
    // the copy does not check its end.
    std::ranges::fill(image.text(field), 0);
    std::ranges::copy(bytes, image.text(field).begin());
}

// Every printer's set and the working copies with texts of their own.
record::ConfigImage distinct_sets() {
    record::ConfigImage image = testing::saved_default();
    for (int p = 0; p < record::layout::printer_count; ++p) {
        // The texts tell whose set a value came from: printer 3 has C:\P3 and P3F. The working
        // copies below are given printer 0's, so P3F in them later proves that printer 3's set was
        // loaded.
        set_text(image, record::printer_set::directory(p), "C:\\P" + std::to_string(p));
        for (int a = 0; a < record::layout::alphabet_count; ++a) {
            set_text(image, record::printer_set::font(p, a, 0), "P" + std::to_string(p) + "F");
        }
    }
    for (int a = 0; a < record::layout::alphabet_count; ++a) {
        set_text(image, record::alphabet::printer_font(a, 0), "P0F");
    }
    set_text(image, record::pft_directory, "C:\\P0");
    return image;
}

class ScreensAgree : public testing::CommandTest {};

TEST_F(ScreensAgree, SetWritesOnlyTheTextAndItsTerminator) {
    record::ConfigImage start = distinct_sets();
    // X and Y lie behind the terminator, where no edit of the name should reach them. The explicit
    // length keeps them in the view.
    set_text(start, record::alphabet::name(0), std::string_view("AB\0XY", 5));
    // The set's font and the working copy get the same bytes, so opening the table on printer 0
    // changes nothing by itself and the result shows the edit alone.
    set_text(start, record::printer_set::font(0, 1, 0), std::string_view("LONGER\0Z", 8));
    set_text(start, record::alphabet::printer_font(1, 0), std::string_view("LONGER\0Z", 8));
    // F1's name, then F2's first printer font: its row is 8 below.
    std::vector<key_code> keys = {'2', KEY_DEL, KEY_DEL, 'Q', 'B'};
    for (int row = 0; row < 8; ++row) keys.push_back(KEY_DOWN);
    // Tab moves from F1's column to F2's, and six deletions remove LONGER before R is typed.
    keys.insert(keys.end(),
                {KEY_TAB, KEY_DEL, KEY_DEL, KEY_DEL, KEY_DEL, KEY_DEL, KEY_DEL, 'R', KEY_ESC, '3'});
    const auto by_screens = screens_save(start, keys);
    const auto by_zukcnf =
        zukcnf_save(start, {"alphabet[0].name=QB", "alphabet[1].printer_font[0]=R"});
    EXPECT_EQ(differences(by_zukcnf, by_screens), "");
    // The nine bytes of the first alphabet's name. AB, NUL, X, Y has become QB, NUL, X, Y: a set
    // that cleared the whole field would have zeros in place of X and Y.
    const std::vector<std::uint8_t> name(by_zukcnf.begin() + 132, by_zukcnf.begin() + 141);
    EXPECT_EQ(name, (std::vector<std::uint8_t>{'Q', 'B', 0, 'X', 'Y', 0, 0, 0, 0}));
}

TEST_F(ScreensAgree, ShowPrintsTheTableAsItOpens) {
    // The printer chosen on the General Configuration screen, as set does
    // it: the working copies stay those of printer 0.
    const auto chosen = zukcnf_save(distinct_sets(), {"printer=3"});
    // The table opened on it and left: the working copies it loaded.
    const auto opened = screens_save(zukcfg::testing::image_of(chosen), {'2', KEY_ESC, '3'});
    zukcfg::testing::write_file("chosen.cnf", chosen);
    zukcfg::testing::write_file("opened.cnf", opened);
    const std::string shown_chosen = run_zukcnf({"show", "chosen.cnf"}).out;
    const std::string shown_opened = run_zukcnf({"show", "opened.cnf"}).out;
    // Cuts out the table's section, up to the next heading, because the rest of the two outputs
    // need not agree: the files hold different working copies.
    const auto table = [](const std::string& text) {
        const std::size_t begin = text.find("Font Assignment Table");
        return text.substr(begin, text.find("Printer Font Sets") - begin);
    };
    const std::string note =
        "  (Printer Font and PFT Directory from printer[3]'s set, as the table loads them; the "
        "file's working copies differ)\n";
    // The section ends in a line end that closes it. It is taken off, the note is put in and the
    // line end added again, so the note is the single difference allowed.
    EXPECT_EQ(table(shown_chosen),
              table(shown_opened).substr(0, table(shown_opened).size() - 1) + note + "\n");
    EXPECT_NE(table(shown_chosen).find("  Printer Font 1 P3F      P3F"), std::string::npos)
        << shown_chosen;
    EXPECT_NE(table(shown_chosen).find("  PFT Directory : \"C:\\P3\""), std::string::npos);
    // Plain get answers as the table would, from printer 3's set, while --stored gives the bytes
    // in the file, still those of printer 0.
    EXPECT_EQ(run_zukcnf({"get", "chosen.cnf", "alphabet[0].printer_font[0]"}).out, "P3F\n");
    EXPECT_EQ(run_zukcnf({"get", "--stored", "chosen.cnf", "alphabet[0].printer_font[0]"}).out,
              "P0F\n");
}

TEST_F(ScreensAgree, ImportChecksShownNumbersAsSetAndTheTableDo) {
    const std::string head = R"({"format": "zukcnf", "version": 1, "settings": {)";
    testing::ProgramRun run =
        run_zukcnf({"import", "-", "out.cnf"}, head + R"("alphabet[0].number": {"shown": "2"}}})");
    EXPECT_EQ(run.status, 1);
    // Both commands must give this same text; set adds a line saying that the file is left as it
    // was.
    const std::string refusal =
        "alphabet[1].number is 2: Each alphabet must have a unique "
        "number! (alphabet[0].number is too)\n";
    EXPECT_EQ(run.err, "zukcnf: -: " + refusal);
    write_record("new.cnf", testing::saved_default());
    EXPECT_EQ(run_zukcnf({"set", "new.cnf", "alphabet[0].number=2"}).err,
              "zukcnf: " + refusal + "zukcnf: new.cnf is left as it was\n");
    // The refusal comes before the output is opened for writing, so no empty or partial file is
    // left behind.
    EXPECT_FALSE(std::filesystem::exists("out.cnf"));

    // Two numbers exchanged: the table gets there through a free number.
    run = run_zukcnf({"import", "-", "-"}, head + R"("alphabet[0].number": {"shown": "2"},
        "alphabet[1].number": {"shown": "1"}}})");
    EXPECT_EQ(run.status, 0) << run.err;
    // The keys take the second alphabet from 2 to 9, the first from 1 to 2, then the second from 9
    // to 1, so no two are equal at any step. Four Tabs come round from the second column to the
    // first. Import needs no such detour, since it judges the numbers once both are in place.
    const auto by_screens = screens_save(
        testing::saved_default(),
        {'2', KEY_DOWN, KEY_TAB, KEY_DEL, KEY_DEL, '9', KEY_TAB, KEY_TAB, KEY_TAB, KEY_TAB, KEY_DEL,
         KEY_DEL, '2', KEY_TAB, KEY_DEL, KEY_DEL, '1', KEY_ESC, '3'});
    // With "-" as the target, import writes the record itself to standard output, so the caught
    // text is the file's bytes.
    EXPECT_EQ(differences({run.out.begin(), run.out.end()}, by_screens), "");
    zukcfg::testing::write_file("imported.cnf", by_screens);
    EXPECT_EQ(run_zukcnf({"check", "imported.cnf"}).out, "imported.cnf: ok\n");
}

TEST_F(ScreensAgree, WhatCheckCallsNotShownNoScreenShows) {
    record::ConfigImage start = distinct_sets();
    // Fills the field to its last byte, leaving no room for a terminator.
    std::ranges::fill(start.text(record::alphabet::printer_font(2, 0)), 'x');
    write_record("unseen.cnf", start);
    testing::ProgramRun run = run_zukcnf({"check", "unseen.cnf"});
    // A warning alone does not make check fail.
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out,
              "unseen.cnf: warning: alphabet[2].printer_font[0] (offset 360) has no "
              "terminator in its first 9 bytes; not shown on any screen (the table "
              "loads it from printer[0]'s set)\n");
    // The table replaces it with the set's font as it opens, and saves that.
    const auto opened = screens_save(start, {'2', KEY_ESC, '3'});
    zukcfg::testing::write_file("opened.cnf", opened);
    EXPECT_EQ(run_zukcnf({"check", "opened.cnf"}).out, "opened.cnf: ok\n");
    // The file still holds the row of x, yet get gives P0F, because it too takes the font from the
    // selected printer's set.
    EXPECT_EQ(run_zukcnf({"get", "unseen.cnf", "alphabet[2].printer_font[0]"}).out, "P0F\n");
}

// The keys from the main menu that make the edit, and the same edit for set.
struct Edit {
    const char* what;
    std::vector<std::string> words;
    std::vector<key_code> keys;
};

std::vector<key_code> keys_of(std::initializer_list<std::vector<key_code>> runs) {
    std::vector<key_code> keys;
    // Joining runs lets a repeated key stand between single ones in a script.
    for (const auto& run : runs) keys.insert(keys.end(), run.begin(), run.end());
    return keys;
}

std::vector<key_code> times(int count, key_code key) {
    // The round brackets matter: with braces the count would become a key in a list of two.
    return std::vector<key_code>(static_cast<std::size_t>(count), key);
}

TEST_F(ScreensAgree, ATableSettingIsSetAsTheTableOpensTakesTheEditAndIsLeft) {
    // The working copies still printer 0's, printer 3 selected on the
    // General Configuration screen; three alphabets shown.
    record::ConfigImage start = distinct_sets();
    start.set_word(record::general::printer_index, 3);
    // The index counts from 0, so 2 means three alphabets.
    start.set_word(record::general::alphabet_count_index, 2);
    const key_code first_font_row = 8;
    const key_code directory_row = 15;
    // The table's working copies of printer 3 hold "P3F" and "C:\P3".
    const std::vector<key_code> clear_font = times(3, KEY_DEL);
    const std::vector<key_code> clear_directory = times(5, KEY_DEL);
    const std::vector<key_code> leave = {KEY_ESC, '3'};
    // Rows are counted from the name, where the table opens. Two F2 step from printer 3 to 5, and
    // two F1 return to 3 before the save, so that the selected printer and its working copies end
    // up as set leaves them. Where the selected printer's own set is edited, the cell stands for
    // both the set and the working copy, and set must write both.
    const Edit edits[] = {
        {"a name", {"alphabet[0].name=X"}, keys_of({{'2', 'X'}, leave})},
        {"a direction",
         {"alphabet[1].direction=<---"},
         keys_of({{'2', KEY_TAB}, times(4, KEY_DOWN), {'-'}, leave})},
        {"a working copy",
         {"alphabet[2].printer_font[0]=R"},
         keys_of(
             {{'2', KEY_TAB, KEY_TAB}, times(first_font_row, KEY_DOWN), clear_font, {'R'}, leave})},
        {"the working directory",
         {"pft_directory=D:\\"},
         keys_of(
             {{'2'}, times(directory_row, KEY_DOWN), clear_directory, {'D', ':', '\\'}, leave})},
        {"a font of the selected printer's set, in its cell",
         {"printer[3].font[1][0]=R"},
         keys_of({{'2', KEY_TAB}, times(first_font_row, KEY_DOWN), clear_font, {'R'}, leave})},
        {"a font of another printer, stepped to and back",
         {"printer[5].font[0][0]=Q"},
         keys_of({{'2', KEY_F2, KEY_F2},
                  times(first_font_row, KEY_DOWN),
                  clear_font,
                  {'Q', KEY_F1, KEY_F1},
                  leave})},
        {"another printer's directory",
         {"printer[5].directory=E:"},
         keys_of({{'2', KEY_F2, KEY_F2},
                  times(directory_row, KEY_DOWN),
                  clear_directory,
                  {'E', ':', KEY_F1, KEY_F1},
                  leave})},
        // The General Configuration screen leaves the working copies alone.
        {"a general setting",
         {"printer_port=LPT2"},
         keys_of({{'1'}, times(6, KEY_DOWN), {'+'}, leave})},
    };
    for (const Edit& edit : edits) {
        SCOPED_TRACE(edit.what);
        // Both sides start from the same image, so no edit builds on the one before.
        EXPECT_EQ(differences(zukcnf_save(start, edit.words), screens_save(start, edit.keys)), "");
    }
}

TEST_F(ScreensAgree, AfterAPrinterChangeANameSetIsWhatTheTableSaves) {
    ASSERT_EQ(run_zukcnf({"new", "pi.cnf"}).status, 0);
    // Choosing the printer last leaves its font in the set alone; the working copy does not become
    // P3 until a table setting is edited.
    ASSERT_EQ(run_zukcnf({"set", "pi.cnf", "printer[0].font[0][0]=P0", "printer[3].font[0][0]=P3",
                          "printer_index=3"})
                  .status,
              0);
    const record::ConfigImage start = zukcfg::testing::image_of(read_file("pi.cnf"));
    zukcfg::testing::write_file("pi1.cnf", screens_save(start, {'2', 'X', KEY_ESC, '3'}));
    zukcfg::testing::write_file("pi2.cnf", zukcnf_save(start, {"alphabet[0].name=X"}));
    // Status 0 from diff means that it found the two files equal.
    const testing::ProgramRun run = run_zukcnf({"diff", "pi2.cnf", "pi1.cnf"});
    EXPECT_EQ(run.status, 0) << run.out;
    // The words named just the alphabet's name, yet the file now stores P3: set loaded the
    // printer's set first, as the table does on opening.
    EXPECT_EQ(run_zukcnf({"get", "--stored", "pi2.cnf", "alphabet[0].printer_font[0]"}).out,
              "P3\n");
}

TEST_F(ScreensAgree, ACgaColorAboveSixIsWhatTheScreenShowsAndWhatZukcfgSaves) {
    // Both values lie above the highest color, 6: one just past it, the other far off. Each must
    // come out as White.
    for (const std::int16_t stored : {std::int16_t{7}, std::int16_t{255}}) {
        SCOPED_TRACE(stored);
        record::ConfigImage start = testing::saved_default();
        start.set_word(record::general::cga_color, stored);
        const std::string shown = "White [6] (stored " + std::to_string(stored) + ")";
        const int cga_row = options::color_field(0).value_row;
        // F10 goes on from General Configuration to the colors, and the script ends there with the
        // screen still up.
        const console::TextMode screen = screen_after(start, {'1', KEY_F10});
        // Eight cells are read, so the blanks after White are checked too and remains of a longer
        // name would show.
        EXPECT_EQ(zukcfg::testing::cells_text(screen, 60, cga_row, 8), "White   ");

        write_record("stored.cnf", start);
        EXPECT_NE(run_zukcnf({"show", "stored.cnf"}).out.find("CGA Color : " + shown + "\n"),
                  std::string::npos);
        EXPECT_EQ(run_zukcnf({"get", "stored.cnf", "cga_color"}).out, "White\n");
        EXPECT_EQ(run_zukcnf({"get", "--stored", "stored.cnf", "cga_color"}).out,
                  std::to_string(stored) + "\n");
        EXPECT_EQ(run_zukcnf({"check", "stored.cnf"}).out,
                  "stored.cnf: warning: cga_color (offset 105) is " + std::to_string(stored) +
                      ", outside 0..6; zukcfg makes it White [6] when it loads the file\n");

        // set and import write what zukcfg saves: its load made it 6.
        const auto by_screens =
            screens_save(start, keys_of({{'1'}, times(6, KEY_DOWN), {'+', KEY_ESC, '3'}}));
        EXPECT_EQ(differences(zukcnf_save(start, {"printer_port=LPT2"}), by_screens), "");
        testing::ProgramRun run = run_zukcnf({"export", "stored.cnf"});
        run = run_zukcnf({"import", "-", "-"}, run.out);
        // The screens get '3' alone here: loading and saving without an edit is enough to turn the
        // color into 6, and export followed by import must do the same.
        EXPECT_EQ(differences({run.out.begin(), run.out.end()}, screens_save(start, {'3'})), "");
        // Written from the bytes kept earlier, as screens.cnf has since been overwritten by the
        // save without an edit.
        zukcfg::testing::write_file("saved.cnf", by_screens);
        EXPECT_EQ(run_zukcnf({"diff", "stored.cnf", "saved.cnf"}).out,
                  "printer_port: LPT1 [0] -> LPT2 [1]\ncga_color: " + shown + " -> White [6]\n");
    }
}

}  // namespace
}  // namespace zukcfg::zukcnf
