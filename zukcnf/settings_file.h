// Reading a settings file for a command: the load zukcfg makes, by the
// same rule (the size and the header), and in words why a file is none.
#pragma once

#include <optional>
#include <string>

#include "record/config_image.h"
#include "record/file_ops.h"

namespace zukcfg::zukcnf {

// The record exactly as the file holds it (cga_color is not clamped: the
// commands report and keep it); nullopt, with the reason in why, when the
// file cannot be read or is no settings file. The name is found whatever
// its case.
std::optional<record::ConfigImage> read_settings_file(const std::string& name,
                                                     record::FileOps& ops, std::string& why);

}  // namespace zukcfg::zukcnf
