// Saves that meet another writer: another save of ours holding the file's
// lock, a program that takes no lock writing while the save flushes, a
// file that appears where there was none, and the temporary files of saves
// that stopped.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>

#include "record/config_file.h"
#include "save_fixture.h"
#include "support/records.h"
#include "support/scripted_files.h"
#include "support/temp_dir.h"

namespace zukcfg::record {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::busy_record;
using testing::default_record;
using testing::read_file;
using testing::ScriptedFiles;
using testing::write_file;

// The lock another save holds: an open of the file of its own.
class HeldLock {
public:
    explicit HeldLock(const char* path) : fd_(::open(path, O_RDWR | O_CLOEXEC)) {
        struct flock lock {};
        lock.l_type = F_WRLCK;
        lock.l_whence = SEEK_SET;
        EXPECT_EQ(::fcntl(fd_, F_OFD_SETLK, &lock), 0) << path;
    }
    ~HeldLock() { release(); }
    HeldLock(const HeldLock&) = delete;
    HeldLock& operator=(const HeldLock&) = delete;
    void release() {
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
    }

private:
    int fd_;
};

// Sets a file's time a minute back: what a file left by a save that
// stopped looks like by the time another save comes.
void age(const char* path) {
    struct stat info {};
    ASSERT_EQ(::stat(path, &info), 0);
    const timespec times[2] = {info.st_mtim, {info.st_mtim.tv_sec - 60, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, path, times, 0), 0);
}

std::vector<std::uint8_t> other_record() {
    auto bytes = default_record();
    bytes[200] ^= 1;
    return bytes;
}

class ConcurrentSave : public testing::SaveFixture {
protected:
    SaveOutcome save(const std::string& name, const LoadedFile* loaded, bool overwrite = false,
                     FileOps* through = nullptr) {
        return save_config_file(image, name, through != nullptr ? *through : ops,
                                SaveOptions{loaded, overwrite, 100ms});
    }
};

TEST_F(ConcurrentSave, WhileAnotherSaveHoldsTheLockASaveWaitsThenWritesNothing) {
    write_file("a.cnf", default_record());
    const LoadedFile loaded = load("a.cnf");
    HeldLock held("a.cnf");
    for (const bool overwrite : {false, true}) {
        const auto started = std::chrono::steady_clock::now();
        const SaveOutcome outcome = save("a.cnf", &loaded, overwrite);
        EXPECT_GE(std::chrono::steady_clock::now() - started, 100ms);
        EXPECT_EQ(outcome.result, SaveResult::busy);
        EXPECT_EQ(reason_of(outcome), "The file is being saved by another program");
        EXPECT_EQ(read_file("a.cnf"), default_record());
        EXPECT_EQ(dir.names(), std::vector<std::string>{"a.cnf"});
    }
    held.release();
    EXPECT_TRUE(save("a.cnf", &loaded));
    EXPECT_EQ(read_file("a.cnf"), busy_record());
}

// The other save renames its file over the name and lets go: the waiter
// gets the lock of a file no longer under the name, and must take the one
// that is, and find the other save's change there.
TEST_F(ConcurrentSave, AWaitingSaveLocksTheFileTheNameHoldsWhenTheOtherSaveEnds) {
    for (const bool loaded_first : {true, false}) {
        SCOPED_TRACE(loaded_first ? "zukcfg's save" : "a save that replaces what is there");
        write_file("a.cnf", default_record());
        const LoadedFile loaded = load("a.cnf");
        HeldLock held("a.cnf");
        ScriptedFiles files;
        int tries = 0;
        files.before = [&](std::string_view kind) {
            if (kind != "try_lock" || ++tries != 2) return;
            write_file("other", other_record());
            fs::rename("other", "a.cnf");
            held.release();
        };
        const SaveOutcome outcome = save("a.cnf", loaded_first ? &loaded : nullptr, false, &files);
        EXPECT_GE(tries, 3);  // refused, granted on the old file, then the new one
        if (loaded_first) {
            EXPECT_EQ(outcome.result, SaveResult::changed_on_disk);
            EXPECT_EQ(read_file("a.cnf"), other_record());
        } else {
            EXPECT_TRUE(outcome) << reason_of(outcome);
            EXPECT_EQ(read_file("a.cnf"), busy_record());
        }
        EXPECT_EQ(dir.names(), std::vector<std::string>{"a.cnf"});
    }
}

// A program that takes no lock writes while the save flushes its
// temporary file: the save finds it at the comparison before the rename.
TEST_F(ConcurrentSave, AChangeMadeWhileTheSaveFlushesIsKept) {
    struct Case {
        const char* what;
        bool there_before;
        std::function<void()> change;
    };
    const Case cases[] = {
        {"rewritten in place, its time kept", true,
         [] {
             struct stat info {};
             ::stat("a.cnf", &info);
             write_file("a.cnf", other_record());
             const timespec times[2] = {info.st_atim, info.st_mtim};
             ::utimensat(AT_FDCWD, "a.cnf", times, 0);
         }},
        {"replaced by a rename", true,
         [] {
             write_file("other", other_record());
             fs::rename("other", "a.cnf");
         }},
        {"removed", true, [] { fs::remove("a.cnf"); }},
        {"created where there was none", false, [] { write_file("a.cnf", other_record()); }},
    };
    for (const Case& c : cases) {
        for (const bool overwrite : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (overwrite ? ", overwriting" : ""));
            for (const auto& entry : fs::directory_iterator(".")) fs::remove(entry.path());
            std::optional<LoadedFile> loaded;
            if (c.there_before) {
                write_file("a.cnf", default_record());
                loaded = load("a.cnf");
            } else {
                loaded = note_missing_file("a.cnf", ops);
                ASSERT_TRUE(loaded);
            }
            ScriptedFiles files;
            bool changed = false;
            files.before = [&](std::string_view kind) {
                if (kind == "fsync" && !changed) {
                    changed = true;
                    c.change();
                }
            };
            EXPECT_EQ(save("a.cnf", &*loaded, overwrite, &files).result,
                      SaveResult::changed_on_disk);
            EXPECT_TRUE(changed);
            if (fs::exists("a.cnf")) {
                EXPECT_EQ(read_file("a.cnf"), other_record());
            }
            EXPECT_LE(dir.names().size(), 1u);  // the other program's file, no temporary
        }
    }
}

TEST_F(ConcurrentSave, AFileThatAppearedWhereNoneWasIsReplacedOnlyWhenAsked) {
    const std::optional<LoadedFile> missing = note_missing_file("demo.cnf", ops);
    ASSERT_TRUE(missing);
    write_file("DEMO.CNF", other_record());  // another program, in its own case
    EXPECT_FALSE(note_missing_file("demo.cnf", ops));
    EXPECT_EQ(save("DEMO.CNF", &*missing).result, SaveResult::changed_on_disk);
    EXPECT_EQ(read_file("DEMO.CNF"), other_record());
    EXPECT_TRUE(save("DEMO.CNF", &*missing, true));
    EXPECT_EQ(read_file("DEMO.CNF"), busy_record());
    EXPECT_EQ(dir.names(), std::vector<std::string>{"DEMO.CNF"});

    // Where it is still missing, the save creates it.
    const std::optional<LoadedFile> second = note_missing_file("new.cnf", ops);
    ASSERT_TRUE(second);
    EXPECT_TRUE(save("NEW.CNF", &*second));
    EXPECT_EQ(read_file("NEW.CNF"), busy_record());
}

TEST_F(ConcurrentSave, TheTemporaryFilesOfSavesThatStoppedAreRemovedByTheNextSave) {
    write_file("a.cnf", default_record());
    for (const char* name :
         {".zukcfg-1-0.tmp", ".zukcfg-2-0.tmp", ".zukcfg-3-0.tmp", "notes.tmp", ".zukcfg-notes"}) {
        write_file(name, default_record());
        if (std::string_view(name) != ".zukcfg-3-0.tmp") age(name);
    }
    fs::create_directory(".zukcfg-4-0.tmp");
    age(".zukcfg-4-0.tmp");
    HeldLock live(".zukcfg-2-0.tmp");  // a save still writing it
    ASSERT_TRUE(save("a.cnf", nullptr));
    // The young one may be a save's that has not yet locked it.
    EXPECT_EQ(dir.names(),
              (std::vector<std::string>{".zukcfg-2-0.tmp", ".zukcfg-3-0.tmp", ".zukcfg-4-0.tmp",
                                        ".zukcfg-notes", "a.cnf", "notes.tmp"}));
}

}  // namespace
}  // namespace zukcfg::record
