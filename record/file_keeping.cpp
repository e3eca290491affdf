#include "record/file_keeping.h"

#include <sys/stat.h>

#include <cerrno>
#include <string_view>
#include <vector>

namespace zukcfg::record {
namespace {

// A file system without owners or extended attributes (a browser's) has
// none to keep.
bool none_to_keep(int error) { return error == ENOTSUP || error == ENOSYS; }

// The size, then the bytes, of a list or value that may grow in between.
template <typename Get>
bool read_sized(Get get, std::vector<char>& bytes) {
    for (int attempt = 0; attempt < 4; ++attempt) {
        const ssize_t size = get(nullptr, 0);
        if (size < 0) return false;
        bytes.resize(static_cast<std::size_t>(size));
        if (size == 0) return true;
        const ssize_t got = get(bytes.data(), bytes.size());
        if (got >= 0) {
            bytes.resize(static_cast<std::size_t>(got));
            return true;
        }
        if (errno != ERANGE) return false;
    }
    return false;
}

SaveOutcome keep_owner(FileOps& ops, const struct stat& old_info, int new_fd) {
    struct stat new_info {};
    if (ops.fstat(new_fd, &new_info) != 0) return SaveOutcome::system_failure(errno);
    const bool same_owner = new_info.st_uid == old_info.st_uid;
    const bool same_group = new_info.st_gid == old_info.st_gid;
    if (same_owner && same_group) return {};
    if (ops.fchown(new_fd, same_owner ? static_cast<uid_t>(-1) : old_info.st_uid,
                   same_group ? static_cast<gid_t>(-1) : old_info.st_gid) == 0 ||
        errno == ENOSYS) {
        return {};
    }
    return SaveOutcome::failure(SaveProblem::owner_not_kept, errno);
}

SaveOutcome keep_attributes(FileOps& ops, int old_fd, int new_fd) {
    const auto not_kept = [] {
        return SaveOutcome::failure(SaveProblem::attributes_not_kept, errno);
    };
    const auto list_of = [&](char* data, std::size_t size) {
        return ops.flistxattr(old_fd, data, size);
    };
    std::vector<char> names;
    if (!read_sized(list_of, names)) {
        return none_to_keep(errno) ? SaveOutcome{} : not_kept();
    }
    std::vector<char> value;
    std::vector<char> present;
    for (std::size_t start = 0; start < names.size();) {
        const char* name = names.data() + start;
        start += std::string_view(name).size() + 1;
        const auto value_of = [&](int fd, std::vector<char>& bytes) {
            return read_sized(
                [&](char* data, std::size_t size) { return ops.fgetxattr(fd, name, data, size); },
                bytes);
        };
        if (!value_of(old_fd, value)) {
            if (errno == ENODATA) continue;  // removed since it was listed
            return not_kept();
        }
        // The new file may have it already: a security label, an inherited
        // access control list.
        if (value_of(new_fd, present) && present == value) continue;
        if (ops.fsetxattr(new_fd, name, value.data(), value.size(), 0) != 0) return not_kept();
    }
    return {};
}

}  // namespace

SaveOutcome keep_what_the_file_had(FileOps& ops, int old_fd, const struct stat& old_info,
                                   int new_fd) {
    // In this order: a change of owner clears the set-id bits, and the
    // bits set last agree with the access control list set before them.
    if (SaveOutcome kept = keep_owner(ops, old_info, new_fd); !kept) return kept;
    if (SaveOutcome kept = keep_attributes(ops, old_fd, new_fd); !kept) return kept;
    if (ops.fchmod(new_fd, old_info.st_mode & 07777) != 0) {
        return SaveOutcome::system_failure(errno);
    }
    return {};
}

SaveOutcome give_new_file_mode(FileOps& ops, int new_fd) {
#ifdef __EMSCRIPTEN__
    // Its umask() is a stub that answers 0777 whatever was set.
    const mode_t mask = 022;
#else
    const mode_t mask = ::umask(0);
    ::umask(mask);
#endif
    if (ops.fchmod(new_fd, 0666 & ~mask) != 0) return SaveOutcome::system_failure(errno);
    return {};
}

}  // namespace zukcfg::record
