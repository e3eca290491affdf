#include "record/config_file.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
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

// What a file under the target's name held when it was looked at.
struct FileState {
    bool exists = false;
    struct stat info {};
    ConfigImage::Bytes bytes{};  // the first of them
    ssize_t count = 0;           // how many were read
};

bool read_state(FileOps& ops, int fd, FileState& state) {
    state.exists = true;
    if (ops.fstat(fd, &state.info) != 0) return false;
    state.count = read_fully(ops, fd, state.bytes.data(), state.bytes.size());
    return state.count >= 0;
}

// What the file under the name holds now, read through a fresh open, so
// that a file renamed over it since shows.
bool current_state(FileOps& ops, int directory, const char* name, FileState& state) {
    OpenFile file(ops, ops.openat(directory, name, read_flags, 0));
    if (!file.valid()) return errno == ENOENT;
    return read_state(ops, file.get(), state);
}

FileState state_at_load(const LoadedFile& loaded) {
    FileState state;
    state.exists = loaded.exists;
    state.info.st_dev = loaded.device;
    state.info.st_ino = loaded.inode;
    state.info.st_size = loaded.size;
    state.info.st_mtim = loaded.modified;
    state.bytes = loaded.bytes;
    state.count = static_cast<ssize_t>(record_size);
    return state;
}

// The same file, size and time, and the same bytes (a change within the
// clock's resolution shows there); or no file either time.
bool same_state(const FileState& a, const FileState& b) {
    if (a.exists != b.exists) return false;
    if (!a.exists) return true;
    return same_file(a.info, b.info) && a.info.st_size == b.info.st_size &&
           same_time(a.info.st_mtim, b.info.st_mtim) && a.count == b.count &&
           std::equal(a.bytes.begin(), a.bytes.begin() + a.count, b.bytes.begin());
}

// A rename makes the directory entry durable only once the directory is on
// disk too; the file is saved either way, and some file systems cannot.
void flush_directory(FileOps& ops, int directory) {
    OpenFile readable(ops, ops.openat(directory, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0));
    if (readable.valid()) ops.fsync(readable.get());
}

bool no_such_rename(int error) { return error == EINVAL || error == ENOSYS || error == EOPNOTSUPP; }

// Gives the temporary file the target's name without replacing a file
// that took the name meanwhile (EEXIST): a rename that refuses to replace,
// else a hard link, else, where the file system has neither, a rename.
int create_under(FileOps& ops, int directory, TemporaryFile& temporary, const char* name) {
    if (ops.renameat_noreplace(directory, temporary.name(), directory, name) == 0) {
        temporary.renamed();
        return 0;
    }
    if (!no_such_rename(errno)) return -1;
    if (ops.linkat(directory, temporary.name(), directory, name, 0) == 0) {
        // Saved; the temporary name goes, with the destructor's help if need be.
        if (ops.unlinkat(directory, temporary.name(), 0) == 0) temporary.renamed();
        return 0;
    }
    // No hard links here (EPERM, or EMLINK in the browser's file systems).
    if (errno != EPERM && errno != EMLINK && !no_such_rename(errno)) return -1;
    if (ops.renameat(directory, temporary.name(), directory, name) != 0) return -1;
    temporary.renamed();
    return 0;
}

SaveOutcome write_beside(ConfigImage& image, FileOps& ops, const FilePlace& place,
                         const OpenFile& target, const FileState& found) {
    const int directory = place.directory.get();
    const char* name = place.name.c_str();
    TemporaryFile temporary(ops, directory, found.exists ? (found.info.st_mode & 0600) : 0600);
    if (!temporary.valid()) return SaveOutcome::system_failure(errno);
    if (!write_fully(ops, temporary.fd(), image.all().data(), record_size)) {
        return SaveOutcome::system_failure(errno);
    }
    const int fd = temporary.fd();
    const SaveOutcome kept = found.exists
                                 ? keep_what_the_file_had(ops, target.get(), found.info, fd)
                                 : give_new_file_mode(ops, fd);
    if (!kept) return kept;
    if (ops.fsync(temporary.fd()) != 0 || temporary.close() != 0) {
        return SaveOutcome::system_failure(errno);
    }
    // The flush may take long; a program that takes no lock may have
    // written the file meanwhile. From this look to the rename is the
    // only time left in which its change would be lost.
    FileState now;
    if (!current_state(ops, directory, name, now)) return SaveOutcome::system_failure(errno);
    if (!same_state(now, found)) return {SaveResult::changed_on_disk};
    if (found.exists) {
        if (ops.renameat(directory, temporary.name(), directory, name) != 0) {
            return SaveOutcome::system_failure(errno);
        }
        temporary.renamed();
    } else if (create_under(ops, directory, temporary, name) != 0) {
        if (errno == EEXIST) return {SaveResult::changed_on_disk};
        return SaveOutcome::system_failure(errno);
    }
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

std::optional<LoadedFile> note_missing_file(std::string_view name, FileOps& ops) {
    const std::string path = resolve_case(name, ops);
    struct stat info {};
    if (ops.fstatat(AT_FDCWD, path.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0 || errno != ENOENT) {
        return std::nullopt;
    }
    LoadedFile missing;
    missing.name = std::string(name);
    missing.path = path;
    missing.exists = false;
    return missing;
}

SaveOutcome save_config_file(ConfigImage& image, std::string_view name, FileOps& ops,
                             const SaveOptions& options) {
    write_header(image);
    const LoadedFile* loaded =
        options.loaded != nullptr && same_ignoring_case(name, options.loaded->name) ? options.loaded
                                                                                    : nullptr;
    // A file that was loaded is saved where it was; one that was missing
    // goes where a new file of the name goes now.
    const bool was_loaded = loaded != nullptr && loaded->exists;
    SaveOutcome why;
    const std::optional<FilePlace> place =
        find_place(ops, was_loaded ? loaded->path : resolve_case(name, ops), why);
    if (!place) return why;
    if (was_loaded) {
        if (auto moved = moved_since_loaded(ops, *place, *loaded)) return *moved;
    }
    const int directory = place->directory.get();
    OpenFile target(ops, -1);
    if (place->exists) {
        if (S_ISDIR(place->entry.st_mode)) return SaveOutcome::system_failure(EISDIR);
        if (!S_ISREG(place->entry.st_mode)) return SaveOutcome::failure(SaveProblem::not_a_file);
        const char* own_name = place->name.c_str();
        // A rename would replace a read-only file without asking; writing
        // to it in place would have been refused, so the save is too.
        if (ops.faccessat(directory, own_name, W_OK, 0) != 0) {
            return SaveOutcome::system_failure(errno);
        }
        if (auto refused = lock_file(ops, directory, own_name, options.lock_wait, target)) {
            return *refused;
        }
    }
    // Locked, or no file there (a new one is created only where none has
    // appeared by the rename): from here on no save of ours changes it.
    FileState found;
    if (target.valid() && !read_state(ops, target.get(), found)) {
        return SaveOutcome::system_failure(errno);
    }
    if (loaded != nullptr && !options.overwrite_changes &&
        !same_state(found, state_at_load(*loaded))) {
        return {SaveResult::changed_on_disk};
    }
    remove_abandoned_temporary_files(ops, directory);
    return write_beside(image, ops, *place, target, found);
}

}  // namespace zukcfg::record
