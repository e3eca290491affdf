#include "record/visible_name.h"

#include <gtest/gtest.h>

namespace zukcfg::record {
namespace {

TEST(VisibleName, ControlBytesAndBrokenUtf8AreEscapedTheRestStays) {
    struct Case {
        std::string name;
        std::string shown;
    };
    const Case cases[] = {
        {"plain a.cnf", "plain a.cnf"},
        {"x\x1b]0;pwned\x07", "x\\e]0;pwned\\a"},
        {"\t\n\r\b\f\v", "\\t\\n\\r\\b\\f\\v"},
        {std::string("a\0b", 3), "a\\x00b"},
        {"\x7f\x01", "\\x7f\\x01"},
        {"caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80", "caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80"},
        {"\xc2\x9b"
         "31m",
         "\\xc2\\x9b31m"},                     // the C1 control CSI, as UTF-8
        {"\x9b\xff\xc3", "\\x9b\\xff\\xc3"},   // no UTF-8 at all, or cut short
        {"\xed\xa0\x80", "\\xed\\xa0\\x80"},   // a surrogate
        {"..\\cfg\\a.cnf", "..\\cfg\\a.cnf"},  // a backslash is a character of names
    };
    for (const Case& c : cases) EXPECT_EQ(visible_name(c.name), c.shown) << c.shown;
}

}  // namespace
}  // namespace zukcfg::record
