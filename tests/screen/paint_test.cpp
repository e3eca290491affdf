/*
 * Checks the painting of text at the cursor and the setting of cursor shapes and palette
 * registers. Each test prepares the fixture's screen, calls the function under test and reads
 * characters, attributes, shape or register back.
 */
#include "screen/paint.h"

#include "screen/video.h"
#include "support/screen_fixture.h"

namespace zukcfg::screen {
namespace {

using testing::ScreenTest;

class Paint : public ScreenTest {};

TEST_F(Paint, EmptyTextWritesNothingAndKeepsTheCursor) {
    set_cursor(screen, 7, 7);
    put_text(screen, "");
    EXPECT_EQ(video().cursor_column(), 7);
    EXPECT_EQ(row(7), std::string(80, ' '));
}

TEST_F(Paint, PutTextKeepsReverseVideoPutTextAttrReplacesIt) {
    set_cursor(screen, 0, 1);
    reverse_cells(screen, 4);
    put_text(screen, "LPT2");
    EXPECT_EQ(text_at(0, 1, 4), "LPT2");
    EXPECT_EQ(attr_at(3, 1), 0x70);
    set_cursor(screen, 0, 1);
    // Two characters cover columns 0 and 1, so column 2 keeps the reversed 0x70.
    put_text_attr(screen, "ab", 0x1E);
    EXPECT_EQ(attr_at(0, 1), 0x1E);
    EXPECT_EQ(attr_at(2, 1), 0x70);
}

TEST_F(Paint, TextStopsAtANul) {
    set_cursor(screen, 0, 0);
    // The explicit length carries the NUL into the view; built from the bare literal, the view
    // would end after ab.
    put_text(screen, std::string_view("ab\0cd", 5));
    EXPECT_EQ(text_at(0, 0, 4), "ab  ");
}

TEST_F(Paint, TextPastColumn79LeavesItsLastCharacterThere) {
    set_cursor(screen, 70, 0);
    // Ten characters fill columns 70 to 79, then X and Y in turn replace the one in 79.
    put_text(screen, "0123456789XY");
    EXPECT_EQ(text_at(70, 0, 10), "012345678Y");
}

TEST_F(Paint, PutTextAttrOnTheMonochromeAdapterWritesAttribute7) {
    screen.display_type = DISPLAY_MDA;
    set_cursor(screen, 0, 0);
    put_text_attr(screen, "x", 0x1E);
    EXPECT_EQ(attr_at(0, 0), 0x07);
}

TEST_F(Paint, CursorStylesDeriveFromTheShapeSavedAtTheFirstCall) {
    set_cursor_shape(screen, 6, 7);
    set_cursor_style(screen, CURSOR_HIDDEN);  // saves first, then hides
    EXPECT_EQ(video().cursor_shape(), (console::CursorShape{255, 255}));
    EXPECT_TRUE(video().cursor_shape().hidden());
    set_cursor_shape(screen, 11, 12);  // not seen: the saved shape stays
    set_cursor_style(screen, CURSOR_INSERT);
    EXPECT_EQ(video().cursor_shape(), (console::CursorShape{1, 7}));
    set_cursor_style(screen, CURSOR_NORMAL);
    EXPECT_EQ(video().cursor_shape(), (console::CursorShape{6, 7}));
    set_cursor_style(screen, 2);
    EXPECT_EQ(video().cursor_shape(), (console::CursorShape{255, 255}));
}

TEST_F(Paint, PaletteRegisterTakesTheValueFirst) {
    set_palette_register(screen, 20, 0);
    EXPECT_EQ(video().palette_register(0), 20);
}

}  // namespace
}  // namespace zukcfg::screen
