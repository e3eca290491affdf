/*
 * Reads and writes the record's words for the alphabet count and the selected printer.
 */
#include "fonttable/table_state.h"

namespace zukcfg::fonttable {

int last_shown_alphabet(const shell::ConfigImage& image) {
    const int count_index = image.word(shell::general::alphabet_count_index);
    const bool damaged = count_index < 0 || count_index > last_alphabet_index;
    // A damaged count shows every alphabet, keeping the result within 0..last_alphabet_index;
    // selected_printer returns its word unchecked.
    return damaged ? last_alphabet_index : count_index;
}

int selected_printer(const shell::ConfigImage& image) {
    return image.word(shell::general::printer_index);
}

void select_printer(shell::ConfigImage& image, int printer) {
    image.set_word(shell::general::printer_index, static_cast<std::int16_t>(printer));
}

}  // namespace zukcfg::fonttable
