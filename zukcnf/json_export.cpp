/*
 * Writes a record as JSON text, laying out the outer object by hand and leaving the library to
 * dump each name and entry without line breaks, which keeps a setting on one line. Texts are split
 * into the part before the terminator and the bytes behind it, other kinds into stored value and
 * shown text, and the reserved bytes follow as hex.
 */
#include <nlohmann/json.hpp>

#include <span>

#include "zukcnf/byte_text.h"
#include "zukcnf/catalogue.h"
#include "zukcnf/json_form.h"
#include "zukcnf/setting_value.h"

namespace zukcfg::zukcnf {
namespace {

using record::ConfigImage;
using Json = nlohmann::ordered_json;

std::span<const std::uint8_t> field_bytes(const ConfigImage& image, std::size_t offset,
                                          std::size_t size) {
    return std::span(image.all()).subspan(offset, size);
}

// The text up to its terminator anywhere in the field, and what stands
// behind the terminator up to the last byte that is not zero.
Json text_entry(const Setting& setting, const ConfigImage& image) {
    const std::string_view text = image.text_view({setting.offset, setting.size}, setting.size);
    Json entry = {{"text", bytes_as_utf8(text)}};
    // A text that fills its field has no terminator and no tail; without this test the size below
    // would wrap around.
    if (text.size() < setting.size) {
        // In an 8-byte field holding AB, 0, 5 and four zeros, the tail starts at byte 3 and is
        // trimmed from five bytes to one. The import fills the rest with zeros, so the trimmed
        // bytes come back.
        auto tail =
            field_bytes(image, setting.offset + text.size() + 1, setting.size - text.size() - 1);
        while (!tail.empty() && tail.back() == 0) tail = tail.first(tail.size() - 1);
        if (!tail.empty()) entry["tail"] = hex_of(tail);
    }
    return entry;
}

Json entry_of(const Setting& setting, const ConfigImage& image) {
    if (setting.kind == Kind::text) return text_entry(setting, image);
    return {{"stored", stored_value(setting, image)}, {"shown", shown_text(setting, image)}};
}

// Non-ASCII characters as \u escapes: the form is plain ASCII.
std::string dumped(const Json& json) { return json.dump(-1, ' ', true); }

}  // namespace

std::string to_json(const ConfigImage& image) {
    std::string out = "{\n  \"format\": " + dumped(json_format_name) +
                      ",\n  \"version\": " + std::to_string(json_format_version) +
                      ",\n  \"settings\": {\n";
    const auto& settings = catalogue();
    for (std::size_t i = 0; i < settings.size(); ++i) {
        out += "    " + dumped(settings[i].name) + ": " + dumped(entry_of(settings[i], image)) +
               (i + 1 < settings.size() ? ",\n" : "\n");
    }
    out += "  },\n  \"general_reserved\": \"" +
           hex_of(field_bytes(image, record::general::general_reserved,
                              record::general::general_reserved_size)) +
           "\"\n}\n";
    return out;
}

}  // namespace zukcfg::zukcnf
