// Reading and writing a settings file for a command: the load and the save
// zukcfg makes, by the same rules (the size and the header), and in words
// why a file is none. The name "-" is standard input or output; "./-"
// names a file called "-". A name that opens as it is given as no file on
// disk (a pipe such as the /dev/fd/63 of <(...), a FIFO, a device) is read
// once as standard input is. An empty name is refused as one.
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
// commands that read say what is stored); nullopt, with the reason in
// why, when the file cannot be read or is no settings file. The name is
// found whatever its case.
std::optional<record::ConfigImage> read_settings_file(const std::string& name, Io& io,
                                                      std::string& why,
                                                      record::LoadedFile* loaded = nullptr);

// Saves the record under the name, or writes its bytes (the header first,
// as a save writes it) on standard output, but never to a terminal. The
// bytes are those zukcfg would save of the record: its load has made a
// cga_color above 6 White [6] before any save, so one is written 6. On
// failure, says so with the system's reason on standard error and returns
// false. With loaded, a save back to that file is refused when the file
// changed on disk since it was loaded. A save that waits longer than a
// moment for another save of the file is refused too.
bool write_settings_file(record::ConfigImage& image, const std::string& name, Io& io,
                         const record::LoadedFile* loaded = nullptr);

// For a command that writes a file anew (new, import): when no file has the
// name as it starts, what the save must find there still, so that a file
// created meanwhile is left as it is (record::note_missing_file).
std::optional<record::LoadedFile> note_missing_target(const std::string& name, Io& io);

// Up to limit + 1 bytes of a file's text, so that the caller can tell a
// text over the limit without reading all of it; nullopt, with the reason
// in why, when it cannot be read.
std::optional<std::string> read_text_file(const std::string& name, Io& io, std::size_t limit,
                                          std::string& why);

}  // namespace zukcfg::zukcnf
