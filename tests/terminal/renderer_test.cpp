// The bytes the renderer writes, exactly, for each terminal type of the
// matrix (their descriptions read from this machine's terminfo entries) and
// for a few descriptions made by hand, for what no entry of the matrix has.
#include "terminal/renderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>

#include "support/terminal_fixture.h"
#include "terminal/terminfo.h"

namespace zukcfg::terminal {
namespace {

using testing::put_text;
using testing::text_without_sequences;

TerminalCapabilities entry_of(const std::string& term) {
    const std::optional<TerminfoEntry> entry = read_terminfo(term);
    if (!entry) throw std::runtime_error("no terminfo entry for " + term);
    return entry->capabilities;
}

struct Type {
    const char* term;
    bool utf8 = true;
    bool colors = true;
};

// A renderer on an 80x25 terminal, and the bytes of each step.
class Drawn {
public:
    explicit Drawn(const TerminalCapabilities& terminal, bool utf8 = true, bool colors = true)
        : renderer(terminal, color_depth(terminal, colors), utf8) {
        renderer.set_terminal_size(console::screen_columns, console::screen_rows);
    }
    explicit Drawn(const Type& setup) : Drawn(entry_of(setup.term), setup.utf8, setup.colors) {}

    std::string render(const console::TextMode& video) {
        renderer.render(video);
        return renderer.take_output();
    }

    Renderer renderer;
};

// The file name in light grey, a title yellow on blue, two line pieces and
// the cursor at (5, 3) in the normal shape.
console::TextMode sample_screen() {
    console::TextMode video;
    put_text(video, 0, 0, "File: A.CNF");
    put_text(video, 20, 2, "Menu", 0x1E);
    put_text(video, 20, 3, "\xC4\xC4");
    video.set_cursor_position(5, 3);
    return video;
}

std::size_t count_of(const std::string& text, char ch) {
    return static_cast<std::size_t>(std::ranges::count(text, ch));
}

struct FirstScreen {
    Type setup;
    std::string bytes;
};

// One clear in the commonest blank (erasable where the terminal erases in
// colour, bce), then only the text; line drawing by the set the terminal
// has; the cursor in its place and style.
TEST(Renderer, TheFirstScreenOnEachTerminalType) {
    const FirstScreen cases[] = {
        {{"xterm-256color"},
         "\x1b[;37;40m\x1b[H\x1b[2JFile: A.CNF\x1b[3;21H\x1b[93;44mMenu"
         "\x1b[4;21H\x1b[37;40m──\x1b[6G\x1b[?12l\x1b[?25h\x1b[4 q"},
        // Eight colours: bright through bold, which takes a reset to undo.
        {{"xterm"},
         "\x1b[;37;40m\x1b[H\x1b[2JFile: A.CNF\x1b[3;21H\x1b[1;33;44mMenu"
         "\x1b[4;21H\x1b[;37;40m──\x1b[6G\x1b[?12l\x1b[?25h\x1b[4 q"},
        // No bce: the monochrome adapter's blanks are the default
        // background, so they are erased.
        {{"tmux-256color", true, false},
         "\x1b[m\x1b[H\x1b[JFile: A.CNF\x1b[3;21H\x1b[1;7mMenu\x1b[4;21H\x1b[m──"
         "\x1b[6G\x1b[34h\x1b[?25h\x1b[4 q"},
        // Line drawing shifted in (SO) and out (SI); screen has no Ss.
        {{"screen", false, false},
         "\x1b[m\x0f\x1b[H\x1b[JFile: A.CNF\x1b[3;21H\x1b[1;7mMenu\x1b[4;21H\x1b[m"
         "\x0eqq\x1b[6G\x1b[34h\x1b[?25h"},
        {{"linux", false},
         "\x1b[;37;40m\x0f\x1b[H\x1b[JFile: A.CNF\x1b[3;21H\x1b[1;33;44mMenu"
         "\x1b[4;21H\x1b[;37;40m\x0eqq\x1b[6G\x1b[?25h\x1b[?0c"},
        // No colours: bold for a bright foreground, reverse for a
        // background; no hpa, so CR and a move right.
        {{"vt220", false},
         "\x1b[m\x1b(B\x1b[H\x1b[JFile: A.CNF\x1b[3;21H\x1b[1;7mMenu\x1b[4;21H\x1b[m"
         "\x1b(0qq\r\x1b[5C\x1b[?25h"},
    };
    for (const FirstScreen& c : cases) {
        SCOPED_TRACE(c.setup.term);
        Drawn drawn(c.setup);
        EXPECT_EQ(drawn.render(sample_screen()), c.bytes);
    }
}

// Without bce an erase leaves the default background, not the PC's black:
// every blank in colour is written, none erased.
TEST(Renderer, WithoutBceBlanksInColorAreWrittenNeverErased) {
    TerminalCapabilities xterm_without_bce = entry_of("xterm-256color");
    xterm_without_bce.back_color_erase = false;
    const std::pair<const char*, TerminalCapabilities> cases[] = {
        {"tmux-256color", entry_of("tmux-256color")},
        {"screen", entry_of("screen")},
        {"xterm-256color without bce", xterm_without_bce},
    };
    const std::regex erase_sequence("\x1b\\[[0-9]*[KXJ]");
    for (const auto& [name, terminal] : cases) {
        SCOPED_TRACE(name);
        Drawn drawn(terminal);
        const std::string bytes = drawn.render(sample_screen());
        // One clear, before any text.
        EXPECT_EQ(bytes.find(terminal.clear_all), bytes.rfind(terminal.clear_all));
        EXPECT_LT(bytes.find(terminal.clear_all), bytes.find("File"));
        std::string after_clear =
            bytes.substr(bytes.find(terminal.clear_all) + terminal.clear_all.size());
        EXPECT_FALSE(std::regex_search(after_clear, erase_sequence));
        // Every cell but the sixteen glyphs is a blank written.
        EXPECT_EQ(count_of(text_without_sequences(bytes), ' '), 80u * 25u - 16u);
    }
}

// Colours in one SGR sequence with the attributes only where each colour's
// sequence is an SGR one: the colon form of the extended colours is not, so
// its sequences go out whole, after sgr0.
TEST(Renderer, ColorsAreCombinedOnlyWhereTheirSequencesAreSgr) {
    TerminalCapabilities colons = entry_of("xterm-256color");
    colons.foreground_color = "\x1b[38:5:%p1%dm";
    colons.background_color = "\x1b[48:5:%p1%dm";
    Drawn combined(entry_of("xterm-256color"));
    Drawn apart(colons);
    const std::string together = combined.render(sample_screen());
    const std::string separate = apart.render(sample_screen());
    EXPECT_TRUE(together.starts_with("\x1b[;37;40m\x1b[H")) << together;
    EXPECT_TRUE(separate.starts_with("\x1b(B\x1b[m\x1b[38:5:7m\x1b[48:5:0m\x1b[H")) << separate;
}

struct Step {
    Type setup;
    std::string bytes;
};

// Only the changed cell, by the shortest move there, and the cursor back.
TEST(Renderer, OnlyTheChangedCellsAreSent) {
    const Step cases[] = {
        {{"xterm-256color"}, "\x1b[15;43H\x1b[93;44mZ\x1b[4;6H"},
        {{"xterm"}, "\x1b[15;43H\x1b[1;33;44mZ\x1b[4;6H"},
        {{"tmux-256color"}, "\x1b[15;43H\x1b[93;44mZ\x1b[4;6H"},
        {{"screen", false}, "\x1b[15;43H\x1b[1;33;44m\x0fZ\x1b[4;6H"},
        {{"linux", false}, "\x1b[15;43H\x1b[1;33;44m\x0fZ\x1b[4;6H"},
        {{"vt220", false}, "\x1b[15;43H\x1b[1;7m\x1b(BZ\x1b[4;6H"},
    };
    for (const Step& c : cases) {
        SCOPED_TRACE(c.setup.term);
        Drawn drawn(c.setup);
        console::TextMode video = sample_screen();
        drawn.render(video);
        put_text(video, 42, 14, "Z", 0x1E);
        video.set_cursor_position(5, 3);
        EXPECT_EQ(drawn.render(video), c.bytes);
        EXPECT_EQ(drawn.render(video), "") << "nothing changed";
    }
}

// A register recolours every cell of its colour, and only those: yellow
// (14) turned red redraws the title; black (0) turned blue is every
// background, cleared anew where erasing takes the colour.
TEST(Renderer, APaletteChangeRedrawsTheCellsOfThatColor) {
    Drawn drawn(entry_of("xterm-256color"));
    console::TextMode video = sample_screen();
    drawn.render(video);
    video.set_palette_register(14, 4);
    EXPECT_EQ(drawn.render(video), "\x1b[3;21H\x1b[31;44mMenu\x1b[4;6H");
    video.set_palette_register(0, 1);
    EXPECT_EQ(drawn.render(video),
              "\x1b[37m\x1b[H\x1b[2JFile: A.CNF\x1b[3;21H\x1b[31mMenu\x1b[4;21H\x1b[37m──"
              "\x1b[6G");
}

struct CursorSteps {
    Type setup;
    std::string insert;
    std::string hidden;
    std::string normal;
};

// Styles by Ss where the terminal has it; otherwise the insert cursor is
// the very visible one (after the normal one, which shows a hidden cursor
// where cvvis alone would not), or the normal one where there is none.
TEST(Renderer, CursorShapesOnEachTerminalType) {
    const CursorSteps cases[] = {
        {{"xterm-256color"},
         "\x1b[?12l\x1b[?25h\x1b[2 q",
         "\x1b[?25l",
         "\x1b[?12l\x1b[?25h\x1b[4 q"},
        {{"xterm"}, "\x1b[?12l\x1b[?25h\x1b[2 q", "\x1b[?25l", "\x1b[?12l\x1b[?25h\x1b[4 q"},
        {{"tmux-256color"}, "\x1b[34h\x1b[?25h\x1b[2 q", "\x1b[?25l", "\x1b[34h\x1b[?25h\x1b[4 q"},
        {{"screen"}, "\x1b[34h\x1b[?25h\x1b[34l", "\x1b[?25l", "\x1b[34h\x1b[?25h"},
        {{"linux"}, "\x1b[?25h\x1b[?0c\x1b[?25h\x1b[?8c", "\x1b[?25l\x1b[?1c", "\x1b[?25h\x1b[?0c"},
        {{"vt220"}, "\x1b[?25h", "\x1b[?25l", "\x1b[?25h"},
    };
    for (const CursorSteps& c : cases) {
        SCOPED_TRACE(c.setup.term);
        Drawn drawn(c.setup);
        console::TextMode video = sample_screen();
        drawn.render(video);
        video.set_cursor_shape(1, 7);
        EXPECT_EQ(drawn.render(video), c.insert);
        video.set_cursor_shape(0x20, 0);
        EXPECT_EQ(drawn.render(video), c.hidden);
        video.set_cursor_shape(6, 7);
        EXPECT_EQ(drawn.render(video), c.normal);
        // Off the page the cursor is hidden too.
        video.set_cursor_position(80, 3);
        EXPECT_EQ(drawn.render(video), c.hidden);
    }
}

// Each bell once, with the update it came with; the visible bell where the
// terminal has no audible one.
TEST(Renderer, BellsRingOnceEach) {
    TerminalCapabilities flash_only = entry_of("xterm-256color");
    flash_only.audible_bell.clear();
    const std::pair<TerminalCapabilities, std::string> cases[] = {
        {entry_of("xterm-256color"), "\a\a"},
        {entry_of("vt220"), "\a\a"},
        {flash_only, "\x1b[?5h\x1b[?5l\x1b[?5h\x1b[?5l"},
    };
    for (const auto& [terminal, bells] : cases) {
        Drawn drawn(terminal);
        console::TextMode video = sample_screen();
        drawn.render(video);
        video.ring_bell();
        video.ring_bell();
        EXPECT_EQ(drawn.render(video), bells);
        EXPECT_EQ(drawn.render(video), "");
    }
}

// A repaint assumes nothing of the terminal: the same bytes as the first
// time. A resize draws everything anew in the state the terminal is known
// to be in.
TEST(Renderer, RepaintAndResizeDrawEverythingAnew) {
    for (const Type& setup : {Type{"xterm-256color"}, Type{"linux", false}, Type{"vt220", false}}) {
        SCOPED_TRACE(setup.term);
        Drawn drawn(setup);
        const std::string first = drawn.render(sample_screen());
        drawn.renderer.repaint();
        drawn.renderer.forget_cursor();
        EXPECT_EQ(drawn.render(sample_screen()), first);
    }
    Drawn drawn(entry_of("xterm-256color"));
    drawn.render(sample_screen());
    drawn.renderer.set_terminal_size(100, 30);
    drawn.renderer.invalidate();
    EXPECT_EQ(drawn.render(sample_screen()),
              "\x1b[H\x1b[2JFile: A.CNF\x1b[3;21H\x1b[93;44mMenu\x1b[4;21H\x1b[37;40m──"
              "\x1b[6G");
}

// With automatic margins but no delayed wrap (ansi), a glyph in the bottom
// right cell scrolls the terminal: it is left out there, and drawn where
// the terminal is wider.
TEST(Renderer, TheBottomRightCellIsLeftOutWhereItWouldScroll) {
    const TerminalCapabilities ansi = entry_of("ansi");
    ASSERT_TRUE(ansi.automatic_margins && !ansi.delayed_wrap);
    console::TextMode video;
    put_text(video, 78, 24, "#@");
    video.set_cursor_shape(0x20, 0);
    for (const auto& [columns, bytes] :
         {std::pair{80, std::string("\x1b[0;10m\x1b[H\x1b[J\x1b[25;79H#")},
          std::pair{81, std::string("\x1b[0;10m\x1b[H\x1b[J\x1b[25;79H#@")}}) {
        SCOPED_TRACE(columns);
        Drawn drawn(ansi, true, false);
        drawn.renderer.set_terminal_size(columns, 25);
        EXPECT_EQ(drawn.render(video), bytes);
    }
}

// Where the terminal has a row below the page, the key bar: its keys in
// the terminal's reverse video, the rest plain, sent again only when it
// changes; the page and the cursor as on an 80x25 terminal, which gets
// nothing of the bar.
TEST(Renderer, TheKeyBarBelowThePageWhereTheTerminalHasRoom) {
    console::TextMode video = sample_screen();
    video.set_key_bar("F1/F2 printer  Esc menu");
    const std::string page = Drawn(entry_of("xterm-256color")).render(video);
    EXPECT_EQ(page, Drawn(entry_of("xterm-256color")).render(sample_screen()));
    for (const int rows : {26, 30}) {
        SCOPED_TRACE(rows);
        Drawn drawn(entry_of("xterm-256color"));
        drawn.renderer.set_terminal_size(console::screen_columns, rows);
        EXPECT_EQ(drawn.render(video),
                  "\x1b[;37;40m\x1b[H\x1b[2JFile: A.CNF\x1b[3;21H\x1b[93;44mMenu"
                  "\x1b[4;21H\x1b[37;40m──"
                  "\x1b[26d\r\x1b[;7mF1/F2\x1b[m printer  \x1b[7mEsc\x1b[m menu"
                  "\x1b[4;6H\x1b[?12l\x1b[?25h\x1b[4 q");
        EXPECT_EQ(drawn.render(video), "");
        video.set_key_bar("Esc back");
        EXPECT_EQ(drawn.render(video), "\x1b[26d\r\x1b[7mEsc\x1b[m back\x1b[K\x1b[4;6H");
        video.set_key_bar("F1/F2 printer  Esc menu");
    }
}

// On the terminal's last row, the bar's 80th column is left out where it
// would scroll the terminal.
TEST(Renderer, AKeyBarOnTheLastRowLeavesOutTheCellThatWouldScroll) {
    const TerminalCapabilities ansi = entry_of("ansi");
    ASSERT_TRUE(ansi.automatic_margins && !ansi.delayed_wrap);
    console::TextMode video;
    video.set_cursor_shape(0x20, 0);
    const std::string bar = "Esc " + std::string(75, 'x') + "#";
    video.set_key_bar(bar);
    for (const auto& [rows, shown] : {std::pair{26, bar.substr(0, 79)}, std::pair{27, bar}}) {
        SCOPED_TRACE(rows);
        Drawn drawn(ansi, true, false);
        drawn.renderer.set_terminal_size(console::screen_columns, rows);
        const std::string bytes = drawn.render(video);
        EXPECT_NE(text_without_sequences(bytes).find(shown), std::string::npos);
        EXPECT_EQ(text_without_sequences(bytes).find(shown + "#"), std::string::npos);
    }
}

// The notice alone on a cleared terminal, in the default pen, the cursor
// hidden; the screen after it is drawn anew.
TEST(Renderer, TheNoticeOnEachTerminalType) {
    const Step cases[] = {
        {{"xterm-256color"}, "\x1b[m\x1b[H\x1b[2Jtoo small\x1b[?25l"},
        {{"xterm"}, "\x1b[m\x1b[H\x1b[2Jtoo small\x1b[?25l"},
        {{"tmux-256color"}, "\x1b[m\x1b[H\x1b[Jtoo small\x1b[?25l"},
        {{"screen", false}, "\x1b[m\x0f\x1b[H\x1b[Jtoo small\x1b[?25l"},
        {{"linux", false}, "\x1b[m\x0f\x1b[H\x1b[Jtoo small\x1b[?25l\x1b[?1c"},
        {{"vt220", false}, "\x1b[m\x1b(B\x1b[H\x1b[Jtoo small\x1b[?25l"},
    };
    for (const Step& c : cases) {
        SCOPED_TRACE(c.setup.term);
        Drawn drawn(c.setup);
        drawn.renderer.show_notice("too small");
        EXPECT_EQ(drawn.renderer.take_output(), c.bytes);
        const std::string screen = drawn.render(sample_screen());
        EXPECT_NE(screen.find(entry_of(c.setup.term).clear_all), std::string::npos);
        EXPECT_NE(screen.find("File: A.CNF"), std::string::npos);
    }
}

// A notice's lines each from the left margin, its words wrapped one column
// short of the terminal's width.
TEST(Renderer, TheNoticeWrapsItsWordsToTheTerminal) {
    Drawn drawn(entry_of("xterm-256color"));
    drawn.renderer.set_terminal_size(20, 10);
    drawn.renderer.show_notice("needs a terminal of at least 80x24.\nCtrl-C leaves.");
    EXPECT_EQ(drawn.renderer.take_output(),
              "\x1b[m\x1b[H\x1b[2Jneeds a terminal of\x1b[2d\rat least 80x24.\x1b[3d\rCtrl-C "
              "leaves."
              "\x1b[?25l");
}

// The page without row `cut`, and a blank row at the bottom.
console::TextMode without_row(const console::TextMode& page, int cut) {
    console::TextMode shifted = page;
    for (int row = cut; row < console::screen_rows; ++row) {
        for (int column = 0; column < console::screen_columns; ++column) {
            shifted.set_cursor_position(static_cast<std::uint8_t>(column),
                                        static_cast<std::uint8_t>(row));
            const console::Cell below =
                row + 1 < console::screen_rows ? page.cell(column, row + 1) : console::Cell{};
            shifted.write_cell(below.ch, below.attr);
        }
    }
    const int cursor_row = page.cursor_row() > cut ? page.cursor_row() - 1 : page.cursor_row();
    shifted.set_cursor_position(static_cast<std::uint8_t>(page.cursor_column()),
                                static_cast<std::uint8_t>(cursor_row));
    shifted.set_spare_row(std::nullopt);
    return shifted;
}

// Every row written but the spare one, in colours, the cursor below it.
console::TextMode full_page(int spare) {
    console::TextMode page;
    for (int row = 0; row < console::screen_rows; ++row) {
        if (row == spare) continue;
        put_text(page, row, row, "row " + std::to_string(row),
                 static_cast<std::uint8_t>(0x10 * (row % 8) + 0x0F));
    }
    page.set_spare_row(spare);
    page.set_cursor_position(12, 20);
    return page;
}

// On a terminal of 24 rows, a page with a spare row is sent as the page
// with that row cut out would be: the same bytes, first and after a change
// below the row, for each terminal type; the cursor one row up.
TEST(Renderer, OneRowShortThePageIsShownWithoutItsSpareRow) {
    for (const Type& setup : {Type{"xterm-256color"}, Type{"screen", false, false},
                              Type{"linux", false}, Type{"vt220", false}}) {
        for (const int spare : {0, 1, 12, 24}) {
            SCOPED_TRACE(std::string(setup.term) + ", spare row " + std::to_string(spare));
            Drawn one_short(setup);
            Drawn cut_out(setup);
            one_short.renderer.set_terminal_size(console::screen_columns, 24);
            cut_out.renderer.set_terminal_size(console::screen_columns, 24);
            console::TextMode page = full_page(spare);
            const std::string first = one_short.render(page);
            EXPECT_EQ(first, cut_out.render(without_row(page, spare)));
            put_text(page, 70, 23, "edit", 0x4E);
            page.set_cursor_position(74, 23);
            EXPECT_EQ(one_short.render(page), cut_out.render(without_row(page, spare)));
            // The spare row itself is never sent.
            put_text(page, 0, spare, "unseen");
            page.set_cursor_position(74, 23);
            EXPECT_EQ(one_short.render(page), "");
        }
    }
}

// The exact bytes of the sample screen one row short: its rows 2 and 3 on
// the terminal's rows 2 and 3 (1-based), the cursor with them.
TEST(Renderer, TheSampleScreenOneRowShort) {
    console::TextMode video = sample_screen();
    video.set_spare_row(1);
    Drawn drawn(entry_of("xterm-256color"));
    drawn.renderer.set_terminal_size(console::screen_columns, 24);
    EXPECT_EQ(drawn.render(video),
              "\x1b[;37;40m\x1b[H\x1b[2JFile: A.CNF\x1b[2;21H\x1b[93;44mMenu"
              "\x1b[3;21H\x1b[37;40m──\x1b[6G\x1b[?12l\x1b[?25h\x1b[4 q");
    // A cursor on the row left out is not shown.
    video.set_cursor_position(5, 1);
    EXPECT_EQ(drawn.render(video), "\x1b[?25l");
}

// A spare row changes nothing where the terminal has the rows: 25 rows,
// and 26 with the key bar on its last.
TEST(Renderer, WithRowsEnoughTheSpareRowChangesNothing) {
    for (const int rows : {25, 26}) {
        SCOPED_TRACE(rows);
        console::TextMode plain = full_page(1);
        plain.set_spare_row(std::nullopt);
        plain.set_key_bar("Esc menu");
        console::TextMode spare = plain;
        spare.set_spare_row(1);
        Drawn with(entry_of("xterm-256color"));
        Drawn without(entry_of("xterm-256color"));
        with.renderer.set_terminal_size(console::screen_columns, rows);
        without.renderer.set_terminal_size(console::screen_columns, rows);
        EXPECT_EQ(with.render(spare), without.render(plain));
    }
}

// From 25 rows to 24 and back, each size drawn anew as it is from the
// start (from the clear on: the pen and the cursor style are set already).
TEST(Renderer, AResizeBetween24And25RowsDrawsThePageAnew) {
    const console::TextMode page = full_page(1);
    Drawn drawn(entry_of("xterm-256color"));
    drawn.render(page);
    const auto from_the_clear = [](const std::string& bytes) {
        const std::size_t clear = bytes.find("\x1b[H");
        return bytes.substr(clear, bytes.find("\x1b[?12l") - clear);
    };
    for (const int rows : {24, 25, 24}) {
        SCOPED_TRACE(rows);
        drawn.renderer.set_terminal_size(console::screen_columns, rows);
        drawn.renderer.invalidate();
        Drawn fresh(entry_of("xterm-256color"));
        fresh.renderer.set_terminal_size(console::screen_columns, rows);
        EXPECT_EQ(drawn.render(page), from_the_clear(fresh.render(page)));
    }
}

struct GiveBack {
    Type setup;
    std::string bytes;
};

// Normal attributes, the terminal's own cursor style where a style was
// sent, a visible cursor. Where there is no alternate screen to leave, the
// terminal is cleared and the cursor left at the bottom left, so that the
// shell's prompt does not land in the middle of the last screen.
TEST(Renderer, GivingBackOnEachTerminalType) {
    const GiveBack cases[] = {
        {{"xterm-256color"}, "\x1b(B\x1b[m\x1b[2 q\x1b[?12l\x1b[?25h"},
        {{"xterm"}, "\x1b(B\x1b[m\x1b[2 q\x1b[?12l\x1b[?25h"},
        {{"tmux-256color"}, "\x1b[m\x0f\x1b[2 q\x1b[34h\x1b[?25h"},
        {{"screen", false}, "\x1b[m\x0f\x1b[34h\x1b[?25h"},
        {{"linux", false}, "\x1b[m\x0f\x1b[H\x1b[J\x1b[25d\x1b[?25h\x1b[?0c"},
        // No vpa: down from the top.
        {{"vt220", false}, "\x1b[m\x1b(B\x1b[H\x1b[J\x1b[24B\x1b[?25h"},
    };
    for (const GiveBack& c : cases) {
        SCOPED_TRACE(c.setup.term);
        Drawn drawn(c.setup);
        const std::string first = drawn.render(sample_screen());
        drawn.renderer.give_back();
        EXPECT_EQ(drawn.renderer.take_output(), c.bytes);
        // The emergency restore sends the same.
        EXPECT_EQ(drawn.renderer.give_back_bytes(), c.bytes);
        // Taken again, the terminal is drawn anew.
        EXPECT_EQ(drawn.render(sample_screen()), first);
    }
}

TEST(Renderer, GivingBackWithoutAnAlternateScreenEndsAtTheBottomRow) {
    TerminalCapabilities no_alternate_screen = entry_of("xterm-256color");
    no_alternate_screen.alternate_screen_on.clear();
    no_alternate_screen.alternate_screen_off.clear();
    for (const auto& [rows, move] : {std::pair{25, "\x1b[25d"}, std::pair{40, "\x1b[40d"}}) {
        SCOPED_TRACE(rows);
        Drawn drawn(no_alternate_screen);
        drawn.renderer.set_terminal_size(80, rows);
        drawn.render(sample_screen());
        drawn.renderer.give_back();
        EXPECT_EQ(drawn.renderer.take_output(),
                  std::string("\x1b(B\x1b[m\x1b[H\x1b[2J") + move + "\x1b[2 q\x1b[?12l\x1b[?25h");
    }
}

// The style stays set while the cursor is hidden, so it is put back then
// too; where none was sent the terminal's own is left alone, except by the
// emergency restore, which cannot know.
TEST(Renderer, TheCursorStyleIsPutBackWhereverOneWasSent) {
    const TerminalCapabilities xterm = entry_of("xterm-256color");
    Drawn shown_then_hidden(xterm);
    console::TextMode video = sample_screen();
    shown_then_hidden.render(video);
    video.set_cursor_shape(0x20, 0);
    shown_then_hidden.render(video);
    shown_then_hidden.renderer.give_back();
    EXPECT_EQ(shown_then_hidden.renderer.take_output(), "\x1b(B\x1b[m\x1b[2 q\x1b[?12l\x1b[?25h");

    Drawn never_shown(xterm);
    never_shown.render(video);
    never_shown.renderer.give_back();
    EXPECT_EQ(never_shown.renderer.take_output(), "\x1b(B\x1b[m\x1b[?12l\x1b[?25h");
    EXPECT_EQ(never_shown.renderer.give_back_bytes(), "\x1b(B\x1b[m\x1b[2 q\x1b[?12l\x1b[?25h");
}

}  // namespace
}  // namespace zukcfg::terminal
