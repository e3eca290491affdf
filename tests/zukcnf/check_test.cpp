// check: whether zukcfg would load each file, and every value the screens
// could not take as it is.
#include <algorithm>

#include <sstream>

#include "command_fixture.h"
#include "support/damaged_records.h"
#include "support/records.h"
#include "zukcnf/findings.h"

namespace zukcfg::zukcnf {
namespace {

using testing::CommandTest;
using zukcfg::testing::write_file;

// The findings as the damaged records' table writes them.
std::string listed(const std::vector<Finding>& found) {
    // Gives the text for failure messages, such as {"cga_color", 105, true} for a warning; damage
    // has no third item. Each finding must point to a setting.
    std::ostringstream out;
    for (const Finding& finding : found) {
        out << "{\"" << finding.setting->name << "\", " << finding.setting->offset
            << (finding.severity == Severity::warning ? ", true" : "") << "} ";
    }
    return out.str();
}

TEST(Findings, EachDamagedValueByNameAndOffset) {
    for (const auto& damaged : zukcfg::testing::damaged_records()) {
        SCOPED_TRACE(damaged.name);
        const std::vector<Finding> found = findings(zukcfg::testing::image_of(damaged.file));
        // The loop below indexes both lists, so a different length has to stop the test here. The
        // order counts too, as findings are compared pair by pair.
        ASSERT_EQ(found.size(), damaged.found.size()) << listed(found);
        for (std::size_t i = 0; i < found.size(); ++i) {
            EXPECT_EQ(found[i].setting->name, damaged.found[i].setting) << listed(found);
            EXPECT_EQ(found[i].setting->offset, damaged.found[i].offset) << listed(found);
            EXPECT_EQ(found[i].severity,
                      damaged.found[i].warning ? Severity::warning : Severity::damage)
                << listed(found);
        }
    }
}

// The other tests start from this record, so what they find comes from their own changes.
TEST(Findings, ANewRecordHasNone) { EXPECT_TRUE(findings(testing::saved_default()).empty()); }

TEST(Findings, OnlyTheShownAlphabetsNumbersAreChecked) {
    record::ConfigImage image = testing::saved_default();
    // The index is that of the last alphabet in use, so 1 means alphabets 0..1. The numbers of 3
    // and 4 then give no finding at all, while a damaged name or direction in an unused alphabet
    // still gives a warning, as a later test shows.
    image.set_word(record::general::alphabet_count_index, 1);
    image.set_word(record::alphabet::number(3), 200);
    image.set_word(record::alphabet::number(4), 0);
    EXPECT_TRUE(findings(image).empty());
}

TEST(Findings, CharactersTheFieldWouldRefuseAreAWarning) {
    record::ConfigImage image = testing::saved_default();
    std::ranges::copy(std::string_view("A:B\x01"), image.text(record::alphabet::name(1)).begin());
    // The directory takes ':' and '\' without a finding, so the characters allowed depend on the
    // field: the same ':' is reported in the alphabet's name.
    std::ranges::copy(std::string_view("C:\\ZUK"), image.text(record::pft_directory).begin());
    const std::vector<Finding> found = findings(image);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].setting->name, "alphabet[1].name");
    EXPECT_EQ(found[0].severity, Severity::warning);
    // Only the refused characters are listed, not the A and B around them, and one that cannot be
    // printed is shown by its hex code.
    EXPECT_EQ(found[0].message, "has characters the screens do not let you type: ':' '\\x01'");
}

TEST(Findings, WhatNoScreenShowsIsAWarningThatSaysWhy) {
    record::ConfigImage image = testing::saved_default();
    image.set_word(record::general::alphabet_count_index, 2);  // alphabets 0..2
    image.set_word(record::general::printer_index, 3);
    // Filling the whole field leaves no NUL in its 9 bytes. This font is a working copy, which the
    // table replaces from the set of the selected printer, 3, so the damage in it is never seen.
    std::ranges::fill(image.text(record::alphabet::printer_font(1, 2)), 'x');
    std::ranges::fill(image.text(record::alphabet::name(3)), 'x');
    image.set_word(record::alphabet::direction(4), 7);
    std::ranges::fill(image.text(record::printer_set::font(5, 4, 0)), 'x');
    // Shown: printer 5's set is loaded when the table is on printer 5.
    std::ranges::fill(image.text(record::printer_set::font(5, 0, 0)), 'x');
    struct Expected {
        const char* setting;
        Severity severity;
        std::string message;
    };
    // Findings do not come in the order of the changes: font[0][0] of printer 5 was changed last
    // but stands before font[4][0]. The first is damage because alphabet 0 is in use, the second a
    // warning because alphabet 4 is not.
    const Expected expected[] = {
        {"alphabet[1].printer_font[2]", Severity::warning,
         "has no terminator in its first 9 bytes; not shown on any screen (the table loads it "
         "from printer[3]'s set)"},
        {"alphabet[3].name", Severity::warning,
         "has no terminator in its first 9 bytes; not shown on any screen (only alphabets 0..2 "
         "are in use)"},
        {"alphabet[4].direction", Severity::warning,
         "is 7, outside 0..1; not shown on any screen (only alphabets 0..2 are in use)"},
        {"printer[5].font[0][0]", Severity::damage, "has no terminator in its first 9 bytes"},
        {"printer[5].font[4][0]", Severity::warning,
         "has no terminator in its first 9 bytes; not shown on any screen (only alphabets 0..2 "
         "are in use)"},
    };
    const std::vector<Finding> found = findings(image);
    ASSERT_EQ(found.size(), std::size(expected));
    for (std::size_t i = 0; i < found.size(); ++i) {
        EXPECT_EQ(found[i].setting->name, expected[i].setting);
        EXPECT_EQ(found[i].severity, expected[i].severity) << expected[i].setting;
        EXPECT_EQ(found[i].message, expected[i].message);
    }
    // A working copy is shown as it is where the selected printer has no set.
    image = testing::saved_default();
    // Printers go from 0 to 10, so 11 has no set that could replace the working copy. The same
    // font that gave a warning with printer 3 is now damage, and the index itself is the other
    // finding.
    image.set_word(record::general::printer_index, 11);
    std::ranges::fill(image.text(record::alphabet::printer_font(1, 2)), 'x');
    ASSERT_EQ(findings(image).size(), 2u);
    EXPECT_EQ(findings(image)[1].severity, Severity::damage);
}

class Check : public CommandTest {};

TEST_F(Check, ReportsEveryFileAndFailsOnlyForInvalidOrDamagedOnes) {
    std::vector<std::uint8_t> short_file = zukcfg::testing::default_record();
    // One byte fewer than the 4364 a record needs.
    short_file.pop_back();
    std::vector<std::uint8_t> bad_header = zukcfg::testing::default_record();
    // The header's text takes bytes 0 to 24, so byte 25 is the NUL after it: the text alone is not
    // enough.
    bad_header[25] = 'x';
    std::vector<std::uint8_t> longer = zukcfg::testing::default_record();
    // A byte too many is accepted, and the report for this file is a plain ok.
    longer.push_back(0);
    record::ConfigImage clamped = testing::saved_default();
    // One past the highest color, 6. Loading puts a valid value in its place, so this is a warning
    // and the command still succeeds.
    clamped.set_word(record::general::cga_color, 7);
    record::ConfigImage damaged = testing::saved_default();
    // An index outside 0..10 is damage, and one such file makes the whole command fail.
    damaged.set_word(record::general::printer_index, 11);
    write_file("new.cnf", zukcfg::testing::default_record());
    write_file("short.cnf", short_file);
    write_file("header.cnf", bad_header);
    write_file("longer.cnf", longer);
    write_record("clamped.cnf", clamped);
    write_record("damaged.cnf", damaged);
    record::ConfigImage unseen = testing::saved_default();
    unseen.set_word(record::general::alphabet_count_index, 2);
    std::ranges::fill(unseen.text(record::alphabet::name(3)), 'x');
    write_record("unseen.cnf", unseen);

    // NEW.CNF is found although the file was written as new.cnf, and the report repeats the name
    // as it was given. After damaged.cnf the next file is still checked, so one failure does not
    // end the run. Warnings leave the status at exit_ok.
    struct Case {
        std::vector<std::string> files;
        int status;
        std::string report;
    };
    // clang-format off
    const Case cases[] = {
        {{"NEW.CNF", "longer.cnf"}, exit_ok, "NEW.CNF: ok\nlonger.cnf: ok\n"},
        {{"clamped.cnf"}, exit_ok,
         "clamped.cnf: warning: cga_color (offset 105) is 7, outside 0..6; zukcfg makes it "
         "White [6] when it loads the file\n"},
        {{"damaged.cnf", "new.cnf"}, exit_failed,
         "damaged.cnf: printer_index (offset 99) is 11, outside 0..10\nnew.cnf: ok\n"},
        {{"unseen.cnf"}, exit_ok,
         "unseen.cnf: warning: alphabet[3].name (offset 414) has no terminator in its first 9 "
         "bytes; not shown on any screen (only alphabets 0..2 are in use)\n"},
        {{"short.cnf"}, exit_failed,
         "short.cnf: is not a settings file: it has 4363 bytes, fewer than 4364\n"},
        {{"header.cnf"}, exit_failed,
         "header.cnf: is not a settings file: it does not begin with the header "
         "\"ZUK 3.00 Configuration \\r\\n\" and a NUL\n"},
        {{"missing.cnf"}, exit_failed,
         "missing.cnf: cannot be opened: No such file or directory\n"},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.report);
        EXPECT_EQ(check_command(io(), c.files), c.status);
        // The whole text is compared, so out may hold nothing from the cases before.
        EXPECT_EQ(out.str(), c.report);
    }
}

}  // namespace
}  // namespace zukcfg::zukcnf
