/*
 * Checks loading and saving of a configuration record through real files. The fixtures hold a
 * temporary directory, which is also the working directory, so files are named by relative paths,
 * and an image that loads fill and saves write out. The first group loads or saves and compares
 * the bytes on disk. The second starts from an existing file, makes a save fail, and then checks
 * that the file and the directory are as before.
 */
#include "record/config_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <filesystem>

#include "support/records.h"
#include "support/temp_dir.h"

namespace zukcfg::record {
namespace {

using testing::busy_record;
using testing::default_record;
using testing::read_file;
using testing::TempDir;
using testing::write_file;

class ConfigFile : public ::testing::Test {
protected:
    TempDir dir;
    FileOps ops;
    ConfigImage image;
};

TEST_F(ConfigFile, ANewRecordSavesAsHeaderDefaultsAndZeros) {
    reset_config(image);
    ASSERT_TRUE(save_config_file(image, "new.cnf", ops));
    const auto bytes = read_file("new.cnf");
    ASSERT_EQ(bytes.size(), record_size);
    // The count 26 is needed: the header ends in a NUL at index 25, and a std::string made from
    // the literal alone would stop before it.
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 26),
              std::string("ZUK 3.00 Configuration \r\n\0", 26));
    EXPECT_EQ(bytes, default_record());
}

TEST_F(ConfigFile, AValidFileLoadsAndSavesBackByteForByte) {
    write_file("busy.cnf", busy_record());
    ASSERT_EQ(load_config_file(image, "busy.cnf", ops), LoadResult::loaded);
    ASSERT_TRUE(save_config_file(image, "busy.cnf", ops));
    EXPECT_EQ(read_file("busy.cnf"), busy_record());
}

TEST_F(ConfigFile, ALongerFileLoadsAndSavesOnlyTheRecord) {
    auto bytes = busy_record();
    bytes.push_back(0x55);
    write_file("long.cnf", bytes);
    ASSERT_EQ(load_config_file(image, "long.cnf", ops), LoadResult::loaded);
    ASSERT_TRUE(save_config_file(image, "long.cnf", ops));
    EXPECT_EQ(read_file("long.cnf"), busy_record());
}

TEST_F(ConfigFile, FilesThatAreNotSettingsAreRefused) {
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
    };
    auto short_file = busy_record();
    short_file.pop_back();
    auto no_nul = busy_record();
    no_nul[25] = 'x';
    auto other_version = busy_record();
    // Index 6 is the first digit after the point in "ZUK 3.00", so the header now reads 3.10.
    other_version[6] = '1';
    const Case cases[] = {{"4363 bytes", short_file},
                          {"byte 25 not zero", no_nul},
                          {"another version", other_version},
                          {"empty", {}}};
    for (const Case& c : cases) {
        write_file("bad.cnf", c.bytes);
        EXPECT_EQ(load_config_file(image, "bad.cnf", ops), LoadResult::not_valid) << c.what;
    }
    // Something does exist under this name, so the answer must be not_valid and not not_found.
    std::filesystem::create_directory("dir.cnf");
    EXPECT_EQ(load_config_file(image, "dir.cnf", ops), LoadResult::not_valid);
}

TEST_F(ConfigFile, AMissingFileIsNotFoundAndLeavesTheRecord) {
    reset_config(image);
    const ConfigImage before = image;
    EXPECT_EQ(load_config_file(image, "missing.cnf", ops), LoadResult::not_found);
    EXPECT_EQ(image, before);
}

TEST_F(ConfigFile, NamesAreFoundWhateverTheirCase) {
    std::filesystem::create_directory("Sub");
    write_file("Sub/conf.cnf", busy_record());
    ASSERT_EQ(load_config_file(image, "SUB/CONF.CNF", ops), LoadResult::loaded);
    ASSERT_TRUE(save_config_file(image, "SUB/CONF.CNF", ops));
    EXPECT_EQ(read_file("Sub/conf.cnf"), busy_record());
    // A save that took the given case literally would leave a second directory SUB here or,
    // counted below, a second file CONF.CNF beside conf.cnf.
    EXPECT_EQ(dir.names(), std::vector<std::string>{"Sub"});
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator("Sub"),
                            std::filesystem::directory_iterator()),
              1);
}

TEST_F(ConfigFile, SavingKeepsPermissionBitsAndSymbolicLinks) {
    write_file("real.cnf", default_record());
    ::chmod("real.cnf", 0640);
    std::filesystem::create_symlink("real.cnf", "link.cnf");
    image = testing::image_of(busy_record());
    ASSERT_TRUE(save_config_file(image, "link.cnf", ops));
    EXPECT_TRUE(std::filesystem::is_symlink("link.cnf"));
    EXPECT_EQ(read_file("real.cnf"), busy_record());
    struct stat info {};
    ASSERT_EQ(::stat("real.cnf", &info), 0);
    // The mask drops the file type, which st_mode holds in its higher bits.
    EXPECT_EQ(info.st_mode & 07777, 0640u);
}

// A failed save leaves what was there as it was, and no temporary file.
class FailedSave : public ConfigFile {
protected:
    void SetUp() override {
        // The file holds one record and the image another, so a save that got only part of the way
        // would show in the bytes.
        write_file("keep.cnf", default_record());
        image = testing::image_of(busy_record());
    }
    void expect_untouched() {
        EXPECT_EQ(read_file("keep.cnf"), default_record());
        for (const auto& name : dir.names()) {
            EXPECT_EQ(name.find(".tmp"), std::string::npos) << name;
        }
    }
};

TEST_F(FailedSave, TargetIsADirectory) {
    std::filesystem::create_directory("dir.cnf");
    EXPECT_FALSE(save_config_file(image, "dir.cnf", ops));
    EXPECT_TRUE(std::filesystem::is_empty("dir.cnf"));
    expect_untouched();
}

TEST_F(FailedSave, DirectoryCannotBeWritten) {
    // Not even root may create files in /proc.
    EXPECT_FALSE(save_config_file(image, "/proc/zukcfg-test.cnf", ops));
    EXPECT_FALSE(save_config_file(image, "missing/dir/a.cnf", ops));
    expect_untouched();
}

TEST_F(FailedSave, DiskFullByAFileSizeLimit) {
    // The default action of SIGXFSZ ends the process. With the signal ignored, a write past the
    // limit fails with EFBIG and the save can report it.
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit old_limit{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old_limit), 0);
    rlimit small = old_limit;
    // Only the soft limit is lowered, since an ordinary user could not raise a lowered hard limit
    // again. 1000 bytes is less than one record, so the write stops partway.
    small.rlim_cur = 1000;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    // The limit holds for the whole process, including test output sent to a file, so the result
    // is kept and checked only after the old limit is back.
    const bool saved = static_cast<bool>(save_config_file(image, "keep.cnf", ops));
    ::setrlimit(RLIMIT_FSIZE, &old_limit);
    std::signal(SIGXFSZ, previous);
    EXPECT_FALSE(saved);
    expect_untouched();
}

}  // namespace
}  // namespace zukcfg::record
