/*
 * Walks from a path to the entry it names, one symbolic link per round of find_place's loop. Each
 * round splits the path, opens the directory part relative to the directory of the round before
 * and looks at the last component without following it; a link's text becomes the next path. The
 * FilePlace returned keeps the last directory open. After links, system_agrees opens the original
 * path and compares the two files.
 */
#include "record/file_place.h"

#include <fcntl.h>
#include <limits.h>

#include <cerrno>

namespace zukcfg::record {
namespace {

// Linux follows no more links than this in one path.
constexpr int max_links = 40;

// A directory is only named through: no read permission is needed.
#ifdef O_PATH
constexpr int directory_flags = O_PATH | O_DIRECTORY | O_CLOEXEC;
constexpr int reach_flags = O_PATH | O_CLOEXEC;
#else
constexpr int directory_flags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;
constexpr int reach_flags = O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
#endif

struct Parts {
    std::string directory;
    std::string name;
};

// "a/b.cnf" gives "a" and "b.cnf", "b.cnf" gives "." and "b.cnf", "/b.cnf" gives "/" and "b.cnf";
// "a/" leaves the name empty, which find_place refuses.
Parts split(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string_view::npos) return {".", std::string(path)};
    return {slash == 0 ? "/" : std::string(path.substr(0, slash)),
            std::string(path.substr(slash + 1))};
}

// Whether the system, following the links itself, reaches the entry found.
bool system_agrees(FileOps& ops, std::string_view path, const FilePlace& place, SaveOutcome& why) {
    OpenFile reached(ops, ops.open(std::string(path).c_str(), reach_flags, 0));
    struct stat info {};
    if (!reached.valid() || ops.fstat(reached.get(), &info) != 0) {
        why = SaveOutcome::system_failure(errno);
        return false;
    }
    if (!same_file(info, place.entry)) {
        why = SaveOutcome::failure(SaveProblem::link_changed);
        return false;
    }
    return true;
}

}  // namespace

bool same_file(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

int OpenFile::close() {
    if (fd_ < 0) return 0;
    // fd_ becomes -1 before the call, so the destructor cannot close the number again, even after
    // a failure, when it may already belong to another file.
    return ops_->close(std::exchange(fd_, -1));
}

std::optional<FilePlace> find_place(FileOps& ops, std::string_view path, SaveOutcome& why) {
    FilePlace place(ops);
    std::string next(path);
    for (;;) {
        const Parts parts = split(next);
        if (parts.name.empty()) {
            why = SaveOutcome::system_failure(EISDIR);
            return std::nullopt;
        }
        // A relative name goes from the directory that holds the link.
        const int base = place.directory.valid() ? place.directory.get() : AT_FDCWD;
        // For an absolute link text openat ignores base. Otherwise the old directory must still be
        // open here; the move below swaps it into this local, which closes it as the round ends.
        OpenFile directory(ops, ops.openat(base, parts.directory.c_str(), directory_flags, 0));
        if (!directory.valid()) {
            why = SaveOutcome::system_failure(errno);
            return std::nullopt;
        }
        place.directory = std::move(directory);
        place.name = parts.name;
        if (ops.fstatat(place.directory.get(), place.name.c_str(), &place.entry,
                        AT_SYMLINK_NOFOLLOW) != 0) {
            if (errno != ENOENT) {
                why = SaveOutcome::system_failure(errno);
                return std::nullopt;
            }
            place.exists = false;
            break;
        }
        place.exists = true;
        if (!S_ISLNK(place.entry.st_mode)) break;
        // The 40th link is still followed; a 41st ends the walk.
        if (place.links.size() == max_links) {
            why = SaveOutcome::system_failure(ELOOP);
            return std::nullopt;
        }
        std::string text(PATH_MAX, '\0');
        const ssize_t size =
            ops.readlinkat(place.directory.get(), place.name.c_str(), text.data(), text.size());
        // A full buffer may hold a text cut short, so it counts as too long.
        if (size < 0 || static_cast<std::size_t>(size) == text.size()) {
            why = SaveOutcome::system_failure(size < 0 ? errno : ENAMETOOLONG);
            return std::nullopt;
        }
        text.resize(static_cast<std::size_t>(size));
        place.links.push_back(text);
        next = std::move(text);
    }
    // With no link followed, a missing entry is a valid result, with exists false.
    if (place.links.empty()) return place;
    if (!place.exists) {
        why = SaveOutcome::failure(SaveProblem::link_to_nothing);
        return std::nullopt;
    }
    if (!system_agrees(ops, path, place, why)) return std::nullopt;
    return place;
}

}  // namespace zukcfg::record
