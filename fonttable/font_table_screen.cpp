#include "fonttable/font_table_screen.h"

#include "fonttable/drawing.h"
#include "fonttable/navigation.h"
#include "record/in_use.h"
#include "record/working_copies.h"

namespace zukcfg::fonttable {

void font_table_screen(session::Session& session) {
    FontTable table(session);
    run_font_table(table);
}

void run_font_table(FontTable& table) {
    session::Session& session = table.session;
    record::ConfigImage& image = session.config_image;
    record::load_working_copies(image, record::selected_printer(image), table.last_alphabet);
    draw_font_table(session);
    run_table_passes(table);
    // Into the printer selected now, which copy mode or F1/F2 may have
    // changed since the table opened.
    record::store_working_copies(image, record::selected_printer(image), table.last_alphabet);
}

}  // namespace zukcfg::fonttable
