/*
 * Expands a terminfo format for one or two numbers and remembers the text by those numbers.
 */
#include "console/cached_format.h"

#include "console/curses_api.h"

namespace zukcfg::console {

const std::string& CachedFormat::operator()(int first) const { return (*this)(first, 0); }

const std::string& CachedFormat::operator()(int first, int second) const {
    // Unique while second stays within 0..65535: (2, 3) gives 131075.
    const long key = static_cast<long>(first) * 65536 + second;
    const auto found = expanded_.find(key);
    if (found != expanded_.end()) return found->second;
    std::string text;
    if (!format_.empty()) {
        // A null result is cached as empty text.
        if (const char* expanded = tiparm(format_.c_str(), first, second)) text = expanded;
    }
    return expanded_.emplace(key, std::move(text)).first->second;
}

}  // namespace zukcfg::console
