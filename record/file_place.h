// Where a name leads on disk, found through directory descriptors: the
// directory that holds the file and the file's own name in it. Working
// relative to that directory leaves room for a temporary name beside a
// file whose path is as long as the system takes, and keeps every later
// step on the directory that was checked.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "record/file_ops.h"
#include "record/save_outcome.h"

namespace zukcfg::record {

// A descriptor that is closed, through the seam, with its owner.
class OpenFile {
public:
    OpenFile(FileOps& ops, int fd) : ops_(&ops), fd_(fd) {}
    ~OpenFile() { close(); }
    OpenFile(OpenFile&& other) noexcept : ops_(other.ops_), fd_(std::exchange(other.fd_, -1)) {}
    OpenFile& operator=(OpenFile&& other) noexcept {
        std::swap(ops_, other.ops_);
        std::swap(fd_, other.fd_);
        return *this;
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    [[nodiscard]] int get() const { return fd_; }
    [[nodiscard]] bool valid() const { return fd_ >= 0; }
    // Closes it now: the result counts for a file that was written.
    int close();

private:
    FileOps* ops_;
    int fd_;
};

// The same file: the same device and inode.
bool same_file(const struct stat& a, const struct stat& b);

struct FilePlace {
    explicit FilePlace(FileOps& ops) : directory(ops, -1) {}

    OpenFile directory;
    std::string name;
    // The text of each symbolic link followed on the way, in order.
    std::vector<std::string> links;
    bool exists = false;
    struct stat entry {};  // the entry itself, not what it points to
};

// Follows the path's last component through its symbolic links, each
// relative to the directory that holds it, to the entry that is no link
// (which need not exist). Where links were followed, the system must reach
// the very same file by the path, so that its own rules about following
// links (protected symlinks) still hold; a link to no file is refused, as
// is a chain of more than 40 (ELOOP). The directories on the way are
// opened by the system as usual. On failure, why says what went wrong.
std::optional<FilePlace> find_place(FileOps& ops, std::string_view path, SaveOutcome& why);

}  // namespace zukcfg::record
