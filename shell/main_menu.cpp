/*
 * Draws the main menu and turns keys into actions until the user chooses to leave. Items 1 and 2
 * call the editing screens, which work on the same session, and the menu is drawn afresh when they
 * return. Other keys are only echoed in the selection cell, without a redraw. Nothing is saved
 * here: the choice goes back to the caller.
 */
#include "shell/main_menu.h"

#include <string_view>

#include "fonttable/font_table_screen.h"
#include "options/general_screen.h"
#include "screen/key_bar.h"
#include "screen/keys.h"
#include "screen/paint.h"
#include "screen/video.h"

namespace zukcfg::shell {
namespace {

constexpr screen::PlacedText menu_texts[] = {
    {20, 2, "ZUK 3.2 Configuration Utility Main Menu"},
    {25, 6, "1)  General Configuration"},
    {25, 8, "2)  Font Assignment Table"},
    {25, 10, "3)  Exit to Dos - SAVE Changes"},
    {25, 12, "4)  Exit to Dos - do NOT SAVE Changes"},
    {25, 14, "Enter Selection [ ]"},
};

// Ctrl-L and Ctrl-Z are the terminal's: named here, where the program
// waits longest.
constexpr screen::KeyBar menu_keys =
    "1 General  2 Font table  3 Save, exit  4 Exit unsaved  ^L repaint  ^Z suspend";

// The menu's last line starts at column 25 and the blank between its brackets is at offset 17,
// hence 42.
constexpr int selection_column = 42;
// Between the file name and the title; row 24 carries the save's notices.
constexpr int spare_row = 1;
constexpr int selection_row = 14;

// What the selection cell echoes for a key that chooses nothing: the
// upper-cased letter or the digit, else a blank.
char echo_of(screen::key_code key) {
    // Only the low byte of the key code counts: "g" is shown as "G", "7" as itself, and a low byte
    // outside letters and digits as a blank.
    char ch = static_cast<char>(key & 0xFF);
    if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
    const bool shown = (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9');
    return shown ? ch : ' ';
}

void echo(screen::Screen& screen, char ch) {
    screen::put_text_at(screen, selection_column, selection_row, std::string_view(&ch, 1));
}

}  // namespace

void draw_main_menu(session::Session& session) {
    screen::Screen& screen = session.screen;
    screen::clear_screen(screen);
    screen::set_spare_row(screen, spare_row);
    screen::put_text_at(screen, 0, 0, "File: ");
    screen::put_text(screen, session.output_name);
    screen::put_texts(screen, menu_texts);
}

MenuChoice run_main_menu(session::Session& session) {
    // Needed only to satisfy the longer form; with an empty notice it stays false.
    bool notice_shown = false;
    return run_main_menu(session, {}, notice_shown);
}

MenuChoice run_main_menu(session::Session& session, std::string_view notice, bool& notice_shown) {
    screen::Screen& screen = session.screen;
    // Item 3 relies on this starting value and only ends the loop; item 4 is the one that changes
    // it.
    MenuChoice choice = MenuChoice::save;
    bool redraw_menu = true;
    bool first_drawing = true;
    for (bool menu_running = true; menu_running;) {
        if (redraw_menu) {
            draw_main_menu(session);
            // Worked out again at each drawing: the first may show the notice, while any later one
            // follows an editing screen and sets the flag to false. A key that is merely echoed
            // causes no drawing, so notice and flag both survive it.
            notice_shown = first_drawing && !notice.empty();
            if (notice_shown) screen::put_text_at(screen, 0, screen::screen_rows - 1, notice);
            first_drawing = false;
        }
        screen::set_cursor(screen, selection_column, selection_row);
        screen::show_key_bar(screen, menu_keys);
        const screen::key_code key = screen::wait_key(screen);
        // Set before the switch so that coming back from an editing screen redraws the menu; the
        // default case alone takes it back.
        redraw_menu = true;
        switch (key) {
            case '1': options::run_general_screen(session); break;
            case '2': fonttable::font_table_screen(session); break;
            case '3': menu_running = false; break;
            case '4':
                menu_running = false;
                choice = MenuChoice::do_not_save;
                break;
            default:
                echo(screen, echo_of(key));
                redraw_menu = false;
                break;
        }
    }
    // The loop ends without echoing the chosen digit, so it is put in the selection cell here.
    echo(screen, choice == MenuChoice::save ? '3' : '4');
    return choice;
}

}  // namespace zukcfg::shell
