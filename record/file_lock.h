// The lock a save holds on the file it replaces, from its comparison with
// what was loaded to its rename, so that two saves of ours (zukcfg's,
// zukcnf's) never both replace one file with a change of each lost.
//
// It is an open file description lock (fcntl F_OFD_SETLK) on the target
// itself, not a lock file beside it, because:
// - it dies with the open that holds it: a save that crashes or is killed
//   leaves no stale lock to be judged by a process number (which another
//   host or a reused number makes unsafe), and no file behind;
// - no second name is derived from the target's, which may already be as
//   long as a name can be;
// - it works over NFS, through the server's locks.
// A save replaces the file by a rename, so a waiter may be granted the
// lock on the file that is no longer under the name: it then takes the
// one that is. A file that does not exist yet has nothing to lock: the
// rename that creates it refuses to replace a file that appeared.
#pragma once

#include <chrono>
#include <optional>

#include "record/file_place.h"
#include "record/save_outcome.h"

namespace zukcfg::record {

// How long a save waits for another save of the same file to end.
inline constexpr std::chrono::milliseconds default_lock_wait{2000};

// Opens the regular file under the name in the directory for writing and
// locks it, trying again for up to wait while another open holds a lock
// (then the result is SaveResult::busy). On success, file holds the lock
// until it is closed; file stays closed when no file is under the name
// (any more). A file system that cannot lock (ENOLCK over an NFS without
// its lock service) gets the file unlocked: refusing every save there
// would be worse, and the comparisons still stand.
std::optional<SaveOutcome> lock_file(FileOps& ops, int directory, const char* name,
                                     std::chrono::milliseconds wait, OpenFile& file);

}  // namespace zukcfg::record
