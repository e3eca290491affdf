// The command line of the built zukcfg: --help and --version as the first
// word are its only options; every other word is a file name.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

#include "support/temp_dir.h"
#include "version.h"

namespace zukcfg {
namespace {

struct Finished {
    int status;
    std::string output;
};

// Runs zukcfg with the words in the test's directory; every run here ends
// before the program would take a terminal.
Finished run_zukcfg(const std::string& words) {
    const std::string command = std::string(ZUKCFG_BINARY) + " " + words + " 2>&1 </dev/null";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) return {-1, "cannot start " + command};
    std::string output;
    std::array<char, 4096> chunk{};
    while (const std::size_t got = std::fread(chunk.data(), 1, chunk.size(), pipe)) {
        output.append(chunk.data(), got);
    }
    const int status = ::pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

class ZukcfgCommandLine : public ::testing::Test {
protected:
    testing::TempDir dir;
};

TEST_F(ZukcfgCommandLine, VersionAndHelp) {
    const Finished version = run_zukcfg("--version");
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.output, "zukcfg " + std::string(zukcfg::version) + "\n");

    const Finished help = run_zukcfg("--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(help.output.starts_with("Usage: zukcfg [INPUT[.cnf] [OUTPUT[.cnf]]]\n"))
        << help.output;
    EXPECT_NE(help.output.find("--version"), std::string::npos) << help.output;
}

TEST_F(ZukcfgCommandLine, EveryOtherWordIsAFileName) {
    struct Case {
        const char* words;
        const char* message;
    };
    const Case cases[] = {
        {"-h", "Input File: -h.cnf Not Found!\n"},
        {"-V", "Input File: -V.cnf Not Found!\n"},
        {"--Help", "Input File: --Help.cnf Not Found!\n"},
        {"missing --version", "Input File: missing.cnf Not Found!\n"},
        {"missing --help", "Input File: missing.cnf Not Found!\n"},
        {"--version.txt", "Input File: --version.TXT has Invalid Extension - Must be CNF!\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.words);
        const Finished run = run_zukcfg(c.words);
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.output, c.message);
    }
    EXPECT_TRUE(dir.names().empty()) << "a failed start wrote a file";
}

}  // namespace
}  // namespace zukcfg
