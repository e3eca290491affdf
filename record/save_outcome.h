// What became of a save, and in words why it wrote nothing.
#pragma once

#include <string>

namespace zukcfg::record {

enum class SaveResult {
    saved,
    // The file is no longer what was loaded; nothing was written. Saving
    // again with overwrite_changes replaces it.
    changed_on_disk,
    // Another program of ours holds the file's lock (it is saving it) and
    // did not let go in time; nothing was written. Saving again tries again.
    busy,
    failed,
};

enum class SaveProblem {
    none,
    system,  // the system's reason is in error
    link_changed,
    link_to_nothing,
    folder_changed,
    not_a_file,
    owner_not_kept,
    attributes_not_kept,
};

struct SaveOutcome {
    SaveResult result = SaveResult::saved;
    SaveProblem problem = SaveProblem::none;
    int error = 0;  // errno, where the system said why

    static SaveOutcome failure(SaveProblem problem, int error = 0) {
        return {SaveResult::failed, problem, error};
    }
    static SaveOutcome system_failure(int error) { return failure(SaveProblem::system, error); }
    explicit operator bool() const { return result == SaveResult::saved; }
};

// One line, as the system words its errors: "No space left on device",
// "Owner and group cannot be kept: Operation not permitted". Empty for a
// save that was made.
std::string reason_of(const SaveOutcome& outcome);

}  // namespace zukcfg::record
