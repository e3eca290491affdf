// Reading one setting from a record: the value stored, the text the
// screens show for it, and both in one line for people.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "record/config_image.h"
#include "zukcnf/catalogue.h"

namespace zukcfg::zukcnf {

// The stored value of a setting that is not a text: the word or byte as
// it is in the file (alphabet numbers 0-based), the spacing bits or the
// justify bit.
int stored_value(const Setting& setting, const record::ConfigImage& image);
void store_value(const Setting& setting, record::ConfigImage& image, int value);

// The value as zukcfg holds it once it has loaded the file, which the
// screens show and every save writes: the stored value, but a cga_color
// above 6 is 6.
int loaded_value(const Setting& setting, const record::ConfigImage& image);

// A text as stored: the bytes before its terminator within the first
// max_length + 1 bytes (all of them when there is no terminator there).
std::string_view stored_text(const Setting& setting, const record::ConfigImage& image);
bool is_terminated(const Setting& setting, const record::ConfigImage& image);

// What the screens show, as printable text with the padding trimmed: a
// list's text for the loaded value (a placeholder of '?' for a value
// outside the list; the
// direction's triangles as '<' and '>'), an alphabet number one higher,
// a text's first max_length characters.
std::string shown_text(const Setting& setting, const record::ConfigImage& image);

// Whether the screens show a placeholder of '?' for the value.
bool shows_placeholder(const Setting& setting, const record::ConfigImage& image);

// The shown text, and where that is a placeholder the stored value in
// brackets ("?? [200]").
std::string shown_or_stored(const Setting& setting, const record::ConfigImage& image);

// One text of a choice list as shown_text shows it.
std::string shown_choice(std::string_view choice);

// The record as the screens show it: the font table loads the working
// copies of the shown alphabets' printer fonts and of the directory from
// the selected printer's set when it opens, whatever the file holds there.
record::ConfigImage as_shown(const record::ConfigImage& image);

// The texts a list setting is chosen by, as shown_choice shows them.
std::vector<std::string> choice_texts(const Setting& setting);

// The printable characters (32..126) that a text's field does not let through.
std::string refused_characters(const Setting& setting);

// Whether a text someone typed names what is shown: the same but for
// case and blanks at either end.
bool reads_as(std::string_view shown, std::string_view typed);

// A setting for people: a text in double quotes, anything else as shown,
// followed by the loaded value in brackets when that reads differently
// ("LPT2 [1]", "Yes [0]", "2"), and by what the file holds where that is
// another value ("White [6] (stored 7)").
std::string describe(const Setting& setting, const record::ConfigImage& image);

// Without the blanks at either end.
std::string_view trimmed(std::string_view text);

}  // namespace zukcfg::zukcnf
