/*
 * Checks the name rules in two groups: string functions run on sample names, and resolve_case run
 * against real files in a temporary working directory. The second group needs a file system that
 * tells names apart by case, as some of its files differ in nothing else.
 */
#include "record/file_names.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/temp_dir.h"

namespace zukcfg::record {
namespace {

TEST(ExtensionRule, AppendsOrUpperCasesAndCompares) {
    struct Case {
        const char* name;
        const char* after;
        bool ok;
    };
    // If the last component has no dot, .cnf is added in lower case. Otherwise everything from its
    // first dot on is upper-cased and must then equal .CNF: a.cnf.bak becomes a.CNF.BAK and fails,
    // and "a." already has a dot, so nothing is added.
    const Case cases[] = {
        {"a", "a.cnf", true},
        {"a.cnf", "a.CNF", true},
        {"a.Cnf", "a.CNF", true},
        {"a.txt", "a.TXT", false},
        {"a.cnf.bak", "a.CNF.BAK", false},
        {"..\\cfg\\a.cnf", "..\\CFG\\A.CNF", false},  // a backslash is a character
        {"../cfg/a", "../cfg/a.cnf", true},           // only the last component counts
        {"dir.d/a.cnf", "dir.d/a.CNF", true},
        {".cnf", ".CNF", true},
        {"a.", "a.", false},
    };
    for (const Case& c : cases) {
        // The rule edits its argument in place, even for a name it refuses.
        std::string name = c.name;
        EXPECT_EQ(apply_extension_rule(name), c.ok) << c.name;
        EXPECT_EQ(name, c.after) << c.name;
    }
}

TEST(ToUpperAscii, ChangesOnlyLetters) {
    // Byte 0xE4 lies outside ASCII and must pass unchanged, or the name would no longer match the
    // file's bytes.
    std::string text = "a.cnf/B\xE4z-1";
    to_upper_ascii(text);
    EXPECT_EQ(text, "A.CNF/B\xE4Z-1");
}

TEST(NameToSave, UpperCasesTheFilesOwnNameOnly) {
    EXPECT_EQ(name_to_save("a.cnf"), "A.CNF");
    EXPECT_EQ(name_to_save("Data/x.cnf"), "Data/X.CNF");
    EXPECT_EQ(name_to_save("/home/Me/cfg.d/new.CNF"), "/home/Me/cfg.d/NEW.CNF");
}

TEST(ResolveCase, FindsEachComponentWhateverItsCase) {
    testing::TempDir dir;
    std::filesystem::create_directories("Cfg/Sub");
    testing::write_file("Cfg/Sub/a.cnf", {1});
    // A longer name that merely begins with the wanted one must not match.
    testing::write_file("Cfg/Sub/A.CNF.x", {1});
    EXPECT_EQ(resolve_case("CFG/SUB/A.CNF"), "Cfg/Sub/a.cnf");
    EXPECT_EQ(resolve_case("cfg/sub/a.cnf"), "Cfg/Sub/a.cnf");
    EXPECT_EQ(resolve_case("./CFG//sub/"), "./Cfg//Sub/");
    // What does not exist keeps the case it was given in.
    EXPECT_EQ(resolve_case("CFG/NEW.CNF"), "Cfg/NEW.CNF");
    EXPECT_EQ(resolve_case("NONE/A.CNF"), "NONE/A.CNF");
    EXPECT_EQ(resolve_case((dir.path() / "CFG").string()), (dir.path() / "Cfg").string());
}

TEST(ResolveCase, PrefersTheExactNameThenTheFirstInByteOrder) {
    testing::TempDir dir;
    testing::write_file("a.cnf", {1});
    testing::write_file("A.cnf", {1});
    testing::write_file("A.CNF", {1});
    EXPECT_EQ(resolve_case("a.cnf"), "a.cnf");
    // No a.CNF exists, so the first match in byte order is taken: C (0x43) sorts before c (0x63),
    // hence A.CNF before A.cnf.
    EXPECT_EQ(resolve_case("a.CNF"), "A.CNF");
    EXPECT_EQ(resolve_case("a.Cnf"), "A.CNF");
}

TEST(ResolveCase, TriesTheExtensionRulesFormOfTheLastNameBeforeAnyOther) {
    testing::TempDir dir;
    std::filesystem::create_directories("d.cnf");
    testing::write_file("a.CNF", {1});
    testing::write_file("A.CNF", {1});
    testing::write_file("d.cnf/b.CNF", {1});
    testing::write_file("d.cnf/B.CNF", {1});
    // A.CNF comes first in byte order, but the extension rule turns a.cnf into a.CNF, and that
    // form is tried before it.
    EXPECT_EQ(resolve_case("a.cnf"), "a.CNF");
    EXPECT_EQ(resolve_case("a.Cnf"), "a.CNF");
    // Only the last component: a directory is matched without case.
    EXPECT_EQ(resolve_case("D.CNF/b.cnf"), "d.cnf/b.CNF");
}

}  // namespace
}  // namespace zukcfg::record
