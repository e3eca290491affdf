/*
 * Parses a compiled terminfo entry held in memory and answers questions about it by capability
 * name. The standard part comes first and is required; the extended part, which carries its own
 * names, is read from where the first ended and is dropped whole if it does not add up. Strings
 * are kept as positions in the file's bytes, checked once while parsing, so lookups need no
 * further bounds checks on them. A lookup first asks the table of standard names for a place in a
 * section, and searches the extended names only when the table does not have the name.
 */
#include "terminal/terminfo_file.h"

#include <algorithm>
#include <array>
#include <utility>

namespace zukcfg::terminal {
namespace {

// Written in octal; the file stores the low byte first, so 0432 (0x011a) appears as the bytes 1a
// 01.
constexpr int legacy_magic = 0432;        // 16-bit numbers
constexpr int wide_number_magic = 01036;  // 32-bit numbers

enum class Kind { flag, number, string };

// The index counts from 0 within the section of its own kind, so "am" as flag 1 and "bel" as
// string 1 do not clash.
struct StandardName {
    std::string_view name;
    Kind kind;
    int index;
};

// The standard capabilities the front end reads, by their place in the
// standard order that the sections of every compiled entry follow.
constexpr StandardName standard_names[] = {
    {"am", Kind::flag, 1},        {"xenl", Kind::flag, 4},      {"gn", Kind::flag, 6},
    {"hc", Kind::flag, 7},        {"bce", Kind::flag, 28},      {"cols", Kind::number, 0},
    {"lines", Kind::number, 2},   {"colors", Kind::number, 13}, {"pairs", Kind::number, 14},
    {"bel", Kind::string, 1},     {"cr", Kind::string, 2},      {"clear", Kind::string, 5},
    {"el", Kind::string, 6},      {"hpa", Kind::string, 8},     {"cup", Kind::string, 10},
    {"civis", Kind::string, 13},  {"cub1", Kind::string, 14},   {"cnorm", Kind::string, 16},
    {"cuf1", Kind::string, 17},   {"cuu1", Kind::string, 19},   {"cvvis", Kind::string, 20},
    {"smacs", Kind::string, 25},  {"bold", Kind::string, 27},   {"smcup", Kind::string, 28},
    {"rev", Kind::string, 34},    {"ech", Kind::string, 37},    {"rmacs", Kind::string, 38},
    {"sgr0", Kind::string, 39},   {"rmcup", Kind::string, 40},  {"flash", Kind::string, 45},
    {"kbs", Kind::string, 55},    {"kdch1", Kind::string, 59},  {"kcud1", Kind::string, 61},
    {"kf1", Kind::string, 66},    {"kf10", Kind::string, 67},   {"kf2", Kind::string, 68},
    {"kf3", Kind::string, 69},    {"kf4", Kind::string, 70},    {"kf5", Kind::string, 71},
    {"kf6", Kind::string, 72},    {"kf7", Kind::string, 73},    {"kf8", Kind::string, 74},
    {"kf9", Kind::string, 75},    {"khome", Kind::string, 76},  {"kich1", Kind::string, 77},
    {"kcub1", Kind::string, 79},  {"knp", Kind::string, 81},    {"kpp", Kind::string, 82},
    {"kcuf1", Kind::string, 83},  {"kcuu1", Kind::string, 87},  {"cud", Kind::string, 107},
    {"cub", Kind::string, 111},   {"cuf", Kind::string, 112},   {"cuu", Kind::string, 114},
    {"vpa", Kind::string, 127},   {"acsc", Kind::string, 146},  {"kcbt", Kind::string, 148},
    {"enacs", Kind::string, 155}, {"kend", Kind::string, 164},  {"kent", Kind::string, 165},
    {"kDC", Kind::string, 191},   {"kEND", Kind::string, 194},  {"kHOM", Kind::string, 199},
    {"kIC", Kind::string, 200},   {"kLFT", Kind::string, 201},  {"kNXT", Kind::string, 204},
    {"kPRV", Kind::string, 206},  {"kRIT", Kind::string, 210},  {"kf11", Kind::string, 216},
    {"kf12", Kind::string, 217},  {"kf13", Kind::string, 218},  {"kf49", Kind::string, 254},
    {"kf50", Kind::string, 255},  {"kf51", Kind::string, 256},  {"kf52", Kind::string, 257},
    {"setaf", Kind::string, 359}, {"setab", Kind::string, 360},
};

// The kind has to match as well as the name. nullopt tells the lookups to try the extended names.
constexpr std::optional<std::size_t> standard_index(Kind kind, std::string_view name) {
    for (const StandardName& standard : standard_names) {
        if (standard.kind == kind && standard.name == name) {
            return static_cast<std::size_t>(standard.index);
        }
    }
    return std::nullopt;
}

// Little-endian and signed, as every number of the file is.
int short_at(std::string_view bytes, std::size_t at) {
    // The cast stops a byte above 0x7f from spreading its sign over the other byte. The bytes ff
    // ff make 0xffff, which becomes -1. The caller sees to it that both bytes exist.
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[at + i]); };
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(byte(0) | byte(1) << 8));
}

// The bytes are widened to unsigned 32 bits first, since shifting a high byte by 24 in a signed
// int could overflow.
int int_at(std::string_view bytes, std::size_t at) {
    const auto byte = [&](std::size_t i) {
        return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + i]));
    };
    return static_cast<std::int32_t>(byte(0) | byte(1) << 8 | byte(2) << 16 | byte(3) << 24);
}

// The sections one after the other, never past the end of the file.
class Cursor {
public:
    Cursor(std::string_view bytes, std::size_t at) : bytes_(bytes), at_(at) {}

    [[nodiscard]] std::size_t at() const { return at_; }
    [[nodiscard]] bool at_end() const { return at_ >= bytes_.size(); }
    std::optional<std::string_view> take(std::size_t size) {
        // Aligning can leave the position one past the end: 101 bytes read of 101 become 102. The
        // first test catches that before the subtraction could wrap round to a huge size. A
        // refused take leaves the position where it was.
        if (at_ > bytes_.size() || size > bytes_.size() - at_) return std::nullopt;
        const std::string_view section = bytes_.substr(at_, size);
        at_ += size;
        return section;
    }
    // Numbers and offsets start on an even byte.
    void align() { at_ += at_ % 2; }

private:
    std::string_view bytes_;
    std::size_t at_;
};

// Plain char is unsigned on some platforms, where 0376 would read as 254 and count as set; the
// cast to signed char keeps it negative.
std::vector<bool> flags_in(std::string_view section) {
    std::vector<bool> flags;
    flags.reserve(section.size());
    // 0 is absent and 0376 (-2) cancelled.
    for (const char value : section) flags.push_back(static_cast<signed char>(value) > 0);
    return flags;
}

// The section's size must be a multiple of the width, as both callers ensure by taking count times
// width bytes. Negative values mark absent (-1) and cancelled (-2) numbers, and both become
// nullopt, so that each number keeps its index.
std::vector<std::optional<int>> numbers_in(std::string_view section, std::size_t width) {
    std::vector<std::optional<int>> numbers;
    numbers.reserve(section.size() / width);
    for (std::size_t at = 0; at < section.size(); at += width) {
        const int value = width == 2 ? short_at(section, at) : int_at(section, at);
        numbers.push_back(value >= 0 ? std::optional<int>(value) : std::nullopt);
    }
    return numbers;
}

}  // namespace

// Damage in the standard part refuses the file, while damage in the extended part only loses the
// extended capabilities, which is why the second result is not asked for.
std::optional<TerminfoFile> TerminfoFile::parse(std::string bytes) {
    if (bytes.size() > terminfo_file_limit) return std::nullopt;
    TerminfoFile file(std::move(bytes));
    std::size_t end = 0;
    if (!file.read_standard_part(end)) return std::nullopt;
    file.read_extended_part(end);
    return file;
}

// Returns false only for a damaged entry: an offset outside the table or a string with no NUL
// inside it. A negative offset means the string is absent, which is true with an empty value.
// Positions are stored, not views, so that they stay good when the file object and its bytes are
// moved.
bool TerminfoFile::string_in(std::size_t table_start, std::size_t table_end, int offset,
                             std::optional<Text>& value) const {
    value.reset();
    if (offset < 0) return true;
    const std::size_t start = table_start + static_cast<std::size_t>(offset);
    if (start >= table_end) return false;
    // The view is cut at the table's end but starts at the file's beginning, so the position found
    // counts from there. With the table at 200 and offset 5, a NUL at 208 gives the text at 205
    // with size 3.
    const std::size_t nul = std::string_view(bytes_).substr(0, table_end).find('\0', start);
    if (nul == std::string_view::npos) return false;
    value = Text{static_cast<std::uint32_t>(start), static_cast<std::uint32_t>(nul - start)};
    return true;
}

namespace {

// The five counts after the magic number, or the extended section's five;
// nullopt where one is negative.
std::optional<std::array<std::size_t, 5>> counts_in(std::string_view header, std::size_t at) {
    std::array<std::size_t, 5> counts{};
    for (std::size_t i = 0; i < counts.size(); ++i) {
        // A count is at most 32767, so the sums and products the callers form from these stay far
        // from overflowing. The header must hold ten bytes from the given position.
        const int count = short_at(header, at + 2 * i);
        if (count < 0) return std::nullopt;
        counts[i] = static_cast<std::size_t>(count);
    }
    return counts;
}

}  // namespace

// Sets end to the first byte after the string table, where the extended part is looked for; it is
// meaningful only when the result is true.
bool TerminfoFile::read_standard_part(std::size_t& end) {
    Cursor cursor(bytes_, 0);
    // Two bytes of magic number and five counts of two bytes each.
    const std::optional<std::string_view> header = cursor.take(12);
    if (!header) return false;
    const int magic = short_at(*header, 0);
    if (magic != legacy_magic && magic != wide_number_magic) return false;
    // Only the numbers grow to four bytes in the wide format; counts and string offsets keep two
    // in both.
    const std::size_t number_width = magic == legacy_magic ? 2 : 4;
    const auto counts = counts_in(*header, 2);
    if (!counts) return false;
    const auto [names_size, flag_count, number_count, string_count, table_size] = *counts;
    if (!cursor.take(names_size)) return false;
    const std::optional<std::string_view> flags = cursor.take(flag_count);
    // The flags are single bytes and may end on an odd position. Names of 21 bytes and 38 flags
    // after the header end at 71, so the numbers start at 72.
    cursor.align();
    const std::optional<std::string_view> numbers = cursor.take(number_count * number_width);
    const std::optional<std::string_view> offsets = cursor.take(string_count * 2);
    // The sections are tested together, before any is used; the table has to be taken last for the
    // cursor to stand at its end.
    if (!flags || !numbers || !offsets || !cursor.take(table_size)) return false;
    const std::size_t table_end = cursor.at();

    flags_ = flags_in(*flags);
    numbers_ = numbers_in(*numbers, number_width);
    strings_.resize(string_count);
    for (std::size_t i = 0; i < string_count; ++i) {
        // An absent string leaves its slot empty, so the slots still match the standard order; a
        // damaged one refuses the entry.
        if (!string_in(table_end - table_size, table_end, short_at(*offsets, 2 * i), strings_[i])) {
            return false;
        }
    }
    end = table_end;
    return true;
}

// Each early return leaves the extended lists empty, because they are filled only after all checks
// have passed. The layout is that of the standard part, except that the header has no magic number
// and the strings' names are in the table as well.
void TerminfoFile::read_extended_part(std::size_t start) {
    Cursor cursor(bytes_, start);
    cursor.align();
    // An entry may simply end after its standard part, possibly with the aligned position one past
    // the end.
    if (cursor.at_end()) return;
    const std::optional<std::string_view> header = cursor.take(10);
    if (!header) return;
    const auto counts = counts_in(*header, 0);
    if (!counts) return;
    const auto [flag_count, number_count, string_count, item_count, table_size] = *counts;
    // An offset for each string's value, then one for every name; the
    // strings of the table are the names and the values present.
    const std::size_t name_count = flag_count + number_count + string_count;
    // With 2 flags, 1 number and 3 strings there are 6 names, so the table must claim from 6 to 9
    // items: absent strings have an offset but no item.
    if (item_count < name_count || item_count > string_count + name_count) return;
    // The extended header does not repeat the magic number, so the width comes from the one at the
    // start of the file.
    const std::size_t number_width = short_at(bytes_, 0) == legacy_magic ? 2 : 4;
    const std::optional<std::string_view> flags = cursor.take(flag_count);
    cursor.align();
    const std::optional<std::string_view> numbers = cursor.take(number_count * number_width);
    const std::optional<std::string_view> offsets = cursor.take((string_count + name_count) * 2);
    if (!flags || !numbers || !offsets || !cursor.take(table_size)) return;
    const std::size_t table_end = cursor.at();
    const std::size_t table_start = table_end - table_size;

    // The names follow the last value, their offsets counted from there.
    std::vector<std::optional<Text>> values(string_count);
    // If no value is present, the names begin at the start of the table.
    std::size_t names_start = table_start;
    for (std::size_t i = 0; i < string_count; ++i) {
        // The largest end counts, as the values need not be stored in the order of their offsets.
        // For a table at 400 whose only value is "abc" at offset 0, the NUL is at 403 and the
        // names start at 404.
        if (!string_in(table_start, table_end, short_at(*offsets, 2 * i), values[i])) return;
        if (values[i])
            names_start =
                std::max<std::size_t>(names_start, values[i]->offset + values[i]->size + 1);
    }
    std::vector<Text> names;
    names.reserve(name_count);
    for (std::size_t i = 0; i < name_count; ++i) {
        std::optional<Text> name;
        const int offset = short_at(*offsets, 2 * (string_count + i));
        // A value may be absent but a name may not: without it the capability could not be looked
        // up.
        if (!string_in(names_start, table_end, offset, name) || !name) return;
        names.push_back(*name);
    }

    // Nothing below can refuse the section any more, so the lists are filled completely or not at
    // all. The names come in the order flags, numbers, strings, hence the growing shift into them.
    const std::vector<bool> flag_values = flags_in(*flags);
    const std::vector<std::optional<int>> number_values = numbers_in(*numbers, number_width);
    for (std::size_t i = 0; i < flag_count; ++i)
        extended_flags_.push_back({names[i], flag_values[i]});
    for (std::size_t i = 0; i < number_count; ++i) {
        extended_numbers_.push_back({names[flag_count + i], number_values[i]});
    }
    for (std::size_t i = 0; i < string_count; ++i) {
        extended_strings_.push_back({names[flag_count + number_count + i], values[i]});
    }
}

// The pointer leads into the list passed in, and the first of several equal names wins. nullptr
// means the entry does not have the name.
template <typename Value>
const TerminfoFile::Extended<Value>* TerminfoFile::find_extended(
    const std::vector<Extended<Value>>& extended, std::string_view name) const {
    const auto found = std::find_if(extended.begin(), extended.end(),
                                    [&](const Extended<Value>& e) { return text(e.name) == name; });
    return found == extended.end() ? nullptr : &*found;
}

// Older or shorter entries may stop before a standard flag's place; it then reads as false, and
// the extended names are not tried.
bool TerminfoFile::flag(std::string_view name) const {
    if (const auto index = standard_index(Kind::flag, name)) {
        return *index < flags_.size() && flags_[*index];
    }
    const auto* found = find_extended(extended_flags_, name);
    return found != nullptr && found->value;
}

// nullopt covers a section that is too short, a number marked absent or cancelled, and an unknown
// name alike.
std::optional<int> TerminfoFile::number(std::string_view name) const {
    if (const auto index = standard_index(Kind::number, name)) {
        return *index < numbers_.size() ? numbers_[*index] : std::nullopt;
    }
    const auto* found = find_extended(extended_numbers_, name);
    return found == nullptr ? std::nullopt : found->value;
}

// The view points into this object's bytes, so it must not be used after the object is gone. An
// empty string that is present differs from a missing one, which gives nullopt.
std::optional<std::string_view> TerminfoFile::string(std::string_view name) const {
    std::optional<Text> value;
    if (const auto index = standard_index(Kind::string, name)) {
        if (*index < strings_.size()) value = strings_[*index];
    } else if (const auto* found = find_extended(extended_strings_, name)) {
        value = found->value;
    }
    return value ? std::optional<std::string_view>(text(*value)) : std::nullopt;
}

}  // namespace zukcfg::terminal
