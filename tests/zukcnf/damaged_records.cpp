/*
 * Builds records that are sound but for one value, each paired with the finding expected of it. A
 * table gives the place, the kind and the value of every damage; damaged_records() applies each
 * row to a fresh default record, so the damages never add up. The row's offset serves twice, as
 * the place written and as the place the finding should name. The setting's name is only passed on
 * as an expectation.
 */
#include "damaged_records.h"

#include <algorithm>

#include "command_fixture.h"

namespace zukcfg::zukcnf::testing {
namespace {

// Offsets as docs/file-format.md gives them, not as the code works them
// out.
struct Damage {
    const char* what;
    // The name expected in the finding. It plays no part in the writing, so it has to be kept in
    // step with the offset by hand.
    const char* setting;
    std::size_t offset;
    enum { word, byte, text } kind;
    int value;  // the word or byte; for a text, how many bytes to fill
    // Rows that leave this out expect a finding that is not a warning.
    bool warning = false;
};

// Alphabets lie 94 bytes apart: the number of alphabet 2 is at 329 and that of alphabet 3 at 423.
// A text is filled through its terminator, so 8 characters take 9 bytes and 64 take 65.
constexpr Damage damages[] = {
    {"printer_index 11", "printer_index", 99, Damage::word, 11},
    {"printer_index 255", "printer_index", 99, Damage::word, 255},
    {"printer_index negative", "printer_index", 99, Damage::word, -1},
    {"alphabet_count_index 5", "alphabet_count_index", 97, Damage::word, 5},
    {"alphabet_count_index negative", "alphabet_count_index", 97, Damage::word, -3},
    {"screen_columns 3", "screen_columns", 91, Damage::word, 3},
    {"insert_mode 2", "insert_mode", 123, Damage::byte, 2},
    {"paper_size 255", "paper_size", 124, Damage::byte, 255},
    {"direction 2", "alphabet[1].direction", 237, Damage::word, 2},
    {"alphabet_number 99", "alphabet[2].number", 329, Damage::word, 99},
    {"alphabet_number -2", "alphabet[2].number", 329, Damage::word, -2},
    {"a number like another's", "alphabet[3].number", 423, Damage::word, 0},
    {"cga_color 7 (the load clamps it)", "cga_color", 105, Damage::word, 7, true},
    {"cga_color negative", "cga_color", 105, Damage::word, -1},
    {"text_color 15", "text_color", 107, Damage::word, 15},
    {"text_color negative", "text_color", 107, Damage::word, -1},
    {"print_preview_color 15", "print_preview_color", 119, Damage::word, 15},
    {"background_color 16", "background_color", 121, Damage::word, 16},
    {"background_color negative", "background_color", 121, Damage::word, -5},
    {"a name without terminator", "alphabet[0].name", 132, Damage::text, 9},
    {"font_directory without terminator", "font_directory", 26, Damage::text, 65},
    // The 66th byte is no part of the text: a NUL there does not end it.
    // The table loads the working copy from printer 0's set when it opens.
    {"pft_directory without terminator", "pft_directory", 602, Damage::text, 65, true},
    {"a printer's directory without terminator", "printer[3].directory", 1946, Damage::text, 65},
    {"a printer font without terminator", "printer[1].font[2][3]", 1139, Damage::text, 9},
};

}  // namespace

std::vector<DamagedRecord> damaged_records() {
    std::vector<DamagedRecord> records;
    for (const Damage& damage : damages) {
        record::ConfigImage image = saved_default();
        switch (damage.kind) {
            case Damage::word:
                // The cast keeps negative values: -1 is stored as the word FFFF.
                image.set_word({damage.offset}, static_cast<std::int16_t>(damage.value));
                break;
            case Damage::byte:
                image.set_byte({damage.offset}, static_cast<std::uint8_t>(damage.value));
                break;
            case Damage::text:
                std::ranges::fill(
                    image.bytes(damage.offset, static_cast<std::size_t>(damage.value)), 'x');
                break;
        }
        // The pointers copied here are to string literals, so they stay valid for as long as the
        // program runs.
        records.push_back({damage.what, image, damage.setting, damage.offset, damage.warning});
    }
    return records;
}

}  // namespace zukcfg::zukcnf::testing
