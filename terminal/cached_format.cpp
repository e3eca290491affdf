/*
 * Expands a terminal capability for given numbers and keeps each result. The constructor splits a
 * simple format into pieces once; a call looks for the numbers in the map and, on a miss, joins
 * the pieces or falls back on expand_format.
 */
#include "terminal/cached_format.h"

#include "terminal/terminfo_format.h"

namespace zukcfg::terminal {

CachedFormat::CachedFormat(std::string format) : format_(std::move(format)) {
    // Only %%, %i and %p1%d or %p2%d: what the language does with them is plain.
    Piece piece;
    int added = 0;
    for (std::size_t i = 0; i < format_.size(); ++i) {
        if (format_[i] != '%') {
            piece.text += format_[i];
            continue;
        }
        const std::string_view rest = std::string_view(format_).substr(i + 1);
        if (rest.starts_with('%')) {
            piece.text += '%';
            i += 1;
        } else if (rest.starts_with('i')) {
            added = 1;
            i += 1;
        } else if (rest.starts_with("p1%d") || rest.starts_with("p2%d")) {
            // For "\E[%i%p1%d;%p2%dH" the pieces are "\E[" with number 1, ";" with number 2, both
            // plus 1, and "H". The numbers 4 and 9 then give "\E[5;10H".
            piece.parameter = rest[1] - '0';
            piece.added = added;
            pieces_.push_back(std::move(piece));
            piece = Piece{};
            i += 4;
        } else {
            // One unsupported item discards the pieces found so far, since no pieces is the sign
            // for expand_format.
            pieces_.clear();
            return;
        }
    }
    // Pushed even when its text is empty, so a format read to its end has at least one piece.
    pieces_.push_back(std::move(piece));
}

const std::string& CachedFormat::operator()(int first) const { return (*this)(first, 0); }

const std::string& CachedFormat::operator()(int first, int second) const {
    // Pairs get different keys as long as second stays within 0 to 65535.
    const long key = static_cast<long>(first) * 65536 + second;
    const auto found = expanded_.find(key);
    if (found != expanded_.end()) return found->second;
    return expanded_.emplace(key, expanded(first, second)).first->second;
}

std::string CachedFormat::expanded(int first, int second) const {
    if (format_.empty()) return {};
    if (!pieces_.empty()) {
        std::string text;
        for (const Piece& piece : pieces_) {
            text += piece.text;
            if (piece.parameter != 0) {
                text += std::to_string((piece.parameter == 1 ? first : second) + piece.added);
            }
        }
        return text;
    }
    return expand_format(format_, {first, second});
}

}  // namespace zukcfg::terminal
