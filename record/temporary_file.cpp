#include "record/temporary_file.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>
#include <string_view>
#include <vector>

#include "record/file_place.h"

namespace zukcfg::record {
namespace {

// The pattern of the names below.
constexpr std::string_view name_start = ".zukcfg-";
constexpr std::string_view name_end = ".tmp";

bool is_temporary_name(std::string_view name) {
    return name.size() > name_start.size() + name_end.size() && name.starts_with(name_start) &&
           name.ends_with(name_end);
}

// A temporary file this young may belong to a save that has created it
// and not yet locked it.
constexpr time_t youngest_abandoned_seconds = 1;

bool young(const struct stat& info) {
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    return now.tv_sec - info.st_mtim.tv_sec <= youngest_abandoned_seconds;
}

std::vector<std::string> temporary_names_in(FileOps& ops, int directory) {
    std::vector<std::string> names;
    const int fd = ops.openat(directory, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
    if (fd < 0) return names;
    DIR* listing = ops.fdopendir(fd);
    if (listing == nullptr) {
        ops.close(fd);
        return names;
    }
    while (const dirent* entry = ops.readdir(listing)) {
        if (is_temporary_name(entry->d_name)) names.emplace_back(entry->d_name);
    }
    ops.closedir(listing);
    return names;
}

constexpr std::array<int, 4> ending_signals = {SIGTERM, SIGHUP, SIGINT, SIGQUIT};

// The global state the handler reads (see the header).
struct PendingRemoval {
    // Set last in arm and cleared before the unlink, so a nonzero value means directory and name
    // are filled in.
    volatile sig_atomic_t armed = 0;
    int directory = -1;
    std::array<char, 48> name{};
    std::array<struct sigaction, ending_signals.size()> previous{};
    // True where arm replaced the handler; only those signals get their previous action back.
    std::array<bool, ending_signals.size()> caught{};
};
PendingRemoval pending;

void remove_then_pass_on(int signal_number) {
    const int saved_errno = errno;
    if (pending.armed != 0) {
        // With SIGTERM's previous handler returning, a later SIGINT still arrives here: it skips
        // the unlink and only passes itself on.
        pending.armed = 0;
        ::unlinkat(pending.directory, pending.name.data(), 0);
    }
    for (std::size_t i = 0; i < ending_signals.size(); ++i) {
        if (ending_signals[i] == signal_number && pending.caught[i]) {
            ::sigaction(signal_number, &pending.previous[i], nullptr);
        }
    }
    // Blocked while this handler runs: delivered to the previous handler,
    // or by the default action, as soon as it returns.
    ::raise(signal_number);
    errno = saved_errno;
}

sigset_t ending_set() {
    sigset_t set;
    sigemptyset(&set);
    for (const int signal_number : ending_signals) sigaddset(&set, signal_number);
    return set;
}

// The ending signals wait while the state changes.
class EndingSignalsHeld {
public:
    EndingSignalsHeld() {
        const sigset_t set = ending_set();
        ::sigprocmask(SIG_BLOCK, &set, &previous_);
    }
    ~EndingSignalsHeld() { ::sigprocmask(SIG_SETMASK, &previous_, nullptr); }
    EndingSignalsHeld(const EndingSignalsHeld&) = delete;
    EndingSignalsHeld& operator=(const EndingSignalsHeld&) = delete;

private:
    sigset_t previous_{};
};

// The caller must hold the ending signals: until armed is set, a handler already installed would
// run but leave the file behind.
void arm(int directory, const std::array<char, 48>& name) {
    pending.directory = directory;
    pending.name = name;
    struct sigaction action {};
    action.sa_handler = remove_then_pass_on;
    action.sa_mask = ending_set();
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < ending_signals.size(); ++i) {
        ::sigaction(ending_signals[i], nullptr, &pending.previous[i]);
        // A signal the program ignores stays ignored.
        pending.caught[i] = pending.previous[i].sa_handler != SIG_IGN;
        if (pending.caught[i]) ::sigaction(ending_signals[i], &action, nullptr);
    }
    pending.armed = 1;
}

void disarm() {
    const EndingSignalsHeld held;
    pending.armed = 0;
    for (std::size_t i = 0; i < ending_signals.size(); ++i) {
        if (pending.caught[i]) ::sigaction(ending_signals[i], &pending.previous[i], nullptr);
        pending.caught[i] = false;
    }
}

}  // namespace

TemporaryFile::TemporaryFile(FileOps& ops, int directory, mode_t mode)
    : ops_(ops), directory_(directory) {
    // Not derived from the target's name, which may already be as long as
    // a name can be.
    for (unsigned attempt = 0; attempt < 100; ++attempt) {
        std::snprintf(name_.data(), name_.size(), ".zukcfg-%ld-%u.tmp",
                      static_cast<long>(::getpid()), attempt);
        const EndingSignalsHeld held;
        fd_ = ops_.openat(directory_, name_.data(),
                          O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (fd_ >= 0) {
            exists_ = true;
            arm(directory_, name_);
            // Marks it as in use; where nothing can be locked it is only
            // ever removed by its own save.
            ops_.try_lock(fd_);
            return;
        }
        if (errno != EEXIST) return;
    }
}

TemporaryFile::~TemporaryFile() {
    close();
    if (!exists_) return;
    const int saved_errno = errno;  // the reason the save failed
    ops_.unlinkat(directory_, name_.data(), 0);
    disarm();
    errno = saved_errno;
}

int TemporaryFile::close() {
    if (fd_ < 0) return 0;
    const int result = ops_.close(fd_);
    // Forgotten even when the close failed, so the destructor's call cannot close a number since
    // reused.
    fd_ = -1;
    return result;
}

void TemporaryFile::renamed() {
    exists_ = false;
    disarm();
}

void remove_abandoned_temporary_files(FileOps& ops, int directory) {
    for (const std::string& name : temporary_names_in(ops, directory)) {
        OpenFile file(ops,
                      ops.openat(directory, name.c_str(),
                                 O_WRONLY | O_NOCTTY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC, 0));
        struct stat info {};
        if (!file.valid() || ops.fstat(file.get(), &info) != 0 || !S_ISREG(info.st_mode) ||
            young(info) || ops.try_lock(file.get()) != 0) {
            continue;
        }
        struct stat now {};
        if (ops.fstatat(directory, name.c_str(), &now, AT_SYMLINK_NOFOLLOW) == 0 &&
            same_file(now, info)) {
            ops.unlinkat(directory, name.c_str(), 0);
        }
    }
}

}  // namespace zukcfg::record
