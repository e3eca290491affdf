// The temporary file a save writes before it takes the target's name.
//
// It is removed on every way out. The destructor removes it when the save
// does not get as far as the rename. While it exists, the signals that end
// a program (SIGTERM, SIGHUP, SIGINT, SIGQUIT) are caught by a handler that
// removes it and then passes the signal on, to the handler that was there
// before (the terminal's emergency restore, say) or to its default action;
// the previous handlers are back once the file is gone or renamed. Nothing
// here knows who installed them, so any program that saves is covered.
//
// While it exists, the save holds an open file description lock on it (see
// file_lock.h): a temporary file that can be locked was left by a save that
// stopped (a crash, a power cut, SIGKILL), and the next save in that
// directory removes it.
//
// The handler can reach only global state: the directory and the name of
// the one file being written, set with the signals blocked. It uses only
// async-signal-safe calls (unlinkat, sigaction, raise), and calls the
// system directly, not through the seam.
#pragma once

#include <sys/types.h>

#include <array>

#include "record/file_ops.h"

namespace zukcfg::record {

class TemporaryFile {
public:
    // Creates a file of a name no one else uses in the directory, open for
    // writing, with the mode given (less the umask); check valid().
    TemporaryFile(FileOps& ops, int directory, mode_t mode);
    ~TemporaryFile();
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    [[nodiscard]] bool valid() const { return fd_ >= 0; }
    [[nodiscard]] int fd() const { return fd_; }
    [[nodiscard]] const char* name() const { return name_.data(); }
    // Closes the descriptor: the result counts, as for any file written.
    int close();
    // It has taken the target's name: there is nothing left to remove.
    void renamed();

private:
    FileOps& ops_;
    int directory_;
    int fd_ = -1;
    bool exists_ = false;
    std::array<char, 48> name_{};
};

// Removes the temporary files of saves that stopped from the directory:
// those of our name pattern that no live save holds locked, and that are
// older than a second (a save locks its file a moment after creating it).
// Nothing else is touched; what cannot be removed is left.
void remove_abandoned_temporary_files(FileOps& ops, int directory);

}  // namespace zukcfg::record
