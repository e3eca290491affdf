// The front end's ways out and back that end or stop a process: signals,
// a terminal that goes away, Ctrl-Z. Each runs in a child on a pty.
#include <gtest/gtest.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <csignal>
#include <cstring>
#include <string>
#include <thread>

#include "support/pty.h"
#include "support/terminal_fixture.h"
#include "support/vterm_screen.h"

namespace zukcfg::terminal {
namespace {

using namespace std::chrono_literals;
using testing::Pty;
using testing::VtermScreen;

constexpr std::string_view child_text = "the child's screen";

[[noreturn]] void exec_front_end(Pty& pty);

// In a child of its own process group (so that job control can stop it):
// the front end on the pty until 'q' is typed. Between fork and exec only
// async-signal-safe calls.
pid_t start_child(Pty& pty, int started_ignoring = 0) {
    const pid_t pid = ::fork();
    if (pid != 0) return pid;
    ::setpgid(0, 0);
    if (started_ignoring != 0) ::signal(started_ignoring, SIG_IGN);
    exec_front_end(pty);
}

// A wrapper in a process group of its own, as a shell script is: it waits
// for its child, the front end, and ends with the child's exit status.
pid_t start_wrapped_child(Pty& pty) {
    const pid_t pid = ::fork();
    if (pid != 0) return pid;
    ::setpgid(0, 0);
    const pid_t inner = ::fork();
    if (inner == 0) exec_front_end(pty);
    int status = 0;
    ::waitpid(inner, &status, 0);
    ::_exit(WIFEXITED(status) ? WEXITSTATUS(status) : 1);
}

void exec_front_end(Pty& pty) {
    const rlimit no_core{0, 0};
    ::setrlimit(RLIMIT_CORE, &no_core);
    ::dup2(pty.slave(), 0);
    ::dup2(pty.slave(), 1);
    ::close(pty.master());
    char* const argv[] = {const_cast<char*>(TERMINAL_CHILD), nullptr};
    ::execv(TERMINAL_CHILD, argv);
    ::_exit(3);
}

// The wait status once the child has ended (or, with WUNTRACED, stopped);
// -1 if it did neither within seconds.
int status_of(pid_t pid, int options = 0) {
    for (int tries = 0; tries < 500; ++tries) {
        int status = 0;
        if (::waitpid(pid, &status, options | WNOHANG) == pid) return status;
        std::this_thread::sleep_for(10ms);
    }
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
    return -1;
}

// Reads the pty until the child's screen shows (or gives up).
bool screen_shown(Pty& pty, VtermScreen& vt) {
    for (int tries = 0; tries < 500; ++tries) {
        vt.feed(pty.output());
        if (vt.alternate_screen() && vt.row_text(0).starts_with(child_text)) return true;
        std::this_thread::sleep_for(10ms);
    }
    return false;
}

void expect_same_modes(const termios& a, const termios& b) {
    EXPECT_EQ(a.c_iflag, b.c_iflag);
    EXPECT_EQ(a.c_oflag, b.c_oflag);
    EXPECT_EQ(a.c_lflag, b.c_lflag);
    EXPECT_EQ(a.c_cflag, b.c_cflag);
    EXPECT_EQ(std::memcmp(a.c_cc, b.c_cc, sizeof a.c_cc), 0);
}

termios modes_of(int fd) {
    termios modes{};
    ::tcgetattr(fd, &modes);
    return modes;
}

TEST(TerminalProcess, EndingSignalsGiveTheTerminalBackThenEndByTheSignal) {
    for (const int signal_number : {SIGTERM, SIGHUP, SIGQUIT, SIGINT}) {
        SCOPED_TRACE(strsignal(signal_number));
        Pty pty;
        VtermScreen vt(25, 80);
        const termios before = modes_of(pty.slave());
        const pid_t child = start_child(pty);
        ASSERT_TRUE(screen_shown(pty, vt));
        ::kill(child, signal_number);
        const int status = status_of(child);
        ASSERT_TRUE(WIFSIGNALED(status));
        EXPECT_EQ(WTERMSIG(status), signal_number);
        vt.feed(pty.output());
        EXPECT_FALSE(vt.alternate_screen());
        EXPECT_TRUE(vt.cursor_visible());
        expect_same_modes(modes_of(pty.slave()), before);
    }
}

// At the size notice every key is dropped but Ctrl-C, which the notice
// names: it leaves as an interrupt does, the terminal given back.
TEST(TerminalProcess, CtrlCAtTheSizeNoticeLeaves) {
    Pty pty;
    pty.resize(20, 80);
    VtermScreen vt(20, 80);
    const termios before = modes_of(pty.slave());
    const pid_t child = start_child(pty);
    bool shown = false;
    for (int tries = 0; tries < 500 && !shown; ++tries) {
        vt.feed(pty.output());
        shown = vt.row_text(1).starts_with("Ctrl-C leaves without saving.");
        if (!shown) std::this_thread::sleep_for(10ms);
    }
    ASSERT_TRUE(shown);
    EXPECT_TRUE(vt.row_text(0).starts_with(
        "zukcfg needs a terminal of at least 80x25; this one is 80x20."));
    pty.type("q\x1b");
    std::this_thread::sleep_for(100ms);
    EXPECT_EQ(::waitpid(child, nullptr, WNOHANG), 0) << "a key at the notice acted";
    pty.type("\x03");
    const int status = status_of(child);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), SIGINT);
    vt.feed(pty.output());
    EXPECT_FALSE(vt.alternate_screen());
    expect_same_modes(modes_of(pty.slave()), before);
}

// A terminal that stopped reading (a frozen ssh session) holds every write
// to it. The ways out give back what it still takes, and end as they
// should, a short while later: SIGTERM while the front end waits in a
// write (a redraw after a resize), and 'q' typed, which is read as keys
// still are.
TEST(TerminalProcess, AStalledTerminalDoesNotHoldTheWayOut) {
    struct Case {
        const char* name;
        int signal_number;  // sent, or 0: 'q' is typed
    };
    for (const Case c :
         {Case{"SIGTERM in a redraw", SIGTERM}, Case{"SIGHUP in a redraw", SIGHUP}, Case{"q", 0}}) {
        SCOPED_TRACE(c.name);
        Pty pty;
        VtermScreen vt(25, 80);
        const termios before = modes_of(pty.slave());
        const pid_t child = start_child(pty);
        ASSERT_TRUE(screen_shown(pty, vt));
        pty.stall();
        if (c.signal_number != 0) {
            pty.resize(30, 100);
            // Until the redraw waits in its write (the test cannot know
            // it does, but a signal sent at any point must end it).
            std::this_thread::sleep_for(100ms);
            ::kill(child, c.signal_number);
        } else {
            pty.type("q");
        }
        const int status = status_of(child);
        ASSERT_NE(status, -1) << "the front end did not end";
        if (c.signal_number != 0) {
            ASSERT_TRUE(WIFSIGNALED(status)) << status;
            EXPECT_EQ(WTERMSIG(status), c.signal_number);
        } else {
            ASSERT_TRUE(WIFEXITED(status)) << status;
            EXPECT_EQ(WEXITSTATUS(status), 0);
        }
        expect_same_modes(modes_of(pty.slave()), before);
    }
}

TEST(TerminalProcess, ASignalIgnoredFromTheStartStaysIgnored) {
    Pty pty;
    VtermScreen vt(25, 80);
    const pid_t child = start_child(pty, SIGINT);  // as a shell's "cmd &"
    ASSERT_TRUE(screen_shown(pty, vt));
    ::kill(child, SIGINT);
    pty.type("q");
    const int status = status_of(child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

TEST(TerminalProcess, ATerminalThatGoesAwayEndsItAsIfByHangUp) {
    Pty pty;
    VtermScreen vt(25, 80);
    const pid_t child = start_child(pty);
    ASSERT_TRUE(screen_shown(pty, vt));
    pty.hang_up();
    const int status = status_of(child);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), SIGHUP);
}

TEST(TerminalProcess, AStopGivesTheTerminalBackAndTheResumeRedraws) {
    struct Case {
        const char* name;
        bool by_ctrl_z;
    };
    for (const Case c : {Case{"Ctrl-Z", true}, Case{"SIGTSTP from outside", false}}) {
        SCOPED_TRACE(c.name);
        Pty pty;
        VtermScreen vt(25, 80);
        const termios before = modes_of(pty.slave());
        const pid_t child = start_child(pty);
        ASSERT_TRUE(screen_shown(pty, vt));
        if (c.by_ctrl_z) {
            pty.type("\x1a");
        } else {
            ::kill(child, SIGTSTP);
        }
        const int stopped = status_of(child, WUNTRACED);
        ASSERT_TRUE(WIFSTOPPED(stopped));
        vt.feed(pty.output());
        EXPECT_FALSE(vt.alternate_screen());
        expect_same_modes(modes_of(pty.slave()), before);

        VtermScreen resumed(25, 80);
        ::kill(child, SIGCONT);
        EXPECT_TRUE(screen_shown(pty, resumed));
        pty.type("q");
        const int ended = status_of(child);
        ASSERT_TRUE(WIFEXITED(ended));
        EXPECT_EQ(WEXITSTATUS(ended), 0);
        expect_same_modes(modes_of(pty.slave()), before);
    }
}

// What the job did after kill %1, as job_shell reports it in its status.
enum JobEnd { ended_by_the_signal = 0, stopped_again = 1, something_else = 2 };

// A shell with job control, cut down to one job: a session of its own with
// the pty as its controlling terminal, the front end as the foreground
// job. Once the job stops (by a Ctrl-Z typed, or by stop_signal, sent when
// a byte arrives on go), it takes the terminal back with its own modes and
// sends signal_number and then SIGCONT, as bash's kill %1 does to a stopped
// job (dash sends the signal alone, which no stopped process sees before it
// is continued). Between fork and exec only async-signal-safe calls.
pid_t start_job_shell(Pty& pty, int go, int stop_signal, int signal_number) {
    const pid_t shell = ::fork();
    if (shell != 0) return shell;
    const int tty = pty.slave();
    ::setsid();
    ::ioctl(tty, TIOCSCTTY, 0);
    ::signal(SIGTTOU, SIG_IGN);  // as interactive shells do
    termios own{};
    ::tcgetattr(tty, &own);
    const pid_t job = ::fork();
    if (job == 0) {
        ::setpgid(0, 0);
        ::tcsetpgrp(tty, ::getpid());
        ::signal(SIGTTOU, SIG_DFL);
        exec_front_end(pty);
    }
    ::setpgid(job, job);
    if (stop_signal != 0) {
        char byte = 0;
        if (::read(go, &byte, 1) != 1) ::_exit(something_else);
        ::kill(-job, stop_signal);
    }
    int status = 0;
    if (::waitpid(job, &status, WUNTRACED) != job || !WIFSTOPPED(status)) {
        ::_exit(something_else);
    }
    ::tcsetpgrp(tty, ::getpgrp());
    ::tcsetattr(tty, TCSADRAIN, &own);
    ::kill(-job, signal_number);
    ::kill(-job, SIGCONT);
    ::waitpid(job, &status, WUNTRACED);
    if (WIFSTOPPED(status)) {
        ::kill(-job, SIGKILL);
        ::_exit(stopped_again);
    }
    ::_exit(WIFSIGNALED(status) && WTERMSIG(status) == signal_number ? ended_by_the_signal
                                                                     : something_else);
}

// Ctrl-Z, then kill %1: the job ends at once, and the terminal has the
// modes the shell had (a stop by SIGSTOP cannot give the terminal back, but
// the signal must still end it, without touching the shell's terminal).
TEST(TerminalProcess, KillOfAStoppedJobEndsItAtOnce) {
    struct Case {
        const char* stop;
        int stop_signal;  // 0: Ctrl-Z typed
    };
    for (const Case c : {Case{"Ctrl-Z", 0}, Case{"SIGSTOP", SIGSTOP}}) {
        for (const int signal_number : {SIGTERM, SIGHUP}) {
            SCOPED_TRACE(std::string(c.stop) + ", then " + strsignal(signal_number));
            Pty pty;
            VtermScreen vt(25, 80);
            const termios before = modes_of(pty.slave());
            std::array<int, 2> go{};
            ASSERT_EQ(::pipe(go.data()), 0);
            const pid_t shell = start_job_shell(pty, go[0], c.stop_signal, signal_number);
            ASSERT_TRUE(screen_shown(pty, vt));
            if (c.stop_signal == 0) {
                pty.type("\x1a");
            } else {
                ASSERT_EQ(::write(go[1], "s", 1), 1);
            }
            const int status = status_of(shell);
            ::close(go[0]);
            ::close(go[1]);
            ASSERT_TRUE(WIFEXITED(status));
            EXPECT_EQ(WEXITSTATUS(status), ended_by_the_signal)
                << (WEXITSTATUS(status) == stopped_again ? "stopped again" : "");
            expect_same_modes(modes_of(pty.slave()), before);
        }
    }
}

// Ctrl-Z stops the whole job, as the terminal's own suspend character
// would: a shell waits for the script that started the program, not for
// the program, and sees the job stop only when the script stops too.
TEST(TerminalProcess, CtrlZStopsTheWholeProcessGroup) {
    Pty pty;
    VtermScreen vt(25, 80);
    const pid_t wrapper = start_wrapped_child(pty);
    ASSERT_TRUE(screen_shown(pty, vt));
    pty.type("\x1a");
    const int stopped = status_of(wrapper, WUNTRACED);
    ASSERT_TRUE(WIFSTOPPED(stopped)) << "the wrapper did not stop";

    VtermScreen resumed(25, 80);
    ::killpg(wrapper, SIGCONT);  // as fg does
    EXPECT_TRUE(screen_shown(pty, resumed));
    pty.type("q");
    const int ended = status_of(wrapper);
    ASSERT_TRUE(WIFEXITED(ended));
    EXPECT_EQ(WEXITSTATUS(ended), 0);
}

}  // namespace
}  // namespace zukcfg::terminal
