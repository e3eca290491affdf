/*
 * Puts a scripted fault in front of real file calls. Each override asks refuse first, which counts
 * and logs the call, runs the hook and decides; a refused call returns its failure value with
 * errno set, and the others go on to FileOps. Three work differently: write may still put down
 * half its bytes, and close and closedir do the real work before they ask.
 */
#include "support/scripted_files.h"

#include <fcntl.h>

#include <cerrno>

namespace zukcfg::testing {

// The kind is compared whole, so a fail_kind of "open" leaves openat alone.
bool ScriptedFiles::refuse(std::string_view kind) {
    ++calls;
    kinds.emplace_back(kind);
    // Runs before the decision, so the hook can still set fail_call or fail_kind for this very
    // call.
    if (before) before(kind);
    const bool fails = calls == fail_call || kind == fail_kind;
    if (!fails) return false;
    // Matters for fail_kind: a call number comes up once anyway, while a kind would go on failing.
    if (fail_once) {
        fail_call = 0;
        fail_kind.clear();
    }
    // Set last, so that nothing the hook did to errno reaches the caller.
    errno = error;
    return true;
}

int ScriptedFiles::open(const char* path, int flags, mode_t mode) {
    return refuse("open") ? -1 : FileOps::open(path, flags, mode);
}
int ScriptedFiles::openat(int dir_fd, const char* path, int flags, mode_t mode) {
    if (refuse("openat")) return -1;
    const int fd = FileOps::openat(dir_fd, path, flags, mode);
    // Notes the mode as it was passed, before any umask, and only when the open succeeded.
    if (fd >= 0 && (flags & O_CREAT) != 0) created_modes.push_back(mode);
    return fd;
}
ssize_t ScriptedFiles::read(int fd, void* buffer, std::size_t size) {
    return refuse("read") ? -1 : FileOps::read(fd, buffer, size);
}
ssize_t ScriptedFiles::write(int fd, const void* buffer, std::size_t size) {
    // A refused write of 8 bytes puts down 4 and returns 4, a short write and not an error. If the
    // caller goes on and the kind still fails, 4 gives 2, 2 gives 1, and the last single byte
    // gives -1. With fail_call alone, the write of the rest goes through.
    if (refuse("write")) {
        const int reason = errno;
        if (size > 1 && FileOps::write(fd, buffer, size / 2) > 0) {
            return static_cast<ssize_t>(size / 2);
        }
        // The half write may have changed errno, so the scripted reason is put back.
        errno = reason;
        return -1;
    }
    return FileOps::write(fd, buffer, size);
}
int ScriptedFiles::fsync(int fd) { return refuse("fsync") ? -1 : FileOps::fsync(fd); }
int ScriptedFiles::close(int fd) {
    // The descriptor is gone either way, as after a close that failed.
    const int result = FileOps::close(fd);
    return refuse("close") ? -1 : result;
}
int ScriptedFiles::fstat(int fd, struct stat* info) {
    return refuse("fstat") ? -1 : FileOps::fstat(fd, info);
}
int ScriptedFiles::fstatat(int dir_fd, const char* path, struct stat* info, int flags) {
    return refuse("fstatat") ? -1 : FileOps::fstatat(dir_fd, path, info, flags);
}
ssize_t ScriptedFiles::readlinkat(int dir_fd, const char* path, char* buffer, std::size_t size) {
    return refuse("readlinkat") ? -1 : FileOps::readlinkat(dir_fd, path, buffer, size);
}
int ScriptedFiles::faccessat(int dir_fd, const char* path, int mode, int flags) {
    return refuse("faccessat") ? -1 : FileOps::faccessat(dir_fd, path, mode, flags);
}
int ScriptedFiles::fchmod(int fd, mode_t mode) {
    return refuse("fchmod") ? -1 : FileOps::fchmod(fd, mode);
}
int ScriptedFiles::fchown(int fd, uid_t owner, gid_t group) {
    return refuse("fchown") ? -1 : FileOps::fchown(fd, owner, group);
}
ssize_t ScriptedFiles::flistxattr(int fd, char* names, std::size_t size) {
    return refuse("flistxattr") ? -1 : FileOps::flistxattr(fd, names, size);
}
ssize_t ScriptedFiles::fgetxattr(int fd, const char* name, void* value, std::size_t size) {
    return refuse("fgetxattr") ? -1 : FileOps::fgetxattr(fd, name, value, size);
}
int ScriptedFiles::fsetxattr(int fd, const char* name, const void* value, std::size_t size,
                             int flags) {
    return refuse("fsetxattr") ? -1 : FileOps::fsetxattr(fd, name, value, size, flags);
}
int ScriptedFiles::renameat(int from_dir, const char* from, int to_dir, const char* to) {
    return refuse("renameat") ? -1 : FileOps::renameat(from_dir, from, to_dir, to);
}
int ScriptedFiles::renameat_noreplace(int from_dir, const char* from, int to_dir, const char* to) {
    return refuse("renameat_noreplace") ? -1
                                        : FileOps::renameat_noreplace(from_dir, from, to_dir, to);
}
int ScriptedFiles::linkat(int from_dir, const char* from, int to_dir, const char* to, int flags) {
    return refuse("linkat") ? -1 : FileOps::linkat(from_dir, from, to_dir, to, flags);
}
int ScriptedFiles::try_lock(int fd) { return refuse("try_lock") ? -1 : FileOps::try_lock(fd); }
int ScriptedFiles::unlinkat(int dir_fd, const char* path, int flags) {
    return refuse("unlinkat") ? -1 : FileOps::unlinkat(dir_fd, path, flags);
}
DIR* ScriptedFiles::opendir(const char* path) {
    return refuse("opendir") ? nullptr : FileOps::opendir(path);
}
// When refused, the descriptor has not been taken over and is still the caller's to close.
DIR* ScriptedFiles::fdopendir(int fd) {
    return refuse("fdopendir") ? nullptr : FileOps::fdopendir(fd);
}
// A null return also means the end of the directory; only errno tells the two apart.
dirent* ScriptedFiles::readdir(DIR* directory) {
    return refuse("readdir") ? nullptr : FileOps::readdir(directory);
}
// Closed first, so a scripted failure leaks no stream; the hook finds the directory already
// closed.
int ScriptedFiles::closedir(DIR* directory) {
    const int result = FileOps::closedir(directory);
    return refuse("closedir") ? -1 : result;
}

}  // namespace zukcfg::testing
