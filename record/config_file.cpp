#include "record/config_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <string>

#include "record/file_names.h"

namespace zukcfg::record {
namespace {

// Reads until size bytes or the end of the file; the count read, or -1.
ssize_t read_fully(FileOps& ops, int fd, std::uint8_t* data, std::size_t size) {
    std::size_t done = 0;
    while (done < size) {
        const ssize_t got = ops.read(fd, data + done, size - done);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return -1;
        if (got == 0) break;
        done += static_cast<std::size_t>(got);
    }
    return static_cast<ssize_t>(done);
}

bool write_fully(FileOps& ops, int fd, const std::uint8_t* data, std::size_t size) {
    std::size_t done = 0;
    while (done < size) {
        const ssize_t put = ops.write(fd, data + done, size - done);
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) return false;
        done += static_cast<std::size_t>(put);
    }
    return true;
}

std::string directory_of(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// The file a save replaces: the target, or what its chain of symbolic links
// ends at, so the link itself stays as it was.
std::string final_target(std::string path) {
    for (int hops = 0; hops < 40; ++hops) {
        std::array<char, 4096> link{};
        const ssize_t size = ::readlink(path.c_str(), link.data(), link.size() - 1);
        if (size < 0) break;
        std::string next(link.data(), static_cast<std::size_t>(size));
        if (!next.starts_with('/') && path.find('/') != std::string::npos) {
            next = directory_of(path) + "/" + next;
        }
        path = std::move(next);
    }
    return path;
}

// A new file beside the target that no one else uses, created with the
// permissions a new file gets (the umask applies).
int create_temporary(FileOps& ops, const std::string& target, std::string& name) {
    // Not derived from the target's name, which may already be as long as
    // a name can be.
    const std::string dir = directory_of(target);
    for (unsigned attempt = 0; attempt < 100; ++attempt) {
        name = dir + "/.zukcfg-" + std::to_string(::getpid()) + "-" +
               std::to_string(attempt) + ".tmp";
        const int fd = ops.open(name.c_str(),
                                O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

}  // namespace

LoadResult load_config_file(ConfigImage& image, std::string_view name,
                            FileOps& ops) {
    const std::string path = resolve_case(name);
    // Non-blocking, so that a FIFO under the name cannot hang the start.
    const int fd = ops.open(path.c_str(), O_RDONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC, 0);
    if (fd < 0) return LoadResult::not_found;
    struct stat info {};
    ConfigImage::Bytes bytes{};
    ssize_t got = -1;
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
        got = read_fully(ops, fd, bytes.data(), bytes.size());
    }
    ops.close(fd);
    if (got != static_cast<ssize_t>(record_size) || !is_valid_record(bytes)) {
        return LoadResult::not_valid;
    }
    image.all() = bytes;
    return LoadResult::loaded;
}

bool save_config_file(ConfigImage& image, std::string_view name, FileOps& ops) {
    write_header(image);
    const std::string target = final_target(resolve_case(name));
    struct stat existing {};
    const bool replaces = ::stat(target.c_str(), &existing) == 0;
    // A rename would replace a read-only file without asking; writing to
    // it in place would have been refused, so the save is too.
    if (replaces && (!S_ISREG(existing.st_mode) || ::access(target.c_str(), W_OK) != 0)) {
        return false;
    }

    std::string temporary;
    const int fd = create_temporary(ops, target, temporary);
    if (fd < 0) return false;
    bool ok = write_fully(ops, fd, image.all().data(), record_size) &&
              (!replaces || ops.fchmod(fd, existing.st_mode & 07777) == 0) &&
              ops.fsync(fd) == 0;
    ok = ops.close(fd) == 0 && ok;
    ok = ok && ops.rename(temporary.c_str(), target.c_str()) == 0;
    if (!ok) {
        ops.unlink(temporary.c_str());
        return false;
    }
    // The rename is only durable once the directory is on disk too; the
    // file is saved either way.
    const int dir = ::open(directory_of(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

}  // namespace zukcfg::record
