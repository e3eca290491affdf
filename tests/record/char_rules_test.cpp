// The character rules of the text fields, and the ASCII the choice lists'
// triangles stand as.
#include "record/char_rules.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "console/cp437.h"
#include "record/choice_lists.h"
#include "record/general_items.h"

namespace zukcfg::record {
namespace {

TEST(CharRule, TheSearchStopsAtTheFirstWordNotAboveZero) {
    constexpr std::array<std::int16_t, 4> cut_short = {'a', -1, 'b', 0};
    constexpr std::array<std::int16_t, 4> two_ends = {'a', 0, 'b', 0};
    constexpr std::array<std::int16_t, 1> unterminated = {'a'};
    EXPECT_FALSE(accepts(cut_short, 'b'));  // stopped on -1, not on the 0
    EXPECT_FALSE(accepts(cut_short, 'z'));
    EXPECT_TRUE(accepts(two_ends, 'b'));
    EXPECT_FALSE(accepts(two_ends, 'a'));
    EXPECT_FALSE(accepts(unterminated, 'z'));
}

// What a field takes is what can be typed: control codes and bytes above
// 127 never, whatever the list refuses.
TEST(CharRule, OnlyCodes32To127AreTaken) {
    for (const char_rule rule : {file_name_rule, path_rule, digits_rule}) {
        for (const int ch : {-1, 0, 9, 31, 128, 200, 255}) EXPECT_FALSE(rule(ch)) << ch;
        EXPECT_TRUE(rule(' '));
    }
    EXPECT_TRUE(file_name_rule(127));
    EXPECT_TRUE(path_rule(127));
    EXPECT_FALSE(digits_rule(127));
}

// zukcnf writes the lists in ASCII: each byte below the blank must stand
// as the code page's own stand-in for it.
TEST(ChoiceLists, EveryByteBelowTheBlankStandsAsItsCodePageStandIn) {
    const std::array<choice_list, 2> table_lists = {justify_names, direction_names};
    const std::array<std::span<const choice_list>, 3> every_list = {general_choices, color_choices,
                                                                    table_lists};
    int below_blank = 0;
    for (const std::span<const choice_list> lists : every_list) {
        for (const choice_list list : lists) {
            for (const std::string_view text : list) {
                for (const char ch : text) {
                    const auto byte = static_cast<std::uint8_t>(ch);
                    if (byte >= ' ') continue;
                    ++below_blank;
                    EXPECT_EQ(ascii_of(ch), console::cp437_glyph(byte).ascii) << int{byte};
                }
            }
        }
    }
    EXPECT_EQ(below_blank, 2) << "the two triangles";
}

}  // namespace
}  // namespace zukcfg::record
