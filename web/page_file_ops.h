// The file seam of the browser edition. The program's load and save run as
// they are, on emscripten's file system in memory, where the page puts the
// file the user opened (under /files, the working directory). The save's
// last step, the rename of the finished temporary file over its target,
// first hands the new bytes to the page, which writes them into the user's
// file or downloads them; when the page cannot, the rename fails as a
// full disk would, the save fails with it and the menu says "Disk Error!".
#pragma once

#include "record/file_ops.h"

namespace zukcfg::web {

class PageFileOps final : public record::FileOps {
public:
    int renameat(int from_dir, const char* from, int to_dir, const char* to) override;
};

}  // namespace zukcfg::web
