// The file seam with faults on cue: any one call made to fail, every call
// of one kind made to fail, a hook before each call (to raise a signal
// there, or to be another program changing the file), and a log of what
// was called.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "record/file_ops.h"

namespace zukcfg::testing {

class ScriptedFiles : public record::FileOps {
public:
    // The call that fails, counting every call from 1; 0 for none.
    int fail_call = 0;
    // Every call of this kind fails ("fsync", "write", ...); a write that
    // fails first writes half of what it was given, as a full disk does.
    std::string fail_kind;
    bool fail_once = false;  // then it works again: a disk that recovered
    int error = EIO;
    // Runs before each call, with its kind.
    std::function<void(std::string_view kind)> before;

    int calls = 0;
    std::vector<std::string> kinds;
    // The mode of each file created.
    std::vector<mode_t> created_modes;

    int open(const char* path, int flags, mode_t mode) override;
    int openat(int dir_fd, const char* path, int flags, mode_t mode) override;
    ssize_t read(int fd, void* buffer, std::size_t size) override;
    ssize_t write(int fd, const void* buffer, std::size_t size) override;
    int fsync(int fd) override;
    int close(int fd) override;
    int fstat(int fd, struct stat* info) override;
    int fstatat(int dir_fd, const char* path, struct stat* info, int flags) override;
    ssize_t readlinkat(int dir_fd, const char* path, char* buffer, std::size_t size) override;
    int faccessat(int dir_fd, const char* path, int mode, int flags) override;
    int fchmod(int fd, mode_t mode) override;
    int fchown(int fd, uid_t owner, gid_t group) override;
    ssize_t flistxattr(int fd, char* names, std::size_t size) override;
    ssize_t fgetxattr(int fd, const char* name, void* value, std::size_t size) override;
    int fsetxattr(int fd, const char* name, const void* value, std::size_t size,
                  int flags) override;
    int renameat(int from_dir, const char* from, int to_dir, const char* to) override;
    int renameat_noreplace(int from_dir, const char* from, int to_dir, const char* to) override;
    int linkat(int from_dir, const char* from, int to_dir, const char* to, int flags) override;
    int try_lock(int fd) override;
    int unlinkat(int dir_fd, const char* path, int flags) override;
    DIR* opendir(const char* path) override;
    DIR* fdopendir(int fd) override;
    dirent* readdir(DIR* directory) override;
    int closedir(DIR* directory) override;

private:
    // Whether this call fails (errno is then set).
    bool refuse(std::string_view kind);
};

}  // namespace zukcfg::testing
