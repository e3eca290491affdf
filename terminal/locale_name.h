// What a locale's name tells of its character set, before the locale is
// loaded: loading one (setlocale reads an alias file and maps the locale's
// character class tables) took a tenth of zukcfg's time to its first
// screen, and the terminal front end only asks whether it is UTF-8.
#pragma once

#include <optional>
#include <string_view>

namespace zukcfg::terminal {

// The name LC_CTYPE takes from the environment, as the C library reads it:
// LC_ALL, LC_CTYPE, then LANG, the first one set and not empty; "C" where
// none is. Each is nullptr where unset.
std::string_view ctype_locale_name(const char* lc_all, const char* lc_ctype, const char* lang);

// Whether the character set of the locale of that name is UTF-8, where the
// name tells: "C.UTF-8", "en_US.utf8" and "sr_RS.UTF-8@latin" are; "C",
// "POSIX" and a name with another character set ("de_DE.ISO-8859-1") are
// not, whether or not such a locale is there (where it is not, the C
// library falls back to "C"). A name without one ("en_US", an alias such
// as "english") tells nothing: only the locale does.
std::optional<bool> utf8_by_name(std::string_view locale_name);

}  // namespace zukcfg::terminal
