// The working copies: while the table runs, the selected printer's fonts
// are edited in each shown alphabet's printer_font fields and its font
// directory in pft_directory, not in the printer's own set.
//
// A printer number outside 0..10 (a damaged file) names no set: then there
// is nothing to load from or store into, and the working copies stay as
// they are in the record.
#pragma once

#include "record/config_image.h"

namespace zukcfg::record {

// Rows 0..last_alphabet of the printer's fonts and its directory (65
// bytes) into the working copies; rows of alphabets beyond are left alone.
void load_working_copies(ConfigImage& image, int printer, int last_alphabet);
// The same bytes the other way.
void store_working_copies(ConfigImage& image, int printer, int last_alphabet);
// The fonts only, not the directory.
void store_working_fonts(ConfigImage& image, int printer, int last_alphabet);

}  // namespace zukcfg::record
