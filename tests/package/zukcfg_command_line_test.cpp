// The command line of the built zukcfg: --help and --version as the first
// word are its only options; every other word is a file name.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>

#include "support/pty.h"
#include "support/records.h"
#include "support/temp_dir.h"
#include "support/terminal_run.h"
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
// error is a pipe too, see nothing more). The way on names commands that
// run there: the programs' names where the search path finds them, else
// the paths of the build's, which stand side by side.
TEST_F(ZukcfgCommandLine, AMissingFileTellsThePersonAtTheTerminalHowToStartOne) {
    const std::string bin =
        std::string(ZUKCFG_BINARY).substr(0, std::string(ZUKCFG_BINARY).rfind('/'));
    const std::pair<std::string, std::string> cases[] = {
        {"PATH=" + bin,
         "zukcfg without names asks for a file and can create it; "
         "or zukcnf new FILE\r\n"},
        {"PATH=" + dir.path().string(),
         bin + "/zukcfg without names asks for a file and can create it; or " + bin +
             "/zukcnf new FILE\r\n"},
    };
    for (const auto& [path, way_on] : cases) {
        SCOPED_TRACE(path);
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
            char* const environment[] = {const_cast<char*>(path.c_str()), nullptr};
            ::execle(ZUKCFG_BINARY, "zukcfg", "missing", static_cast<char*>(nullptr), environment);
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
        EXPECT_EQ(terminal.output(), way_on);
        EXPECT_TRUE(dir.names().empty()) << "a failed start wrote a file";
    }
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

// A FIFO where a compiled entry should be would hang the start in open()
// until some program wrote to it: it is passed over as no entry, and the
// search goes on to the system's directories.
TEST_F(ZukcfgCommandLine, AFifoInTheTerminfoDatabaseIsPassedOverWithoutWaiting) {
    using namespace std::chrono_literals;
    testing::write_file("t.cnf", testing::default_record());
    std::filesystem::create_directories("ti/x");
    for (const char* type : {"ti/x/xfifo", "ti/x/xterm"}) ASSERT_EQ(::mkfifo(type, 0600), 0);
    const std::string terminfo = "TERMINFO=" + (dir.path() / "ti").string();
    {
        testing::Pty terminal;
        testing::TerminalRun run(terminal, ZUKCFG_BINARY, {"t.cnf"}, {terminfo, "TERM=xfifo"});
        const std::optional<int> status = run.wait(10s);
        ASSERT_TRUE(status) << "zukcfg hung on the FIFO";
        EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 1) << *status;
        EXPECT_TRUE(run.wait_for_output("zukcfg: unknown terminal type \"xfifo\"", 5s))
            << run.written();
    }
    {
        testing::Pty terminal;
        testing::TerminalRun run(terminal, ZUKCFG_BINARY, {"t.cnf"}, {terminfo, "TERM=xterm"});
        EXPECT_TRUE(run.wait_for_output("Main Menu", 10s)) << run.written();
        terminal.type("4");
        const std::optional<int> status = run.wait(10s);
        ASSERT_TRUE(status) << "zukcfg did not end at 4";
        EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << *status;
    }
}

// A frozen ssh session: the terminal takes nothing more while zukcfg
// redraws after a resize. SIGTERM still ends it, by that signal, soon; the
// file stays as it was.
TEST_F(ZukcfgCommandLine, SigtermEndsItWhileTheTerminalHasStoppedReading) {
    using namespace std::chrono_literals;
    testing::write_file("t.cnf", testing::default_record());
    testing::Pty terminal;
    testing::TerminalRun run(terminal, ZUKCFG_BINARY, {"t.cnf"}, {"TERM=xterm-256color"});
    ASSERT_TRUE(run.wait_for_output("Main Menu", 10s)) << run.written();
    terminal.stall();
    terminal.resize(40, 120);
    std::this_thread::sleep_for(100ms);  // into the redraw's write, as likely as not
    ::kill(run.pid(), SIGTERM);
    const std::optional<int> status = run.wait(5s);
    ASSERT_TRUE(status) << "zukcfg did not end";
    EXPECT_TRUE(WIFSIGNALED(*status) && WTERMSIG(*status) == SIGTERM) << *status;
    EXPECT_EQ(testing::read_file("t.cnf"), testing::default_record());
}

}  // namespace
}  // namespace zukcfg
