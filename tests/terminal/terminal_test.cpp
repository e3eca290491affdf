// The terminal front end on a pty: what it sends, played back onto an
// emulated screen.
#include "terminal/terminal.h"

#include <gtest/gtest.h>
#include <termios.h>

#include <csignal>
#include <cstring>
#include <thread>

#include "console/cell_look.h"
#include "console/cp437.h"
#include "console/us_keyboard.h"
#include "support/terminal_fixture.h"

namespace zukcfg::terminal {
namespace {

using testing::put_text;
using testing::TerminalOnPty;
using testing::TerminalSetup;
using testing::text_without_sequences;
using testing::VtermScreen;

using TerminalRendering = TerminalOnPty;

// Checks the basic path from cell to screen: text put into the adapter's cells, sent through the
// pty by render and read back from the emulator. The three texts cover the first cell, a coloured
// one and the last cell, column 79 of row 24.
TEST_F(TerminalRendering, DrawsTheCellsOnTheAlternateScreen) {
    auto terminal = open_terminal();
    console::TextMode& video = terminal->text_mode();
    put_text(video, 0, 0, "File: A.CNF");
    put_text(video, 20, 2, "Main Menu", 0x1E);
    put_text(video, 79, 24, "#");
    render(*terminal);
    EXPECT_TRUE(vt->alternate_screen());
    // "File: A.CNF" is 11 characters, so 69 blanks fill the row to its 80 columns; stray text to
    // the right of it would fail here.
    EXPECT_EQ(vt->row_text(0), "File: A.CNF" + std::string(69, ' '));
    EXPECT_EQ(vt->row_text(2).substr(20, 9), "Main Menu");
    // PC attributes and terminal colours order their bits differently: blue is 1 on the PC and 4
    // on the terminal, red the other way round. 0x1E is yellow, 14, on blue, 1, which come out as
    // 11 and 4.
    EXPECT_EQ(vt->cell(20, 2).foreground, 11);  // yellow
    EXPECT_EQ(vt->cell(20, 2).background, 4);   // on blue
    EXPECT_EQ(vt->cell(0, 0).foreground, 7);
    EXPECT_EQ(vt->cell(0, 0).background, 0);
    EXPECT_EQ(vt->cell(79, 24).ch, U'#');
    // gtest evaluates the streamed part only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(vt->unknown().empty()) << vt->unknown().front();
    EXPECT_TRUE(vt->raw_controls().empty());
}

// The size comes from the terminal, whatever its terminfo entry says: the
// Linux console's entry has no size at all, vt220's says 24 rows.
TEST_F(TerminalRendering, EveryTerminalTypeDrawsAllTwentyFiveRows) {
    for (const char* term : {"xterm-256color", "xterm", "tmux-256color", "screen-256color",
                             "screen", "linux", "vt220"}) {
        SCOPED_TRACE(term);
        // Each type starts on a new pty and emulator, so nothing drawn under the type before can
        // satisfy the checks.
        reopen_pty(25, 80);
        auto terminal = open_terminal({.term = term});
        if (terminal == nullptr) continue;  // open_terminal says why
        console::TextMode& video = terminal->text_mode();
        put_text(video, 0, 0, "File: A.CNF");
        put_text(video, 0, 12, "middle");
        put_text(video, 0, 24, "bottom row");
        put_text(video, 79, 24, "#");
        render(*terminal);
        // The second update overwrites text in the middle and moves the cursor to row 24, so
        // cursor movement as far as the last row is tested as well as the first drawing.
        put_text(video, 0, 12, "MIDDLE");
        video.set_cursor_position(0, 24);
        render(*terminal);
        EXPECT_EQ(vt->cursor_row(), 24);
        EXPECT_EQ(vt->row_text(0).substr(0, 11), "File: A.CNF");
        EXPECT_EQ(vt->row_text(12).substr(0, 6), "MIDDLE");
        EXPECT_EQ(vt->row_text(24), "bottom row" + std::string(69, ' ') + "#");
    }
}

// Compares the text of an update with the change that caused it: one changed cell gives "Z" and
// nothing else, though the cursor movement and colours around it are left free. The emulator must
// still hold the older text, which shows that leaving it out lost nothing.
TEST_F(TerminalRendering, SendsOnlyTheCellsThatChanged) {
    auto terminal = open_terminal();
    console::TextMode& video = terminal->text_mode();
    put_text(video, 0, 0, "File: A.CNF");
    put_text(video, 25, 6, "1)  General Configuration");
    render(*terminal);
    put_text(video, 42, 14, "Z");
    const std::string second = render(*terminal);
    EXPECT_EQ(text_without_sequences(second), "Z");
    EXPECT_EQ(vt->cell(42, 14).ch, U'Z');
    EXPECT_EQ(vt->row_text(6).substr(25, 25), "1)  General Configuration");
    // Nothing changed: nothing to draw.
    EXPECT_EQ(text_without_sequences(render(*terminal)), "");
}

// Each byte at (byte % 64, byte / 64).
void put_every_byte(console::TextMode& video) {
    // The 256 bytes fill columns 0 to 63 of rows 0 to 3. Byte 0xC9, 201, lands at column 201 % 64
    // = 9 of row 201 / 64 = 3. The tests that read the cells back use the same formula, so both
    // must change together.
    for (int byte = 0; byte < 256; ++byte) {
        video.set_cursor_position(static_cast<std::uint8_t>(byte % 64),
                                  static_cast<std::uint8_t>(byte / 64));
        video.write_cell(static_cast<std::uint8_t>(byte), 0x07);
    }
    // Leaves the cursor on a row without glyphs, below the four rows in use.
    video.set_cursor_position(0, 10);
}

// The adapter's bytes below 0x20 are pictures, but sent raw a terminal would obey them: 7 would
// ring and 27 would start a sequence. The emulator therefore has to report no raw controls, no
// bells and no unknown sequences, besides showing the right glyph for all 256 bytes.
TEST_F(TerminalRendering, EveryByteShowsAsItsGlyphNeverAsAControl) {
    auto terminal = open_terminal();
    put_every_byte(terminal->text_mode());
    const std::string output = render(*terminal);
    EXPECT_TRUE(vt->raw_controls().empty());
    EXPECT_EQ(vt->bells(), 0);
    EXPECT_TRUE(vt->unknown().empty());
    for (int byte = 0; byte < 256; ++byte) {
        EXPECT_EQ(vt->cell(byte % 64, byte / 64).ch,
                  console::cp437_glyph(static_cast<std::uint8_t>(byte)).unicode)
            << "byte " << byte;
    }
    // The text of the output holds each glyph, and no other character.
    std::u32string glyphs;
    for (int byte = 0; byte < 256; ++byte) {
        glyphs += console::cp437_glyph(static_cast<std::uint8_t>(byte)).unicode;
    }
    for (const char ch : text_without_sequences(output)) {
        // Bytes from 0x80 up are pieces of multi-byte UTF-8 characters and cannot be looked up one
        // by one; those glyphs are covered by the cell comparison above.
        if (static_cast<unsigned char>(ch) < 0x80) {
            EXPECT_NE(glyphs.find(static_cast<char32_t>(ch)), std::u32string::npos) << ch;
        }
    }
}

TEST_F(TerminalRendering, OutsideUtf8EveryByteShowsAnAsciiOrLineDrawingStandIn) {
    auto terminal = open_terminal({.utf8 = false});
    put_every_byte(terminal->text_mode());
    const std::string output = render(*terminal);
    EXPECT_TRUE(vt->raw_controls().empty());
    EXPECT_EQ(vt->bells(), 0);
    for (const char ch : output) {
        EXPECT_LT(static_cast<unsigned char>(ch), 0x80) << "an 8-bit byte was sent";
    }
    for (int byte = 0; byte < 256; ++byte) {
        const console::Cp437Glyph glyph = console::cp437_glyph(static_cast<std::uint8_t>(byte));
        if (!glyph.line_drawing) {
            EXPECT_EQ(vt->cell(byte % 64, byte / 64).ch, static_cast<char32_t>(glyph.ascii))
                << "byte " << byte;
        }
    }
    // The double-line frame bytes of code page 437 come out as single lines, as the line-drawing
    // set has no double ones: 0xC9, a double corner, shows as the single corner.
    const std::pair<int, std::u32string_view> frame[] = {
        {0xC9, U"┌"}, {0xCD, U"─"}, {0xBB, U"┐"}, {0xBA, U"│"},
        {0xC8, U"└"}, {0xBC, U"┘"}, {0xCB, U"┬"}, {0xCA, U"┴"},
    };
    for (const auto& [byte, glyph] : frame) {
        EXPECT_EQ(vt->cell(byte % 64, byte / 64).ch, glyph[0]) << "byte " << byte;
    }
}

// Where the line-drawing set is shifted in (SO) rather than selected
// (ESC ( 0), it must first be made the G1 set (enacs) when the terminal
// is taken.
TEST_F(TerminalRendering, OutsideUtf8TheFrameIsLineDrawingOnEveryTerminalType) {
    for (const char* term : {"xterm-256color", "tmux-256color", "screen", "linux", "vt220"}) {
        SCOPED_TRACE(term);
        reopen_pty(25, 80);
        auto terminal = open_terminal({.term = term, .utf8 = false});
        if (terminal == nullptr) continue;  // open_terminal says why
        put_text(terminal->text_mode(), 0, 0, "\xC9\xCD\xCB\xBB");
        // The blank is a cell of its own and also ends the hex escape, which would otherwise take
        // the A in as another digit.
        put_text(terminal->text_mode(), 0, 1, "\xBA A\xBA");
        put_text(terminal->text_mode(), 0, 2, "\xC8\xCD\xCA\xBC");
        render(*terminal);
        // row_text gives UTF-8, where a frame character takes three bytes, so lengths count bytes
        // and not columns: four of them make 12 here, and in the next row 3 + 1 + 1 + 3 make 8.
        EXPECT_EQ(vt->row_text(0).substr(0, 12), "┌─┬┐");
        EXPECT_EQ(vt->row_text(1).substr(0, 8), "│ A│");
        EXPECT_EQ(vt->row_text(2).substr(0, 12), "└─┴┘");
    }
}

TEST_F(TerminalRendering, PaletteRegisterZeroRecolorsEveryColorZeroBackground) {
    auto terminal = open_terminal();
    console::TextMode& video = terminal->text_mode();
    put_text(video, 0, 0, "File: A.CNF");
    put_text(video, 10, 10, "blue", 0x1E);
    render(*terminal);
    ASSERT_EQ(vt->cell(79, 24).background, 0);
    // Only the register changes and no cell is written, yet cells already on the screen have to be
    // drawn again. Comparing the cells' bytes and attributes alone would miss it.
    video.set_palette_register(0, 1);  // register 0 shows blue
    render(*terminal);
    // One cell with text and two blanks that this test never wrote: the new background has to
    // reach the whole screen.
    for (const auto& [column, row] : {std::pair{0, 0}, {40, 12}, {79, 24}}) {
        EXPECT_EQ(vt->cell(column, row).background, 4) << column << "," << row;
    }
    // This text has background colour 1, which goes through register 1, so it was blue before and
    // stays so; its yellow foreground must not change either.
    EXPECT_EQ(vt->cell(10, 10).background, 4);
    EXPECT_EQ(vt->cell(10, 10).foreground, 11);
    video.set_palette_register(0, 0);
    render(*terminal);
    EXPECT_EQ(vt->cell(40, 12).background, 0);
}

// Eight colours leave no number for the bright half, so 8 is taken off and bold stands for it in
// the text: yellow, 11, becomes 3 in bold. A background has no such substitute and simply loses
// its brightness.
TEST_F(TerminalRendering, EightColorTerminalsShowBrightForegroundsInBold) {
    auto terminal = open_terminal({.term = "xterm"});
    put_text(terminal->text_mode(), 0, 0, "x", 0x1E);
    put_text(terminal->text_mode(), 1, 0, "y", 0x9C);
    render(*terminal);
    const auto& x = vt->cell(0, 0);
    EXPECT_EQ(x.foreground, 3);
    EXPECT_EQ(x.background, 4);
    EXPECT_TRUE(x.bold);
    const auto& y = vt->cell(1, 0);
    EXPECT_EQ(y.foreground, 1);
    EXPECT_EQ(y.background, 4);  // bright blue background dropped to blue
}

// The colour screen's Bright White background preview: register 0 shows
// colour 15, which eight colours show as light grey, like the light grey
// texts on it. Where two PC colours come out the same, the text takes a
// contrasting colour; a bright text shows apart by its bold, colours that
// are the same on the PC stay the same, and sixteen colours show every PC
// colour apart.
TEST_F(TerminalRendering, EightColorTerminalsKeepTextsApartFromBackgroundsTheyCannotShowApart) {
    // What the emulator should report for a cell, in terminal colour numbers and not PC ones.
    struct Look {
        int foreground, background;
        bool bold;
    };
    // One pairing of text and background, with the look expected on eight colours and on sixteen.
    // The background goes through register 0, because the attributes below all have background
    // colour 0.
    struct Case {
        const char* what;
        std::uint8_t register_0;  // the EGA colour of background colour 0
        std::uint8_t attr;
        Look eight, sixteen;
    };
    // Traced for blue on bright blue: 57 makes the background PC colour 9, terminal colour 12, and
    // the text is 4. Sixteen colours show 4 on 12. Eight reduce 12 to 4, the same as the text, so
    // the text becomes 7. On light grey or cyan the contrasting colour is 0 instead.
    const Case cases[] = {
        {"light grey on bright white", 63, 0x07, {0, 7, false}, {7, 15, false}},
        {"the same PC colour", 63, 0x0F, {7, 7, true}, {15, 15, false}},
        {"bright white, bold, on light grey", 7, 0x0F, {7, 7, true}, {15, 7, false}},
        {"blue on bright blue", 57, 0x01, {7, 4, false}, {4, 12, false}},
        {"cyan on bright cyan", 59, 0x03, {0, 6, false}, {6, 14, false}},
        {"light grey on black", 0, 0x07, {7, 0, false}, {7, 0, false}},
        {"blue on bright white", 63, 0x01, {4, 7, false}, {4, 15, false}},
    };
    for (const char* term : {"xterm", "xterm-256color"}) {
        const bool eight = std::string_view(term) == "xterm";
        auto terminal = open_terminal({.term = term});
        console::TextMode& video = terminal->text_mode();
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(term) + ": " + c.what);
            // The text is the same in every case and the terminal stays open, so from case to case
            // only colours change. Between the first two the register stays 63 too, and the
            // attribute alone has to cause the redraw.
            video.set_palette_register(0, c.register_0);
            put_text(video, 0, 0, "Text :", c.attr);
            render(*terminal);
            const Look& expected = eight ? c.eight : c.sixteen;
            const auto& cell = vt->cell(0, 0);
            EXPECT_EQ(cell.foreground, expected.foreground);
            EXPECT_EQ(cell.background, expected.background);
            EXPECT_EQ(cell.bold, expected.bold);
        }
    }
}

// One way to end up without colours: switched off by the setup, or missing from the terminal type.
struct MonochromeCase {
    const char* name;
    TerminalSetup setup;
};

// Both ways have to give the same result: the adapter answers as a monochrome one, so that a
// program asking it can choose monochrome attributes, and these are drawn with reverse and bold
// alone.
TEST_F(TerminalRendering, WithoutColorsTheAdapterIsMonochrome) {
    const MonochromeCase cases[] = {
        {"NO_COLOR", {.colors = false}},
        {"a terminal without colours", {.term = "vt220"}},
    };
    for (const MonochromeCase& c : cases) {
        SCOPED_TRACE(c.name);
        reopen_pty(25, 80);
        auto terminal = open_terminal(c.setup);
        console::TextMode& video = terminal->text_mode();
        EXPECT_EQ(video.answers().combination_bl, 0x01);
        // The three attributes cover the three looks: 0x70 is reverse, 0x0F is bold and 0x07 is
        // plain.
        put_text(video, 0, 0, "r", 0x70);
        put_text(video, 1, 0, "b", 0x0F);
        put_text(video, 2, 0, "n", 0x07);
        render(*terminal);
        EXPECT_TRUE(vt->cell(0, 0).reverse);
        EXPECT_TRUE(vt->cell(1, 0).bold);
        EXPECT_FALSE(vt->cell(2, 0).reverse || vt->cell(2, 0).bold);
        for (int column = 0; column < 3; ++column) {
            // No cell may have one of the numbers 0 to 15 that the colour tests expect; the
            // terminal's own colours stay in use.
            EXPECT_EQ(vt->cell(column, 0).foreground, -1);
            EXPECT_EQ(vt->cell(column, 0).background, -1);
        }
    }
}

// The counterpart of the monochrome test. It compares with default-constructed answers and not
// with a number, so it follows the default if that changes.
TEST_F(TerminalRendering, WithColorsTheAdapterIsAVgaColorDisplay) {
    auto terminal = open_terminal();
    EXPECT_EQ(terminal->text_mode().answers().combination_bl,
              console::AdapterAnswers{}.combination_bl);
}

// The shape is given as first and last scan line. A thin one such as 6-7 becomes an underline and
// a tall one such as 1-7 a block. The cursor has to appear where the adapter has it, at column 42
// of row 14.
TEST_F(TerminalRendering, CursorStylesBySsWhereTheTerminalHasIt) {
    auto terminal = open_terminal();
    console::TextMode& video = terminal->text_mode();
    video.set_cursor_position(42, 14);
    video.set_cursor_shape(6, 7);
    render(*terminal);
    EXPECT_EQ(vt->cursor_style(), 4);  // steady underline
    EXPECT_TRUE(vt->cursor_visible());
    EXPECT_EQ(vt->cursor_column(), 42);
    EXPECT_EQ(vt->cursor_row(), 14);
    video.set_cursor_shape(1, 7);
    render(*terminal);
    EXPECT_EQ(vt->cursor_style(), 2);  // steady block
    // 255 includes the bit 0x20, which hides the cursor when given alone as the start line in a
    // later test.
    video.set_cursor_shape(255, 255);
    render(*terminal);
    EXPECT_FALSE(vt->cursor_visible());
    // Two lines again, further down than 6-7, and still an underline. Coming after the hidden
    // shape, it also checks that the cursor is switched back on.
    video.set_cursor_shape(11, 12);
    render(*terminal);
    EXPECT_TRUE(vt->cursor_visible());
    EXPECT_EQ(vt->cursor_style(), 4);
}

// The emulator reports style 0 at the end, so it cannot tell the two cursors apart; the test looks
// for the sequences themselves in the output.
TEST_F(TerminalRendering, CursorStylesByVisibilityWhereTheTerminalHasNoSs) {
    auto terminal = open_terminal({.term = "screen-256color"});
    console::TextMode& video = terminal->text_mode();
    video.set_cursor_shape(1, 7);
    EXPECT_NE(render(*terminal).find("\x1b[34l"), std::string::npos);  // cvvis
    video.set_cursor_shape(6, 7);
    EXPECT_NE(render(*terminal).find("\x1b[34h"), std::string::npos);  // cnorm
    EXPECT_EQ(vt->cursor_style(), 0);
}

// Without Ss the insert cursor is the terminal's very visible one (cvvis),
// or its normal one where it has none (vt220): never left hidden.
TEST_F(TerminalRendering, EveryCursorStyleButHiddenShowsTheCursor) {
    for (const char* term : {"xterm-256color", "screen-256color", "linux", "vt220"}) {
        SCOPED_TRACE(term);
        reopen_pty(25, 80);
        auto terminal = open_terminal({.term = term});
        if (terminal == nullptr) continue;  // open_terminal says why
        console::TextMode& video = terminal->text_mode();
        // The steps run in order on one terminal, since what has to be sent depends on the cursor
        // before: a hidden one must be switched on for either visible shape, and a visible one
        // must go away again at the last step.
        const std::pair<console::CursorShape, bool> steps[] = {
            {{0x20, 0}, false}, {{1, 7}, true},  // hidden, then insert
            {{0x20, 0}, false}, {{6, 7}, true},  // hidden, then normal
            {{1, 7}, true},     {{0x20, 0}, false},
        };
        for (const auto& [shape, visible] : steps) {
            video.set_cursor_shape(shape.start, shape.end);
            render(*terminal);
            EXPECT_EQ(vt->cursor_visible(), visible)
                << "shape " << int{shape.start} << "-" << int{shape.end};
        }
    }
}

// The emulator's count is a running total. It reaches 2 with the first update, so two rings are
// not merged into one, and staying at 2 after the second shows that a bell is not repeated.
TEST_F(TerminalRendering, EachBellRingsOnceWithTheUpdate) {
    auto terminal = open_terminal();
    terminal->text_mode().ring_bell();
    terminal->text_mode().ring_bell();
    render(*terminal);
    EXPECT_EQ(vt->bells(), 2);
    render(*terminal);
    EXPECT_EQ(vt->bells(), 2);
}

// Screens of blanks and text in a few attributes, different at each seed.
void put_busy_screen(console::TextMode& video, int seed) {
    constexpr std::uint8_t attrs[] = {0x07, 0x70, 0x1E, 0x4F, 0x07};
    for (int row = 0; row < console::screen_rows; ++row) {
        for (int column = 0; column < console::screen_columns; ++column) {
            // The division makes runs of equal cells, 3 to 6 columns wide depending on the seed.
            // With seed 0, row 0 has n = 0 to 4 in columns 0 to 14, all blanks but in several
            // attributes, and n = 5, the letter F, in columns 15 to 17. Coloured blanks in runs
            // are what tempts an update to erase instead of write.
            const int n = (row * 7 + column / (3 + seed % 4) + seed) % 11;
            video.set_cursor_position(static_cast<std::uint8_t>(column),
                                      static_cast<std::uint8_t>(row));
            video.write_cell(static_cast<std::uint8_t>(n < 5 ? ' ' : 'A' + n + seed % 3),
                             attrs[(n + row + seed) % 5]);
        }
    }
    video.set_cursor_position(10, 10);
}

// Compares the emulator with the adapter cell by cell, working out the wanted look from attribute
// and palette. It expects Unicode glyphs and sixteen colours, so it suits only terminals opened
// that way. A failed ASSERT leaves this function alone; the calling test goes on.
void expect_shown_exactly(const VtermScreen& vt, const console::TextMode& video) {
    for (int row = 0; row < console::screen_rows; ++row) {
        for (int column = 0; column < console::screen_columns; ++column) {
            const console::Cell cell = video.cell(column, row);
            const console::CellLook look =
                console::look_of(cell.attr, video.palette(), console::ColorDepth::sixteen);
            const auto& shown = vt.cell(column, row);
            ASSERT_EQ(shown.ch, console::cp437_glyph(cell.ch).unicode) << column << "," << row;
            ASSERT_EQ(shown.background, look.background) << column << "," << row;
            // A blank shows no foreground, so an update may send it in whatever text colour is
            // current; its background has been compared already.
            if (cell.ch != ' ') {
                ASSERT_EQ(shown.foreground, look.foreground) << column << "," << row;
            }
        }
    }
}

// Erasing, writing over unchanged cells and clearing for a big change
// must still end on exactly the wanted screen, with and without bce.
TEST_F(TerminalRendering, EveryUpdateEndsOnExactlyTheWantedScreen) {
    // The first type has bce: an erase fills with the current background. The second does not, so
    // there an erase cannot be relied on for coloured blanks.
    for (const char* term : {"xterm-256color", "screen-256color"}) {
        SCOPED_TRACE(term);
        reopen_pty(25, 80);
        auto terminal = open_terminal({.term = term});
        console::TextMode& video = terminal->text_mode();
        for (int seed = 0; seed < 6; ++seed) {
            // Each seed is drawn over the screen the one before left, so most updates start from
            // old content that has to disappear completely.
            put_busy_screen(video, seed);
            render(*terminal);
            expect_shown_exactly(*vt, video);
            // A few cells only.
            put_text(video, 30 + seed, 12, "Zz", 0x1E);
            // Blanks over a busy row, moving up from row 24 to row 19 with the seed: old letters
            // and backgrounds must go even in a small update.
            put_text(video, 70, 24 - seed, "  ", 0x07);
            render(*terminal);
            expect_shown_exactly(*vt, video);
        }
        EXPECT_TRUE(vt->unknown().empty()) << vt->unknown().front();
    }
}

TEST_F(TerminalRendering, CtrlLDrawsEverythingAnew) {
    auto terminal = open_terminal();
    put_text(terminal->text_mode(), 0, 0, "File: A.CNF");
    render(*terminal);
    pty->type("\x0c");
    // Arrived before the wait starts: typed together with the key that
    // ends the render, the repaint would wait for the next key, as any
    // key typed ahead does.
    ASSERT_TRUE(pty->typed_bytes_arrived());
    const std::string output = render(*terminal);
    // The whole-screen clear and the text sent again, though no cell has changed, tell a full
    // repaint from an ordinary update, which would send no text here.
    EXPECT_NE(output.find("\x1b[2J"), std::string::npos);
    EXPECT_NE(text_without_sequences(output).find("File: A.CNF"), std::string::npos);
}

TEST_F(TerminalRendering, ALargerTerminalShowsTheScreenAtTheTopLeft) {
    auto terminal = open_terminal({.rows = 30, .columns = 100});
    put_text(terminal->text_mode(), 0, 0, "File: A.CNF");
    put_text(terminal->text_mode(), 79, 24, "#");
    render(*terminal);
    EXPECT_EQ(vt->cell(0, 0).ch, U'F');
    EXPECT_EQ(vt->cell(79, 24).ch, U'#');
    // Row 25 and columns 80 to 99 are the first cells outside the 80x25 screen; they have to stay
    // blank.
    EXPECT_EQ(vt->row_text(25), std::string(100, ' '));
    EXPECT_EQ(vt->row_text(0).substr(80), std::string(20, ' '));
}

// One row too few: a key typed now must not reach the program, which would act on a screen the
// user cannot see. The wait runs in a thread of its own, so that this one can read the notice and
// resize the pty meanwhile.
TEST_F(TerminalRendering, ASmallTerminalShowsANoticeAndDropsKeysUntilItGrows) {
    auto terminal = open_terminal({.rows = 24, .columns = 80});
    put_text(terminal->text_mode(), 0, 0, "File: A.CNF");
    pty->type("a");
    // Without this, poll could find nothing merely because the key was still on its way, and the
    // check would pass without showing that it was dropped.
    ASSERT_TRUE(pty->typed_bytes_arrived());
    EXPECT_EQ(terminal->poll(), std::nullopt);

    console::Keystroke received{};
    std::thread waiting([&] { received = terminal->wait(); });
    const std::string notice = "zukcfg needs a terminal of at least 80x25; this one is 80x24.";
    // The number of tries is bounded, so a notice that does not come fails the check below instead
    // of looping for ever.
    for (int tries = 0; tries < 500 && vt->row_text(0).find(notice) == std::string::npos; ++tries) {
        vt->feed(pty->output());
    }
    // Not an ASSERT: returning from here would destroy a thread that has not been joined, which
    // ends the whole test program.
    EXPECT_EQ(vt->row_text(0).substr(0, notice.size()), notice);

    // The order matters: the size changes first, then the signal announces it, and raise returns
    // only after the handler has run. A 'b' still judged against the old size would be dropped,
    // and the join would wait for ever.
    pty->resize(25, 80);
    std::raise(SIGWINCH);  // the pty is not our controlling terminal
    pty->type("b");
    waiting.join();
    // Read only after the join, as the other thread writes it.
    EXPECT_EQ(received.ascii, 'b');
    // Drawn at the next wait, once no input is there.
    VtermScreen grown(25, 80);
    // A new emulator of the new size knows nothing of what was sent before, so the text appears on
    // it only if the screen is drawn in full.
    grown.feed(render(*terminal));
    EXPECT_EQ(grown.row_text(0).substr(0, 11), "File: A.CNF");
}

// A screen that names a spare row needs one row less: keys reach it on 24
// rows, where it is drawn without that row, and the notice asks for 24.
TEST_F(TerminalRendering, AScreenWithASpareRowFitsATerminalOfTwentyFourRows) {
    auto terminal = open_terminal({.rows = 24, .columns = 80});
    put_text(terminal->text_mode(), 0, 0, "File: A.CNF");
    put_text(terminal->text_mode(), 0, 2, "Title");
    // Row 1 is left empty between the two texts. With it dropped, the rows below move up by one,
    // and the title written on row 2 shows on row 1.
    terminal->text_mode().set_spare_row(1);
    pty->type("a");
    ASSERT_TRUE(pty->typed_bytes_arrived());
    EXPECT_EQ(terminal->poll()->ascii, 'a');
    VtermScreen shown(24, 80);
    shown.feed(render(*terminal));
    EXPECT_EQ(shown.row_text(0).substr(0, 11), "File: A.CNF");
    EXPECT_EQ(shown.row_text(1).substr(0, 5), "Title");

    // One row below the lowered limit. Here the size changes before the wait starts, so the notice
    // has to come from the wait's beginning and not from an interruption of it.
    pty->resize(23, 80);
    std::raise(SIGWINCH);
    console::Keystroke received{};
    std::thread waiting([&] { received = terminal->wait(); });
    VtermScreen small(23, 80);
    const std::string notice = "zukcfg needs a terminal of at least 80x24; this one is 80x23.";
    for (int tries = 0; tries < 500 && small.row_text(0).find(notice) == std::string::npos;
         ++tries) {
        small.feed(pty->output());
    }
    EXPECT_EQ(small.row_text(0).substr(0, notice.size()), notice);
    pty->resize(24, 80);
    std::raise(SIGWINCH);
    pty->type("b");
    waiting.join();
    EXPECT_EQ(received.ascii, 'b');
}

// Compares the terminal's modes before the front end opens with those after it is destroyed, and
// checks in between that they really were changed. The block cursor is set so that there is a
// cursor style to undo as well.
TEST_F(TerminalRendering, GivesTheTerminalBackAtTheEnd) {
    termios before{};
    ASSERT_EQ(::tcgetattr(pty->slave(), &before), 0);
    auto terminal = open_terminal();
    terminal->text_mode().set_cursor_shape(1, 7);
    render(*terminal);
    termios during{};
    ::tcgetattr(pty->slave(), &during);
    // Line editing, echo and signal keys have to be off: keys arrive one at a time, unseen, and
    // Ctrl-C as a byte.
    EXPECT_EQ(during.c_lflag & (ICANON | ECHO | ISIG), 0u);
    // Destroying the object is what gives the terminal back, so the output is read after this.
    terminal.reset();
    const std::string output = pty->output();
    vt->feed(output);
    EXPECT_NE(output.find("\x1b[2 q"), std::string::npos);  // Se
    EXPECT_FALSE(vt->alternate_screen());
    EXPECT_TRUE(vt->cursor_visible());
    termios after{};
    ASSERT_EQ(::tcgetattr(pty->slave(), &after), 0);
    EXPECT_EQ(after.c_iflag, before.c_iflag);
    EXPECT_EQ(after.c_oflag, before.c_oflag);
    EXPECT_EQ(after.c_lflag, before.c_lflag);
    EXPECT_EQ(after.c_cflag, before.c_cflag);
    EXPECT_EQ(std::memcmp(after.c_cc, before.c_cc, sizeof before.c_cc), 0);
}

TEST_F(TerminalRendering, KeysArriveDecoded) {
    auto terminal = open_terminal();
    // The 5 is xterm's modifier number, 1 plus 4 for Ctrl, and D is the left arrow. Such a key has
    // no character, so ascii is 0 and the scan code alone tells it.
    pty->type("\x1b[1;5D");
    EXPECT_EQ(terminal->wait(), (console::Keystroke{0, console::scan::ctrl_left}));
    pty->type("\r");
    EXPECT_EQ(terminal->wait(), (console::Keystroke{13, console::scan::enter}));
    pty->type("\x03");  // Ctrl-C: a key, not a signal
    EXPECT_EQ(terminal->wait(), (console::Keystroke{3, console::scan_code_of_char('c')}));
    // Esc also begins every key sequence, so it can be reported as a key only when nothing has
    // followed it for a while.
    pty->type("\x1b");  // a lone Esc, once the delay has passed
    EXPECT_EQ(terminal->wait(), (console::Keystroke{27, console::scan::esc}));
}

// A refusal is a null result with its reason in why. The texts are compared whole, so the type's
// name has to be in them; an unknown type and a known one that lacks what drawing needs are told
// apart.
TEST(TerminalOpen, TerminalTypesThatCannotDrawAreRefusedByName) {
    const std::pair<std::string, std::string> cases[] = {
        {"no-such-terminal", "unknown terminal type \"no-such-terminal\""},
        {"dumb", "the terminal type \"dumb\" cannot draw a full screen"},
    };
    for (const auto& [term, reason] : cases) {
        testing::Pty pty;
        TerminalOptions options;
        options.input_fd = pty.slave();
        options.output_fd = pty.slave();
        options.term = term;
        std::string why;
        EXPECT_EQ(Terminal::open(options, why), nullptr);
        EXPECT_EQ(why, reason);
    }
}

// The terminal type is one that can draw, so only the descriptors, the two ends of a pipe, can be
// the reason for the refusal.
TEST(TerminalOpen, ADescriptorThatIsNoTerminalIsRefused) {
    int pipe_fds[2];
    ASSERT_EQ(::pipe(pipe_fds), 0);
    TerminalOptions options;
    options.input_fd = pipe_fds[0];
    options.output_fd = pipe_fds[1];
    options.term = "xterm-256color";
    std::string why;
    EXPECT_EQ(Terminal::open(options, why), nullptr);
    EXPECT_EQ(why, "not a terminal");
    ::close(pipe_fds[0]);
    ::close(pipe_fds[1]);
}

}  // namespace
}  // namespace zukcfg::terminal
