// Names from outside (file names, words of the command line) as messages
// show them, so that no name can send the terminal a command.
#pragma once

#include <string>
#include <string_view>

namespace zukcfg::record {

// UTF-8 characters as they are; control characters (C0, DEL and the C1
// controls U+0080..U+009F) as \a \b \t \n \v \f \r \e or \xHH, each byte of
// their encoding; bytes that are no UTF-8 as \xHH. Everything else, a
// backslash included, stays as written.
std::string visible_name(std::string_view name);

}  // namespace zukcfg::record
