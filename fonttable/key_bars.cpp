#include "fonttable/key_bars.h"

#include "record/table_rows.h"

namespace zukcfg::fonttable {
namespace {

namespace table_row = record::table_row;

// What the cell's own keys are: a text, digits, a list, the printer.
enum class CellKind { text, digits, list, printer, pft_directory };

CellKind kind_of(int row) {
    switch (row) {
        case table_row::number: case table_row::spacing: return CellKind::digits;
        case table_row::justify: case table_row::direction: return CellKind::list;
        case table_row::printer: return CellKind::printer;
        case table_row::pft_directory: return CellKind::pft_directory;
        default: return CellKind::text;
    }
}

// Alt/Shift-F1 marks a column on the rows with a cell per alphabet and
// starts copy mode on the Printer row; with a column marked, Alt/Shift-F2
// unmarks it (but on the PFT Directory row) and Alt/Shift-F3 exchanges.
struct KindBars {
    screen::KeyBar unmarked, marked;
};

constexpr KindBars bars[] = {
    {"Tab/arrows move  F1/F2 printer  Alt/Shift-F1 mark  PgUp/PgDn top/end  Esc menu",
     "F1/F2 printer  Alt/Shift-F2 unmark  Alt/Shift-F3 exchange columns  Esc menu"},
    {"0-9 number  F1/F2 printer  Alt/Shift-F1 mark  PgUp/PgDn top/end  Esc menu",
     "0-9 number  F1/F2 printer  Alt/Shift-F2 unmark  Alt/Shift-F3 exchange  Esc menu"},
    {"+/- value  F1/F2 printer  Alt/Shift-F1 mark  PgUp/PgDn top/end  Esc menu",
     "+/- value  F1/F2 printer  Alt/Shift-F2 unmark  Alt/Shift-F3 exchange  Esc menu"},
    {"+/-/F1/F2 printer  Alt/Shift-F1 copy its fonts to another  Esc menu",
     "+/-/F1/F2 printer  Alt/Shift-F2 unmark  Alt/Shift-F3 exchange  Esc menu"},
    {"Tab/arrows move  F1/F2 printer  PgUp/PgDn top/end  Esc menu",
     "F1/F2 printer  Alt/Shift-F3 exchange columns  PgUp/PgDn top/end  Esc menu"},
};

}  // namespace

screen::KeyBar table_key_bar(const FontTable& table) {
    const KindBars& kind = bars[static_cast<int>(kind_of(table.cur_row))];
    return table.column_marked ? kind.marked : kind.unmarked;
}

}  // namespace zukcfg::fonttable
