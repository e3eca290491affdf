// Which alphabets the record has in use and which printer is selected.
// Alphabets 0..n are shown and edited; the rest keep their bytes as they
// are. The selected printer names the font set the working copies belong
// to (working_copies.h).
#pragma once

#include "record/config_image.h"

namespace zukcfg::record {

inline constexpr int last_alphabet_index = layout::alphabet_count - 1;
inline constexpr int last_printer_index = layout::printer_count - 1;

// The last shown alphabet n. A damaged count shows all five alphabets; the
// count itself is never written.
int last_shown_alphabet(const ConfigImage& image);

// The selected printer as stored; a damaged file may name none of the
// eleven printers.
int selected_printer(const ConfigImage& image);
void select_printer(ConfigImage& image, int printer);
constexpr bool has_printer_set(int printer) {
    return printer >= 0 && printer <= last_printer_index;
}

}  // namespace zukcfg::record
