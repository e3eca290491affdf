/*
 * Tests one character against a code list ended by 0, read as digits only or as refusals.
 */
#include "record/char_rules.h"

namespace zukcfg::record {
namespace {

bool takes(char_list list, int ch) { return ch >= 32 && ch <= 127 && accepts(list, ch); }

}  // namespace

bool accepts(char_list list, int ch) {
    if (!list.empty() && list.front() == 1) {
        return (ch >= '0' && ch <= '9') || ch == ' ';
    }
    for (const std::int16_t refused : list) {
        if (refused == ch) return false;
        // Reaching 0 means nothing refused ch, so it passes; a negative word ends the search too,
        // but refuses.
        if (refused <= 0) return refused == 0;
    }
    return false;
}

bool file_name_rule(int ch) { return takes(file_name_chars, ch); }
bool path_rule(int ch) { return takes(path_chars, ch); }
bool digits_rule(int ch) { return takes(digits_chars, ch); }

}  // namespace zukcfg::record
