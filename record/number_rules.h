// The font assignment table's two number rules: alphabet numbers 1..16,
// different among the shown alphabets, and character spacing 0..127. The
// table enforces them while a number cell is edited; zukcnf refuses and
// reports by the same rules.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "record/config_image.h"

namespace zukcfg::record {

// Alphabet numbers are stored 0-based and shown one higher.
inline constexpr int lowest_number = 0;
inline constexpr int highest_number = 15;
constexpr bool number_in_range(int stored_number) {
    return stored_number >= lowest_number && stored_number <= highest_number;
}

// An alphabet's spacing byte: bits 0-6 the spacing, bit 7 set when
// justification is off.
inline constexpr int max_spacing = 127;
inline constexpr std::uint8_t spacing_bits = 0x7F;
inline constexpr std::uint8_t justify_off_bit = 0x80;
constexpr bool spacing_in_range(int spacing) { return spacing >= 0 && spacing <= max_spacing; }
constexpr int spacing_of(std::uint8_t spacing_justify) { return spacing_justify & spacing_bits; }
// 0 justification on, 1 off: the index into justify_names.
constexpr int justify_of(std::uint8_t spacing_justify) { return spacing_justify >> 7; }

// What breaks a rule, each with the message the table shows for it on its
// message line (as it stands there, blanks included); zukcnf refuses with
// the same words.
enum class NumberProblemKind { duplicate_number, number_range, spacing_range };

constexpr std::string_view message_of(NumberProblemKind kind) {
    switch (kind) {
        case NumberProblemKind::duplicate_number:
            return "  Each alphabet must have a unique number!";
        case NumberProblemKind::number_range: return "   Alphabet numbers are between 1 and 16 ";
        case NumberProblemKind::spacing_range: return "   Spacing numbers are between 0 and 127!";
    }
    return {};
}

struct NumberProblem {
    // number_range or duplicate_number
    NumberProblemKind kind;
    int alphabet;  // whose number is out of range, or the later of a pair
    int other;     // for a pair, the earlier alphabet with the same number
};

// Every problem among the numbers of alphabets 0..last_alphabet, in the
// order the table finds them: each number out of range, then each pair of
// numbers in range that are equal. Alphabets beyond are never compared.
std::vector<NumberProblem> number_problems(const ConfigImage& image, int last_alphabet);

}  // namespace zukcfg::record
