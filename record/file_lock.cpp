#include "record/file_lock.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <ctime>

namespace zukcfg::record {
namespace {

// Writable, for the lock; a FIFO or a device swapped in cannot hang the
// open or become the terminal.
constexpr int lock_flags = O_RDWR | O_NOCTTY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC;

constexpr std::chrono::milliseconds retry_every{10};

bool cannot_lock_here(int error) {
    // EOPNOTSUPP is ENOTSUP here.
    return error == ENOLCK || error == EINVAL || error == ENOSYS || error == EOPNOTSUPP;
}

void pause_for(std::chrono::milliseconds span) {
    const auto nanoseconds = std::chrono::duration_cast<std::chrono::nanoseconds>(span).count();
    timespec rest{static_cast<time_t>(nanoseconds / 1'000'000'000),
                  static_cast<long>(nanoseconds % 1'000'000'000)};
    while (::nanosleep(&rest, &rest) != 0 && errno == EINTR) {}
}

}  // namespace

std::optional<SaveOutcome> lock_file(FileOps& ops, int directory, const char* name,
                                     std::chrono::milliseconds wait, OpenFile& file) {
    const auto deadline = std::chrono::steady_clock::now() + wait;
    for (;;) {
        OpenFile candidate(ops, ops.openat(directory, name, lock_flags, 0));
        if (!candidate.valid()) {
            if (errno == ENOENT) return std::nullopt;
            return SaveOutcome::system_failure(errno);
        }
        struct stat info {};
        if (ops.fstat(candidate.get(), &info) != 0) return SaveOutcome::system_failure(errno);
        if (!S_ISREG(info.st_mode)) return SaveOutcome::failure(SaveProblem::not_a_file);
        if (ops.try_lock(candidate.get()) == 0) {
            // The name may have passed to another file while this one was
            // waited for (the save that held it renamed its new file over
            // it): the lock counts only on the file the name holds now.
            struct stat now {};
            const int looked = ops.fstatat(directory, name, &now, AT_SYMLINK_NOFOLLOW);
            if (looked == 0 && same_file(now, info)) {
                file = std::move(candidate);
                return std::nullopt;
            }
            if (looked != 0 && errno != ENOENT) return SaveOutcome::system_failure(errno);
            continue;
        }
        if (cannot_lock_here(errno)) {
            file = std::move(candidate);
            return std::nullopt;
        }
        if (errno != EAGAIN && errno != EACCES) return SaveOutcome::system_failure(errno);
        if (std::chrono::steady_clock::now() >= deadline) return SaveOutcome{SaveResult::busy};
        pause_for(retry_every);
    }
}

}  // namespace zukcfg::record
