// A terminfo capability with numbers (cup, hpa, setaf...), each expansion
// made once and kept: tiparm interprets the format anew every time.
#pragma once

#include <string>
#include <unordered_map>

namespace zukcfg::console {

class CachedFormat {
public:
    CachedFormat() = default;
    explicit CachedFormat(std::string format) : format_(std::move(format)) {}

    [[nodiscard]] bool empty() const { return format_.empty(); }
    // Empty where the terminal lacks the capability.
    [[nodiscard]] const std::string& operator()(int first) const;
    [[nodiscard]] const std::string& operator()(int first, int second) const;

private:
    std::string format_;
    // By the numbers; the map's nodes stay put, so what is handed out
    // stays valid.
    mutable std::unordered_map<long, std::string> expanded_;
};

}  // namespace zukcfg::console
