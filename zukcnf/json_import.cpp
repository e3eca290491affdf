#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>
#include <limits>

#include "record/choice_lists.h"
#include "record/number_rules.h"
#include "zukcnf/assign.h"
#include "zukcnf/catalogue.h"
#include "zukcnf/byte_text.h"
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
        if (std::ranges::find(known, key) == known.end()) return "unknown member \"" + key + "\"";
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

// "stored" as it is; "shown" alone as the screens would take it; both must
// agree.
Problem apply_value(const Setting& setting, const Json& entry, ConfigImage& image) {
    const auto stored = entry.find("stored");
    const auto shown = entry.find("shown");
    if (shown != entry.end() && !shown->is_string()) return "shown must be a string";
    if (stored == entry.end()) {
        if (shown == entry.end()) return "needs \"stored\" or \"shown\"";
        return assign(setting, shown->get_ref<const std::string&>(), image);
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
        return "shown \"" + shown->get_ref<const std::string&>() + "\" is not what stored " +
               std::to_string(*value) + " shows: \"" + shown_text(setting, image) + "\"";
    }
    return std::nullopt;
}

Problem apply_setting(const std::string& name, const Json& entry, ConfigImage& image) {
    const Setting* setting = find_setting(name);
    if (setting == nullptr || setting->name != name) return std::string("no such setting");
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
    std::ranges::copy(*bytes, image.bytes(record::general::general_reserved,
                                          record::general::general_reserved_size)
                                  .begin());
    return std::nullopt;
}

Problem apply_form(const Json& form, ConfigImage& image) {
    if (!form.is_object()) return "the form must be a JSON object";
    if (auto problem = unknown_members(form, {"format", "version", "settings", "general_reserved"})) {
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
        for (const auto& [name, entry] : settings->items()) {
            if (auto problem = apply_setting(name, entry, image)) {
                return "settings[\"" + name + "\"]: " + *problem;
            }
        }
    }
    if (const auto reserved = form.find("general_reserved"); reserved != form.end()) {
        return apply_reserved(*reserved, image);
    }
    return std::nullopt;
}

}  // namespace

std::optional<ConfigImage> from_json(std::string_view text, std::string& why) {
    Json form;
    try {
        form = Json::parse(text);
    } catch (const Json::parse_error& error) {
        // The library's message names the line and column; its own prefix
        // ("[json.exception.parse_error.101] ") says nothing to a user.
        const std::string_view message = error.what();
        why = std::string(message.substr(message.find(']') + 2));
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
