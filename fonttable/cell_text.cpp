/*
 * Builds the text of the table's cells, with the same indent for drawing and for the editors'
 * redraws, so a number stays in place when its edit ends.
 */
#include "fonttable/cell_text.h"

#include "fonttable/layout.h"
#include "record/value_text.h"

namespace zukcfg::fonttable {
namespace {

// The numeric cells show their number where it is edited.
std::string number_indent() {
    return std::string(static_cast<std::size_t>(number_field_offset), ' ');
}

}  // namespace

// Takes the number as stored, one below the one typed: 5 is stored as 4.
std::string number_cell_text(int stored_number) {
    return number_indent() + record::number_text(stored_number);
}

// Takes the spacing alone, already separated from the justify bit.
std::string spacing_cell_text(int spacing) {
    return number_indent() + record::spacing_text(spacing);
}

std::string alphabet_cell_text(const record::ConfigImage& image, int row, int alphabet) {
    const std::string value = record::alphabet_value_text(image, row, alphabet);
    const bool numeric = row == table_row::number || row == table_row::spacing;
    return numeric ? number_indent() + value : value;
}

}  // namespace zukcfg::fonttable
