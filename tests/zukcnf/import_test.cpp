// import: the JSON form is checked before anything is written.
#include "command_fixture.h"
#include "support/records.h"
#include "zukcnf/json_form.h"
#include "zukcnf/setting_value.h"

namespace zukcfg::zukcnf {
namespace {

// The tests feed JSON text to from_json and compare the image it gives, or the message it leaves
// in why, with exact expectations. Most forms come from this helper, which wraps a list of
// settings in the format and version members that from_json demands, so that a refusal is about
// the setting under test. One test edits the output of to_json instead, and the last runs the
// whole command to see that a refused form leaves the target file alone.
std::string form(const std::string& settings) {
    return R"({"format": "zukcnf", "version": 1, "settings": {)" + settings + "}}";
}

TEST(FromJson, SettingsLeftOutKeepANewRecordsValues) {
    std::string why;
    // A setting's stored word can differ from what is shown: "LPT2" is stored as 1 and alphabet
    // number 9 as 8. The tail holds the bytes behind the text's terminator, so GREEK with tail
    // 00ff fills eight bytes: five letters, the terminator, 00 and ff.
    const auto image = from_json(form(R"("printer_port": {"shown": "LPT2"},
        "alphabet[1].number": {"shown": "9"},
        "alphabet[0].name": {"text": "GREEK", "tail": "00ff"})"),
                                 why);
    ASSERT_TRUE(image) << why;
    record::ConfigImage expected = testing::saved_default();
    expected.set_word(record::general::printer_port, 1);
    expected.set_word(record::alphabet::number(1), 8);
    // The length 8 is given because the text holds NULs; without it the view would end after GREEK
    // and the tail would go unchecked.
    std::ranges::copy(std::string_view("GREEK\0\0\xff", 8),
                      expected.text(record::alphabet::name(0)).begin());
    record::ConfigImage imported = *image;
    // The header is written as part of a save, so the image needs one before it can equal a record
    // that was saved.
    record::write_header(imported);
    EXPECT_TRUE(imported == expected);
}

TEST(FromJson, RefusesWhatItCannotTakeExactly) {
    struct Case {
        std::string json;
        std::string why;
    };
    // The messages are compared whole, so a change of wording must be made here too. Limits follow
    // the field: a word takes -32768 to 32767, insert_mode 0 to 255. Text of 7 characters and its
    // terminator use 8 of a name's 9 bytes, which leaves room for a tail of 1, so "0102" is
    // refused. The first case breaks off after 11 characters, hence column 12.
    const Case cases[] = {
        {"{\"format\": ",
         "parse error at line 1, column 12: syntax error while parsing value - "
         "unexpected end of input; expected '[', '{', or a literal"},
        {"[]", "the form must be a JSON object"},
        {R"({"format": "zukcnf", "version": 2})",
         "the form must have \"format\": \"zukcnf\" and \"version\": 1"},
        {R"({"format": "zukcnf", "version": 1, "extra": 0})", "unknown member \"extra\""},
        {form(R"("printer": {"stored": 1})"),
         "settings[\"printer\"]: the form names it \"printer_index\""},
        {form(R"("printer_prot": {"stored": 1})"),
         "settings[\"printer_prot\"]: there is no setting \"printer_prot\"; did you mean "
         "\"printer_port\"?"},
        {form(R"("printer_port": 1)"), "settings[\"printer_port\"]: must be an object"},
        {form(R"("printer_port": {"stored": 70000})"),
         "settings[\"printer_port\"]: stored must be an integer from -32768 to 32767"},
        {form(R"("insert_mode": {"stored": -1})"),
         "settings[\"insert_mode\"]: stored must be an integer from 0 to 255"},
        {form(R"("alphabet[0].spacing": {"stored": 128})"),
         "settings[\"alphabet[0].spacing\"]: stored must be an integer from 0 to 127"},
        {form(R"("printer_port": {"stored": 1.5})"),
         "settings[\"printer_port\"]: stored must be an integer from -32768 to 32767"},
        {form(R"("printer_port": {"stored": 1, "shown": "LPT1"})"),
         "settings[\"printer_port\"]: stored 1 is shown as \"LPT2\", not \"LPT1\"; give only "
         "stored "
         "or only shown to change it"},
        {form(R"("printer_port": {"shown": "LPT9"})"),
         "settings[\"printer_port\"]: not one of: LPT1, LPT2, LPT3 (or 0..2)"},
        {form(R"("alphabet[0].number": {"shown": "17"})"),
         "settings[\"alphabet[0].number\"]: Alphabet numbers are between 1 and 16"},
        {form(R"("printer_port": {"value": 1})"),
         "settings[\"printer_port\"]: unknown member \"value\""},
        {form(R"("alphabet[0].name": {"stored": 1})"),
         "settings[\"alphabet[0].name\"]: unknown member \"stored\""},
        {form(R"("alphabet[0].name": {"text": "ABCDEFGHIJ"})"),
         "settings[\"alphabet[0].name\"]: text has 10 characters, the field 9 bytes"},
        {form(R"("alphabet[0].name": {"text": "\u0100"})"),
         "settings[\"alphabet[0].name\"]: text has a character that is no byte (a NUL, or above "
         "U+00FF)"},
        {form(R"("alphabet[0].name": {"text": "ABCDEFG", "tail": "0102"})"),
         "settings[\"alphabet[0].name\"]: tail has 2 bytes, room for 1 behind the text"},
        {form(R"("alphabet[0].name": {"text": "A", "tail": "0g"})"),
         "settings[\"alphabet[0].name\"]: tail must be a string of hex digits, two a byte"},
        {R"({"format": "zukcnf", "version": 1, "general_reserved": "00"})",
         "general_reserved must be 4 hex digits"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        // A fresh string for each case, so a message left by the case before cannot pass for this
        // one's.
        std::string why;
        EXPECT_FALSE(from_json(c.json, why));
        EXPECT_EQ(why, c.why);
    }
}

TEST(FromJson, AHandEditOfStoredOrShownAloneIsTaken) {
    const std::string exported = to_json(testing::saved_default());
    const std::string entry = R"("printer_port": {"stored":0,"shown":"LPT1"})";
    // The edits below replace this exact entry; if the export spelt it otherwise, find would give
    // npos and replace would throw.
    ASSERT_NE(exported.find(entry), std::string::npos);
    const auto edited = [&](const std::string& replacement) {
        std::string text = exported;
        return text.replace(text.find(entry), entry.size(), replacement);
    };
    // Either member alone decides the value, and all three forms give 2. The last shows that
    // blanks around a shown value and its case do not matter.
    for (const char* replacement :
         {R"("printer_port": {"stored":2})", R"("printer_port": {"shown":"LPT3"})",
          R"("printer_port": {"shown":" lpt3 "})"}) {
        SCOPED_TRACE(replacement);
        std::string why;
        const auto image = from_json(edited(replacement), why);
        ASSERT_TRUE(image) << why;
        EXPECT_EQ(image->word(record::general::printer_port), 2);
    }
    std::string why;
    // Changing stored but leaving the exported shown beside it makes the two contradict each
    // other, and the form is refused rather than one of them preferred.
    EXPECT_FALSE(from_json(edited(R"("printer_port": {"stored":2,"shown":"LPT1"})"), why));
    EXPECT_EQ(why,
              "settings[\"printer_port\"]: stored 2 is shown as \"LPT3\", not \"LPT1\"; "
              "give only stored or only shown to change it");
}

TEST(FromJson, AShownValueLeavesTheWorkingCopiesAsTheFormGivesThem) {
    // A form describes a file, not edits on the table: the working copies
    // given stay, though printer 3's set holds other fonts.
    std::string why;
    // The direction is the telling entry: the same edit made with set would load printer 3's fonts
    // into the working copies, and OLD would become NEW.
    const auto image = from_json(form(R"("printer_index": {"stored": 3},
        "printer[3].font[0][0]": {"text": "NEW"},
        "alphabet[0].printer_font[0]": {"text": "OLD"},
        "alphabet[1].direction": {"shown": "<---"})"),
                                 why);
    ASSERT_TRUE(image) << why;
    EXPECT_EQ(image->text_view(record::alphabet::printer_font(0, 0), 8), "OLD");
    EXPECT_EQ(image->word(record::alphabet::direction(1)), 0);
}

class Import : public testing::CommandTest {};

TEST_F(Import, ARefusedFormWritesNothing) {
    zukcfg::testing::write_file("conf.cnf", zukcfg::testing::busy_record());
    in.str(form(R"("printer_port": {"shown": "LPT9"})"));
    EXPECT_EQ(import_command(io(), "-", "conf.cnf"), exit_failed);
    EXPECT_EQ(err.str(),
              "zukcnf: -: settings[\"printer_port\"]: not one of: LPT1, LPT2, LPT3 (or 0..2)\n");
    EXPECT_EQ(zukcfg::testing::read_file("conf.cnf"), zukcfg::testing::busy_record());
    // This form fails at reading, before any JSON is parsed. The check of err expects the second
    // message alone, so the first command's output must be gone by then.
    EXPECT_EQ(import_command(io(), "missing.json", "conf.cnf"), exit_failed);
    EXPECT_EQ(err.str(), "zukcnf: missing.json: cannot be read: No such file or directory\n");
}

}  // namespace
}  // namespace zukcfg::zukcnf
