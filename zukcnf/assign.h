// Changing a setting the way the screens change it: a value is taken only
// if the screens would take it, and a setting of the Font Assignment
// Table leaves the working copies as opening the table, the edit and
// leaving it leave them.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "record/config_image.h"
#include "zukcnf/catalogue.h"

namespace zukcfg::zukcnf {

// Takes value as typed for the setting and writes it into image; nullopt
// when taken, otherwise why it was refused (the image is then unchanged).
// - A list value by its shown text (case and blanks at either end do not
//   matter) or, for a list whose texts are not numbers, by its index.
// - An alphabet number as shown, 1..16; a spacing 0..127; digits only, at
//   most as many as the cell has.
// - A text of at most max_length characters, once its trailing blanks are
//   gone, that the field editor would take one by one. The field is left
//   as the editor leaves it when the old text is deleted and the new one
//   typed: the old characters zero, the new text and its terminator, and
//   the bytes behind the old terminator as they were.
// A setting the table edits (every row of a shown alphabet, the working
// directory, each printer's directory and its fonts of the shown
// alphabets) is changed as the table changes it: the working copies are
// loaded from the selected printer's set, the value goes into its cell
// (the selected printer's fonts and directory into their working copies)
// and the working copies are stored back into the set. A General
// Configuration or Colour Selection setting, and anything of an alphabet
// beyond the shown ones, is written alone, as those screens write it.
std::optional<std::string> assign(const Setting& setting, std::string_view value,
                                  record::ConfigImage& image);

// The value taken as assign takes it, written into the setting's own field
// alone, with nothing of the table around it: a value a form gives.
std::optional<std::string> assign_alone(const Setting& setting, std::string_view value,
                                        record::ConfigImage& image);

// What the font table would refuse to leave a number cell with: every
// shown alphabet number outside 1..16 or the same as another's.
std::vector<std::string> number_refusals(const record::ConfigImage& image);

}  // namespace zukcfg::zukcnf
