// Reading and writing a settings file for a command: the load and the save
// zukcfg makes, by the same rules (the size and the header), and in words
// why a file is none. The name "-" is standard input or output; "./-"
// names a file called "-".
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "record/config_file.h"
#include "record/config_image.h"
#include "zukcnf/commands.h"

namespace zukcfg::zukcnf {

inline constexpr std::string_view standard_stream = "-";

// The record exactly as the file holds it (cga_color is not clamped: the
// commands report and keep it); nullopt, with the reason in why, when the
// file cannot be read or is no settings file. The name is found whatever
// its case.
std::optional<record::ConfigImage> read_settings_file(const std::string& name, Io& io,
                                                      std::string& why,
                                                      record::LoadedFile* loaded = nullptr);

// Saves the record under the name, or writes its bytes (the header first,
// as a save writes it) on standard output, but never to a terminal. On
// failure, says so with the system's reason on standard error and returns
// false. With loaded, a save back to that file is refused when the file
// changed on disk since it was loaded.
bool write_settings_file(record::ConfigImage& image, const std::string& name, Io& io,
                         const record::LoadedFile* loaded = nullptr);

// Up to limit + 1 bytes of a file's text, so that the caller can tell a
// text over the limit without reading all of it; nullopt, with the reason
// in why, when it cannot be read.
std::optional<std::string> read_text_file(const std::string& name, Io& io, std::size_t limit,
                                          std::string& why);

}  // namespace zukcfg::zukcnf
