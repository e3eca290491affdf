/*
 * Passes literal names to the two locale helpers, so the results do not depend on the environment
 * of the machine running the tests.
 */
#include "terminal/locale_name.h"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>

namespace zukcfg::terminal {
namespace {

TEST(LocaleName, TheFirstOfLcAllLcCtypeAndLangThatIsSetAndNotEmpty) {
    EXPECT_EQ(ctype_locale_name("C.UTF-8", "de_DE", "en_US"), "C.UTF-8");
    EXPECT_EQ(ctype_locale_name("", "de_DE", "en_US"), "de_DE");
    // Null, which getenv returns for an unset variable, is passed over just as an empty string is.
    EXPECT_EQ(ctype_locale_name(nullptr, nullptr, "en_US"), "en_US");
    EXPECT_EQ(ctype_locale_name(nullptr, "", ""), "C");
}

TEST(LocaleName, TellsUtf8OnlyWhereTheNameGivesTheCharacterSet) {
    struct Case {
        std::string_view name;
        // Three answers: "de_DE@euro" has a modifier but no character set, so nullopt, while "C"
        // and "POSIX" are a definite false.
        std::optional<bool> utf8;
    };
    const Case cases[] = {
        {"C.UTF-8", true},         {"C.utf8", true},
        {"en_US.UTF-8", true},     {"sr_RS.UTF-8@latin", true},
        {"de_DE.Utf-8", true},     {"C", false},
        {"POSIX", false},          {"de_DE.ISO-8859-1", false},
        {"ja_JP.eucJP", false},    {"en_US.UTF-16", false},
        {"en_US", std::nullopt},   {"de_DE@euro", std::nullopt},
        {"english", std::nullopt},
    };
    // The name is printed because all cases fail on this same line.
    for (const Case& c : cases) EXPECT_EQ(utf8_by_name(c.name), c.utf8) << c.name;
}

}  // namespace
}  // namespace zukcfg::terminal
