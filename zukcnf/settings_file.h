// Reading and saving a settings file for a command: the load and the save
// zukcfg makes, by the same rules (the size and the header), and in words
// why a file is none or was not saved.
#pragma once

#include <optional>
#include <string>

#include "record/config_file.h"
#include "record/config_image.h"
#include "zukcnf/commands.h"

namespace zukcfg::zukcnf {

// The record exactly as the file holds it (cga_color is not clamped: the
// commands report and keep it); nullopt, with the reason in why, when the
// file cannot be read or is no settings file. The name is found whatever
// its case.
std::optional<record::ConfigImage> read_settings_file(const std::string& name,
                                                     record::FileOps& ops, std::string& why);
// The same, telling what was loaded, for a save back to it.
std::optional<record::ConfigImage> read_settings_file(const std::string& name,
                                                     record::FileOps& ops, std::string& why,
                                                     record::LoadedFile& loaded);

// Saves the record under the name; false, with the system's reason on
// standard error, when it cannot. With loaded, a save back to that file is
// refused when the file changed on disk since it was loaded.
bool save_settings_file(record::ConfigImage& image, const std::string& name, Io& io,
                        const record::LoadedFile* loaded = nullptr);

}  // namespace zukcfg::zukcnf
