/*
 * Checks the shown alphabets' numbers and lists the range problems first, then the duplicates.
 */
#include "fonttable/number_rules.h"

#include "fonttable/layout.h"

namespace zukcfg::fonttable {

std::vector<NumberProblem> number_problems(const shell::ConfigImage& image,
                                           int last_alphabet) {
    const auto number = [&image](int a) { return image.word(shell::alphabet::number(a)); };
    std::vector<NumberProblem> problems;
    for (int a = 0; a <= last_alphabet; ++a) {
        if (!number_in_range(number(a))) problems.push_back({MESSAGE_NUMBER_RANGE, a, -1});
    }
    for (int b = 1; b <= last_alphabet; ++b) {
        for (int a = 0; a < b; ++a) {
            // An out-of-range number is reported for its range only. Three equal valid numbers
            // give the pairs (1, 0), (2, 0) and (2, 1), later alphabet first.
            if (number_in_range(number(a)) && number(a) == number(b)) {
                problems.push_back({MESSAGE_DUPLICATE_NUMBER, b, a});
            }
        }
    }
    return problems;
}

}  // namespace zukcfg::fonttable
