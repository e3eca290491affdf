/*
 * Reads and writes the stored words directly in the image, with no copy kept between calls.
 */
#include "record/in_use.h"

namespace zukcfg::record {

int last_shown_alphabet(const ConfigImage& image) {
    // The word is an index, not a count: 2 shows alphabets 0, 1 and 2.
    const int count_index = image.word(general::alphabet_count_index);
    const bool damaged = count_index < 0 || count_index > last_alphabet_index;
    return damaged ? last_alphabet_index : count_index;
}

int selected_printer(const ConfigImage& image) { return image.word(general::printer_index); }

void select_printer(ConfigImage& image, int printer) {
    image.set_word(general::printer_index, static_cast<std::int16_t>(printer));
}

}  // namespace zukcfg::record
