#include "zukcnf/suggestions.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

#include "record/visible_name.h"

namespace zukcfg::zukcnf {
namespace {

constexpr std::size_t most_suggestions = 5;

bool is_digit(char ch) { return ch >= '0' && ch <= '9'; }

// How far apart the two texts are where they first differ: the difference
// of two digits there, else more than any two digits differ.
int first_difference(std::string_view a, std::string_view b) {
    const auto [in_a, in_b] = std::ranges::mismatch(a, b);
    if (in_a == a.end() || in_b == b.end() || !is_digit(*in_a) || !is_digit(*in_b)) return 10;
    return std::abs(*in_a - *in_b);
}

}  // namespace

std::size_t edit_distance(std::string_view a, std::string_view b, std::size_t limit) {
    // Three rows of the table: the swap of two neighbours looks two back.
    std::vector<std::size_t> before(b.size() + 1);
    std::vector<std::size_t> previous(b.size() + 1);
    std::vector<std::size_t> current(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j) previous[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        current[0] = i;
        std::size_t row_best = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t replace = previous[j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1);
            current[j] = std::min({previous[j] + 1, current[j - 1] + 1, replace});
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1]) {
                current[j] = std::min(current[j], before[j - 2] + 1);
            }
            row_best = std::min(row_best, current[j]);
        }
        // No later row is better than the best of this one and the last.
        if (row_best > limit && std::ranges::min(previous) > limit) return limit + 1;
        std::swap(before, previous);
        std::swap(previous, current);
    }
    return std::min(previous[b.size()], limit + 1);
}

std::vector<std::string_view> nearest_names(std::string_view typed,
                                            const std::vector<std::string_view>& known) {
    const std::size_t allowed = std::max<std::size_t>(1, typed.size() / 3);
    std::size_t best = std::numeric_limits<std::size_t>::max();
    int best_difference = 0;
    std::vector<std::string_view> nearest;
    for (const std::string_view name : known) {
        // At least one edit for each character one is longer.
        const std::size_t longer = std::max(typed.size(), name.size());
        if (longer - std::min(typed.size(), name.size()) > allowed) continue;
        const std::size_t distance = edit_distance(typed, name, allowed);
        if (distance > allowed || distance > best) continue;
        const int difference = first_difference(typed, name);
        if (distance < best || difference < best_difference) {
            best = distance;
            best_difference = difference;
            nearest.clear();
        } else if (difference > best_difference) {
            continue;
        }
        nearest.push_back(name);
    }
    if (nearest.size() > most_suggestions) nearest.resize(most_suggestions);
    return nearest;
}

std::string did_you_mean(std::string_view typed, const std::vector<std::string_view>& known) {
    const std::vector<std::string_view> nearest = nearest_names(typed, known);
    if (nearest.empty()) return {};
    std::string text = "; did you mean";
    for (std::size_t i = 0; i < nearest.size(); ++i) {
        text += i == 0 ? " " : i + 1 == nearest.size() ? " or " : ", ";
        text += "\"" + record::visible_name(nearest[i]) + "\"";
    }
    return text + "?";
}

}  // namespace zukcfg::zukcnf
