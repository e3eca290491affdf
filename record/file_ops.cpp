/*
 * Hands the calls on to the system's own functions, with result and errno passed back untouched.
 * The class holds no data, so descriptors and directory streams are the caller's to close. Two
 * methods add something: renameat_noreplace a flag, try_lock the lock request it builds. Where the
 * platform lacks a call, the method sets errno and returns -1 as a failing system call would, so
 * callers need no platform tests.
 */
#include "record/file_ops.h"

#include <fcntl.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace zukcfg::record {

// The leading :: matters here and below: a bare open would find this member first and call itself
// without end.
int FileOps::open(const char* path, int flags, mode_t mode) { return ::open(path, flags, mode); }
int FileOps::openat(int dir_fd, const char* path, int flags, mode_t mode) {
    return ::openat(dir_fd, path, flags, mode);
}
ssize_t FileOps::read(int fd, void* buffer, std::size_t size) { return ::read(fd, buffer, size); }
ssize_t FileOps::write(int fd, const void* buffer, std::size_t size) {
    return ::write(fd, buffer, size);
}
int FileOps::fsync(int fd) { return ::fsync(fd); }
int FileOps::close(int fd) { return ::close(fd); }
int FileOps::fstat(int fd, struct stat* info) { return ::fstat(fd, info); }
int FileOps::fstatat(int dir_fd, const char* path, struct stat* info, int flags) {
    return ::fstatat(dir_fd, path, info, flags);
}
// The system adds no terminating NUL and cuts a longer link text short without an error, so a
// result equal to size may be incomplete.
ssize_t FileOps::readlinkat(int dir_fd, const char* path, char* buffer, std::size_t size) {
    return ::readlinkat(dir_fd, path, buffer, size);
}
int FileOps::faccessat(int dir_fd, const char* path, int mode, int flags) {
    return ::faccessat(dir_fd, path, mode, flags);
}
int FileOps::fchmod(int fd, mode_t mode) { return ::fchmod(fd, mode); }
int FileOps::fchown(int fd, uid_t owner, gid_t group) { return ::fchown(fd, owner, group); }
#ifdef __EMSCRIPTEN__
// The browser's file systems have no extended attributes, nor does its C
// library have the calls: a file there has none to keep.
ssize_t FileOps::flistxattr(int, char*, std::size_t) {
    errno = ENOTSUP;
    return -1;
}
ssize_t FileOps::fgetxattr(int, const char*, void*, std::size_t) {
    errno = ENOTSUP;
    return -1;
}
int FileOps::fsetxattr(int, const char*, const void*, std::size_t, int) {
    errno = ENOTSUP;
    return -1;
}
#else
ssize_t FileOps::flistxattr(int fd, char* names, std::size_t size) {
    return ::flistxattr(fd, names, size);
}
ssize_t FileOps::fgetxattr(int fd, const char* name, void* value, std::size_t size) {
    return ::fgetxattr(fd, name, value, size);
}
int FileOps::fsetxattr(int fd, const char* name, const void* value, std::size_t size, int flags) {
    return ::fsetxattr(fd, name, value, size, flags);
}
#endif
int FileOps::renameat(int from_dir, const char* from, int to_dir, const char* to) {
    return ::renameat(from_dir, from, to_dir, to);
}
int FileOps::unlinkat(int dir_fd, const char* path, int flags) {
    return ::unlinkat(dir_fd, path, flags);
}
int FileOps::renameat_noreplace(int from_dir, const char* from, int to_dir, const char* to) {
#if defined(RENAME_NOREPLACE) && !defined(__EMSCRIPTEN__)
    return ::renameat2(from_dir, from, to_dir, to, RENAME_NOREPLACE);
#else
    (void)from_dir, (void)from, (void)to_dir, (void)to;
    // The errno renameat2 itself gives for a file system without the flag, so one test by the
    // caller covers both cases.
    errno = EINVAL;
    return -1;
#endif
}
int FileOps::linkat(int from_dir, const char* from, int to_dir, const char* to, int flags) {
    return ::linkat(from_dir, from, to_dir, to, flags);
}
int FileOps::try_lock(int fd) {
    // The braces zero the rest: l_start 0, l_len 0, which stands for the end of the file, and
    // l_pid 0, without which F_OFD_SETLK fails with EINVAL.
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;  // from the start to the end, however it grows
#if defined(F_OFD_SETLK) && !defined(__EMSCRIPTEN__)
    return ::fcntl(fd, F_OFD_SETLK, &lock);
#else
    // Where there are no open file description locks (the browser's file
    // systems), the process's own lock is the nearest: one program there.
    return ::fcntl(fd, F_SETLK, &lock);
#endif
}
DIR* FileOps::opendir(const char* path) { return ::opendir(path); }
// On success the stream owns fd and closedir closes it; on failure fd is still the caller's to
// close.
DIR* FileOps::fdopendir(int fd) { return ::fdopendir(fd); }
dirent* FileOps::readdir(DIR* directory) { return ::readdir(directory); }
int FileOps::closedir(DIR* directory) { return ::closedir(directory); }

}  // namespace zukcfg::record
