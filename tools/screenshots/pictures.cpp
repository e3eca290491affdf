#include "tools/screenshots/pictures.h"

#include <cerrno>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <string_view>

#include "console/scripted.h"
#include "console/us_keyboard.h"
#include "fonttable/font_table_screen.h"
#include "options/general_screen.h"
#include "record/config_image.h"
#include "record/file_ops.h"
#include "record/working_copies.h"
#include "screen/screen.h"
#include "session/session.h"
#include "shell/file_prompts.h"
#include "shell/main_menu.h"
#include "tools/screenshots/screen_text.h"

namespace zukcfg::tools {
namespace {

using console::Keystroke;
namespace scan = console::scan;
using record::ConfigImage;

constexpr Keystroke down{0, scan::down};
constexpr Keystroke up{0, scan::up};
constexpr Keystroke enter{13, scan::enter};
constexpr Keystroke f10{0, scan::f1 + 9};
constexpr Keystroke alt_f1{0, scan::alt_f1};
constexpr Keystroke f2{0, scan::f1 + 1};
constexpr Keystroke plus{'+', console::scan_code_of_char('+')};

void set_text(ConfigImage& image, record::TextField field, std::string_view text) {
    std::memcpy(image.text(field).data(), text.data(), text.size());
}

}  // namespace

// Three alphabets in use, the third written right to left, and fonts for
// the selected printer, an Epson LQ.
ConfigImage demo_record() {
    namespace general = record::general;
    namespace alphabet = record::alphabet;
    namespace printer_set = record::printer_set;
    ConfigImage image;
    record::reset_config(image);
    set_text(image, general::font_directory, "C:\\ZUK\\FONTS");
    image.set_word(general::alphabet_count_index, 2);
    image.set_word(general::printer_index, 2);
    image.set_byte(general::spacing_justify(2), 0x83);
    struct Alphabet {
        std::string_view name, font_40col, font_80col, keymap, printer_font;
    };
    constexpr Alphabet alphabets[] = {
        {"LATIN", "LAT40", "LAT80", "US", "LATPS"},
        {"GREEK", "GRK40", "GRK80", "GREEK", "GRKPS"},
        {"HEBREW", "HEB40", "HEB80", "HEBREW", "HEBPS"},
    };
    for (int a = 0; a < 3; ++a) {
        const Alphabet& entry = alphabets[a];
        set_text(image, alphabet::name(a), entry.name);
        set_text(image, alphabet::font_40col(a), entry.font_40col);
        set_text(image, alphabet::font_80col(a), entry.font_80col);
        set_text(image, alphabet::keymap_file(a), entry.keymap);
        set_text(image, printer_set::font(2, a, 0), entry.printer_font);
    }
    set_text(image, printer_set::font(2, 0, 1), "LATBOLD");
    image.set_word(alphabet::direction(2), 0);
    set_text(image, printer_set::directory(2), "C:\\ZUK\\PFT\\LQ");
    // The working copies as the table leaves them, so that the file is as
    // zukcfg saves it.
    record::load_working_copies(image, 2, 2);
    return image;
}

namespace {

// The prompt screen asks whether to create the file it cannot open;
// whatever the directory the tool runs in holds.
class NothingExists final : public record::FileOps {
public:
    int open(const char*, int, mode_t) override {
        errno = ENOENT;
        return -1;
    }
};

using ScreenRun = std::function<void(session::Session&)>;

// Runs the screen on the demonstration record, the typed characters and
// then the keys as its script, until the script runs out: the screen as it
// waits for the next key.
std::string picture_of(const ScreenRun& run, std::string_view typed,
                       std::initializer_list<Keystroke> keys) {
    console::ScriptedConsole console;
    console.type(typed);
    for (const Keystroke key : keys) console.push(key);
    screen::Screen screen(console.text_mode(), console);
    session::Session session(screen);
    session.config_image = demo_record();
    session.output_name = "DEMO.CNF";
    try {
        run(session);
    } catch (const console::ScriptExhausted&) {
        return screen_text(console.text_mode());
    }
    return "(the screen ended before its key script ran out)\n";
}

void main_menu(session::Session& session) { shell::run_main_menu(session); }

void file_prompts(session::Session& session) {
    NothingExists nothing;
    shell::prompt_for_file_names(session, nothing);
}

}  // namespace

std::vector<Picture> take_pictures() {
    return {
        {"main-menu", picture_of(main_menu, "", {})},
        {"file-prompt", picture_of(file_prompts, "demo", {enter})},
        {"general-configuration",
         picture_of(options::run_general_screen, "", {down, down, down, down, down, down, plus})},
        {"colour-selection", picture_of(options::run_general_screen, "", {f10, down})},
        {"font-assignment-table", picture_of(fonttable::font_table_screen, "", {})},
        {"copy-mode", picture_of(fonttable::font_table_screen, "", {up, up, alt_f1, f2, f2})},
    };
}

}  // namespace zukcfg::tools
