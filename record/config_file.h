// Loading and saving the settings record.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "record/config_image.h"
#include "record/file_lock.h"
#include "record/file_ops.h"
#include "record/save_outcome.h"

namespace zukcfg::record {

enum class LoadResult { loaded, not_found, not_valid };

// What a load found, so that a save can tell whether the file on disk is
// still the one that was loaded, and where it was; or that there was no
// file (exists false: only the name is kept).
struct LoadedFile {
    std::string name;                // the name it was loaded by
    std::string path;                // that name as found on disk
    std::vector<std::string> links;  // the symbolic links it led through
    dev_t folder_device = 0;         // the directory that holds the file
    ino_t folder_inode = 0;
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{};
    ConfigImage::Bytes bytes{};
    bool exists = true;
};

// The record is replaced only by a valid file; bytes past the first
// record_size are never read. Names are looked up case-insensitively.
// When the file cannot be opened, errno says why.
LoadResult load_config_file(ConfigImage& image, std::string_view name, FileOps& ops,
                            LoadedFile& loaded);
LoadResult load_config_file(ConfigImage& image, std::string_view name, FileOps& ops);

// For a file the user starts anew ("New File!"), or writes to under a name
// no file has yet: what a save must find there, no file of that name in
// any case. A file there at the save is a change on disk. nullopt when a
// file (or a link) of that name exists.
std::optional<LoadedFile> note_missing_file(std::string_view name, FileOps& ops);

struct SaveOptions {
    // The file the record was loaded from. A save under its name, compared
    // without case, goes to that very file, by the links it was reached
    // by then and in the same directory, or fails; when the file changed
    // on disk since (another program saved it, say), nothing is written
    // and the result is changed_on_disk, unless overwrite_changes. A file
    // that did not exist (exists false) and does now is a change too.
    const LoadedFile* loaded = nullptr;
    bool overwrite_changes = false;
    // How long to wait while another save of ours holds the file's lock.
    std::chrono::milliseconds lock_wait = default_lock_wait;
};

// Writes the header, then, holding the target's lock (file_lock.h) from
// the comparison with what was loaded to the rename (busy when another
// save of ours holds it too long), the whole record to a temporary file
// beside the target (created 0600, or narrower as the target is), gives it
// the target's owner, group, extended attributes and permission bits,
// flushes it to disk, compares the target once more with what the first
// comparison found (its identity and bytes: a program that takes no lock
// may have written it meanwhile; then changed_on_disk, even with
// overwrite_changes) and renames it over the target; a rename that creates
// the file refuses to replace one that appeared. Temporary files that
// saves which stopped left in the directory are removed first. A symbolic link at the name
// is followed where the system follows it too and leads to a file, and
// stays as it was. On any failure the old file is untouched and the
// temporary file removed, also when a signal ends the program meanwhile.
// A file with several hard links is split: the other names keep the old
// bytes.
SaveOutcome save_config_file(ConfigImage& image, std::string_view name, FileOps& ops,
                             const SaveOptions& options = {});

}  // namespace zukcfg::record
