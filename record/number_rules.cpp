/*
 * Checks the stored, 0-based numbers in two passes, so that range problems come before duplicates.
 */
#include "record/number_rules.h"

namespace zukcfg::record {

std::vector<NumberProblem> number_problems(const ConfigImage& image, int last_alphabet) {
    const auto number = [&image](int a) { return image.word(alphabet::number(a)); };
    std::vector<NumberProblem> problems;
    for (int a = 0; a <= last_alphabet; ++a) {
        if (!number_in_range(number(a))) {
            problems.push_back({NumberProblemKind::number_range, a, -1});
        }
    }
    for (int b = 1; b <= last_alphabet; ++b) {
        for (int a = 0; a < b; ++a) {
            // Numbers out of range are not compared again here. Three equal numbers give three
            // problems: (1,0), (2,0) and (2,1).
            if (number_in_range(number(a)) && number(a) == number(b)) {
                problems.push_back({NumberProblemKind::duplicate_number, b, a});
            }
        }
    }
    return problems;
}

}  // namespace zukcfg::record
