// Names that differ only in case, as both built programs take them: the
// name as typed when it exists, then the name after the extension rule
// (".cnf" as ".CNF"), then the first match without case. zukcfg loads and
// saves, zukcnf reads and writes, by that one rule.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "support/pty.h"
#include "support/records.h"
#include "support/temp_dir.h"
#include "support/terminal_run.h"

namespace zukcfg {
namespace {

using namespace std::chrono_literals;

constexpr std::size_t font_directory_offset = 26;
constexpr std::size_t printer_port_offset = 101;

// A valid record that says which file it is: its name is its font directory.
std::vector<std::uint8_t> record_named(const std::string& name) {
    std::vector<std::uint8_t> bytes = testing::default_record();
    std::copy(name.begin(), name.end(), bytes.begin() + font_directory_offset);
    bytes[font_directory_offset + name.size()] = 0;
    return bytes;
}

struct Finished {
    int status;
    std::string out;
};

Finished run_zukcnf(const std::string& words) {
    const std::string command = std::string(ZUKCNF_BINARY) + " " + words + " 2>&1 </dev/null";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) return {-1, "cannot start " + command};
    std::string out;
    std::array<char, 4096> chunk{};
    while (const std::size_t got = std::fread(chunk.data(), 1, chunk.size(), pipe)) {
        out.append(chunk.data(), got);
    }
    const int status = ::pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

// zukcfg with the words, on a terminal, saved with item 3 at its menu.
void save_in_zukcfg(const std::vector<std::string>& words) {
    testing::Pty terminal;
    testing::TerminalRun run(terminal, ZUKCFG_BINARY, words, {"TERM=xterm-256color"});
    ASSERT_TRUE(run.wait_for_output("Main Menu", 10s)) << run.written();
    terminal.type("3");
    const std::optional<int> status = run.wait(10s);
    ASSERT_TRUE(status) << "zukcfg did not end at 3";
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << *status;
}

ino_t inode_of(const std::string& name) {
    struct stat info {};
    return ::lstat(name.c_str(), &info) == 0 ? info.st_ino : 0;
}

// Each file's bytes and inode: what a save replaced shows in the inode.
struct Snapshot {
    std::map<std::string, std::pair<std::vector<std::uint8_t>, ino_t>> files;

    explicit Snapshot(const std::vector<std::string>& names) {
        for (const std::string& name : names) {
            files[name] = {testing::read_file(name), inode_of(name)};
        }
    }
};

// Only the expected file was saved, and it holds what the record loaded
// from it held, with the change made (if any).
void expect_only_saved(const Snapshot& before, const std::string& expected,
                       const std::vector<std::uint8_t>& now_expected) {
    for (const auto& [name, was] : before.files) {
        SCOPED_TRACE(name);
        if (name == expected) {
            EXPECT_NE(inode_of(name), was.second) << "not saved";
            EXPECT_EQ(testing::read_file(name), now_expected);
        } else {
            EXPECT_EQ(inode_of(name), was.second) << "saved, though not the file named";
            EXPECT_EQ(testing::read_file(name), was.first);
        }
    }
}

TEST(CaseTwins, BothProgramsTakeTheSameFileByTheSameRule) {
    struct Case {
        std::vector<std::string> files;
        const char* typed;
        const char* taken;
        bool zukcnf_too;  // false: a name without extension, which zukcnf takes as it is
    };
    const Case cases[] = {
        {{"a.cnf", "A.CNF"}, "a.cnf", "a.cnf", true},
        {{"a.cnf", "A.CNF"}, "A.CNF", "A.CNF", true},
        {{"a.cnf", "A.CNF"}, "a.Cnf", "A.CNF", true},  // no rule's form: the first match
        {{"a.CNF", "A.CNF"}, "a.cnf", "a.CNF", true},  // the extension rule's form
        {{"A.CNF"}, "a.cnf", "A.CNF", true},
        {{"Cfg/a.cnf", "Cfg/A.CNF"}, "cfg/a.cnf", "Cfg/a.cnf", true},
        {{"a.cnf", "A.CNF"}, "a", "a.cnf", false},
        {{"a.cnf", "A.CNF"}, "A", "A.CNF", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + " of " + c.files[0] + " " + c.files.back());
        testing::TempDir dir;
        for (const std::string& file : c.files) {
            if (const auto folder = std::filesystem::path(file).parent_path(); !folder.empty()) {
                std::filesystem::create_directories(folder);
            }
            testing::write_file(file, record_named(file));
        }
        std::vector<std::uint8_t> expected = record_named(c.taken);
        if (c.zukcnf_too) {
            const Finished got = run_zukcnf(std::string("get ") + c.typed + " font_directory");
            EXPECT_EQ(got.out, std::string(c.taken) + "\n");
            const Snapshot before(c.files);
            ASSERT_EQ(run_zukcnf(std::string("set ") + c.typed + " printer_port=LPT2").status, 0);
            expected[printer_port_offset] = 1;
            expect_only_saved(before, c.taken, expected);
        }
        const Snapshot before(c.files);
        save_in_zukcfg({c.typed});
        expect_only_saved(before, c.taken, expected);
    }
}

// The output name by the same rule: of b.cnf and B.CNF, "b.cnf" is b.cnf;
// a name that finds no file makes one under the name upper-cased.
TEST(CaseTwins, ZukcfgSavesToTheOutputFileByTheSameRule) {
    struct Case {
        std::vector<std::string> files;
        const char* output;
        const char* saved;
    };
    const Case cases[] = {
        {{"b.cnf", "B.CNF"}, "b.cnf", "b.cnf"},
        {{"b.cnf", "B.CNF"}, "B.CNF", "B.CNF"},
        {{"b.CNF", "B.CNF"}, "b", "b.CNF"},
        {{}, "b.cnf", "B.CNF"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.output) + " of " + std::to_string(c.files.size()));
        testing::TempDir dir;
        testing::write_file("in.cnf", record_named("in.cnf"));
        for (const std::string& file : c.files) testing::write_file(file, record_named(file));
        std::vector<std::string> names = c.files;
        if (names.empty()) names.emplace_back(c.saved);
        const Snapshot before(names);
        save_in_zukcfg({"in.cnf", c.output});
        expect_only_saved(before, c.saved, record_named("in.cnf"));
        EXPECT_EQ(testing::read_file("in.cnf"), record_named("in.cnf"));
    }
}

}  // namespace
}  // namespace zukcfg
