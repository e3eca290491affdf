// Compiled entries made here: read right, damaged ones refused, and found
// where the database's search order says.
#include "terminal/terminfo_file.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>

#include "support/temp_dir.h"
#include "terminal/terminfo_database.h"

namespace zukcfg::terminal {
namespace {

// The leading zero makes these octal: 0432 is 0x011a and goes into the file as the bytes 1a 01,
// 01036 is 0x021e and goes in as 1e 02. The magic decides whether a number takes 2 or 4 bytes;
// string offsets take 2 in both layouts.
constexpr int legacy = 0432;
constexpr int wide_numbers = 01036;
constexpr int absent = -1;
constexpr int cancelled = -2;

// A compiled entry and where its sections start, for the damage.
struct Built {
    std::string bytes;
    // Positions count from the start of bytes. In the legacy entry the four are 82, 104, 123 and
    // 124: header 12, names 34, flags 5 and one byte of padding make 52, then come 15 numbers and
    // 11 offsets of two bytes each and a table of 19 bytes.
    std::size_t offsets_at = 0;  // the standard strings' offsets
    std::size_t table_at = 0;    // the standard string table
    // One past the last string's NUL and before any padding, so table_end - 1 is that terminator.
    std::size_t table_end = 0;
    std::size_t extended_at = 0;  // the extended header
};

// Appends the low bytes first, whatever the byte order of the machine. The cast to unsigned gives
// negative marks their two's complement bytes: -2 in two bytes is fe ff.
void put_number(std::string& bytes, int value, std::size_t width) {
    for (std::size_t i = 0; i < width; ++i) {
        bytes += static_cast<char>((static_cast<unsigned>(value) >> (8 * i)) & 0xff);
    }
}
void put_short(std::string& bytes, int value) { put_number(bytes, value, 2); }
// Overwrites two bytes in place, so the sections behind them keep their positions. Both at and at
// + 1 must lie inside bytes.
void set_short(std::string& bytes, std::size_t at, int value) {
    bytes[at] = static_cast<char>(value & 0xff);
    bytes[at + 1] = static_cast<char>((value >> 8) & 0xff);
}

// Strings by value (nullptr: absent; "\x01": cancelled) into offsets and
// a table.
void put_strings(const std::vector<const char*>& values, std::string& offsets, std::string& table) {
    for (const char* value : values) {
        if (value == nullptr || std::string_view(value) == "\x01") {
            put_short(offsets, value == nullptr ? absent : cancelled);
            continue;
        }
        // The offset is the table's size before the string goes in: "\a" with its NUL fills bytes
        // 0 and 1, so cup, the next string present, gets offset 2. Absent and cancelled strings
        // take an offset but no room in the table.
        put_short(offsets, static_cast<int>(table.size()));
        table.append(value).push_back('\0');
    }
}

// am, bce absent, xenl cancelled; cols 80, lines absent, colors
// (16777216 where numbers are 32-bit, 256 otherwise), pairs cancelled;
// bel, cr absent, clear cancelled, ..., cup. Extended: XT set, U8 1, Ss,
// Se cancelled, kUP5; bytes in the header's order.
Built test_entry(int magic = legacy) {
    const std::size_t width = magic == legacy ? 2 : 4;
    const std::string names = "zuk-test|a terminal for the tests";
    // A flag is a single byte, so cancelled is fe here and not fe ff.
    const std::string flags = {0, 1, 0, 0, static_cast<char>(0xfe)};
    const std::vector<int> numbers = {
        80, 0, absent, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, magic == legacy ? 256 : 16777216, cancelled};
    // A string is known by its index alone, so those between the ones set stay as absent offsets.
    // The array ends with cup at index 10; any later capability is past the end.
    std::vector<const char*> strings(11, nullptr);
    strings[1] = "\a";
    strings[5] = "\x01";
    strings[10] = "\x1b[%i%p1%d;%p2%dH";
    Built built;
    std::string& b = built.bytes;
    std::string offsets;
    std::string table;
    // The strings are laid out before the header is written, because the header has to give the
    // table's size.
    put_strings(strings, offsets, table);
    // The header is six shorts, at bytes 0, 2, 4, 6, 8 and 10. The names' size counts their NUL,
    // hence 33 + 1.
    for (const int count : {magic, static_cast<int>(names.size() + 1),
                            static_cast<int>(flags.size()), static_cast<int>(numbers.size()),
                            static_cast<int>(strings.size()), static_cast<int>(table.size())}) {
        put_short(b, count);
    }
    b.append(names).push_back('\0');
    b += flags;
    // Numbers start at an even position. Here 12 + 34 + 5 is 51, so one byte is added; without it
    // every number would be read one byte off.
    if (b.size() % 2 != 0) b.push_back('\0');
    for (const int number : numbers) put_number(b, number, width);
    built.offsets_at = b.size();
    b += offsets;
    built.table_at = b.size();
    b += table;
    built.table_end = b.size();
    if (b.size() % 2 != 0) b.push_back('\0');
    built.extended_at = b.size();

    std::string values;
    std::string value_offsets;
    put_strings({"\x1b[%p1%d q", "\x01", "\x1b[1;5A"}, value_offsets, values);
    std::string name_table;
    std::string name_offsets;
    // Name offsets count from the first name, not from the start of the shared table, so they are
    // built on a table of their own: "XT" has offset 0 although 17 bytes of values stand before
    // it.
    put_strings({"XT", "U8", "Ss", "Se", "kUP5"}, name_offsets, name_table);
    // The table's strings: two values and five names.
    for (const int count : {1, 1, 3, 2 + 5, static_cast<int>(values.size() + name_table.size())}) {
        put_short(b, count);
    }
    // One flag and a padding byte, which brings the number after it back to an even position.
    b += '\x01';
    b += '\0';
    put_number(b, 1, width);
    b += value_offsets + name_offsets + values + name_table;
    return built;
}

// The two entries differ in the magic, the width of the numbers and the colors value. 16777216
// needs 25 bits, so a reader that took two bytes of it would not pass.
TEST(TerminfoFile, ReadsBothLayoutsWithTheirExtendedCapabilities) {
    for (const int magic : {legacy, wide_numbers}) {
        const std::optional<TerminfoFile> file = TerminfoFile::parse(test_entry(magic).bytes);
        ASSERT_TRUE(file.has_value()) << magic;
        EXPECT_TRUE(file->flag("am"));
        EXPECT_FALSE(file->flag("bce"));
        EXPECT_FALSE(file->flag("xenl"));  // cancelled
        EXPECT_FALSE(file->flag("gn"));    // past the flags
        EXPECT_EQ(file->number("cols"), 80);
        EXPECT_EQ(file->number("lines"), std::nullopt);
        EXPECT_EQ(file->number("colors"), magic == legacy ? 256 : 16777216);
        EXPECT_EQ(file->number("pairs"), std::nullopt);  // cancelled
        EXPECT_EQ(file->string("bel"), "\a");
        EXPECT_EQ(file->string("cr"), std::nullopt);
        EXPECT_EQ(file->string("clear"), std::nullopt);  // cancelled
        EXPECT_EQ(file->string("cup"), "\x1b[%i%p1%d;%p2%dH");
        EXPECT_EQ(file->string("setaf"), std::nullopt);  // past the strings
        EXPECT_TRUE(file->flag("XT"));
        EXPECT_EQ(file->number("U8"), 1);
        EXPECT_EQ(file->string("Ss"), "\x1b[%p1%d q");
        EXPECT_EQ(file->string("Se"), std::nullopt);  // cancelled
        EXPECT_EQ(file->string("kUP5"), "\x1b[1;5A");
        EXPECT_EQ(file->string("kDN5"), std::nullopt);
        // Names are matched whole.
        EXPECT_EQ(file->string("kUP"), std::nullopt);
    }
}

TEST(TerminfoFile, DamagedFilesAreNoEntry) {
    const Built entry = test_entry();
    const std::size_t size = entry.bytes.size();
    // Each change spoils one thing in the legacy entry. Byte 6 counts the numbers, 8 the strings
    // and 10 the table's bytes; offsets_at + 20 is the eleventh offset, cup's, and 300 lies beyond
    // the 19 bytes of the table.
    const std::pair<const char*, std::function<void(std::string&)>> damages[] = {
        {"bad magic", [](std::string& b) { set_short(b, 0, 0433); }},
        {"empty", [](std::string& b) { b.clear(); }},
        {"header cut", [](std::string& b) { b.resize(11); }},
        {"names cut", [](std::string& b) { b.resize(20); }},
        {"strings cut", [&](std::string& b) { b.resize(entry.offsets_at + 3); }},
        {"table cut", [&](std::string& b) { b.resize(entry.table_at + 4); }},
        {"negative count", [](std::string& b) { set_short(b, 6, -3); }},
        {"huge string count", [](std::string& b) { set_short(b, 8, 30000); }},
        {"huge table", [](std::string& b) { set_short(b, 10, 32767); }},
        {"offset past the table",
         [&](std::string& b) { set_short(b, entry.offsets_at + 20, 300); }},
        {"unterminated string", [&](std::string& b) { b[entry.table_end - 1] = 'x'; }},
        {"larger than any entry", [](std::string& b) { b.resize(terminfo_file_limit + 1, '\0'); }},
    };
    for (const auto& [name, damage] : damages) {
        // Damage is done to a fresh copy, so no case sees the change of the one before and the
        // positions in entry stay right.
        std::string bytes = entry.bytes;
        damage(bytes);
        EXPECT_FALSE(TerminfoFile::parse(bytes).has_value()) << name << " (of " << size << ")";
    }
}

// A reader that knows nothing of the extended section stops where the
// standard part ends: so does this one where that section is damaged.
TEST(TerminfoFile, ADamagedExtendedSectionLeavesTheStandardPart) {
    const Built entry = test_entry();
    const std::size_t header = entry.extended_at;
    // Past the ten bytes of header come the flag with its padding, one two-byte number and three
    // value offsets, which makes header + 20. The sum holds for the legacy layout only. From there
    // + 2 is the offset of the name U8 and + 4 that of Ss.
    const std::size_t name_offsets = header + 10 + 2 + 2 + 3 * 2;
    const std::pair<const char*, std::function<void(std::string&)>> damages[] = {
        {"header cut", [&](std::string& b) { b.resize(header + 7); }},
        {"table cut", [](std::string& b) { b.pop_back(); }},
        {"too many items", [&](std::string& b) { set_short(b, header + 6, 9); }},
        {"too few items", [&](std::string& b) { set_short(b, header + 6, 4); }},
        {"negative count", [&](std::string& b) { set_short(b, header, -1); }},
        {"huge string count", [&](std::string& b) { set_short(b, header + 4, 30000); }},
        {"name past the table", [&](std::string& b) { set_short(b, name_offsets + 2, 200); }},
        {"absent name", [&](std::string& b) { set_short(b, name_offsets + 4, absent); }},
        {"unterminated name", [](std::string& b) { b.back() = 'x'; }},
    };
    for (const auto& [name, damage] : damages) {
        std::string bytes = entry.bytes;
        damage(bytes);
        const std::optional<TerminfoFile> file = TerminfoFile::parse(bytes);
        ASSERT_TRUE(file.has_value()) << name;
        EXPECT_EQ(file->string("cup"), "\x1b[%i%p1%d;%p2%dH") << name;
        // The section is dropped as a whole: a bad offset for the name U8 alone also takes away
        // kUP5 and XT, whose own bytes are intact.
        EXPECT_EQ(file->string("kUP5"), std::nullopt) << name;
        EXPECT_FALSE(file->flag("XT")) << name;
    }
}

void write_entry(const std::filesystem::path& path, int columns) {
    std::filesystem::create_directories(path.parent_path());
    std::string bytes = test_entry().bytes;
    // The sum is 52, where the legacy entry's first number starts. It is written out by hand, so a
    // change to the names or flags in test_entry has to be followed here.
    set_short(bytes, 12 + 34 + 5 + 1, columns);  // cols, after the names and the flags
    std::ofstream(path, std::ios::binary) << bytes;
}

// The column count tells which of several files was found. An entry that is not found and one
// without cols both give nullopt.
std::optional<int> columns_of(std::string_view term) {
    const std::optional<TerminfoFile> file = find_terminfo_file(term);
    return file ? file->number("cols") : std::nullopt;
}

// The environment of one test: put back as it was afterwards.
class SearchOrder : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"TERMINFO", "TERMINFO_DIRS", "HOME"}) {
            const char* value = std::getenv(name);
            // The value is copied because a later setenv may invalidate what getenv returned.
            // nullopt keeps a variable that was not set apart from one set to an empty string.
            saved_.emplace_back(
                name, value == nullptr ? std::nullopt : std::optional<std::string>(value));
        }
        ::setenv("TERMINFO", (dir_.path() / "own").c_str(), 1);
        ::setenv("HOME", (dir_.path() / "home").c_str(), 1);
        ::setenv("TERMINFO_DIRS",
                 (dir_.path() / "first::").string().append((dir_.path() / "last").string()).c_str(),
                 1);
    }
    void TearDown() override {
        for (const auto& [name, value] : saved_) {
            if (value) {
                ::setenv(name.c_str(), value->c_str(), 1);
            } else {
                ::unsetenv(name.c_str());
            }
        }
    }
    testing::TempDir dir_;
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

TEST_F(SearchOrder, TheDirectoriesComeInTheirOrder) {
    const std::string top = dir_.path().string();
    // TERMINFO_DIRS is "first::last" here, and the empty item between the colons stands for the
    // system's three directories, which is why they come between first and last. None of the
    // test's own directories exists yet: the list is made without looking.
    const std::vector<std::string> expected = {
        top + "/own",    top + "/home/.terminfo", top + "/first", "/etc/terminfo",
        "/lib/terminfo", "/usr/share/terminfo",   top + "/last"};
    EXPECT_EQ(terminfo_directories(), expected);
    ::unsetenv("TERMINFO");
    ::unsetenv("TERMINFO_DIRS");
    EXPECT_EQ(terminfo_directories(),
              (std::vector<std::string>{top + "/home/.terminfo", "/etc/terminfo", "/lib/terminfo",
                                        "/usr/share/terminfo"}));
}

// Entries are added from the last directory searched to the first, so each new file has to win
// over those already there.
TEST_F(SearchOrder, TheFirstEntryFoundIsTakenInEitherLayout) {
    const std::filesystem::path top = dir_.path();
    write_entry(top / "last/z/zuk-test", 4);
    EXPECT_EQ(columns_of("zuk-test"), 4);
    write_entry(top / "first/7a/zuk-test", 3);  // the hex layout
    // In the hex layout the directory is the code of the name's first letter: 'z' is 0x7a.
    EXPECT_EQ(columns_of("zuk-test"), 3);
    write_entry(top / "home/.terminfo/z/zuk-test", 2);
    EXPECT_EQ(columns_of("zuk-test"), 2);
    write_entry(top / "own/z/zuk-test", 1);
    EXPECT_EQ(columns_of("zuk-test"), 1);
    // A damaged entry is passed over.
    std::ofstream(top / "own/z/zuk-test", std::ios::binary) << "damaged";
    EXPECT_EQ(columns_of("zuk-test"), 2);
    // The system's entries are found between.
    EXPECT_TRUE(find_terminfo_file("xterm-256color").has_value());
}

TEST_F(SearchOrder, NamesThatLeadOutOfTheDatabaseAreRefused) {
    const std::filesystem::path own = dir_.path() / "own";
    // Each where the name would find it.
    write_entry(dir_.path() / "zuk-test", 1);  // own/./../zuk-test
    write_entry(own / ".hidden", 1);           // own/./.hidden
    write_entry(own / "z/z/zuk-test", 1);      // own/z/z/zuk-test
    write_entry(own / "z/zuk-test", 1);
    // Shows that own is searched and its entry can be read, so the refusals below are not due to a
    // broken setup.
    EXPECT_EQ(columns_of("zuk-test"), 1);
    using namespace std::string_literals;
    // The s suffix keeps the NUL inside the last name. As a plain C string it would end there and
    // become "zuk-test", which exists in own.
    for (const std::string& term :
         {""s, "../zuk-test"s, ".hidden"s, "z/zuk-test"s, "zuk-test\0x"s}) {
        EXPECT_FALSE(find_terminfo_file(term).has_value()) << term;
    }
}

}  // namespace
}  // namespace zukcfg::terminal
