#include "fonttable/key_bars.h"

#include "record/table_rows.h"

namespace zukcfg::fonttable {
namespace {

namespace table_row = record::table_row;

// Alt/Shift-F1 marks a column on the rows with a cell per alphabet and
// starts copy mode on the Printer row; with a column marked, Alt/Shift-F2
// unmarks it (but on the PFT Directory row) and Alt/Shift-F3 exchanges.
struct KindBars {
    screen::KeyBar unmarked, marked;
};

// One pair for each kind of cell: a text, digits, a list, the printer and
// the PFT directory.
constexpr KindBars text_bars = {
    "Tab/arrows move  F1/F2 printer  Alt/Shift-F1 mark  PgUp/PgDn top/end  Esc menu",
    "F1/F2 printer  Alt/Shift-F2 unmark  Alt/Shift-F3 exchange columns  Esc menu"};
constexpr KindBars digit_bars = {
    "0-9 number  F1/F2 printer  Alt/Shift-F1 mark  PgUp/PgDn top/end  Esc menu",
    "0-9 number  F1/F2 printer  Alt/Shift-F2 unmark  Alt/Shift-F3 exchange  Esc menu"};
constexpr KindBars list_bars = {
    "+/- value  F1/F2 printer  Alt/Shift-F1 mark  PgUp/PgDn top/end  Esc menu",
    "+/- value  F1/F2 printer  Alt/Shift-F2 unmark  Alt/Shift-F3 exchange  Esc menu"};
constexpr KindBars printer_bars = {
    "+/-/F1/F2 printer  Alt/Shift-F1 copy its fonts to another  Esc menu",
    "+/-/F1/F2 printer  Alt/Shift-F2 unmark  Alt/Shift-F3 exchange  Esc menu"};
constexpr KindBars pft_directory_bars = {
    "Tab/arrows move  F1/F2 printer  PgUp/PgDn top/end  Esc menu",
    "F1/F2 printer  Alt/Shift-F3 exchange columns  PgUp/PgDn top/end  Esc menu"};

const KindBars& bars_of(int row) {
    switch (row) {
        case table_row::number:
        case table_row::spacing: return digit_bars;
        case table_row::justify:
        case table_row::direction: return list_bars;
        case table_row::printer: return printer_bars;
        case table_row::pft_directory: return pft_directory_bars;
        default: return text_bars;
    }
}

}  // namespace

screen::KeyBar table_key_bar(const FontTable& table) {
    const KindBars& kind = bars_of(table.cur_row);
    return table.column_marked ? kind.marked : kind.unmarked;
}

}  // namespace zukcfg::fonttable
