// A compiled terminfo entry (term(5)): the legacy layout with 16-bit
// numbers and the one with 32-bit numbers, each with its optional section
// of extended capabilities, which are found by name.
//
// Every count, offset and length is checked against the file: a file that
// does not add up is no entry. A damaged extended section alone is dropped
// and the standard part kept, as a reader that stops where the standard
// part ends would take the file.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zukcfg::terminal {

// Larger than any entry needs: tic writes at most 32768 bytes, extended
// capabilities included, and the largest entries are about 4 KiB.
inline constexpr std::size_t terminfo_file_limit = 65536;

class TerminfoFile {
public:
    // nullopt where the bytes are no compiled entry.
    static std::optional<TerminfoFile> parse(std::string bytes);

    // By capability name, standard or extended. Absent and cancelled
    // capabilities are missing: false, nullopt.
    [[nodiscard]] bool flag(std::string_view name) const;
    [[nodiscard]] std::optional<int> number(std::string_view name) const;
    // A view into this file's bytes.
    [[nodiscard]] std::optional<std::string_view> string(std::string_view name) const;

private:
    // A NUL-terminated string of the file, by its place and length.
    struct Text {
        std::uint32_t offset = 0;
        std::uint32_t size = 0;
    };
    template <typename Value>
    struct Extended {
        Text name;
        Value value;
    };

    explicit TerminfoFile(std::string bytes) : bytes_(std::move(bytes)) {}
    // The string at offset in the table [table_start, table_end): value
    // left empty where it is absent or cancelled (negative); false where
    // it lies past the table or runs to its end without a NUL.
    [[nodiscard]] bool string_in(std::size_t table_start, std::size_t table_end, int offset,
                                 std::optional<Text>& value) const;
    bool read_standard_part(std::size_t& end);
    void read_extended_part(std::size_t start);
    [[nodiscard]] std::string_view text(Text t) const {
        return std::string_view(bytes_).substr(t.offset, t.size);
    }
    // The extended capability of that name; nullptr where there is none.
    template <typename Value>
    [[nodiscard]] const Extended<Value>* find_extended(const std::vector<Extended<Value>>& extended,
                                                       std::string_view name) const;

    std::string bytes_;
    std::vector<bool> flags_;
    std::vector<std::optional<int>> numbers_;
    std::vector<std::optional<Text>> strings_;
    std::vector<Extended<bool>> extended_flags_;
    std::vector<Extended<std::optional<int>>> extended_numbers_;
    std::vector<Extended<std::optional<Text>>> extended_strings_;
};

}  // namespace zukcfg::terminal
