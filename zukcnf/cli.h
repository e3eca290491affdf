// The command line of zukcnf: its grammar, --help and --version, and which
// command runs.
#pragma once

#include "zukcnf/commands.h"

namespace zukcfg::zukcnf {

// The exit status: the command's, 0 after --help or --version, exit_usage
// for words the grammar does not take.
int run_command_line(int argc, const char* const* argv, Io& io);

}  // namespace zukcfg::zukcnf
