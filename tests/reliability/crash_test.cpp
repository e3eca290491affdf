// A crash at any point of a save leaves the old file or the new one.
//
// The save's file operations are recorded through the seam; then, for
// every point a crash could stop it, the directory is rebuilt as a disk
// may hold it afterwards: each file's data as its last flush left it (what
// was written since is dropped, or, as the other extreme, all kept), the
// directory as its last flush left it with any first few of the later
// creations, renames and removals made (a file system orders them, but
// none is durable before the directory is flushed). In each such
// directory the target holds the old bytes or the new, never a mix, at
// most one temporary file is left beside it, and the next load and save
// there leave the target alone with nothing beside it.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "record/config_file.h"
#include "support/records.h"
#include "support/temp_dir.h"
#include "zukcnf/commands.h"

namespace zukcfg::record {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;
using testing::busy_record;
using testing::default_record;
using testing::read_file;
using testing::write_file;

struct Event {
    enum Kind { create, open, write, flush_file, flush_directory, rename, link, unlink } kind;
    std::string name;  // in the one directory the save works in
    std::string to;
    ino_t inode = 0;
    off_t offset = 0;
    Bytes bytes;
};

Event event(Event::Kind kind, std::string name = {}, std::string to = {}, ino_t inode = 0) {
    return {kind, std::move(name), std::move(to), inode, 0, {}};
}

// The real file system, and a log of what the calls did to it.
class RecordedFiles : public FileOps {
public:
    std::vector<Event> events;
    // A save whose flushes do nothing, to show the harness finds the loss.
    bool flushes_skipped = false;

    int openat(int dir_fd, const char* path, int flags, mode_t mode) override {
        const int fd = FileOps::openat(dir_fd, path, flags, mode);
        if (fd < 0) return fd;
        forget(fd);  // closed some way the seam does not see (closedir)
        struct stat info {};
        ::fstat(fd, &info);
        if (S_ISDIR(info.st_mode)) {
            directories_.insert(fd);
        } else if (S_ISREG(info.st_mode)) {
            files_[fd] = {info.st_ino, 0};
            const bool created = (flags & O_EXCL) != 0;
            events.push_back(event(created ? Event::create : Event::open, path, "", info.st_ino));
        }
        return fd;
    }
    int open(const char* path, int flags, mode_t mode) override {
        const int fd = FileOps::open(path, flags, mode);
        if (fd >= 0) forget(fd);
        struct stat info {};
        if (fd >= 0 && ::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) directories_.insert(fd);
        return fd;
    }
    ssize_t write(int fd, const void* buffer, std::size_t size) override {
        const ssize_t put = FileOps::write(fd, buffer, size);
        auto file = files_.find(fd);
        if (put > 0 && file != files_.end()) {
            const auto* data = static_cast<const std::uint8_t*>(buffer);
            events.push_back({Event::write, "", "", file->second.inode, file->second.offset,
                              Bytes(data, data + put)});
            file->second.offset += put;
        }
        return put;
    }
    ssize_t read(int fd, void* buffer, std::size_t size) override {
        const ssize_t got = FileOps::read(fd, buffer, size);
        auto file = files_.find(fd);
        if (got > 0 && file != files_.end()) file->second.offset += got;
        return got;
    }
    int fsync(int fd) override {
        if (flushes_skipped) return 0;
        const int result = FileOps::fsync(fd);
        if (result != 0) return result;
        if (directories_.contains(fd)) {
            events.push_back(event(Event::flush_directory));
        } else if (auto file = files_.find(fd); file != files_.end()) {
            events.push_back(event(Event::flush_file, "", "", file->second.inode));
        }
        return result;
    }
    int close(int fd) override {
        forget(fd);
        return FileOps::close(fd);
    }
    int renameat(int from_dir, const char* from, int to_dir, const char* to) override {
        const int result = FileOps::renameat(from_dir, from, to_dir, to);
        if (result == 0) events.push_back(event(Event::rename, from, to));
        return result;
    }
    int renameat_noreplace(int from_dir, const char* from, int to_dir, const char* to) override {
        const int result = FileOps::renameat_noreplace(from_dir, from, to_dir, to);
        if (result == 0) events.push_back(event(Event::rename, from, to));
        return result;
    }
    int linkat(int from_dir, const char* from, int to_dir, const char* to, int flags) override {
        const int result = FileOps::linkat(from_dir, from, to_dir, to, flags);
        if (result == 0) events.push_back(event(Event::link, from, to));
        return result;
    }
    int unlinkat(int dir_fd, const char* path, int flags) override {
        const int result = FileOps::unlinkat(dir_fd, path, flags);
        if (result == 0) events.push_back(event(Event::unlink, path));
        return result;
    }

private:
    void forget(int fd) {
        files_.erase(fd);
        directories_.erase(fd);
    }

    struct OpenRegular {
        ino_t inode;
        off_t offset;
    };
    std::map<int, OpenRegular> files_;
    std::set<int> directories_;
};

using Names = std::map<std::string, ino_t>;

void make_change(Names& names, const Event& event) {
    switch (event.kind) {
        case Event::create: names[event.name] = event.inode; break;
        case Event::rename:
            names[event.to] = names[event.name];
            names.erase(event.name);
            break;
        case Event::link: names[event.to] = names[event.name]; break;
        case Event::unlink: names.erase(event.name); break;
        default: break;
    }
}

struct Data {
    Bytes durable;
    Bytes current;
};

void write_into(Bytes& file, const Event& event) {
    const auto end = static_cast<std::size_t>(event.offset) + event.bytes.size();
    if (file.size() < end) file.resize(end);
    std::copy(event.bytes.begin(), event.bytes.end(),
              file.begin() + static_cast<std::ptrdiff_t>(event.offset));
}

// A directory as a crash may leave it: each name and its bytes.
using Disk = std::map<std::string, Bytes>;

// Every directory a crash after each event of the log may leave, the
// files before the save being start.
std::vector<Disk> crash_disks(const Disk& start, const std::vector<Event>& events) {
    std::map<ino_t, Data> data;
    Names durable;
    ino_t next_start_inode = 1;  // the files before are told apart by name only
    for (const auto& [name, bytes] : start) {
        const ino_t inode = (next_start_inode++) << 40;
        durable[name] = inode;
        data[inode] = {bytes, bytes};
    }
    std::vector<Event> pending;  // directory changes not yet flushed
    std::vector<Disk> disks;
    const auto note_disks = [&] {
        for (const bool kept : {false, true}) {
            Names names = durable;
            for (std::size_t made = 0;; ++made) {
                Disk disk;
                for (const auto& [name, inode] : names) {
                    disk[name] = kept ? data[inode].current : data[inode].durable;
                }
                disks.push_back(disk);
                if (made == pending.size()) break;
                make_change(names, pending[made]);
            }
        }
    };
    // Files the save opened are known by their real inode; those it found
    // there are the start's, by name.
    std::map<ino_t, ino_t> inode_of;
    Names now = durable;
    note_disks();
    for (const Event& event : events) {
        switch (event.kind) {
            case Event::create:
                data[event.inode] = {};
                inode_of[event.inode] = event.inode;
                pending.push_back(event);
                make_change(now, event);
                break;
            case Event::open:
                if (now.contains(event.name)) inode_of[event.inode] = now[event.name];
                break;
            case Event::write: write_into(data[inode_of.at(event.inode)].current, event); break;
            case Event::flush_file: {
                Data& file = data[inode_of.at(event.inode)];
                file.durable = file.current;
                break;
            }
            case Event::flush_directory:
                durable = now;
                pending.clear();
                break;
            default:
                pending.push_back(event);
                make_change(now, event);
                break;
        }
        note_disks();
    }
    return disks;
}

bool is_temporary(const std::string& name) {
    return name.starts_with(".zukcfg-") && name.ends_with(".tmp");
}

// What is wrong with a disk a crash left, for a save of target from old
// (null: no file) to fresh; empty when nothing is.
std::string fault_in(const Disk& disk, const std::string& target, const Bytes* old,
                     const Bytes& fresh, const Disk& start) {
    std::ostringstream fault;
    const auto found = disk.find(target);
    if (found == disk.end()) {
        if (old) fault << "the target is gone; ";
    } else if (found->second != fresh && (!old || found->second != *old)) {
        fault << "the target holds " << found->second.size() << " bytes, neither old nor new; ";
    }
    int temporaries = 0;
    for (const auto& [name, bytes] : disk) {
        if (name == target) continue;
        if (is_temporary(name)) {
            ++temporaries;
        } else if (!start.contains(name) || start.at(name) != bytes) {
            fault << name << " is not as it was; ";
        }
    }
    for (const auto& [name, bytes] : start) {
        if (name != target && !disk.contains(name)) fault << name << " is gone; ";
    }
    if (temporaries > 1) fault << temporaries << " temporary files; ";
    return fault.str();
}

// Builds the disk in a folder of its own, the temporary files a minute old
// (the time a restart takes), then loads and saves the target there: the
// target is saved and nothing is left beside it.
std::string fault_after_next_save(const Disk& disk, const std::string& folder,
                                  const std::string& target) {
    fs::create_directory(folder);
    for (const auto& [name, bytes] : disk) {
        const std::string path = folder + "/" + name;
        write_file(path, bytes);
        const timespec times[2] = {{0, UTIME_OMIT}, {::time(nullptr) - 60, 0}};
        ::utimensat(AT_FDCWD, path.c_str(), times, 0);
    }
    FileOps ops;
    const std::string path = folder + "/" + target;
    ConfigImage image;
    LoadedFile loaded;
    std::optional<LoadedFile> before;
    if (load_config_file(image, path, ops, loaded) == LoadResult::loaded) {
        before = loaded;
    } else {
        before = note_missing_file(path, ops);
    }
    image = testing::image_of(default_record());
    const SaveOutcome outcome =
        save_config_file(image, path, ops, SaveOptions{before ? &*before : nullptr, false});
    std::ostringstream fault;
    if (!outcome) fault << "the next save failed: " << reason_of(outcome) << "; ";
    std::set<std::string> left;
    for (const auto& entry : fs::directory_iterator(folder)) {
        left.insert(entry.path().filename().string());
    }
    std::set<std::string> expected = {target};
    for (const auto& [name, bytes] : disk) {
        if (!is_temporary(name)) expected.insert(name);
    }
    if (left != expected) fault << "the next save left " << left.size() << " names; ";
    if (outcome && read_file(path) != default_record()) fault << "the next save is not whole; ";
    return fault.str();
}

// Runs the save in the folder "run" through the log, then checks every
// disk a crash may leave; the faults found, one a line.
std::string crash_faults(const Disk& start, const std::string& target,
                         const std::function<void(RecordedFiles&)>& save,
                         bool flushes_skipped = false) {
    fs::create_directory("run");
    for (const auto& [name, bytes] : start) write_file("run/" + name, bytes);
    RecordedFiles files;
    files.flushes_skipped = flushes_skipped;
    save(files);
    const Bytes fresh = read_file("run/" + target);
    // A pointer, not an optional copy: GCC 12 at -O3 takes the optional's
    // bytes for uninitialized (-Wmaybe-uninitialized).
    const auto started = start.find(target);
    const Bytes* old = started == start.end() ? nullptr : &started->second;
    std::string faults;
    int count = 0;
    for (const Disk& disk : crash_disks(start, files.events)) {
        const std::string folder = "crash" + std::to_string(count++);
        std::string fault = fault_in(disk, target, old, fresh, start);
        if (fault.empty()) fault = fault_after_next_save(disk, folder, target);
        if (!fault.empty()) faults += folder + ": " + fault + "\n";
    }
    fs::remove_all("run");
    return faults;
}

class Crash : public ::testing::Test {
protected:
    testing::TempDir dir;
    const Disk start{{"A.CNF", default_record()}, {"other.cnf", busy_record()}};
};

TEST_F(Crash, AnywhereInAMenuSaveLeavesTheOldFileOrTheNew) {
    for (const bool existed : {true, false}) {
        SCOPED_TRACE(existed ? "over the loaded file" : "a new file");
        Disk before = start;
        if (!existed) before.erase("A.CNF");
        const std::string faults = crash_faults(before, "A.CNF", [&](RecordedFiles& files) {
            ConfigImage image;
            LoadedFile loaded;
            std::optional<LoadedFile> at_start;
            if (load_config_file(image, "run/A.CNF", files, loaded) == LoadResult::loaded) {
                at_start = loaded;
            } else {
                at_start = note_missing_file("run/A.CNF", files);
            }
            image = testing::image_of(busy_record());
            image.all()[300] ^= 0x55;
            ASSERT_TRUE(save_config_file(image, "run/A.CNF", files, SaveOptions{&*at_start}));
        });
        EXPECT_EQ(faults, "");
    }
}

TEST_F(Crash, AnywhereInZukcnfSetLeavesTheOldFileOrTheNew) {
    const std::string faults = crash_faults(start, "A.CNF", [](RecordedFiles& files) {
        std::istringstream in;
        std::ostringstream out;
        std::ostringstream err;
        zukcnf::Io io{in, out, err, files};
        ASSERT_EQ(
            zukcnf::set_command(io, "run/a.cnf", {"printer_port=LPT2", "paper_size=European"}), 0)
            << err.str();
    });
    EXPECT_EQ(faults, "");
}

// The harness itself: a save that never flushes is caught losing the file.
TEST_F(Crash, ASaveThatDoesNotFlushIsCaught) {
    const std::string faults = crash_faults(
        start, "A.CNF",
        [](RecordedFiles& files) {
            ConfigImage image = testing::image_of(busy_record());
            ASSERT_TRUE(save_config_file(image, "run/A.CNF", files));
        },
        true);
    EXPECT_NE(faults.find("the target"), std::string::npos) << faults;
}

}  // namespace
}  // namespace zukcfg::record
