// Where a terminal type's compiled entry is found: $TERMINFO, then
// ~/.terminfo, then each directory of $TERMINFO_DIRS (an empty one standing
// for the system's), then the system's directories; in each both the
// directory of the type's first letter (x/xterm) and that of its code in
// hex (78/xterm). The first regular file that is a compiled entry is
// taken; anything else there (a FIFO, a device) is passed over, and never
// waited for. In a set-user-ID program the environment names no directory.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "terminal/terminfo_file.h"

namespace zukcfg::terminal {

// The directories searched, in order, without repeats.
std::vector<std::string> terminfo_directories();

// The entry of the terminal type; nullopt where none is found, and for a
// name that could lead out of the database (empty, with a '/' or a NUL, or
// starting with '.').
std::optional<TerminfoFile> find_terminfo_file(std::string_view term);

}  // namespace zukcfg::terminal
