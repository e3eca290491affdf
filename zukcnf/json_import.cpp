#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "record/choice_lists.h"
#include "record/number_rules.h"
#include "record/visible_name.h"
#include "zukcnf/assign.h"
#include "zukcnf/byte_text.h"
#include "zukcnf/catalogue.h"
#include "zukcnf/json_form.h"
#include "zukcnf/setting_value.h"

namespace zukcfg::zukcnf {
namespace {

using record::ConfigImage;
using Json = nlohmann::json;

// Why the form is refused, or nothing.
using Problem = std::optional<std::string>;

struct Range {
    long long lowest;
    long long highest;
};

// What a stored value may be: anything its word or byte holds, so that a
// damaged value comes back as it was.
Range stored_range(Kind kind) {
    switch (kind) {
        case Kind::list_byte: return {0, std::numeric_limits<std::uint8_t>::max()};
        case Kind::spacing: return {0, record::max_spacing};
        case Kind::justify: return {0, static_cast<long long>(record::justify_names.size()) - 1};
        default:
            return {std::numeric_limits<std::int16_t>::min(),
                    std::numeric_limits<std::int16_t>::max()};
    }
}

std::optional<long long> integer_of(const Json& value) {
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        if (number > static_cast<std::uint64_t>(std::numeric_limits<long long>::max())) {
            return std::nullopt;
        }
        return static_cast<long long>(number);
    }
    if (value.is_number_integer()) return value.get<long long>();
    return std::nullopt;
}

Problem unknown_members(const Json& object, std::initializer_list<std::string_view> known) {
    for (const auto& [key, value] : object.items()) {
        if (std::ranges::find(known, key) == known.end()) {
            return "unknown member \"" + record::visible_name(key) + "\"";
        }
    }
    return std::nullopt;
}

// The text, its terminator and the tail behind it; the rest of the field
// zero.
Problem apply_text(const Setting& setting, const Json& entry, ConfigImage& image) {
    const auto text_member = entry.find("text");
    if (text_member == entry.end() || !text_member->is_string()) return "needs a string \"text\"";
    const auto text = utf8_as_bytes(text_member->get_ref<const std::string&>());
    if (!text) return "text has a character that is no byte (a NUL, or above U+00FF)";
    if (text->size() > setting.size) {
        return "text has " + std::to_string(text->size()) + " characters, the field " +
               std::to_string(setting.size) + " bytes";
    }
    std::vector<std::uint8_t> tail;
    if (const auto tail_member = entry.find("tail"); tail_member != entry.end()) {
        const auto bytes = tail_member->is_string()
                               ? bytes_of_hex(tail_member->get_ref<const std::string&>())
                               : std::nullopt;
        if (!bytes) return "tail must be a string of hex digits, two a byte";
        tail = *bytes;
        const std::size_t room = text->size() < setting.size ? setting.size - text->size() - 1 : 0;
        if (tail.size() > room) {
            return "tail has " + std::to_string(tail.size()) + " bytes, room for " +
                   std::to_string(room) + " behind the text";
        }
    }
    const auto field = image.bytes(setting.offset, setting.size);
    std::ranges::fill(field, 0);
    std::ranges::copy(*text, field.begin());
    std::ranges::copy(tail, field.begin() + static_cast<std::ptrdiff_t>(
                                                std::min(text->size() + 1, setting.size)));
    return std::nullopt;
}

// "stored" as it is; "shown" alone as set takes it (and, for a number,
// checked against the others when all are in); both must agree.
Problem apply_value(const Setting& setting, const Json& entry, ConfigImage& image) {
    const auto stored = entry.find("stored");
    const auto shown = entry.find("shown");
    if (shown != entry.end() && !shown->is_string()) return "shown must be a string";
    if (stored == entry.end()) {
        if (shown == entry.end()) return "needs \"stored\" or \"shown\"";
        return assign_alone(setting, shown->get_ref<const std::string&>(), image);
    }
    const auto value = integer_of(*stored);
    const Range range = stored_range(setting.kind);
    if (!value || *value < range.lowest || *value > range.highest) {
        return "stored must be an integer from " + std::to_string(range.lowest) + " to " +
               std::to_string(range.highest);
    }
    store_value(setting, image, static_cast<int>(*value));
    if (shown != entry.end() &&
        !reads_as(shown_text(setting, image), shown->get_ref<const std::string&>())) {
        // Most often a hand edit of one of the two: either alone is taken.
        return "stored " + std::to_string(*value) + " is shown as \"" + shown_text(setting, image) +
               "\", not \"" + record::visible_name(shown->get_ref<const std::string&>()) +
               "\"; give only stored or only shown to change it";
    }
    return std::nullopt;
}

Problem apply_setting(const std::string& name, const Json& entry, ConfigImage& image) {
    const Setting* setting = find_setting(name);
    if (setting == nullptr) return no_such_setting(name);
    if (setting->name != name) return "the form names it \"" + setting->name + "\"";
    if (!entry.is_object()) return std::string("must be an object");
    const bool is_text = setting->kind == Kind::text;
    if (auto problem = is_text ? unknown_members(entry, {"text", "tail"})
                               : unknown_members(entry, {"stored", "shown"})) {
        return problem;
    }
    return is_text ? apply_text(*setting, entry, image) : apply_value(*setting, entry, image);
}

Problem apply_reserved(const Json& value, ConfigImage& image) {
    const auto bytes =
        value.is_string() ? bytes_of_hex(value.get_ref<const std::string&>()) : std::nullopt;
    if (!bytes || bytes->size() != record::general::general_reserved_size) {
        return "general_reserved must be " +
               std::to_string(record::general::general_reserved_size * 2) + " hex digits";
    }
    std::ranges::copy(
        *bytes,
        image.bytes(record::general::general_reserved, record::general::general_reserved_size)
            .begin());
    return std::nullopt;
}

Problem apply_form(const Json& form, ConfigImage& image) {
    if (!form.is_object()) return "the form must be a JSON object";
    if (auto problem =
            unknown_members(form, {"format", "version", "settings", "general_reserved"})) {
        return problem;
    }
    const auto format = form.find("format");
    const auto version = form.find("version");
    if (format == form.end() || !format->is_string() ||
        format->get_ref<const std::string&>() != json_format_name || version == form.end() ||
        integer_of(*version) != json_format_version) {
        return "the form must have \"format\": \"" + std::string(json_format_name) +
               "\" and \"version\": " + std::to_string(json_format_version);
    }
    if (const auto settings = form.find("settings"); settings != form.end()) {
        if (!settings->is_object()) return "settings must be an object";
        bool numbers_shown = false;
        for (const auto& [name, entry] : settings->items()) {
            if (auto problem = apply_setting(name, entry, image)) {
                return "settings[\"" + record::visible_name(name) + "\"]: " + *problem;
            }
            numbers_shown = numbers_shown ||
                            (find_setting(name)->kind == Kind::number && !entry.contains("stored"));
        }
        // An alphabet number given as shown is typed, as set types it: the
        // shown alphabets' numbers must then all differ, as the table
        // checks them. A stored number alone is taken as it is.
        if (numbers_shown) {
            if (const auto refusals = number_refusals(image); !refusals.empty()) {
                return refusals.front();
            }
        }
    }
    if (const auto reserved = form.find("general_reserved"); reserved != form.end()) {
        return apply_reserved(*reserved, image);
    }
    return std::nullopt;
}

// Members given twice, which a JSON library would take one of silently.
// The callback sees every object open and close and every member name.
class DuplicateFinder {
public:
    bool operator()(int /*depth*/, Json::parse_event_t event, const Json& parsed) {
        switch (event) {
            case Json::parse_event_t::object_start: objects_.push_back({last_key_, {}}); break;
            case Json::parse_event_t::object_end: objects_.pop_back(); break;
            case Json::parse_event_t::key: note_key(parsed.get<std::string>()); break;
            default: break;
        }
        return true;
    }
    const Problem& duplicate() const { return duplicate_; }

private:
    struct Object {
        std::string name;  // the member it is the value of
        std::set<std::string> keys;
    };

    void note_key(const std::string& key) {
        last_key_ = key;
        if (objects_.empty() || duplicate_) return;
        if (objects_.back().keys.insert(key).second) return;
        // The path as the other messages name it: settings["name"].
        std::string where;
        for (std::size_t i = 1; i < objects_.size(); ++i) {
            where += i == 1 ? record::visible_name(objects_[i].name)
                            : "[\"" + record::visible_name(objects_[i].name) + "\"]";
        }
        duplicate_ = (where.empty() ? "" : where + ": ") + "member \"" + record::visible_name(key) +
                     "\" is given twice";
    }

    std::vector<Object> objects_;
    std::string last_key_;
    Problem duplicate_;
};

// The library's message without its prefix ("[json.exception.parse_error.101] "),
// which says nothing to a user; it names the line and column where it can.
std::string without_prefix(std::string_view message) {
    const std::size_t end = message.find("] ");
    return std::string(end == std::string_view::npos ? message : message.substr(end + 2));
}

}  // namespace

std::optional<ConfigImage> from_json(std::string_view text, std::string& why) {
    if (text.size() > max_json_size) {
        why = "has more than " + std::to_string(max_json_size) +
              " bytes, more than any form of a settings file";
        return std::nullopt;
    }
    DuplicateFinder duplicates;
    Json form;
    try {
        form = Json::parse(text, std::ref(duplicates));
    } catch (const Json::exception& error) {
        // A syntax error, or a number too large for a double; the message
        // quotes what it read, control bytes included.
        why = record::visible_name(without_prefix(error.what()));
        return std::nullopt;
    }
    if (duplicates.duplicate()) {
        why = *duplicates.duplicate();
        return std::nullopt;
    }
    ConfigImage image;
    record::reset_config(image);
    if (auto problem = apply_form(form, image)) {
        why = *problem;
        return std::nullopt;
    }
    return image;
}

}  // namespace zukcfg::zukcnf
