// names: every setting with its kind and what it takes, for people and
// (with --json) for programs.
#include <nlohmann/json.hpp>

#include <ostream>

#include "record/number_rules.h"
#include "zukcnf/catalogue.h"
#include "zukcnf/commands.h"
#include "zukcnf/setting_value.h"

namespace zukcfg::zukcnf {
namespace {

using Json = nlohmann::ordered_json;

// The longest name, printer fonts' "alphabet[a].printer_font[k]", and two
// blanks.
constexpr std::size_t name_width = 29;
// The longest word from kind_word, "spacing" with 7 letters, and two blanks: 7 + 2 = 9.
constexpr std::size_t kind_width = 9;

// The two list kinds and justify leave the switch for the word after it, since all three are
// chosen from a list of texts.
std::string_view kind_word(Kind kind) {
    switch (kind) {
        case Kind::text: return "text";
        case Kind::number: return "number";
        case Kind::spacing: return "spacing";
        case Kind::list_word:
        case Kind::list_byte:
        case Kind::justify: break;
    }
    return "list";
}

// The lowest and highest value typed, as shown.
std::pair<int, int> typed_range(Kind kind) {
    // A number is typed one higher than it is stored, so both ends move up by one: a stored 0 is
    // typed as 1. Any other kind falls through to the spacing range, so callers ask only for these
    // two kinds.
    if (kind == Kind::number) return {record::lowest_number + 1, record::highest_number + 1};
    return {0, record::max_spacing};
}

// The separator goes in only once the line holds something: {"A", "B"} gives "A, B".
std::string joined(const std::vector<std::string>& texts, std::string_view between) {
    std::string line;
    for (const std::string& text : texts) line += (line.empty() ? "" : std::string(between)) + text;
    return line;
}

std::string spaced(std::string_view characters) {
    std::string text;
    for (const char ch : characters) text += (text.empty() ? "" : " ") + std::string(1, ch);
    return text;
}

std::string what_it_takes(const Setting& setting) {
    switch (setting.kind) {
        case Kind::text:
            return "at most " + std::to_string(setting.max_length) + " characters, not " +
                   spaced(refused_characters(setting));
        case Kind::number:
        case Kind::spacing: {
            const auto [lowest, highest] = typed_range(setting.kind);
            return std::to_string(lowest) + ".." + std::to_string(highest);
        }
        default: return joined(choice_texts(setting), ", ");
    }
}

// ordered_json keeps keys in the order they are added, so name, kind and offset lead and the keys
// that depend on the kind follow. Refused characters stay one unspaced string here, unlike in the
// table.
Json json_entry(const Setting& setting) {
    Json entry = {
        {"name", setting.name}, {"kind", kind_word(setting.kind)}, {"offset", setting.offset}};
    switch (setting.kind) {
        case Kind::text:
            entry["max_length"] = setting.max_length;
            entry["refused"] = refused_characters(setting);
            break;
        case Kind::number:
        case Kind::spacing: {
            const auto [lowest, highest] = typed_range(setting.kind);
            entry["lowest"] = lowest;
            entry["highest"] = highest;
            break;
        }
        default: entry["values"] = choice_texts(setting); break;
    }
    return entry;
}

std::string padded(std::string text, std::size_t width) {
    // At least one blank follows even a text wider than its column: at width 29 a name of 30
    // letters becomes 31 characters.
    text.resize(std::max(text.size() + 1, width), ' ');
    return text;
}

}  // namespace

int names_command(Io& io, bool json) {
    if (json) {
        Json all = Json::array();
        for (const Setting& setting : catalogue()) all.push_back(json_entry(setting));
        // One setting a line, as export writes them.
        io.out << "[\n";
        for (std::size_t i = 0; i < all.size(); ++i) {
            // The -1 keeps an entry on one line, and true writes characters outside ASCII as
            // escapes. JSON allows no comma after the last entry.
            io.out << "  " << all[i].dump(-1, ' ', true) << (i + 1 < all.size() ? ",\n" : "\n");
        }
        io.out << "]\n";
        return exit_ok;
    }
    for (const Setting& setting : catalogue()) {
        io.out << padded(setting.name, name_width)
               << padded(std::string(kind_word(setting.kind)), kind_width) << what_it_takes(setting)
               << '\n';
    }
    return exit_ok;
}

}  // namespace zukcfg::zukcnf
