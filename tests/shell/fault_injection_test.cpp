// Each step of a load and a save made to fail on its own.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <fcntl.h>
#include <sstream>

#include "console/scripted.h"
#include "record/config_file.h"
#include "shell/run.h"
#include "support/run_to_stream.h"
#include "support/records.h"
#include "support/scripted_host.h"
#include "support/screen_fixture.h"
#include "support/temp_dir.h"

namespace zukcfg::shell {
namespace {

using record::ConfigImage;
using record::FileOps;
using record::save_config_file;
using testing::busy_record;
using testing::default_record;
using testing::read_file;
using testing::write_file;

enum class Step { none, open_read, short_read, create, short_write, flush, close, rename };

const char* name_of(Step step) {
    constexpr const char* names[] = {"none",        "open_read", "short_read", "create",
                                     "short_write", "flush",     "close",      "rename"};
    return names[static_cast<int>(step)];
}

class FaultyOps final : public FileOps {
public:
    Step fail = Step::none;
    // The step fails once, then works again: a disk that recovered.
    bool once = false;

    int open(const char* path, int flags, mode_t mode) override {
        const bool creates = (flags & O_CREAT) != 0;
        if ((creates && fail == Step::create) || (!creates && fail == Step::open_read)) {
            return refuse(EACCES);
        }
        return FileOps::open(path, flags, mode);
    }
    ssize_t read(int fd, void* buffer, std::size_t size) override {
        if (fail == Step::short_read) {
            if (read_calls_++ > 0) return 0;  // then the end of the file
            return FileOps::read(fd, buffer, size / 2);
        }
        return FileOps::read(fd, buffer, size);
    }
    ssize_t write(int fd, const void* buffer, std::size_t size) override {
        if (fail == Step::short_write) {
            // As a full disk does: part of the block, then no room at all.
            if (write_calls_++ > 0) return refuse(ENOSPC);
            return FileOps::write(fd, buffer, size / 2);
        }
        return FileOps::write(fd, buffer, size);
    }
    int fsync(int fd) override {
        return fail == Step::flush ? refuse(EIO) : FileOps::fsync(fd);
    }
    int close(int fd) override {
        const int result = FileOps::close(fd);
        return fail == Step::close ? refuse(EIO) : result;
    }
    int rename(const char* from, const char* to) override {
        return fail == Step::rename ? refuse(EXDEV) : FileOps::rename(from, to);
    }

private:
    int refuse(int error) {
        if (once) fail = Step::none;
        errno = error;
        return -1;
    }
    int read_calls_ = 0;
    int write_calls_ = 0;
};

class FaultInjection : public ::testing::Test {
protected:
    testing::TempDir dir;
};

TEST_F(FaultInjection, EveryFailedSaveStepKeepsTheOldFileAndTheEdits) {
    for (const Step step : {Step::create, Step::short_write, Step::flush, Step::close,
                            Step::rename}) {
        write_file("a.cnf", busy_record());
        write_file("B.CNF", default_record());
        testing::ScriptedHost host;
        FaultyOps ops;
        ops.fail = step;
        std::ostringstream out;
        host.console.type("3");
        host.console.type("x");  // the menu again, with the error on its last row
        const std::vector<std::string> args = {"a", "b"};
        EXPECT_THROW(run(args, host, ops, out), console::ScriptExhausted) << name_of(step);
        EXPECT_EQ(testing::row_text(host.console.text_mode(), 24).substr(0, 11), "Disk Error!")
            << name_of(step);
        EXPECT_EQ(read_file("B.CNF"), default_record()) << name_of(step);
        EXPECT_EQ(dir.names(), (std::vector<std::string>{"B.CNF", "a.cnf"})) << name_of(step);
    }
}

TEST_F(FaultInjection, ARetryAfterAFailedSaveWritesTheRecord) {
    write_file("a.cnf", busy_record());
    write_file("B.CNF", default_record());
    testing::ScriptedHost host;
    FaultyOps ops;
    ops.fail = Step::flush;
    ops.once = true;
    std::ostringstream out;
    host.console.type("33");
    EXPECT_EQ(run(std::vector<std::string>{"a", "b"}, host, ops, out), exit_success);
    EXPECT_EQ(read_file("B.CNF"), busy_record());
    EXPECT_EQ(out.str(), "");
}

TEST_F(FaultInjection, FailedLoadStepsEndTheRunWithTheirMessage) {
    struct Case { Step step; const char* message; };
    const Case cases[] = {
        {Step::open_read, "Input File: a.cnf Not Found!\n"},
        {Step::short_read, "Input File: a.cnf Is Not a Valid Configuration File!\n"},
    };
    write_file("a.cnf", busy_record());
    for (const Case& c : cases) {
        testing::ScriptedHost host;
        FaultyOps ops;
        ops.fail = c.step;
        std::ostringstream out;
        EXPECT_EQ(run(std::vector<std::string>{"a"}, host, ops, out), exit_failure);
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
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(2);
        FileOps ops;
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

}  // namespace
}  // namespace zukcfg::shell
