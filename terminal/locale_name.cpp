/*
 * Tells from the environment's values alone whether text is UTF-8: one function picks the locale
 * name that counts, the other compares the codeset between its dot and any @.
 */
#include "terminal/locale_name.h"

#include <cctype>
#include <string>

namespace zukcfg::terminal {

std::string_view ctype_locale_name(const char* lc_all, const char* lc_ctype, const char* lang) {
    for (const char* name : {lc_all, lc_ctype, lang}) {
        if (name != nullptr && *name != '\0') return name;
    }
    return "C";
}

std::optional<bool> utf8_by_name(std::string_view locale_name) {
    if (locale_name == "C" || locale_name == "POSIX") return false;
    const std::size_t dot = locale_name.find('.');
    if (dot == std::string_view::npos) return std::nullopt;
    std::string_view codeset = locale_name.substr(dot + 1);
    codeset = codeset.substr(0, codeset.find('@'));
    // As the C library compares them: letters and digits alone, any case.
    std::string normal;
    // "UTF-8" and "Utf8" both come to "utf8"; the empty codeset of "en_US." stays empty and gives
    // false.
    for (const char ch : codeset) {
        const auto byte = static_cast<unsigned char>(ch);
        if (std::isalnum(byte) != 0) normal += static_cast<char>(std::tolower(byte));
    }
    return normal == "utf8";
}

}  // namespace zukcfg::terminal
