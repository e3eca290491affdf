/*
 * Turns a SaveOutcome into one line of text: the result decides first, and only a failed save goes
 * on to the problem and the system's words for errno.
 */
#include "record/save_outcome.h"

#include <cstring>

namespace zukcfg::record {

std::string reason_of(const SaveOutcome& outcome) {
    // strerror(0) would give a text such as "Success", so an error of 0 leaves this empty, which
    // the system case below tests for.
    std::string system = outcome.error != 0 ? std::strerror(outcome.error) : "";
    switch (outcome.result) {
        case SaveResult::saved: return "";
        case SaveResult::changed_on_disk: return "The file changed on disk since it was loaded";
        case SaveResult::busy: return "The file is being saved by another program";
        case SaveResult::failed: break;
    }
    switch (outcome.problem) {
        case SaveProblem::none:
        case SaveProblem::system: return system.empty() ? "Input/output error" : system;
        case SaveProblem::link_changed: return "A symbolic link changed since the file was loaded";
        case SaveProblem::link_to_nothing: return "The symbolic link leads to no file";
        case SaveProblem::folder_changed:
            return "The folder is not the one the file was loaded from";
        case SaveProblem::not_a_file: return "Not a regular file";
        case SaveProblem::owner_not_kept: return "Owner and group cannot be kept: " + system;
        case SaveProblem::attributes_not_kept:
            return "Extended attributes cannot be kept: " + system;
    }
    // Reached only by a value that is none of the enumerators.
    return system;
}

}  // namespace zukcfg::record
