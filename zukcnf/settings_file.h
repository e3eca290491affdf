// Reading a settings file for a command: the load zukcfg makes, by the
// same rule (the size and the header), and in words why a file is none.
#pragma once

#include <optional>
#include <string>

#include "shell/config_image.h"
#include "shell/file_ops.h"

namespace zukcfg::zukcnf {

// The record exactly as the file holds it (cga_color is not clamped: the
// commands report and keep it); nullopt, with the reason in why, when the
// file cannot be read or is no settings file. The name is found whatever
// its case.
std::optional<shell::ConfigImage> read_settings_file(const std::string& name,
                                                     shell::FileOps& ops, std::string& why);

}  // namespace zukcfg::zukcnf
