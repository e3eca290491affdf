// The command line of the built zukcfg: --help and --version as the first
// word are its only options; every other word is a file name.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <string>

#include "support/pty.h"
#include "support/temp_dir.h"
#include "version.h"

namespace zukcfg {
namespace {

struct Finished {
    int status;
    std::string output;
};

// Runs zukcfg with the words in the test's directory, standard error with
// standard output in one pipe unless the redirections send them elsewhere;
// every run here ends before the program would take a terminal.
Finished run_zukcfg(const std::string& words, const std::string& redirections = "2>&1 </dev/null") {
    const std::string command = std::string(ZUKCFG_BINARY) + " " + words + " " + redirections;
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

TEST_F(ZukcfgCommandLine, AWriteErrorOnStandardOutputIsAFailure) {
    for (const char* word : {"--help", "--version"}) {
        SCOPED_TRACE(word);
        const Finished run = run_zukcfg(word, "2>&1 >/dev/full </dev/null");
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.output, "zukcfg: write error: No space left on device\n");
    }
}

// Standard output to a pipe, standard error to a terminal: a person sees the
// way on, a script reads the failure alone (the runs above, whose standard
// error is a pipe too, see nothing more).
TEST_F(ZukcfgCommandLine, AMissingFileTellsThePersonAtTheTerminalHowToStartOne) {
    testing::Pty terminal;
    int out[2];
    ASSERT_EQ(::pipe(out), 0);
    const pid_t pid = ::fork();
    if (pid == 0) {
        // Only async-signal-safe calls: the pty's reader is a thread.
        const int nothing = ::open("/dev/null", O_RDONLY);
        ::dup2(nothing, STDIN_FILENO);
        ::dup2(out[1], STDOUT_FILENO);
        ::dup2(terminal.slave(), STDERR_FILENO);
        ::execl(ZUKCFG_BINARY, "zukcfg", "missing", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(out[1]);
    std::string output;
    std::array<char, 4096> chunk{};
    ssize_t got = 0;
    while ((got = ::read(out[0], chunk.data(), chunk.size())) > 0) {
        output.append(chunk.data(), static_cast<std::size_t>(got));
    }
    ::close(out[0]);
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << status;
    EXPECT_EQ(output, "Input File: missing.cnf Not Found!\n");
    EXPECT_EQ(terminal.output(),
              "zukcfg without names asks for a file and can create it; "
              "or zukcnf new FILE\r\n");
    EXPECT_TRUE(dir.names().empty()) << "a failed start wrote a file";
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
