#include "web/page_file_ops.h"

#include <emscripten.h>
#include <fcntl.h>

#include <cerrno>
#include <vector>

// The JavaScript inside keeps its own layout.
// clang-format off
// Resolves to 0 once the bytes are in the user's file (or handed to the
// browser as a download), 1 when the user refused the page the file, 2
// when writing it failed.
EM_ASYNC_JS(int, page_save, (const char* name, const void* bytes, int size), {
    return await Module.page.save(UTF8ToString(name).split("/").pop(),
                                  HEAPU8.slice(bytes, bytes + size));
});
// clang-format on

namespace zukcfg::web {
namespace {

constexpr int saved = 0;
constexpr int refused = 1;

// The whole file, or nothing (errno set) when it cannot be read.
bool read_whole(record::FileOps& ops, int dir, const char* name, std::vector<char>& bytes) {
    const int fd = ops.openat(dir, name, O_RDONLY | O_CLOEXEC, 0);
    if (fd < 0) return false;
    std::vector<char> chunk(4096);
    ssize_t got = 0;
    while ((got = ops.read(fd, chunk.data(), chunk.size())) > 0) {
        bytes.insert(bytes.end(), chunk.begin(), chunk.begin() + got);
    }
    const int error = errno;
    ops.close(fd);
    errno = error;
    return got == 0;
}

}  // namespace

int PageFileOps::renameat(int from_dir, const char* from, int to_dir, const char* to) {
    std::vector<char> bytes;
    if (!read_whole(*this, from_dir, from, bytes)) return -1;
    const int outcome = page_save(to, bytes.data(), static_cast<int>(bytes.size()));
    if (outcome != saved) {
        errno = outcome == refused ? EACCES : EIO;
        return -1;
    }
    return FileOps::renameat(from_dir, from, to_dir, to);
}

}  // namespace zukcfg::web
