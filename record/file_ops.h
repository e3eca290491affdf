// The system calls the load and the save are made of, behind one seam so
// that tests can make any single step fail. They keep the POSIX contract:
// -1 and errno on failure.
#pragma once

#include <sys/types.h>

#include <cstddef>

namespace zukcfg::record {

class FileOps {
public:
    virtual ~FileOps() = default;
    virtual int open(const char* path, int flags, mode_t mode);
    virtual ssize_t read(int fd, void* buffer, std::size_t size);
    virtual ssize_t write(int fd, const void* buffer, std::size_t size);
    virtual int fsync(int fd);
    virtual int fchmod(int fd, mode_t mode);
    virtual int close(int fd);
    virtual int rename(const char* from, const char* to);
    virtual int unlink(const char* path);
};

}  // namespace zukcfg::record
