// The settings catalogue: every setting of the record by the name zukcnf
// gives it, with its place in the file, its kind, the label the screens
// show it under and how it is shown and typed. Every command walks this
// one list; the layout, the labels, the lists and the character rules all
// come from record/, where the screens take them too.
//
// Names: the general and colour settings by their field names
// ("printer_port"), an alphabet's by "alphabet[a].FIELD", the working
// directory as "pft_directory", a printer's set by "printer[p].directory"
// and "printer[p].font[a][k]". Every index is 0-based, as in the file.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "record/char_rules.h"
#include "record/choice_lists.h"

namespace zukcfg::zukcnf {

enum class Kind {
    text,       // a NUL-terminated text, typed with a character rule
    list_word,  // a word that indexes a choice list
    list_byte,  // a byte that indexes a choice list
    number,     // an alphabet number: a word stored 0-based, shown one higher
    spacing,    // bits 0-6 of an alphabet's spacing byte
    justify,    // bit 7 of that byte, an index into justify_names
};

// Where the screens show a setting; show lists them in these groups.
enum class Group { general, color, alphabet, working_directory, printer_set };

struct Setting {
    std::string name;
    Kind kind;
    Group group;
    std::size_t offset;  // of the word, the byte or the text's first byte
    std::size_t size;    // bytes of the field, terminator and spare bytes included
    std::string_view label;
    record::choice_list choices;  // the list kinds
    // Texts: the characters the screens show and take, and their rule.
    // Only the first max_length + 1 bytes carry the text.
    std::size_t max_length = 0;
    record::char_rule rule{};
    int alphabet = -1;   // alphabet settings and printer fonts
    int printer = -1;    // printer set settings
    int font = -1;       // printer fonts: 0..5
    int table_row = -1;  // the font table row it is shown in, if any
};

// In the order show lists them: the General Configuration items, the
// colours, each alphabet's table rows, the working directory, then each
// printer's directory and fonts.
const std::vector<Setting>& catalogue();

// The setting of that name, or nullptr. "printer" also names
// printer_index, as the General Configuration screen's label does.
const Setting* find_setting(std::string_view name);

// "there is no setting "NAME"", and the names nearest to it.
std::string no_such_setting(std::string_view name);

// Alphabet a's setting shown in font table row 0..13.
const Setting& alphabet_setting(int alphabet, int table_row);

// Whether the field editor takes the character into the text setting.
inline bool takes_character(const Setting& setting, unsigned char ch) {
    return setting.rule != nullptr && setting.rule(ch);
}

}  // namespace zukcfg::zukcnf
