// What a save keeps of the file it replaces. The record goes to a new file
// that then takes the old one's name, so the new file is given, before
// that, what the old one had: its owner and group, its extended attributes
// (user ones, access control lists, security labels) and its permission
// bits. What cannot be kept fails the save with the reason: nothing is
// changed silently.
#pragma once

#include "record/file_ops.h"
#include "record/save_outcome.h"

namespace zukcfg::record {

SaveOutcome keep_what_the_file_had(FileOps& ops, int old_fd, const struct stat& old_info,
                                   int new_fd);

// The permission bits a file created by the program gets: 0666 less the
// umask.
SaveOutcome give_new_file_mode(FileOps& ops, int new_fd);

}  // namespace zukcfg::record
