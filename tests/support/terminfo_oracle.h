// ncurses' terminfo library, as a second reader of the database and
// expander of its formats for the tests to compare ours with.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "terminal/terminfo_format.h"

namespace zukcfg::testing::oracle {

// The library's entry of the terminal type made current; false where it
// finds none.
bool set_up(const std::string& term);

// Of the current entry; absent and cancelled capabilities are missing.
std::optional<std::string> string(const std::string& name);
bool flag(const std::string& name);
std::optional<int> number(const std::string& name);

// tiparm's expansion; the format must print no parameter as a string.
std::string expanded(const std::string& format, const terminal::FormatParameters& parameters);

}  // namespace zukcfg::testing::oracle
