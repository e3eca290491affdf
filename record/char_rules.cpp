#include "record/char_rules.h"

namespace zukcfg::record {
namespace {

// Each rule as a table of the codes 32..127, made from its list at compile
// time: a check of a whole file tests every character of some three
// hundred names, and a search of the list for each took most of zukcnf
// check's time.
using CharTable = std::array<bool, 128>;

constexpr CharTable table_of(char_list list) {
    CharTable table{};
    for (int ch = 32; ch <= 127; ++ch) table[static_cast<std::size_t>(ch)] = accepts(list, ch);
    return table;
}

constexpr CharTable file_name_table = table_of(file_name_chars);
constexpr CharTable path_table = table_of(path_chars);
constexpr CharTable digits_table = table_of(digits_chars);

bool takes(const CharTable& table, int ch) {
    return ch >= 0 && ch <= 127 && table[static_cast<std::size_t>(ch)];
}

}  // namespace

bool file_name_rule(int ch) { return takes(file_name_table, ch); }
bool path_rule(int ch) { return takes(path_table, ch); }
bool digits_rule(int ch) { return takes(digits_table, ch); }

}  // namespace zukcfg::record
