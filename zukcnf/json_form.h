// The JSON form of a record (docs/json-schema.md): every setting by its
// catalogue name, with its stored value and shown text, and the bytes
// that carry no meaning, so that a record and its JSON form hold the same
// bytes whatever the values, damaged ones included.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "record/config_image.h"

namespace zukcfg::zukcnf {

inline constexpr std::string_view json_format_name = "zukcnf";
inline constexpr int json_format_version = 1;
// A full export is about 45 KB; a larger text is refused before it is
// parsed, so that no input can take the memory of a JSON library's tree.
inline constexpr std::size_t max_json_size = std::size_t{1} << 20;

// One setting a line, in catalogue order.
std::string to_json(const record::ConfigImage& image);

// The record the JSON form describes (the header left to the save), or
// nullopt with the reason in why: a text over max_json_size, no JSON, a
// member given twice, or a form that does not describe a record. Settings left out keep the values
// of a new record; a setting given by its shown text alone must be one the screens would take.
std::optional<record::ConfigImage> from_json(std::string_view text, std::string& why);

}  // namespace zukcfg::zukcnf
