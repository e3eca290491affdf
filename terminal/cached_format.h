// A terminfo capability with numbers (cup, hpa, setaf...), each expansion
// made once and kept: the format is interpreted only once per number.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

namespace zukcfg::terminal {

class CachedFormat {
public:
    CachedFormat() = default;
    explicit CachedFormat(std::string format);

    [[nodiscard]] bool empty() const { return format_.empty(); }
    // Empty where the terminal lacks the capability.
    [[nodiscard]] const std::string& operator()(int first) const;
    [[nodiscard]] const std::string& operator()(int first, int second) const;

private:
    // A format that only prints its numbers in decimal, as the cursor
    // movements of every ANSI terminal do ("\E[%i%p1%d;%p2%dH"), is
    // expanded here from its pieces: text, then the number (1 or 2, 0 for
    // none) plus what %i added before it. Any other (no pieces) goes
    // through expand_format (terminfo_format.h).
    struct Piece {
        std::string text;
        int parameter = 0;
        int added = 0;
    };
    [[nodiscard]] std::string expanded(int first, int second) const;

    std::string format_;
    std::vector<Piece> pieces_;
    // By the numbers; the map's nodes stay put, so what is handed out
    // stays valid.
    mutable std::unordered_map<long, std::string> expanded_;
};

}  // namespace zukcfg::terminal
