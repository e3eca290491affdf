// What each value of the font assignment table reads as: the number texts
// its two numeric cells are edited in, and every alphabet value as the
// table shows it (the cells add their own indent, fonttable/cell_text.h).
#pragma once

#include <string>
#include <string_view>

#include "record/config_image.h"

namespace zukcfg::record {

// The character places an alphabet number and a spacing are edited in.
inline constexpr int number_digits = 2;
inline constexpr int spacing_digits = 3;

// The value as "%-Nd" lays it out: left-justified, padded with blanks.
std::string left_justified(int value, int width);

// A number text as the cells read it: leading blanks skipped, then the
// digits up to the first other character; no digits read as 0.
int read_decimal(std::string_view text);

// Alphabet numbers are stored 0-based and shown one higher, in two
// character places: a stored -1..98 shows as 0..99, the numbers two digits
// can be typed as. Any other (damaged) number shows this instead; it is no
// text to edit: the cell's edit starts empty.
inline constexpr std::string_view number_placeholder = "??";
constexpr bool number_fits(int stored_number) { return stored_number >= -1 && stored_number <= 98; }
// The two characters the number is shown and edited in.
std::string number_text(int stored_number);
// The three characters the spacing is shown and edited in.
std::string spacing_text(int spacing);

// The value of an alphabet's setting in table rows 0..13, as the table
// shows it.
std::string alphabet_value_text(const ConfigImage& image, int row, int alphabet);
// The Printer row: the name of the printer, or the placeholder for a
// printer the list does not have.
std::string_view printer_name_text(int printer);
std::string_view pft_directory_text(const ConfigImage& image);

}  // namespace zukcfg::record
