#include "record/config_file.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <optional>
#include <string>

#include "record/file_keeping.h"
#include "record/file_names.h"
#include "record/file_place.h"
#include "record/temporary_file.h"

namespace zukcfg::record {
namespace {

// What may be read without waiting: a FIFO under the name cannot hang the
// load, and the file is never the terminal.
constexpr int read_flags = O_RDONLY | O_NOCTTY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC;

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
        if (put == 0) errno = ENOSPC;
        if (put <= 0) return false;
        done += static_cast<std::size_t>(put);
    }
    return true;
}

bool same_time(const timespec& a, const timespec& b) {
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

// The loaded file's name leads where it led at the load: by the same links,
// into the same directory. A link planted since is never followed.
std::optional<SaveOutcome> moved_since_loaded(FileOps& ops, const FilePlace& place,
                                              const LoadedFile& loaded) {
    if (place.links != loaded.links) return SaveOutcome::failure(SaveProblem::link_changed);
    struct stat folder {};
    if (ops.fstat(place.directory.get(), &folder) != 0) return SaveOutcome::system_failure(errno);
    if (folder.st_dev != loaded.folder_device || folder.st_ino != loaded.folder_inode) {
        return SaveOutcome::failure(SaveProblem::folder_changed);
    }
    return std::nullopt;
}

// The file on disk is the one loaded: the same file, size and time, and
// the same bytes (a change within the clock's resolution shows there).
bool unchanged(FileOps& ops, const OpenFile& file, const struct stat& info,
               const LoadedFile& loaded) {
    if (!file.valid() || info.st_dev != loaded.device || info.st_ino != loaded.inode ||
        info.st_size != loaded.size || !same_time(info.st_mtim, loaded.modified)) {
        return false;
    }
    ConfigImage::Bytes bytes{};
    return read_fully(ops, file.get(), bytes.data(), bytes.size()) ==
               static_cast<ssize_t>(record_size) &&
           bytes == loaded.bytes;
}

// A rename makes the directory entry durable only once the directory is on
// disk too; the file is saved either way, and some file systems cannot.
void flush_directory(FileOps& ops, int directory) {
    OpenFile readable(ops, ops.openat(directory, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0));
    if (readable.valid()) ops.fsync(readable.get());
}

SaveOutcome write_beside(ConfigImage& image, FileOps& ops, const FilePlace& place,
                         const OpenFile& old_file, const struct stat& old_info) {
    const int directory = place.directory.get();
    TemporaryFile temporary(ops, directory, place.exists ? (old_info.st_mode & 0600) : 0600);
    if (!temporary.valid()) return SaveOutcome::system_failure(errno);
    if (!write_fully(ops, temporary.fd(), image.all().data(), record_size)) {
        return SaveOutcome::system_failure(errno);
    }
    const int fd = temporary.fd();
    const SaveOutcome kept = place.exists
                                 ? keep_what_the_file_had(ops, old_file.get(), old_info, fd)
                                 : give_new_file_mode(ops, fd);
    if (!kept) return kept;
    if (ops.fsync(temporary.fd()) != 0 || temporary.close() != 0 ||
        ops.renameat(directory, temporary.name(), directory, place.name.c_str()) != 0) {
        return SaveOutcome::system_failure(errno);
    }
    temporary.renamed();
    flush_directory(ops, directory);
    return {};
}

}  // namespace

LoadResult load_config_file(ConfigImage& image, std::string_view name, FileOps& ops,
                            LoadedFile& loaded) {
    const std::string path = resolve_case(name, ops);
    SaveOutcome why;
    const std::optional<FilePlace> place = find_place(ops, path, why);
    if (!place || !place->exists) {
        errno = !place && why.error != 0 ? why.error : ENOENT;
        return LoadResult::not_found;
    }
    if (!S_ISREG(place->entry.st_mode)) return LoadResult::not_valid;
    OpenFile file(ops, ops.openat(place->directory.get(), place->name.c_str(), read_flags, 0));
    if (!file.valid()) return LoadResult::not_found;
    struct stat info {};
    struct stat folder {};
    ConfigImage::Bytes bytes{};
    ssize_t got = -1;
    if (ops.fstat(file.get(), &info) == 0 && S_ISREG(info.st_mode) &&
        ops.fstat(place->directory.get(), &folder) == 0) {
        got = read_fully(ops, file.get(), bytes.data(), bytes.size());
    }
    file.close();
    if (got != static_cast<ssize_t>(record_size) || !is_valid_record(bytes)) {
        return LoadResult::not_valid;
    }
    image.all() = bytes;
    loaded = LoadedFile{std::string(name), path,        place->links, folder.st_dev, folder.st_ino,
                        info.st_dev,       info.st_ino, info.st_size, info.st_mtim,  bytes};
    return LoadResult::loaded;
}

LoadResult load_config_file(ConfigImage& image, std::string_view name, FileOps& ops) {
    LoadedFile loaded;
    return load_config_file(image, name, ops, loaded);
}

SaveOutcome save_config_file(ConfigImage& image, std::string_view name, FileOps& ops,
                             const SaveOptions& options) {
    write_header(image);
    const LoadedFile* loaded =
        options.loaded != nullptr && same_ignoring_case(name, options.loaded->name) ? options.loaded
                                                                                    : nullptr;
    SaveOutcome why;
    const std::optional<FilePlace> place =
        find_place(ops, loaded != nullptr ? loaded->path : resolve_case(name, ops), why);
    if (!place) return why;
    if (loaded != nullptr) {
        if (auto moved = moved_since_loaded(ops, *place, *loaded)) return *moved;
    }
    OpenFile old_file(ops, -1);
    struct stat old_info {};
    if (place->exists) {
        if (S_ISDIR(place->entry.st_mode)) return SaveOutcome::system_failure(EISDIR);
        if (!S_ISREG(place->entry.st_mode)) return SaveOutcome::failure(SaveProblem::not_a_file);
        const int directory = place->directory.get();
        const char* own_name = place->name.c_str();
        // A rename would replace a read-only file without asking; writing
        // to it in place would have been refused, so the save is too.
        if (ops.faccessat(directory, own_name, W_OK, 0) != 0) {
            return SaveOutcome::system_failure(errno);
        }
        old_file = OpenFile(ops, ops.openat(directory, own_name, read_flags, 0));
        if (!old_file.valid() || ops.fstat(old_file.get(), &old_info) != 0) {
            return SaveOutcome::system_failure(errno);
        }
        if (!S_ISREG(old_info.st_mode)) return SaveOutcome::failure(SaveProblem::not_a_file);
    }
    if (loaded != nullptr && !options.overwrite_changes &&
        !unchanged(ops, old_file, old_info, *loaded)) {
        return {SaveResult::changed_on_disk};
    }
    return write_beside(image, ops, *place, old_file, old_info);
}

}  // namespace zukcfg::record
