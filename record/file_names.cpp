/*
 * Turns a file name as written into the one on disk, matching ASCII letters without case.
 * resolve_case walks the path from the left, one component at a time, and returns a path whether
 * or not a file is there. find_existing tells the two cases apart, and name_to_save falls back to
 * upper case when nothing was found. Nothing is kept between calls, so an answer reflects the
 * directories as they were when looked at.
 */
#include "record/file_names.h"

#include <fcntl.h>
#include <limits.h>

#include <algorithm>
#include <optional>

namespace zukcfg::record {
namespace {

char upper(char ch) { return ch >= 'a' && ch <= 'z' ? static_cast<char>(ch - 32) : ch; }

// A dangling link counts as existing, since the link itself is looked at; a failure of any kind,
// such as a folder that may not be searched, counts as absent.
bool exists(FileOps& ops, const std::string& path) {
    struct stat info {};
    return ops.fstatat(AT_FDCWD, path.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0;
}

// The entry of dir whose name equals name but for case.
std::optional<std::string> find_ignoring_case(FileOps& ops, const std::string& dir,
                                              std::string_view name) {
    // dir is empty for the first part of a relative path.
    DIR* handle = ops.opendir(dir.empty() ? "." : dir.c_str());
    if (handle == nullptr) return std::nullopt;
    std::optional<std::string> best;
    while (const dirent* entry = ops.readdir(handle)) {
        const std::string_view candidate = entry->d_name;
        // Directory order is not fixed, so the smallest match in byte order wins: SETUP.CNF before
        // setup.cnf.
        if (same_ignoring_case(candidate, name) && (!best || candidate < *best)) {
            best = std::string(candidate);
        }
    }
    ops.closedir(handle);
    return best;
}

}  // namespace

std::size_t max_name_length() { return PATH_MAX - 1; }

// Only dots in the last component count, and the first one starts the extension: a.b.cnf becomes
// a.B.CNF and gives false. The name is altered even then.
bool apply_extension_rule(std::string& name) {
    const std::size_t slash = name.rfind('/');
    const std::size_t dot = name.find('.', slash == std::string::npos ? 0 : slash + 1);
    if (dot == std::string::npos) {
        name += ".cnf";
        return true;
    }
    std::transform(name.begin() + static_cast<std::ptrdiff_t>(dot), name.end(),
                   name.begin() + static_cast<std::ptrdiff_t>(dot), upper);
    return std::string_view(name).substr(dot) == ".CNF";
}

void to_upper_ascii(std::string& text) {
    std::transform(text.begin(), text.end(), text.begin(), upper);
}

bool same_ignoring_case(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [](char x, char y) { return upper(x) == upper(y); });
}

// Only the last component is raised: Data/new.cnf gives Data/NEW.CNF.
std::string name_to_save(std::string_view written) {
    const std::size_t slash = written.rfind('/');
    const std::size_t last = slash == std::string_view::npos ? 0 : slash + 1;
    std::string own_name(written.substr(last));
    to_upper_ascii(own_name);
    return std::string(written.substr(0, last)) + own_name;
}

std::string resolve_case(std::string_view path, FileOps& ops) {
    std::string resolved;
    std::size_t start = 0;
    if (path.starts_with('/')) {
        resolved = "/";
        start = 1;
    }
    while (start <= path.size()) {
        const std::size_t slash = std::min(path.find('/', start), path.size());
        const std::string_view part = path.substr(start, slash - start);
        const std::string dir = resolved;
        std::string candidate = dir + std::string(part);
        const bool last = slash == path.size();
        // The exact name wins over a case match; empty parts, . and .. pass through as written.
        if (!part.empty() && part != "." && part != ".." && !exists(ops, candidate)) {
            std::string ruled(part);
            // When work.cnf is asked for, work.CNF is taken ahead of WORK.CNF, which the directory
            // scan would pick.
            if (last && ruled.find('.') != std::string::npos && apply_extension_rule(ruled) &&
                ruled != part && exists(ops, dir + ruled)) {
                candidate = dir + ruled;
            } else if (auto match = find_ignoring_case(ops, dir, part)) {
                candidate = dir + *match;
            } else {
                // Nothing further down can exist: keep the rest as written.
                return resolved + std::string(path.substr(start));
            }
        }
        resolved = candidate;
        if (slash < path.size()) resolved += '/';
        // After the last part slash equals path.size(), so start passes it and the loop ends.
        start = slash + 1;
    }
    return resolved;
}

std::string resolve_case(std::string_view path) {
    FileOps ops;
    return resolve_case(path, ops);
}

std::optional<std::string> find_existing(std::string_view written, FileOps& ops) {
    std::string path = resolve_case(written, ops);
    if (!exists(ops, path)) return std::nullopt;
    return path;
}

std::string name_to_save(std::string_view written, FileOps& ops) {
    if (std::optional<std::string> existing = find_existing(written, ops)) return *existing;
    return name_to_save(written);
}

}  // namespace zukcfg::record
