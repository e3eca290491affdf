// Every file-system call the load and the save are made of, behind one
// seam so that tests can make any single step fail. They keep the POSIX
// contract: -1 (or nullptr) and errno on failure. A file system that has
// no extended attributes or owners (a browser's) answers ENOTSUP or ENOSYS,
// which the save takes as nothing to keep.
#pragma once

#include <dirent.h>
#include <sys/stat.h>
#include <sys/types.h>

#include <cstddef>

namespace zukcfg::record {

class FileOps {
public:
    virtual ~FileOps() = default;
    virtual int open(const char* path, int flags, mode_t mode);
    virtual int openat(int dir_fd, const char* path, int flags, mode_t mode);
    virtual ssize_t read(int fd, void* buffer, std::size_t size);
    virtual ssize_t write(int fd, const void* buffer, std::size_t size);
    virtual int fsync(int fd);
    virtual int close(int fd);
    virtual int fstat(int fd, struct stat* info);
    virtual int fstatat(int dir_fd, const char* path, struct stat* info, int flags);
    virtual ssize_t readlinkat(int dir_fd, const char* path, char* buffer, std::size_t size);
    virtual int faccessat(int dir_fd, const char* path, int mode, int flags);
    virtual int fchmod(int fd, mode_t mode);
    virtual int fchown(int fd, uid_t owner, gid_t group);
    virtual ssize_t flistxattr(int fd, char* names, std::size_t size);
    virtual ssize_t fgetxattr(int fd, const char* name, void* value, std::size_t size);
    virtual int fsetxattr(int fd, const char* name, const void* value, std::size_t size, int flags);
    virtual int renameat(int from_dir, const char* from, int to_dir, const char* to);
    // A rename that fails with EEXIST when the target exists; EINVAL (or
    // ENOSYS) where the file system or the system cannot make one.
    virtual int renameat_noreplace(int from_dir, const char* from, int to_dir, const char* to);
    virtual int linkat(int from_dir, const char* from, int to_dir, const char* to, int flags);
    // An exclusive lock over the whole file, taken without waiting: an open
    // file description lock, held until the last descriptor of that open is
    // closed and never by the process alone, so a crash cannot leave it
    // behind. EAGAIN (or EACCES) while another open holds one; the file
    // must be open for writing.
    virtual int try_lock(int fd);
    virtual int unlinkat(int dir_fd, const char* path, int flags);
    virtual DIR* opendir(const char* path);
    virtual DIR* fdopendir(int fd);
    virtual dirent* readdir(DIR* directory);
    virtual int closedir(DIR* directory);
};

}  // namespace zukcfg::record
