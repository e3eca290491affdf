// Every entry of the machine's terminfo database read by us and by
// ncurses' library: the same capabilities, and every format in them
// expanded alike.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "support/terminfo_oracle.h"
#include "terminal/terminfo.h"
#include "terminal/terminfo_database.h"

namespace zukcfg::terminal {
namespace {

// The database's entries by terminal type, each with its file.
std::map<std::string, std::filesystem::path> database_entries() {
    std::map<std::string, std::filesystem::path> entries;
    for (const char* top : {"/usr/share/terminfo", "/lib/terminfo"}) {
        std::error_code error;
        for (const auto& file : std::filesystem::recursive_directory_iterator(top, error)) {
            if (file.is_regular_file())
                entries.emplace(file.path().filename().string(), file.path());
        }
    }
    return entries;
}

// What the front end reads besides the keys of terminfo_key_names.
const char* const strings_read[] = {
    "cup",   "hpa",   "vpa",   "cuf",   "cub",   "cuu",   "cud",   "cuf1",  "cub1",
    "cuu1",  "cr",    "el",    "ech",   "clear", "sgr0",  "bold",  "rev",   "setaf",
    "setab", "smacs", "rmacs", "acsc",  "enacs", "civis", "cnorm", "cvvis", "Ss",
    "Se",    "bel",   "flash", "smcup", "rmcup", "kbs",   "kf13",
};
const char* const numbers_read[] = {"colors", "pairs", "lines", "cols"};
const char* const flags_read[] = {"bce", "am", "xenl", "hc", "gn"};

TEST(TerminfoOracle, EveryEntryReadsAsNcursesReadsIt) {
    const auto entries = database_entries();
    ASSERT_GE(entries.size(), 10U) << "no terminfo database on the machine";
    for (const auto& [term, path] : entries) {
        SCOPED_TRACE(term);
        ASSERT_TRUE(testing::oracle::set_up(term));
        const std::optional<TerminfoFile> file = find_terminfo_file(term);
        const std::optional<TerminfoEntry> entry = read_terminfo(term);
        ASSERT_TRUE(file.has_value() && entry.has_value());
        for (const char* name : strings_read) {
            const std::optional<std::string_view> ours = file->string(name);
            EXPECT_EQ(ours ? std::optional<std::string>(*ours) : std::nullopt,
                      testing::oracle::string(name))
                << name;
        }
        for (const char* name : numbers_read) {
            EXPECT_EQ(file->number(name), testing::oracle::number(name)) << name;
        }
        for (const char* name : flags_read) {
            EXPECT_EQ(file->flag(name), testing::oracle::flag(name)) << name;
        }
        std::vector<TerminfoKey> keys;
        for (const TerminfoKeyName& name : terminfo_key_names) {
            if (auto value = testing::oracle::string(std::string(name.capability))) {
                keys.push_back({*value, name.key, name.held});
            }
        }
        ASSERT_EQ(entry->decoder.terminfo_keys.size(), keys.size());
        for (std::size_t i = 0; i < keys.size(); ++i) {
            EXPECT_EQ(entry->decoder.terminfo_keys[i].sequence, keys[i].sequence);
            EXPECT_EQ(entry->decoder.terminfo_keys[i].key, keys[i].key);
            EXPECT_EQ(entry->decoder.terminfo_keys[i].held, keys[i].held);
        }
        EXPECT_EQ(entry->decoder.backspace_is_ctrl_h, testing::oracle::string("kbs") == "\x08");
        EXPECT_EQ(entry->decoder.shift_f1_sends_f11, testing::oracle::string("kf13") == "\x1b[25~");
    }
}

// Whether the format prints a parameter as a string (%s, %10s) or takes
// its length (%l): tiparm then takes the parameter for a pointer.
bool uses_strings(std::string_view format) {
    for (std::size_t i = format.find('%'); i != std::string_view::npos; i = format.find('%', i)) {
        const std::size_t end = format.find_first_not_of(":-+# .0123456789", i + 1);
        if (end == std::string_view::npos) break;
        if (format[end] == 's' || format[end] == 'l') return true;
        i = format[i + 1] == '%' ? i + 2 : i + 1;
    }
    return false;
}

// The strings of the file with a % in them: standard and extended values
// alike, straight from its string tables. Those without a %p are left out:
// ncurses takes them for termcap's formats, which print the parameters
// without naming them, and has its own ways with them (%i swaps the two);
// here they are formats like any other.
std::vector<std::string> formats_in(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::string> formats;
    std::size_t start = 0;
    for (std::size_t nul = bytes.find('\0'); nul != std::string::npos;
         start = nul + 1, nul = bytes.find('\0', start)) {
        const std::string text = bytes.substr(start, nul - start);
        if (text.find("%p") != std::string::npos && !uses_strings(text)) formats.push_back(text);
    }
    return formats;
}

TEST(TerminfoOracle, EveryFormatExpandsAsTiparmExpandsIt) {
    const FormatParameters parameter_sets[] = {
        {0, 0, 0, 0, 0, 0, 0, 0, 0},         {1, 1, 1, 1, 1, 1, 1, 1, 1},
        {4, 79, 0, 1, 0, 1, 0, 1, 0},        {24, 9, 1, 0, 1, 0, 1, 0, 1},
        {255, 1, 7, 8, 15, 16, 231, 232, 9}, {7, 300, 2, 3, 4, 5, 6, 7, 8},
        {-1, -12, 0, 0, 1, 1, 0, 0, 1},
    };
    std::size_t compared = 0;
    for (const auto& [term, path] : database_entries()) {
        for (const std::string& format : formats_in(path)) {
            for (const FormatParameters& parameters : parameter_sets) {
                ASSERT_EQ(expand_format(format, parameters),
                          testing::oracle::expanded(format, parameters))
                    << term << ": " << ::testing::PrintToString(format) << " with "
                    << ::testing::PrintToString(parameters);
                ++compared;
            }
        }
    }
    EXPECT_GT(compared, 0U);
}

}  // namespace
}  // namespace zukcfg::terminal
