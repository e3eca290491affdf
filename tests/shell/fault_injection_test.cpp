// Each file-system call of a load and a save made to fail on its own, and
// what the user then sees.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <set>
#include <sstream>

#include "console/scripted.h"
#include "record/config_file.h"
#include "shell/run.h"
#include "support/records.h"
#include "support/run_to_stream.h"
#include "support/screen_fixture.h"
#include "support/scripted_files.h"
#include "support/scripted_host.h"
#include "support/temp_dir.h"
#include "terminal/signal_relay.h"

namespace zukcfg::shell {
namespace {

namespace fs = std::filesystem;
using record::ConfigImage;
using record::FileOps;
using record::LoadedFile;
using record::save_config_file;
using testing::busy_record;
using testing::default_record;
using testing::read_file;
using testing::ScriptedFiles;
using testing::write_file;

class FaultInjection : public ::testing::Test {
protected:
    // Relative names in the tests resolve inside this directory, so its listing shows every file a
    // test leaves behind.
    testing::TempDir dir;
};

// The file as a save meets it at its hardest: reached by a symbolic link,
// another user's, with an extended attribute, loaded before.
void make_linked_file() {
    // The save test calls this again between passes, and creating a link over an existing one
    // throws, so the old folder and link go first.
    fs::remove_all("real");
    fs::remove("link.cnf");
    fs::create_directory("real");
    write_file("real/a.cnf", default_record());
    ::setxattr("real/a.cnf", "user.origin", "test", 4, 0);
    // Only root can give a file away; for an ordinary user the file stays their own and the save
    // has no owner to carry over.
    if (::geteuid() == 0) ::chown("real/a.cnf", 65534, 65534);
    fs::create_symlink("real/a.cnf", "link.cnf");
}

std::vector<std::string> names_in(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    // Directory iteration has no defined order, and the callers compare whole lists.
    std::sort(names.begin(), names.end());
    return names;
}

// Fails the first call, then the second, and so on until a save makes no
// call that fails: each time the save writes the new file whole or leaves
// the old one, and never a temporary file.
TEST_F(FaultInjection, EveryCallOfASaveFailingOnItsOwnLosesNothing) {
    ConfigImage image = testing::image_of(busy_record());
    // Collected over both loops below and checked at the end, so that a kind of call that never
    // failed is noticed.
    std::set<std::string> failed_kinds;
    // A call number beyond the calls made means the fault never struck, so nothing is recorded.
    // Calls count from 1 and kinds from 0: call 3 is kinds[2].
    const auto note_failed = [&failed_kinds](const ScriptedFiles& files, int call) {
        if (call > files.calls) return;
        failed_kinds.insert(files.kinds[static_cast<std::size_t>(call - 1)]);
    };
    make_linked_file();
    FileOps plain;
    LoadedFile loaded;
    ConfigImage scratch;
    // Loaded through the link with calls that do not fail, so that `loaded` describes the file the
    // saves below will replace.
    ASSERT_EQ(load_config_file(scratch, "link.cnf", plain, loaded), record::LoadResult::loaded);
    // There is no fixed upper bound, because the number of calls depends on the path the save
    // takes. The loop ends on the first pass whose call number exceeds the calls made, and that
    // save must succeed.
    for (int call = 1;; ++call) {
        SCOPED_TRACE("call " + std::to_string(call));
        ScriptedFiles files;
        files.fail_call = call;
        const record::SaveOutcome outcome =
            save_config_file(image, "LINK.CNF", files, record::SaveOptions{&loaded, false});
        note_failed(files, call);
        // A save may get past a failed call and still succeed, so the test does not demand
        // failure. It demands that the content agrees with the outcome: the new record if it
        // reports success, the old one if not.
        EXPECT_EQ(read_file("real/a.cnf"), outcome ? busy_record() : default_record())
            << (outcome ? "saved" : record::reason_of(outcome));
        EXPECT_EQ(names_in("real"), std::vector<std::string>{"a.cnf"});
        EXPECT_TRUE(fs::is_symlink("link.cnf"));
        if (call > files.calls) {
            EXPECT_TRUE(outcome);
            break;
        }
        // A successful save has replaced the file, so the default record, the link and `loaded`
        // are set up afresh. After a failure the old file still stands and `loaded` still
        // describes it.
        if (outcome) {
            make_linked_file();
            ASSERT_EQ(load_config_file(scratch, "link.cnf", plain, loaded),
                      record::LoadResult::loaded);
        }
    }
    // And a new file in a folder found whatever its case: the listing.
    fs::create_directory("Sub");
    // The folder is asked for as "SUB" but exists as "Sub", so the save has to list the parent
    // folder, which brings the directory calls into reach of the faults.
    for (int call = 1;; ++call) {
        ScriptedFiles files;
        files.fail_call = call;
        const bool saved = static_cast<bool>(save_config_file(image, "SUB/NEW.CNF", files));
        note_failed(files, call);
        EXPECT_EQ(names_in("Sub"),
                  saved ? std::vector<std::string>{"NEW.CNF"} : std::vector<std::string>{})
            << "call " << call;
        if (call > files.calls) break;
        // Each pass must start without the file. After a failed save there is nothing to remove,
        // which fs::remove reports as false without throwing.
        fs::remove("Sub/NEW.CNF");
    }
    std::set<std::string> expected = {"open",      "openat",    "read",
                                      "write",     "fsync",     "close",
                                      "fstat",     "fstatat",   "readlinkat",
                                      "faccessat", "fchmod",    "flistxattr",
                                      "fgetxattr", "fsetxattr", "renameat",
                                      "opendir",   "readdir",   "closedir",
                                      "try_lock",  "fdopendir", "renameat_noreplace"};
    // The owner is changed only when the replaced file belongs to someone else, which
    // make_linked_file can arrange only as root.
    if (::geteuid() == 0) expected.insert("fchown");
    for (const std::string& kind : expected) EXPECT_TRUE(failed_kinds.contains(kind)) << kind;
}

TEST_F(FaultInjection, EveryCallOfALoadFailingOnItsOwnLeavesTheRecord) {
    make_linked_file();
    // Written through the existing file with a record unlike the defaults, so a loaded image
    // cannot be mistaken for an untouched one.
    write_file("real/a.cnf", busy_record());
    for (int call = 1;; ++call) {
        ScriptedFiles files;
        files.fail_call = call;
        ConfigImage image;
        record::reset_config(image);
        // Taken before the load, as the state that a load which fails must leave exactly as it
        // was, with no part of the file copied in.
        const ConfigImage defaults = image;
        const record::LoadResult result = record::load_config_file(image, "LINK.cnf", files);
        if (result == record::LoadResult::loaded) {
            EXPECT_EQ(image, testing::image_of(busy_record())) << "call " << call;
        } else {
            EXPECT_EQ(image, defaults) << "call " << call;
        }
        if (call > files.calls) {
            EXPECT_EQ(result, record::LoadResult::loaded);
            break;
        }
    }
}

TEST_F(FaultInjection, AFailedSaveShowsTheSystemsReasonAndKeepsTheEdits) {
    struct Case {
        const char* kind;
        int error;
        const char* shown;
    };
    // Each pair makes one kind of call fail with one errno; the text after "Disk Error! " is the
    // system's own message for that number.
    const Case cases[] = {
        {"write", ENOSPC, "Disk Error! No space left on device"},
        {"fsync", EIO, "Disk Error! Input/output error"},
        {"faccessat", EROFS, "Disk Error! Read-only file system"},
        {"fchmod", EPERM, "Disk Error! Operation not permitted"},
        {"renameat", EXDEV, "Disk Error! Invalid cross-device link"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        write_file("a.cnf", busy_record());
        write_file("B.CNF", default_record());
        testing::ScriptedHost host;
        ScriptedFiles files;
        files.fail_kind = c.kind;
        files.error = c.error;
        std::ostringstream out;
        // '3' asks for the save, which fails and returns to the menu. The 'x' is then read there,
        // and the next read finds the script empty, which is the exception expected below.
        host.console.type("3");
        host.console.type("x");  // the menu again, with the reason on its last row
        const std::vector<std::string> args = {"a", "b"};
        EXPECT_THROW(run(args, host, files, out), console::ScriptExhausted);
        std::string shown = c.shown;
        // The whole row is compared, so the message is padded to 80 columns; text left over from
        // an earlier message would show up.
        shown.resize(80, ' ');
        EXPECT_EQ(testing::row_text(host.console.text_mode(), 24), shown);
        EXPECT_EQ(read_file("B.CNF"), default_record());
        // The input keeps its place and no temporary file stays beside the output.
        EXPECT_EQ(dir.names(), (std::vector<std::string>{"B.CNF", "a.cnf"}));
    }
}

TEST_F(FaultInjection, ARetryAfterAFailedSaveWritesTheRecord) {
    write_file("a.cnf", busy_record());
    write_file("B.CNF", default_record());
    testing::ScriptedHost host;
    ScriptedFiles files;
    files.fail_kind = "fsync";
    files.fail_once = true;
    std::ostringstream out;
    // The first '3' meets the failing fsync and comes back to the menu with the record intact; the
    // second one saves it and ends the run.
    host.console.type("33");
    EXPECT_EQ(run(std::vector<std::string>{"a", "b"}, host, files, out), exit_success);
    EXPECT_EQ(read_file("B.CNF"), busy_record());
    EXPECT_EQ(out.str(), "");
}

TEST_F(FaultInjection, FailedLoadStepsEndTheRunWithTheirMessage) {
    struct Case {
        const char* kind;
        const char* message;
    };
    // A file that cannot be opened is reported as not found even though it exists, and one that
    // cannot be read as not valid.
    const Case cases[] = {
        {"openat", "Input File: a.cnf Not Found!\n"},
        {"read", "Input File: a.cnf Is Not a Valid Configuration File!\n"},
    };
    write_file("a.cnf", busy_record());
    for (const Case& c : cases) {
        testing::ScriptedHost host;
        ScriptedFiles files;
        files.fail_kind = c.kind;
        std::ostringstream out;
        EXPECT_EQ(run(std::vector<std::string>{"a"}, host, files, out), exit_failure);
        EXPECT_EQ(out.str(), c.message);
        EXPECT_EQ(read_file("a.cnf"), busy_record());
    }
}

// Root may write anything, so the check runs as an ordinary user: in a
// child that drops to nobody when the tests run as root.
TEST_F(FaultInjection, AReadOnlyTargetIsNotReplaced) {
    write_file("ro.cnf", default_record());
    ::chmod("ro.cnf", 0444);
    ::chmod(dir.path().c_str(), 0777);
    // The folder is writable by everyone, so a plain rename over ro.cnf would succeed for any
    // user; only the file's own mode 0444 can make the save refuse. The drop to another user
    // cannot be undone, hence the child process.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The group has to change first, because after setuid the process no longer has the right
        // to change it. Exit code 2 keeps a failed drop apart from the save's 0 for refused and 1
        // for written.
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(2);
        FileOps ops;
        // The child leaves by _exit, so destructors and exit handlers copied from the parent do
        // not run; the directory is the parent's to remove.
        ConfigImage image = testing::image_of(busy_record());
        ::_exit(save_config_file(image, "ro.cnf", ops) ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the save must fail";
    EXPECT_EQ(read_file("ro.cnf"), default_record());
    EXPECT_EQ(dir.names(), std::vector<std::string>{"ro.cnf"});
}

// zukcfg's terminal relay catches the ending signals to give the terminal
// back; a signal during a save removes the temporary file first, and then
// the relay still gives the terminal back and ends the program.
TEST_F(FaultInjection, ASignalDuringASaveRemovesTheFileThenTheTerminalIsGivenBack) {
    write_file("a.cnf", default_record());
    // The pipe stands in for the terminal: the relay writes its restore bytes to one end and the
    // parent reads them from the other.
    int restored[2];
    ASSERT_EQ(::pipe(restored), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::string why;
        const auto relay = terminal::SignalRelay::install(restored[1], restored[1], termios{}, why);
        if (!relay) ::_exit(2);
        relay->set_restore_bytes("given back");
        ScriptedFiles files;
        // Raises the signal just before fsync, while the temporary file exists and a.cnf still
        // holds the old record.
        files.before = [](std::string_view kind) {
            if (kind == "fsync") ::raise(SIGTERM);
        };
        ConfigImage image = testing::image_of(busy_record());
        save_config_file(image, "a.cnf", files);
        ::_exit(0);
    }
    ::close(restored[1]);
    // With the parent's write end closed, the read below meets end of file instead of blocking if
    // the child wrote nothing.
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // The child must die of the signal itself; a normal exit would mean the signal was swallowed
    // and the save ran on.
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM) << status;
    char bytes[32] = {};
    const ssize_t got = ::read(restored[0], bytes, sizeof bytes);
    // A failed read returns -1, which as a size would be enormous, so it is raised to 0 and the
    // comparison simply fails.
    EXPECT_EQ(std::string(bytes, static_cast<std::size_t>(std::max<ssize_t>(0, got))),
              "given back");
    ::close(restored[0]);
    EXPECT_EQ(dir.names(), std::vector<std::string>{"a.cnf"});
    EXPECT_EQ(read_file("a.cnf"), default_record());
}

}  // namespace
}  // namespace zukcfg::shell
