// The font assignment table on the scripted console: a record to start
// from, runs that end with Esc or stop where the keys run out, and the
// table's cells read back.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "fonttable/layout.h"
#include "fonttable/navigation.h"
#include "record/config_image.h"
#include "support/screen_fixture.h"

namespace zukcfg::fonttable {
inline void PrintTo(const Cursor& cursor, std::ostream* out) {
    *out << "(row " << cursor.row << ", column " << cursor.column << ")";
}
}  // namespace zukcfg::fonttable

namespace zukcfg::fonttable::testing {

// What the font table's tests read in, which they open this namespace
// for: the screen's key codes and the record's fields.
using namespace zukcfg::screen;
using namespace zukcfg::record;

class FontTableTest : public zukcfg::testing::ScreenTest {
protected:
    void SetUp() override;

    record::ConfigImage& image() { return session.config_image; }
    void press(const std::vector<screen::key_code>& codes);

    // The keys given must end the table (with Esc).
    void run_table();
    // Stops the run where the keys run out, the table waiting for a key:
    // the screen is as the user sees it then.
    void run_until_keys_run_out();

    // Every field of every alphabet and printer set holds a text of its
    // own: font k of alphabet a in printer p's set reads "P<p>A<a>F<k>",
    // p's directory "DIR<p>" (its 66th byte 0xE0 + p); alphabet a is
    // "NAME<a>", number a, spacing 10 + a.
    void fill_distinct_record();

    // The working copies as the table loads them on entry from printer p.
    record::ConfigImage with_working_copies_of(int printer, int last_alphabet) const;

    [[nodiscard]] std::string cell(int row, int alphabet) const;
    [[nodiscard]] std::uint8_t cell_attr(int row, int alphabet) const;
    // The table cells in reverse video, by their first cell, rows 0..15
    // (one cell each for rows 14 and 15, reported as column 0).
    [[nodiscard]] std::vector<Cursor> reversed_cells(int last_alphabet = 4) const;
    // How many cells of the whole screen are not in normal video.
    [[nodiscard]] int cells_not_normal() const;

    [[nodiscard]] std::string printer_font(int printer, int alphabet, int k) const;
    [[nodiscard]] std::string text(record::TextField field) const;
    void set_text(record::TextField field, std::string_view text);
};

std::string padded(std::string text, std::size_t width = 80);

}  // namespace zukcfg::fonttable::testing
