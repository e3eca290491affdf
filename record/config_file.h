// Loading and saving the settings record.
#pragma once

#include <string_view>

#include "record/config_image.h"
#include "record/file_ops.h"

namespace zukcfg::record {

enum class LoadResult { loaded, not_found, not_valid };

// The record is replaced only by a valid file; bytes past the first
// record_size are never read. Names are looked up case-insensitively.
LoadResult load_config_file(ConfigImage& image, std::string_view name,
                            FileOps& ops);

// Writes the header, then the whole record to a temporary file beside the
// target, flushes it to disk and renames it over the target, which keeps
// its permission bits; a symbolic link keeps pointing where it did. On any
// failure the old file is untouched and the temporary file removed.
bool save_config_file(ConfigImage& image, std::string_view name, FileOps& ops);

}  // namespace zukcfg::record
