/*
 * Moves fixed-size blocks between a printer's own set and the working fields, both inside the same
 * image. Loading and storing mirror each other, so a store must name the printer whose fonts were
 * loaded, or it overwrites another printer's set.
 */
#include "record/working_copies.h"

#include <algorithm>

#include "record/in_use.h"

namespace zukcfg::record {
namespace {

// The destination must not start inside the source range, as std::copy runs forward.
void copy_bytes(ConfigImage& image, std::size_t from, std::size_t to, std::size_t size) {
    const auto source = image.bytes(from, size);
    std::copy(source.begin(), source.end(), image.bytes(to, size).begin());
}

// last_alphabet is inclusive: 2 copies three rows, -1 none.
void store_fonts(ConfigImage& image, int printer, int last_alphabet) {
    for (int a = 0; a <= last_alphabet; ++a) {
        copy_bytes(image, alphabet::printer_fonts(a), printer_set::font_row(printer, a),
                   layout::font_row_size);
    }
}

}  // namespace

void load_working_copies(ConfigImage& image, int printer, int last_alphabet) {
    // Checked before any offset is worked out from the printer number.
    if (!has_printer_set(printer)) return;
    for (int a = 0; a <= last_alphabet; ++a) {
        copy_bytes(image, printer_set::font_row(printer, a), alphabet::printer_fonts(a),
                   layout::font_row_size);
    }
    copy_bytes(image, printer_set::directory(printer).offset, pft_directory.offset,
               layout::directory_copy_size);
}

void store_working_copies(ConfigImage& image, int printer, int last_alphabet) {
    if (!has_printer_set(printer)) return;
    store_fonts(image, printer, last_alphabet);
    copy_bytes(image, pft_directory.offset, printer_set::directory(printer).offset,
               layout::directory_copy_size);
}

void store_working_fonts(ConfigImage& image, int printer, int last_alphabet) {
    if (!has_printer_set(printer)) return;
    store_fonts(image, printer, last_alphabet);
}

}  // namespace zukcfg::record
