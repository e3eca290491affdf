/*
 * Feeds scripted keys to run_main_menu and checks its return value and the page it leaves. Keys
 * are queued with keys() before each call. 3 and 4 make the menu return; after other keys it waits
 * again, and when the script is empty that wait throws ScriptExhausted. The page stays as it was
 * at that moment, which is how the tests look at a menu still in use.
 */
#include "shell/main_menu.h"

#include "support/screen_fixture.h"

namespace zukcfg::shell {
namespace {

using namespace screen;

class MainMenu : public testing::ScreenTest {
protected:
    void SetUp() override { session.output_name = "A.CNF"; }
};

// Rows are compared over their full 80 columns, so stray characters to the right of a text fail
// too.
std::string padded(std::string text) {
    text.resize(80, ' ');
    return text;
}

TEST_F(MainMenu, DrawsEveryTextAtItsPlace) {
    keys({'4'});
    run_main_menu(session);
    EXPECT_EQ(row(0), padded("File: A.CNF"));
    EXPECT_EQ(row(2), padded(std::string(20, ' ') + "ZUK 3.2 Configuration Utility Main Menu"));
    EXPECT_EQ(row(6), padded(std::string(25, ' ') + "1)  General Configuration"));
    EXPECT_EQ(row(8), padded(std::string(25, ' ') + "2)  Font Assignment Table"));
    EXPECT_EQ(row(10), padded(std::string(25, ' ') + "3)  Exit to Dos - SAVE Changes"));
    EXPECT_EQ(row(12), padded(std::string(25, ' ') + "4)  Exit to Dos - do NOT SAVE Changes"));
    EXPECT_EQ(row(14), padded(std::string(25, ' ') + "Enter Selection [4]"));
    // The rows between the texts must be blank, and so must row 24, since no notice was passed.
    for (int r : {1, 3, 4, 5, 7, 9, 11, 13, 15, 24}) EXPECT_EQ(row(r), padded("")) << r;
}

TEST_F(MainMenu, ThreeSavesFourDoesNot) {
    keys({'3'});
    EXPECT_EQ(run_main_menu(session), MenuChoice::save);
    keys({'4'});
    EXPECT_EQ(run_main_menu(session), MenuChoice::do_not_save);
}

TEST_F(MainMenu, OtherKeysAreEchoedInTheSelectionCell) {
    struct Case {
        key_code key;
        char shown;
    };
    // Letters are echoed in upper case and digits as they are; keys without a character, and '+',
    // leave the cell blank.
    const Case cases[] = {{'a', 'A'},     {'Z', 'Z'},    {'7', '7'},    {KEY_ENTER, ' '},
                          {KEY_ESC, ' '}, {KEY_F1, ' '}, {KEY_UP, ' '}, {'+', ' '}};
    for (const Case& c : cases) {
        keys({c.key});
        EXPECT_THROW(run_main_menu(session), console::ScriptExhausted);
        EXPECT_EQ(text_at(42, 14, 1), std::string(1, c.shown)) << c.key;
        // The cell lies between the brackets: the prompt starts at column 25 and "Enter Selection
        // [" is 17 characters long, which gives 42.
        EXPECT_EQ(video().cursor_column(), 42);
        EXPECT_EQ(row(0), padded("File: A.CNF"));
    }
}

TEST_F(MainMenu, ReturningFromAScreenRedrawsTheWholeMenu) {
    for (const key_code item : {key_code{'1'}, key_code{'2'}}) {
        // Each pass opens one screen, leaves it with Esc and ends the menu with 4.
        keys({'a', item, KEY_ESC, '4'});
        EXPECT_EQ(run_main_menu(session), MenuChoice::do_not_save);
        // Nothing of the screen left behind: the menu is drawn on a cleared page.
        EXPECT_EQ(row(0), padded("File: A.CNF"));
        EXPECT_EQ(row(2), padded(std::string(20, ' ') + "ZUK 3.2 Configuration Utility Main Menu"));
        // Rows 22 to 24 are among those the item screens write on, so leftovers would show there.
        for (int r : {3, 4, 5, 7, 9, 11, 13, 15, 20, 22, 23, 24})
            EXPECT_EQ(row(r), padded("")) << r;
    }
}

TEST_F(MainMenu, ANoticeStaysOnTheBottomRowUntilAScreenIsOpened) {
    bool notice_shown = false;
    keys({'x'});
    EXPECT_THROW(run_main_menu(session, "Disk Error! Read-only file system", notice_shown),
                 console::ScriptExhausted);
    EXPECT_EQ(row(24), padded("Disk Error! Read-only file system"));
    // The 'x' does not take the notice away, so it is still up when 3 is read. notice_shown
    // reports this to the caller, which can then tell a 3 pressed under the notice from one
    // pressed without it.
    keys({'x', '3'});
    EXPECT_EQ(run_main_menu(session, "Disk Error!", notice_shown), MenuChoice::save);
    EXPECT_TRUE(notice_shown);
    EXPECT_EQ(row(24), padded("Disk Error!"));
    // Opening a screen drops the notice for good: back on the menu, row 24 is blank and
    // notice_shown is false although the same text was passed in.
    keys({'1', KEY_ESC, '4'});
    EXPECT_EQ(run_main_menu(session, "Disk Error!", notice_shown), MenuChoice::do_not_save);
    EXPECT_FALSE(notice_shown);
    EXPECT_EQ(row(24), padded(""));
}

}  // namespace
}  // namespace zukcfg::shell
