// A save writes only the file that was loaded or named, keeps what that
// file had, and leaves nothing behind on any way out.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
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
using testing::busy_record;
using testing::default_record;
using testing::read_file;
using testing::write_file;

constexpr uid_t nobody = 65534;

// Runs body in a child process, as the user nobody when the tests run as
// root; its exit status, or 128 + the signal that ended it.
int in_child(const std::function<int()>& body, bool as_nobody = false) {
    // The child leaves through _exit, which runs no destructors or exit handlers, so its copy of
    // the fixture is not torn down as well. Test failures recorded inside body stay in the child,
    // so body has to return its verdict as a number.
    const pid_t child = ::fork();
    if (child == 0) {
        // The group goes first: once the user id is no longer root, setgid would be refused.
        // Status 99 marks a child that could not switch.
        if (as_nobody && ::geteuid() == 0 && (::setgid(nobody) != 0 || ::setuid(nobody) != 0)) {
            ::_exit(99);
        }
        ::_exit(body());
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child) return -1;
    // A child ended by SIGTERM, signal 15, gives 143.
    return WIFSIGNALED(status) ? 128 + WTERMSIG(status) : WEXITSTATUS(status);
}

class Save : public testing::SaveFixture {
protected:
    // loaded is what an earlier load found, and the save compares the disk with it; without it an
    // existing file is replaced with no such check. overwrite accepts a file changed since the
    // load, but not a changed link.
    SaveOutcome save(const std::string& name, const LoadedFile* loaded = nullptr,
                     bool overwrite = false) {
        return save_config_file(image, name, ops, SaveOptions{loaded, overwrite});
    }
    void expect_no_temporary_file(const fs::path& where = ".") {
        for (const auto& entry : fs::directory_iterator(where)) {
            EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos)
                << entry.path();
        }
    }
};

TEST_F(Save, ALinkPlantedAfterTheLoadIsNeverFollowed) {
    write_file("victim.cnf", default_record());
    write_file("other.cnf", default_record());
    // The load sees a plain file here; the link put in its place afterwards is what the save has
    // to notice.
    const LoadedFile loaded = load("victim.cnf");
    fs::remove("victim.cnf");
    fs::create_symlink("other.cnf", "victim.cnf");
    // overwrite covers changed contents, not a changed destination, so both values must fail.
    for (const bool overwrite : {false, true}) {
        const SaveOutcome outcome = save("victim.cnf", &loaded, overwrite);
        EXPECT_EQ(outcome.result, SaveResult::failed);
        EXPECT_EQ(reason_of(outcome), "A symbolic link changed since the file was loaded");
        EXPECT_EQ(read_file("other.cnf"), default_record());
        // The link itself also stays: the save must not replace it with a regular file.
        EXPECT_EQ(fs::read_symlink("victim.cnf"), "other.cnf");
    }
    expect_no_temporary_file();
}

TEST_F(Save, ALinkThatWasThereIsFollowedOnlyToWhereItLedAtTheLoad) {
    fs::create_directory("real");
    write_file("real/one.cnf", default_record());
    write_file("two.cnf", default_record());
    fs::create_symlink("real/one.cnf", "link.cnf");
    LoadedFile loaded = load("link.cnf");
    ASSERT_TRUE(save("link.cnf", &loaded));
    EXPECT_EQ(read_file("real/one.cnf"), busy_record());
    EXPECT_EQ(fs::read_symlink("link.cnf"), "real/one.cnf");

    // The first save put a new file in place of real/one.cnf, so the earlier LoadedFile no longer
    // describes the disk and a fresh one is needed.
    loaded = load("link.cnf");
    fs::remove("link.cnf");
    fs::create_symlink("two.cnf", "link.cnf");
    // With overwrite set, a mere change of contents would pass, so the refusal can come only from
    // the link.
    EXPECT_EQ(save("link.cnf", &loaded, true).problem, SaveProblem::link_changed);
    EXPECT_EQ(read_file("two.cnf"), default_record());
}

// The attack the kernel's protected symlinks stop for a plain open, and
// that the save must stop itself: another user swaps the loaded file in a
// shared directory for a link to a file only root may write.
TEST_F(Save, InAStickyDirectoryAnotherUserCannotRedirectTheSave) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root, to be two users";
    // The user nobody needs search permission on this directory to reach shared.
    ASSERT_EQ(::chmod(dir.path().c_str(), 0755), 0);
    fs::create_directory("shared");
    // In a sticky directory a file may be removed only by its owner, the directory's owner or
    // root. The first child creates the file as nobody, so the second one may unlink it.
    ASSERT_EQ(::chmod("shared", 01777), 0);
    write_file("secret.cnf", default_record());
    ASSERT_EQ(::chmod("secret.cnf", 0600), 0);
    ASSERT_EQ(in_child(
                  [] {
                      write_file("shared/victim.cnf", default_record());
                      return 0;
                  },
                  true),
              0);
    const LoadedFile loaded = load("shared/victim.cnf");
    // A relative link target would be looked up from shared, where there is no secret.cnf, so the
    // path is absolute.
    const std::string secret = (dir.path() / "secret.cnf").string();
    ASSERT_EQ(in_child(
                  [&] {
                      return ::unlink("shared/victim.cnf") == 0 &&
                                     ::symlink(secret.c_str(), "shared/victim.cnf") == 0
                                 ? 0
                                 : 1;
                  },
                  true),
              0);
    for (const bool overwrite : {false, true}) {
        EXPECT_EQ(save("shared/victim.cnf", &loaded, overwrite).result, SaveResult::failed);
    }
    // The process runs as root here, so the mode 0600 would not have stopped a write to this file.
    EXPECT_EQ(read_file("secret.cnf"), default_record());
    expect_no_temporary_file("shared");
}

TEST_F(Save, UnderTheLoadedNameWhateverItsCaseItGoesToTheLoadedFile) {
    write_file("a.cnf", default_record());
    write_file("A.CNF", default_record());
    LoadedFile loaded = load("a.cnf");
    // A.CNF exists under exactly the given name, yet the loaded a.cnf is the target: the two names
    // are equal but for case, so the load decides.
    ASSERT_TRUE(save("A.CNF", &loaded));
    EXPECT_EQ(read_file("a.cnf"), busy_record());
    EXPECT_EQ(read_file("A.CNF"), default_record());

    fs::create_directory("Data");
    fs::create_directory("DATA");
    write_file("Data/x.cnf", default_record());
    loaded = load("Data/x.cnf");
    // The directory part is compared without case too, so DATA exists but stays empty.
    ASSERT_TRUE(save("DATA/X.CNF", &loaded));
    EXPECT_EQ(read_file("Data/x.cnf"), busy_record());
    EXPECT_TRUE(fs::is_empty("DATA"));
}

TEST_F(Save, OwnerGroupModeAndExtendedAttributesAreKept) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root, to give the file to another user";
    write_file("theirs.cnf", default_record());
    ASSERT_EQ(::chown("theirs.cnf", nobody, nobody), 0);
    ASSERT_EQ(::chmod("theirs.cnf", 0640), 0);
    ASSERT_EQ(::setxattr("theirs.cnf", "user.origin", "test", 4, 0), 0);
    // The save puts a new file under the name, so owner, group, mode and attributes have to be
    // carried over to it.
    ASSERT_TRUE(save("theirs.cnf"));
    struct stat info {};
    ASSERT_EQ(::stat("theirs.cnf", &info), 0);
    EXPECT_EQ(info.st_uid, nobody);
    EXPECT_EQ(info.st_gid, nobody);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    std::string value(16, '\0');
    const ssize_t size = ::getxattr("theirs.cnf", "user.origin", value.data(), value.size());
    // getxattr returns -1 on failure. The length then becomes 0 and the comparison fails, where a
    // cast of -1 would give a huge length.
    EXPECT_EQ(value.substr(0, size > 0 ? static_cast<std::size_t>(size) : 0), "test");
    EXPECT_EQ(read_file("theirs.cnf"), busy_record());
}

TEST_F(Save, WhatCannotBeKeptFailsTheSaveWithTheReason) {
    // Group-writable, but another user's: an ordinary user may write it,
    // not give a new file to its owner.
    if (::geteuid() == 0) {
        // Lets nobody create the temporary file and rename it, so that the change of owner is the
        // step that fails.
        ASSERT_EQ(::chmod(dir.path().c_str(), 0777), 0);
        write_file("shared.cnf", default_record());
        ASSERT_EQ(::chown("shared.cnf", 0, nobody), 0);
        ASSERT_EQ(::chmod("shared.cnf", 0660), 0);
        EXPECT_EQ(in_child(
                      [this] {
                          return reason_of(save("shared.cnf")) ==
                                         "Owner and group cannot be kept: Operation not permitted"
                                     ? 0
                                     : 1;
                      },
                      true),
                  0);
        EXPECT_EQ(read_file("shared.cnf"), default_record());
    }
    write_file("attributes.cnf", default_record());
    ASSERT_EQ(::setxattr("attributes.cnf", "user.origin", "test", 4, 0), 0);
    testing::ScriptedFiles files;
    files.fail_kind = "fsetxattr";
    files.error = EPERM;
    EXPECT_EQ(reason_of(save_config_file(image, "attributes.cnf", files)),
              "Extended attributes cannot be kept: Operation not permitted");
    EXPECT_EQ(read_file("attributes.cnf"), default_record());
    // A file system without them has none to keep.
    files.fail_kind = "flistxattr";
    // ENOTSUP from the listing counts as an empty list and not as a failure, so the save goes
    // through.
    files.error = ENOTSUP;
    EXPECT_TRUE(save_config_file(image, "attributes.cnf", files));
    expect_no_temporary_file();
}

TEST_F(Save, TheTemporaryFileIsBornNoWiderThan0600OrTheTargetsMode) {
    struct Case {
        mode_t target;
        mode_t created;
    };
    // The creating mode is the target's mode cut to the owner's read and write bits: 0644 & 0600
    // is 0600, 0400 & 0600 is 0400. A wider one would let others open the new contents before the
    // final mode is set.
    for (const Case c : {Case{0644, 0600}, Case{0660, 0600}, Case{0400, 0400}, Case{0200, 0200}}) {
        write_file("a.cnf", default_record());
        ASSERT_EQ(::chmod("a.cnf", c.target), 0);
        testing::ScriptedFiles files;
        ASSERT_TRUE(save_config_file(image, "a.cnf", files)) << std::oct << c.target;
        EXPECT_EQ(files.created_modes, std::vector<mode_t>{c.created}) << std::oct << c.target;
        // An ordinary user could not open a 0400 file for writing, so the next case has to start
        // without it.
        fs::remove("a.cnf");
    }
    // A new file is made 0600, then given what a new file gets.
    const mode_t mask = ::umask(022);
    testing::ScriptedFiles files;
    ASSERT_TRUE(save_config_file(image, "new.cnf", files));
    ::umask(mask);
    EXPECT_EQ(files.created_modes, std::vector<mode_t>{0600});
    struct stat info {};
    ASSERT_EQ(::stat("new.cnf", &info), 0);
    // 0666 without the mask's 022 is 0644.
    EXPECT_EQ(info.st_mode & 07777, 0644u);
}

// A signal while the file is flushed: the temporary file goes, and the
// signal reaches what was there before (the default action, or the
// program's own handler, such as the terminal's emergency restore).
TEST_F(Save, ASignalDuringTheSaveLeavesNoTemporaryFile) {
    for (const int signal_number : {SIGTERM, SIGHUP, SIGINT, SIGQUIT}) {
        for (const bool own_handler : {false, true}) {
            SCOPED_TRACE(::strsignal(signal_number) + std::string(own_handler ? ", handled" : ""));
            write_file("keep.cnf", default_record());
            // The default action of these signals ends the process, so the save runs in a child
            // and its exit status tells what happened.
            const int status = in_child([&] {
                // SIGQUIT dumps core by default, and a core file in the working directory would
                // upset the list of names checked below.
                const rlimit no_core{0, 0};
                ::setrlimit(RLIMIT_CORE, &no_core);
                ::signal(signal_number, own_handler ? [](int) { ::_exit(42); } : SIG_DFL);
                testing::ScriptedFiles files;
                files.before = [&](std::string_view kind) {
                    // At the flush the temporary file exists and the target has not been replaced
                    // yet, so this is a moment at which something could be left behind.
                    if (kind == "fsync") ::raise(signal_number);
                };
                save_config_file(image, "keep.cnf", files);
                // Reached only when the signal did not end the child; status 0 then fails the
                // check.
                return 0;
            });
            EXPECT_EQ(status, own_handler ? 42 : 128 + signal_number);
            EXPECT_EQ(dir.names(), std::vector<std::string>{"keep.cnf"});
            EXPECT_EQ(read_file("keep.cnf"), default_record());
        }
    }
    // And the handlers are as they were once a save is over.
    struct sigaction before {};
    ::sigaction(SIGTERM, nullptr, &before);
    ASSERT_TRUE(save("keep.cnf"));
    struct sigaction after {};
    ::sigaction(SIGTERM, nullptr, &after);
    EXPECT_EQ(after.sa_handler, before.sa_handler);
}

TEST_F(Save, ALoopOfLinksIsADiskErrorAndStaysAsItWas) {
    fs::create_symlink("self.cnf", "self.cnf");
    fs::create_symlink("b.cnf", "a.cnf");
    fs::create_symlink("a.cnf", "b.cnf");
    for (const char* name : {"self.cnf", "a.cnf"}) {
        const SaveOutcome outcome = save(name);
        EXPECT_EQ(outcome.result, SaveResult::failed) << name;
        EXPECT_EQ(outcome.error, ELOOP) << name;
    }
    EXPECT_EQ(fs::read_symlink("self.cnf"), "self.cnf");
    EXPECT_EQ(fs::read_symlink("a.cnf"), "b.cnf");
    EXPECT_EQ(dir.names(), (std::vector<std::string>{"a.cnf", "b.cnf", "self.cnf"}));
}

TEST_F(Save, ALinkToNoFileIsRefused) {
    fs::create_symlink("missing.cnf", "dangling.cnf");
    EXPECT_EQ(reason_of(save("dangling.cnf")), "The symbolic link leads to no file");
    // The one name left shows that missing.cnf was not created through the link.
    EXPECT_EQ(dir.names(), std::vector<std::string>{"dangling.cnf"});
}

TEST_F(Save, APathAsLongAsTheSystemTakesLoadsAndSaves) {
    // The folders take all but a short name: a temporary name beside the
    // file would not fit as a path.
    std::string folders;
    // Each component is at most 255 characters plus a slash. Fifteen of 256 make 3840, and the
    // last is 240 plus a slash, 4081 in all. With "a.cnf" the path has 4086 characters, and Linux
    // takes 4095.
    while (folders.size() < 4081) {
        folders += std::string(std::min<std::size_t>(255, 4081 - folders.size() - 1), 'd') + "/";
    }
    const std::string path = folders + "a.cnf";
    ASSERT_EQ(path.size(), 4086u);
    fs::create_directories(folders);
    write_file(path, default_record());
    const LoadedFile loaded = load(path);
    ASSERT_TRUE(save(path, &loaded));
    EXPECT_EQ(read_file(path), busy_record());
    expect_no_temporary_file(folders);
}

TEST_F(Save, AFileChangedOnDiskSinceTheLoadIsReplacedOnlyWhenAsked) {
    struct Case {
        const char* what;
        std::function<void()> change;
    };
    const timespec long_ago[2] = {{1, 0}, {1, 0}};
    // Contents need not differ: the renamed and the touched file hold the same bytes as the loaded
    // one and still count as changed. A removed file does too.
    const Case cases[] = {
        {"rewritten", [] { write_file("a.cnf", busy_record()); }},
        {"replaced by a rename",
         [] {
             write_file("other", default_record());
             fs::rename("other", "a.cnf");
         }},
        {"touched", [&] { ::utimensat(AT_FDCWD, "a.cnf", long_ago, 0); }},
        {"grown",
         [] {
             auto bytes = default_record();
             bytes.push_back(0);
             write_file("a.cnf", bytes);
         }},
        {"removed", [] { fs::remove("a.cnf"); }},
    };
    image = testing::image_of(busy_record());
    // Without the edit the image would equal the rewritten file, and the check after the forced
    // save could not tell a save from none.
    image.all()[100] ^= 1;  // an edit
    const std::vector<std::uint8_t> edited(image.all().begin(), image.all().end());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        write_file("a.cnf", default_record());
        const LoadedFile loaded = load("a.cnf");
        c.change();
        const auto changed = read_file("a.cnf");
        // The first save must refuse and leave the change on disk; the second uses the same
        // LoadedFile and gets through by overwrite alone.
        EXPECT_EQ(save("a.cnf", &loaded).result, SaveResult::changed_on_disk);
        EXPECT_EQ(read_file("a.cnf"), changed);
        EXPECT_TRUE(save("a.cnf", &loaded, true));
        EXPECT_EQ(read_file("a.cnf"), edited);
    }
    write_file("a.cnf", default_record());
    const LoadedFile loaded = load("a.cnf");
    EXPECT_TRUE(save("a.cnf", &loaded));
    expect_no_temporary_file();
}

// The rename gives the saved name a new file; a hard link elsewhere keeps
// the old one (the manual page says so).
TEST_F(Save, AHardLinkedFileIsSplit) {
    write_file("a.cnf", default_record());
    fs::create_hard_link("a.cnf", "b.cnf");
    // Until here both names lead to one file; writing it in place would have changed b.cnf as
    // well.
    ASSERT_TRUE(save("a.cnf"));
    EXPECT_EQ(read_file("a.cnf"), busy_record());
    EXPECT_EQ(read_file("b.cnf"), default_record());
}

}  // namespace
}  // namespace zukcfg::record
