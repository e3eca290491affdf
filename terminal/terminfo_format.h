// The parameter language of terminfo's strings (cup's "\E[%i%p1%d;%p2%dH",
// setaf's conditions...), as terminfo(5) describes it: the numbers pushed
// and printed with printf's conversions (%d %o %x %X %s with the flags
// [:]-+# and a width and precision), %c, constants, variables (a-z and
// A-Z, all zero at the start of each expansion), arithmetic, bit and
// logical operators, comparisons, %i and the %? %t %e %; conditions.
//
// Every parameter is a number, so %s prints an empty string and %l gives 0.
// A format without %p is no termcap format here: its %d pops from the
// empty stack. Anything malformed is passed over: an unknown %x prints
// nothing (%p, %P and %g take the byte after them whatever it is), a pop
// from the empty stack gives 0, a push onto the full one is dropped, a
// division by zero gives 0, and the output stops at format_output_limit
// bytes. %c of 0 sends 0200, as terminals have always been sent it, since
// a NUL would end the string.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace zukcfg::terminal {

using FormatParameters = std::array<int, 9>;  // %p1..%p9

inline constexpr std::size_t format_output_limit = 4096;

std::string expand_format(std::string_view format, const FormatParameters& parameters);

}  // namespace zukcfg::terminal
