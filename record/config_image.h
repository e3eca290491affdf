// The settings record: one block of 4364 bytes that is the .cnf file byte
// for byte. Held as bytes with typed accessors, so the file layout is the
// only layout and the byte order is little-endian whatever the host.
#pragma once

#include <array>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace zukcfg::record {

inline constexpr std::size_t record_size = 4364;

inline constexpr std::string_view header_text = "ZUK 3.00 Configuration \r\n";

inline constexpr bool inside_record(std::size_t offset, std::size_t size) {
    return offset <= record_size && size <= record_size - offset;
}

// A field by its file offset: 16-bit words, bytes and NUL-terminated texts.
struct WordField {
    std::size_t offset;
};
struct ByteField {
    std::size_t offset;
};
struct TextField {
    std::size_t offset;
    std::size_t size;
};

namespace layout {
inline constexpr std::size_t file_header = 0;
inline constexpr std::size_t file_header_size = 26;
inline constexpr std::size_t general_settings = 26;
inline constexpr std::size_t general_settings_size = 106;
inline constexpr std::size_t alphabet_entries = 132;
inline constexpr std::size_t alphabet_entry_size = 94;
inline constexpr int alphabet_count = 5;
inline constexpr std::size_t pft_directory = 602;
inline constexpr std::size_t pft_directory_size = 66;
inline constexpr std::size_t printer_font_sets = 668;
inline constexpr std::size_t printer_font_set_size = 336;
inline constexpr int printer_count = 11;

// Printer font names are 8 characters and a terminator; six per alphabet.
inline constexpr std::size_t font_name_size = 9;
inline constexpr int fonts_per_alphabet = 6;
inline constexpr std::size_t font_row_size = font_name_size * fonts_per_alphabet;
// Only the text and its terminator of a directory are copied between the
// working copy and a printer's set; the 66th byte stays where it is.
inline constexpr std::size_t directory_copy_size = 65;

static_assert(general_settings == file_header + file_header_size);
static_assert(alphabet_entries == general_settings + general_settings_size);
static_assert(pft_directory == alphabet_entries + alphabet_entry_size * alphabet_count);
static_assert(printer_font_sets == pft_directory + pft_directory_size);
static_assert(record_size == printer_font_sets + printer_font_set_size * printer_count);
}  // namespace layout

// The general settings, at their file offsets.
namespace general {
inline constexpr std::size_t at(std::size_t rel) { return layout::general_settings + rel; }
inline constexpr TextField font_directory{at(0), 65};
inline constexpr WordField screen_columns{at(65)};
inline constexpr WordField startup_columns{at(67)};
inline constexpr WordField pause_for_disk_change{at(69)};
inline constexpr WordField alphabet_count_index{at(71)};
inline constexpr WordField printer_index{at(73)};
inline constexpr WordField printer_port{at(75)};
inline constexpr WordField beep_on_invalid_key{at(77)};
inline constexpr WordField cga_color{at(79)};
inline constexpr WordField text_color{at(81)};
inline constexpr WordField command_window_color{at(83)};
inline constexpr WordField lines_and_boxes_color{at(85)};
inline constexpr WordField help_text_color{at(87)};
inline constexpr WordField status_line_color{at(89)};
inline constexpr WordField error_messages_color{at(91)};
inline constexpr WordField print_preview_color{at(93)};
inline constexpr WordField background_color{at(95)};
inline constexpr ByteField insert_mode{at(97)};
inline constexpr ByteField paper_size{at(98)};
// One byte per alphabet: bits 0-6 the character spacing, bit 7 set when
// justification is off.
inline constexpr ByteField spacing_justify(int alphabet) {
    assert(alphabet >= 0 && alphabet < layout::alphabet_count);
    return {at(99 + static_cast<std::size_t>(alphabet))};
}
inline constexpr std::size_t general_reserved = at(104);
inline constexpr std::size_t general_reserved_size =
    layout::general_settings + layout::general_settings_size - general_reserved;
static_assert(general_reserved_size == 2);

// Item j of the colour screen is the word at 79 + 2j (cga_color first).
inline constexpr WordField color(int item) {
    assert(item >= 0 && item < 9);
    return {at(79 + 2 * static_cast<std::size_t>(item))};
}
static_assert(color(8).offset == background_color.offset);
}  // namespace general

// Fields of alphabet entry a (0..4). An index outside would name bytes of
// another field: debug builds refuse it, as they refuse every field that
// does not lie inside the record.
namespace alphabet {
inline constexpr std::size_t at(int a, std::size_t rel) {
    assert(a >= 0 && a < layout::alphabet_count && rel < layout::alphabet_entry_size);
    return layout::alphabet_entries + layout::alphabet_entry_size * static_cast<std::size_t>(a) +
           rel;
}
inline constexpr TextField name(int a) { return {at(a, 0), 9}; }
inline constexpr WordField number(int a) { return {at(a, 9)}; }
inline constexpr WordField direction(int a) { return {at(a, 11)}; }
inline constexpr TextField font_40col(int a) { return {at(a, 13), 9}; }
inline constexpr TextField font_80col(int a) { return {at(a, 22), 9}; }
inline constexpr TextField keymap_file(int a) { return {at(a, 31), 9}; }
// The working copy of the selected printer's six fonts, font k at 40 + 9k.
inline constexpr std::size_t printer_fonts(int a) { return at(a, 40); }
inline constexpr TextField printer_font(int a, int k) {
    return {printer_fonts(a) + layout::font_name_size * static_cast<std::size_t>(k),
            layout::font_name_size};
}
static_assert(printer_font(0, 5).offset + layout::font_name_size == at(1, 0));
}  // namespace alphabet

inline constexpr TextField pft_directory{layout::pft_directory, layout::pft_directory_size};

// Fields of printer font set p (0..10).
namespace printer_set {
inline constexpr std::size_t at(int p, std::size_t rel) {
    assert(p >= 0 && p < layout::printer_count && rel < layout::printer_font_set_size);
    return layout::printer_font_sets + layout::printer_font_set_size * static_cast<std::size_t>(p) +
           rel;
}
// Row a: alphabet a's six font names for this printer.
inline constexpr std::size_t font_row(int p, int a) {
    return at(p, layout::font_row_size * static_cast<std::size_t>(a));
}
// Font k (0..5) of row a.
inline constexpr TextField font(int p, int a, int k) {
    return {font_row(p, a) + layout::font_name_size * static_cast<std::size_t>(k),
            layout::font_name_size};
}
inline constexpr TextField directory(int p) { return {at(p, 270), 66}; }
static_assert(font(0, 4, 5).offset + layout::font_name_size == directory(0).offset);
static_assert(directory(0).offset + directory(0).size == at(1, 0));
}  // namespace printer_set

class ConfigImage {
public:
    using Bytes = std::array<std::uint8_t, record_size>;

    [[nodiscard]] std::int16_t word(WordField field) const;
    void set_word(WordField field, std::int16_t value);
    [[nodiscard]] std::uint8_t byte(ByteField field) const {
        assert(field.offset < record_size);
        return bytes_[field.offset];
    }
    void set_byte(ByteField field, std::uint8_t value) {
        assert(field.offset < record_size);
        bytes_[field.offset] = value;
    }
    // The whole field, terminator and the bytes behind it included.
    [[nodiscard]] std::span<char> text(TextField field);
    // The text up to its terminator, at most max_length characters (a
    // damaged field may have none).
    [[nodiscard]] std::string_view text_view(TextField field, std::size_t max_length) const;

    [[nodiscard]] std::span<std::uint8_t> bytes(std::size_t offset, std::size_t size) {
        assert(inside_record(offset, size));
        return std::span(bytes_).subspan(offset, size);
    }
    [[nodiscard]] Bytes& all() { return bytes_; }
    [[nodiscard]] const Bytes& all() const { return bytes_; }

    friend bool operator==(const ConfigImage&, const ConfigImage&) = default;

private:
    Bytes bytes_{};
};

// All zero, then the defaults of a new record; the header stays zero until
// the first save writes it.
void reset_config(ConfigImage& image);
// A cga_color above 6 becomes 6 (White): the one range check the load
// makes, so no save holds more.
inline constexpr std::int16_t highest_cga_color = 6;
constexpr std::int16_t cga_color_as_loaded(std::int16_t stored) {
    return stored > highest_cga_color ? highest_cga_color : stored;
}
void clamp_cga_color(ConfigImage& image);
// Whether the bytes are a settings file: the right size and the header.
bool is_valid_record(std::span<const std::uint8_t> bytes);
// The header text and its NUL, as every save writes them.
void write_header(ConfigImage& image);

}  // namespace zukcfg::record
