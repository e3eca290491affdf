#include "web/page_file_ops.h"

#include <emscripten.h>

#include <cerrno>

// The JavaScript inside keeps its own layout.
// clang-format off
// Resolves to 0 once the bytes are in the user's file (or handed to the
// browser as a download), 1 when the user refused the page the file, 2
// when writing it failed.
EM_ASYNC_JS(int, page_save, (const char* from, const char* to), {
    const bytes = FS.readFile(UTF8ToString(from));
    const name = UTF8ToString(to).split("/").pop();
    return await Module.page.save(name, bytes);
});
// clang-format on

namespace zukcfg::web {
namespace {

constexpr int saved = 0;
constexpr int refused = 1;

}  // namespace

int PageFileOps::rename(const char* from, const char* to) {
    const int outcome = page_save(from, to);
    if (outcome != saved) {
        errno = outcome == refused ? EACCES : EIO;
        return -1;
    }
    return FileOps::rename(from, to);
}

}  // namespace zukcfg::web
