// show: every setting under its screen's heading, as the screens name and
// show it. The layout is documented in the README; scripts may rely on it.
#include <ostream>
#include <string>
#include <string_view>

#include "record/config_image.h"
#include "record/in_use.h"
#include "record/table_rows.h"
#include "record/visible_name.h"
#include "zukcnf/catalogue.h"
#include "zukcnf/commands.h"
#include "zukcnf/setting_value.h"
#include "zukcnf/settings_file.h"

namespace zukcfg::zukcnf {
namespace {

using record::ConfigImage;
namespace table_row = record::table_row;

constexpr std::size_t name_width = 23;
constexpr std::size_t row_label_width = 15;
// As on the screen: a name of eight characters and the frame bar.
constexpr std::size_t cell_pitch = record::font_name_length + 1;

std::string padded(std::string text, std::size_t width) {
    if (text.size() < width) text.resize(width, ' ');
    return text;
}

// Every line without the blanks its last column leaves.
void put_line(std::ostream& out, std::string line) {
    line.erase(line.find_last_not_of(' ') + 1);
    out << line << '\n';
}

std::string labelled(const Setting& setting, const ConfigImage& image) {
    return std::string(trimmed(setting.label)) + " " + describe(setting, image);
}

void show_group(std::ostream& out, std::string_view heading, Group group,
                const ConfigImage& image) {
    out << heading << '\n';
    for (const Setting& setting : catalogue()) {
        if (setting.group != group) continue;
        put_line(out, "  " + padded(setting.name, name_width) + labelled(setting, image));
    }
}

// The font table's cell, and the stored value where the cell shows a
// placeholder.
std::string cell(const Setting& setting, const ConfigImage& image) {
    return padded(shown_or_stored(setting, image) + " ", cell_pitch);
}

// F1..Fn as the table heads its columns; the alphabets it does not show
// are listed too, headed "(hidden)".
std::string column_heads(const ConfigImage& image) {
    const int last_shown = record::last_shown_alphabet(image);
    std::string heads;
    for (int a = 0; a < record::layout::alphabet_count; ++a) {
        heads += padded(a <= last_shown ? "F" + std::to_string(a + 1) : "(hidden)", cell_pitch);
    }
    return heads;
}

// Rows first_row..last_row of the table against the five alphabets; cell_of
// gives the setting of a row and an alphabet.
template <typename CellOf>
void show_grid(std::ostream& out, std::string_view indent, int first_row, int last_row,
               const ConfigImage& image, CellOf cell_of) {
    put_line(out, std::string(indent) + padded("", row_label_width) + column_heads(image));
    for (int row = first_row; row <= last_row; ++row) {
        std::string line =
            std::string(indent) +
            padded(std::string(record::table_row_labels[static_cast<std::size_t>(row)]),
                   row_label_width);
        for (int a = 0; a < record::layout::alphabet_count; ++a)
            line += cell(cell_of(row, a), image);
        put_line(out, line);
    }
}

const Setting& setting_at(std::string_view name) { return *find_setting(name); }

// As the table shows it when it opens: with the selected printer's fonts
// and directory, which it loads into the working copies.
void show_font_table(std::ostream& out, const ConfigImage& image) {
    const ConfigImage table = as_shown(image);
    out << "Font Assignment Table\n";
    show_grid(out, "  ", table_row::name, table_row::last_printer_font, table,
              [](int row, int a) -> const Setting& { return alphabet_setting(a, row); });
    for (const std::string_view name : {"printer_index", "pft_directory"}) {
        const Setting& setting = setting_at(name);
        put_line(
            out,
            "  " +
                std::string(record::table_row_labels[static_cast<std::size_t>(setting.table_row)]) +
                " " + describe(setting, table));
    }
    if (table != image) {
        put_line(out, "  (Printer Font and PFT Directory from printer[" +
                          std::to_string(record::selected_printer(image)) +
                          "]'s set, as the table loads them; the file's working copies differ)");
    }
}

// The printer set's settings, found by what they are.
const Setting& set_setting(int printer, int alphabet, int font) {
    for (const Setting& setting : catalogue()) {
        if (setting.group == Group::printer_set && setting.printer == printer &&
            setting.alphabet == alphabet && setting.font == font) {
            return setting;
        }
    }
    return catalogue().front();  // unreachable: every printer has all of them
}

bool set_is_empty(const ConfigImage& image, int printer) {
    for (const Setting& setting : catalogue()) {
        if (setting.printer == printer && !stored_text(setting, image).empty()) return false;
    }
    return true;
}

void show_printer_sets(std::ostream& out, const ConfigImage& image, bool all_printers) {
    out << "Printer Font Sets\n";
    const Setting& printer_index = setting_at("printer_index");
    bool any = false;
    for (int p = 0; p < record::layout::printer_count; ++p) {
        if (!all_printers && set_is_empty(image, p)) continue;
        any = true;
        const bool selected = stored_value(printer_index, image) == p;
        put_line(out, "  printer[" + std::to_string(p) + "] " +
                          shown_choice(printer_index.choices[static_cast<std::size_t>(p)]) +
                          (selected ? " (selected)" : ""));
        const Setting& directory = set_setting(p, -1, -1);
        put_line(out, "    " + std::string(directory.label) + " " + describe(directory, image));
        show_grid(out, "    ", table_row::first_printer_font, table_row::last_printer_font, image,
                  [p](int row, int a) -> const Setting& {
                      return set_setting(p, a, row - table_row::first_printer_font);
                  });
    }
    if (!any) out << "  (no set has a font or a directory)\n";
}

}  // namespace

int show_command(Io& io, const std::string& file, bool all_printers) {
    std::string why;
    const auto image = read_settings_file(file, io, why);
    if (!image) {
        io.err << "zukcnf: " << record::visible_name(file) << ": " << why << '\n';
        return exit_failed;
    }
    io.out << "File: " << record::visible_name(file) << "\n\n";
    show_group(io.out, "General Configuration", Group::general, *image);
    io.out << '\n';
    show_group(io.out, "Colour Selection", Group::color, *image);
    io.out << '\n';
    show_font_table(io.out, *image);
    io.out << '\n';
    show_printer_sets(io.out, *image, all_printers);
    return exit_ok;
}

}  // namespace zukcfg::zukcnf
