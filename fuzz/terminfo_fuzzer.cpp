// Fuzz target: any bytes as a compiled terminfo entry, and as a format of
// the parameter language. An entry that is taken has its capabilities
// read and every format among them expanded; no expansion is longer than
// the limit.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/require.h"
#include "terminal/terminfo.h"
#include "terminal/terminfo_file.h"
#include "terminal/terminfo_format.h"

namespace {

using namespace zukcfg;

void expand_checked(std::string_view format) {
    constexpr terminal::FormatParameters parameter_sets[] = {
        {0, 0, 0, 0, 0, 0, 0, 0, 0},
        {24, 79, 1, 0, 1, 0, 1, 0, 1},
        {-2147483647 - 1, -1, 2147483647, 7, 8, 9, 10, 11, 12},
    };
    for (const terminal::FormatParameters& parameters : parameter_sets) {
        fuzz::require(
            terminal::expand_format(format, parameters).size() <= terminal::format_output_limit,
            "an expansion longer than the limit");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    expand_checked(bytes);
    const std::optional<terminal::TerminfoFile> file = terminal::TerminfoFile::parse(bytes);
    if (!file) return 0;
    for (const char* name : {"cup", "setaf", "setab", "hpa", "vpa", "cuf", "ech", "Ss", "Se"}) {
        if (const auto format = file->string(name)) expand_checked(*format);
    }
    for (const terminal::TerminfoKeyName& key : terminal::terminfo_key_names) {
        if (const auto sequence = file->string(key.capability)) {
            fuzz::require(sequence->find('\0') == std::string_view::npos, "a NUL in a string");
        }
    }
    (void)file->flag("am");
    (void)file->flag("XT");
    (void)file->number("colors");
    (void)file->number("U8");
    return 0;
}
