#include "record/file_names.h"

#include <dirent.h>
#include <limits.h>
#include <sys/stat.h>

#include <algorithm>
#include <optional>

namespace zukcfg::record {
namespace {

char upper(char ch) { return ch >= 'a' && ch <= 'z' ? static_cast<char>(ch - 32) : ch; }

bool same_ignoring_case(std::string_view a, std::string_view b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(),
                      [](char x, char y) { return upper(x) == upper(y); });
}

bool exists(const std::string& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0;
}

// The entry of dir whose name equals name but for case.
std::optional<std::string> find_ignoring_case(const std::string& dir,
                                              std::string_view name) {
    DIR* handle = ::opendir(dir.empty() ? "." : dir.c_str());
    if (handle == nullptr) return std::nullopt;
    std::optional<std::string> best;
    while (const dirent* entry = ::readdir(handle)) {
        const std::string_view candidate = entry->d_name;
        if (same_ignoring_case(candidate, name) && (!best || candidate < *best)) {
            best = std::string(candidate);
        }
    }
    ::closedir(handle);
    return best;
}

}  // namespace

std::size_t max_name_length() { return PATH_MAX - 1; }

bool apply_extension_rule(std::string& name) {
    const std::size_t slash = name.rfind('/');
    const std::size_t dot =
        name.find('.', slash == std::string::npos ? 0 : slash + 1);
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

std::string resolve_case(std::string_view path) {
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
        if (!part.empty() && part != "." && part != ".." && !exists(candidate)) {
            if (auto match = find_ignoring_case(dir, part)) {
                candidate = dir + *match;
            } else {
                // Nothing further down can exist: keep the rest as written.
                return resolved + std::string(path.substr(start));
            }
        }
        resolved = candidate;
        if (slash < path.size()) resolved += '/';
        start = slash + 1;
    }
    return resolved;
}

}  // namespace zukcfg::record
