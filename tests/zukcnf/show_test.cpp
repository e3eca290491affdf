// show: every setting as the screens name and show it.
#include <algorithm>

#include "command_fixture.h"

namespace zukcfg::zukcnf {
namespace {

using namespace record;

// Runs show on a record built in memory. The tests compare either the whole output or the lines
// picked out by how they begin.
class Show : public testing::CommandTest {
protected:
    // Writes conf.cnf anew, so a test may call it several times with different images. It relies
    // on io() emptying the streams, or the text returned would hold the earlier output as well.
    std::string show(const ConfigImage& image, bool all_printers = false) {
        write_record("conf.cnf", image);
        // EXPECT and not ASSERT, since ASSERT can only be used in a function that returns nothing.
        EXPECT_EQ(show_command(io(), "conf.cnf", all_printers), exit_ok) << err.str();
        return out.str();
    }
    // The lines that begin with the text.
    static std::vector<std::string> lines_with(const std::string& text, std::string_view start) {
        std::vector<std::string> lines;
        std::size_t begin = 0;
        // Only lines closed by a newline are found: "a\nb" gives "a" alone.
        for (std::size_t end = text.find('\n'); end != std::string::npos;
             end = text.find('\n', begin)) {
            const std::string line = text.substr(begin, end - begin);
            if (line.starts_with(start)) lines.push_back(line);
            begin = end + 1;
        }
        return lines;
    }
};

// Compares every character, so the width of the columns and the blanks cut from line ends count
// too. A change to a label or a default value has to be made here as well.
TEST_F(Show, ANewRecord) {
    EXPECT_EQ(show(testing::saved_default()), R"(File: conf.cnf

General Configuration
  font_directory         Directory for Screen Fonts, Control Fonts, Key Maps and Help file : ""
  screen_columns         Screen Columns : 80 + 40 [0]
  startup_columns        Startup Column Mode : 80 [0]
  pause_for_disk_change  Pause for Disk Change When Loading Fonts? : No [1]
  alphabet_count_index   Number of Alphabets : 5 [4]
  printer_index          Printer / Printer Fonts : Epson RX/FX DD [0]
  printer_port           Printer Port : LPT1 [0]
  beep_on_invalid_key    Beep on Invalid Keystrokes? : Yes [0]
  insert_mode            Default Insert Mode : On [1]
  paper_size             Printer Paper Size : American [0]

Colour Selection
  cga_color              CGA Color : White [6]
  text_color             Text : Yellow [5]
  command_window_color   Command Window : Bright Red [11]
  lines_and_boxes_color  Lines and Boxes : Gray [7]
  help_text_color        Help Text : Green [1]
  status_line_color      Status Line : White [6]
  error_messages_color   Error Messages : Red [3]
  print_preview_color    Print Preview : Cyan [2]
  background_color       Background Color : Black [0]

Font Assignment Table
                 F1       F2       F3       F4       F5
  Alphabet
  Alphabet #     1        2        3        4        5
  Char Spacing   2        2        2        2        2
  Char Justify   Yes      Yes      Yes      Yes      Yes
  Direction      --->     --->     --->     --->     --->
  40 Col Font
  80 Col Font
  Kbd Map File
  Printer Font 1
  Printer Font 2
  Printer Font 3
  Printer Font 4
  Printer Font 5
  Printer Font 6
  Printer       : Epson RX/FX DD [0]
  PFT Directory : ""

Printer Font Sets
  (no set has a font or a directory)
)");
}

TEST_F(Show, PlaceholdersHiddenAlphabetsAndPrinterSets) {
    // The values go straight into the image, past the checks that set makes, because show must
    // cope with a record that holds values no screen offers.
    ConfigImage image = testing::saved_default();
    // Index 1 means two alphabets, so the columns F3 to F5 are headed "(hidden)" while their
    // values are still listed.
    image.set_word(general::alphabet_count_index, 1);
    image.set_word(general::printer_index, 42);
    image.set_word(alphabet::number(0), 200);
    // Printer 3, alphabet 1, font 0, all counted from 0: the text is expected in the row "Printer
    // Font 1" under F2.
    std::ranges::copy(std::string_view("ROMAN"), image.text(printer_set::font(3, 1, 0)).begin());
    const std::string shown = show(image);
    EXPECT_EQ(lines_with(shown, "  printer_index"),
              std::vector<std::string>{
                  "  printer_index          Printer / Printer Fonts : ????????????????? [42]"});
    EXPECT_EQ(lines_with(shown, "  Alphabet #"),
              std::vector<std::string>{"  Alphabet #     ?? [200] 2        3        4        5"});
    EXPECT_EQ(
        lines_with(shown, "                 F1"),
        std::vector<std::string>{"                 F1       F2       (hidden) (hidden) (hidden)"});
    // The bracket in the prefix keeps the printer_index line out. Only printer 3 has anything in
    // its set, so only it is listed.
    EXPECT_EQ(lines_with(shown, "  printer["),
              std::vector<std::string>{"  printer[3] IBM Graphics DD"});
    EXPECT_EQ(lines_with(shown, "    Printer Font 1"),
              std::vector<std::string>{"    Printer Font 1          ROMAN"});
    // With all_printers set the empty sets are listed too, one heading for each of the 11
    // printers.
    EXPECT_EQ(lines_with(show(image, true), "  printer[").size(), 11u);
}

}  // namespace
}  // namespace zukcfg::zukcnf
