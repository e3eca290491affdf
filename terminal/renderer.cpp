/*
 * Keeps a terminal in step with the text-mode page by comparing two pages of looks: wanted_, what
 * the page asks for, and shown_, what the terminal is taken to hold. render brings wanted_ up to
 * date from the changed cells, then draws where the two differ, weighing writing, moving, erasing
 * and clearing by their bytes. Whatever is drawn must be recorded in shown_, or later differences
 * come out wrong. When shown_ no longer holds, all_stale_ makes the next render take the whole
 * page again and start from a cleared terminal. The bytes gather in out_, which also knows the pen
 * now set.
 */
#include "terminal/renderer.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "console/cp437.h"
#include "terminal/utf8.h"

namespace zukcfg::terminal {
namespace {

constexpr int ss_steady_block = 2;
constexpr int ss_steady_underline = 4;

std::size_t index_of(int column, int row) {
    return static_cast<std::size_t>(row * console::screen_columns + column);
}

// The ASCII stand-in for a line piece where the terminal has no line-drawing
// set.
char ascii_for_line_drawing(char letter) {
    // The letters are those of terminfo's acsc string. Pieces without a case of their own, such as
    // the corners j, k, l and m, become a plus.
    switch (letter) {
        case 'q': return '-';
        case 'x': return '|';
        case 'a': return ':';
        case '0':
        case 'g': return '#';
        case 'z': return '>';
        case 'y': return '<';
        case 'f': return '\'';
        case '{': return '*';
        case '~': return 'o';
        default: return '+';
    }
}

// A blank shows its background (its foreground where reversed) only.
bool blank_shows_the_same(const Pen& pen, const Pen& blank) {
    // Bold and line drawing are not compared, since neither shows on a blank.
    if (pen.reverse != blank.reverse) return false;
    return blank.reverse ? pen.foreground == blank.foreground : pen.background == blank.background;
}

// The lines of text ('\n' apart) broken at blanks into lines of at most
// width characters; a longer word is cut.
std::vector<std::string_view> wrapped(std::string_view text, std::size_t width) {
    std::vector<std::string_view> lines;
    // Running up to and including text.size() gives an empty text one empty line, and "a\n" the
    // lines "a" and "".
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        std::string_view rest = text.substr(start, end - start);
        do {
            std::size_t cut = rest.size();
            if (cut > width) {
                // A blank at index width still counts, as the line before it just fits: at width 5
                // "hello world" gives "hello" and "world". A blank at 0 would make an empty line,
                // so the text is cut at width instead. width must be at least 1, or a word would
                // never get shorter.
                const std::size_t blank = rest.rfind(' ', width);
                cut = blank == std::string_view::npos || blank == 0 ? width : blank;
            }
            lines.push_back(rest.substr(0, cut));
            rest.remove_prefix(cut);
            while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
        } while (!rest.empty());
        start = end + 1;
    }
    return lines;
}

}  // namespace

Renderer::Renderer(const TerminalCapabilities& terminal, console::ColorDepth depth, bool utf8)
    : depth_(depth),
      utf8_(utf8),
      out_(terminal),
      cursor_hidden_(terminal.hide_cursor),
      cursor_normal_(terminal.normal_cursor),
      cursor_very_visible_(terminal.very_visible_cursor),
      bell_(terminal.audible_bell),
      attributes_off_(terminal.attributes_off),
      keeps_screen_(terminal.alternate_screen_on.empty()) {
    const CachedFormat style(terminal.cursor_style);
    underline_style_ = style(ss_steady_underline);
    block_style_ = style(ss_steady_block);
    // The reset matters only to a terminal that can be sent a style; for others it stays empty.
    if (!underline_style_.empty()) style_reset_ = terminal.cursor_style_reset;
    // Made equal to the normal cursor where there is none, which show_cursor tests so as not to
    // send the same string twice.
    if (cursor_very_visible_.empty()) cursor_very_visible_ = cursor_normal_;
    if (bell_.empty()) bell_ = terminal.visible_bell;
    if (!utf8_ && !terminal.line_drawing_on.empty()) {
        out_.use_line_drawing(true);
        const std::string& pairs = terminal.line_drawing_pairs;
        // Each pair is a letter and the byte that draws it: "qDx3" stores D for q and 3 for x. An
        // odd last character is dropped, and a letter whose entry is 0 falls back to ASCII in
        // shown_of.
        for (std::size_t i = 0; i + 1 < pairs.size(); i += 2) {
            const auto letter = static_cast<unsigned char>(pairs[i]);
            if (letter < line_drawing_.size()) line_drawing_[letter] = pairs[i + 1];
        }
    }
}

void Renderer::set_terminal_size(int columns, int rows) { out_.set_size(columns, rows); }

// Draws nothing itself: the flag stays set until start_afresh clears it in the next render.
void Renderer::invalidate() { all_stale_ = true; }

// Goes further than invalidate: out_ also drops the state it remembers, for a terminal that
// something else may have written to.
void Renderer::repaint() {
    invalidate();
    out_.forget_state();
}

// Works out each attribute's look on first use. The stored looks hold for rendered_palette_ only,
// so render must reset looks_known_ whenever it changes the palette.
const console::CellLook& Renderer::look_for(std::uint8_t attr) {
    if (!looks_known_.test(attr)) {
        looks_[attr] = look_of(attr, rendered_palette_, depth_);
        looks_known_.set(attr);
    }
    return looks_[attr];
}

// Reduces a cell to what can be seen of it in this terminal, so that two cells that look alike
// compare equal and need no drawing.
Renderer::Shown Renderer::shown_of(console::Cell cell) {
    const console::Cp437Glyph glyph = console::cp437_glyph(cell.ch);
    const console::CellLook& look = look_for(cell.attr);
    Shown shown;
    shown.pen.bold = look.bold;
    shown.pen.reverse = look.reverse;
    if (depth_ != console::ColorDepth::none) {
        shown.pen.foreground = static_cast<std::int16_t>(look.foreground);
        shown.pen.background = static_cast<std::int16_t>(look.background);
    }
    if (utf8_) {
        shown.glyph = static_cast<char16_t>(glyph.unicode);
    } else if (!glyph.line_drawing) {
        shown.glyph = static_cast<unsigned char>(glyph.ascii);
    } else if (const char piece = line_drawing_[static_cast<unsigned char>(glyph.ascii)]) {
        // The cast through unsigned char keeps a piece above 0x7F from becoming a negative number
        // first where char is signed.
        shown.glyph = static_cast<unsigned char>(piece);
        shown.pen.line_drawing = true;
    } else {
        shown.glyph = static_cast<unsigned char>(ascii_for_line_drawing(glyph.ascii));
    }
    // Drops what a blank does not show. Blanks in colour 7 on 1 and in 4 on 1 both become 1 on 1,
    // so going from one to the other sends nothing.
    if (is_blank(shown)) {
        shown.pen.bold = false;
        shown.pen.line_drawing = false;
        if (!shown.pen.reverse) shown.pen.foreground = shown.pen.background;
    }
    return shown;
}

// Text gets its own pen. A blank keeps as much of the pen now set as it can, because only its
// visible colour matters and each pen change costs bytes.
Pen Renderer::pen_for(const Shown& cell) const {
    const std::optional<Pen>& now = out_.pen();
    if (!is_blank(cell) || !now) return cell.pen;
    if (blank_shows_the_same(*now, cell.pen)) return *now;
    // Only the background changes, where that needs no reset.
    Pen pen = *now;
    pen.background = cell.pen.background;
    pen.foreground = cell.pen.reverse ? cell.pen.foreground : pen.foreground;
    pen.reverse = cell.pen.reverse;
    // Turning reverse off is the case that needs a reset, after which nothing of the old pen is
    // worth keeping.
    return now->reverse && !pen.reverse ? cell.pen : pen;
}

// An erase fills with the background, so a reversed blank, which shows its foreground, has to be
// written.
bool Renderer::erasable(const Shown& cell) const {
    return is_blank(cell) && !cell.pen.reverse && out_.erases_in(cell.pen.background);
}

// The page row to drop so that the rest fits a terminal exactly one row too short, or -1 when the
// size differs or the page offers no spare row in range; render then shows the top rows that fit.
int Renderer::row_left_out(const console::TextMode& text_mode) const {
    const std::optional<int> spare = text_mode.spare_row();
    const bool one_short = out_.rows() == console::screen_rows - 1;
    return one_short && spare && *spare >= 0 && *spare < console::screen_rows ? *spare : -1;
}

// With page row 3 left out, row 2 stays 2, row 3 gives -1 and row 4 moves up to 3.
int Renderer::terminal_row_of(int page_row) const {
    if (row_left_out_ < 0 || page_row < row_left_out_) return page_row;
    return page_row == row_left_out_ ? -1 : page_row - 1;
}

// rendered_ keeps the page's cells by page row, wanted_ their looks by terminal row. A new palette
// changes looks without changing cells, so recolor takes every cell, yet only those whose look
// differs from shown_ are drawn later.
void Renderer::take_cells(const console::TextMode& text_mode, bool recolor) {
    // A screen is mostly runs of one cell (blanks in one attribute): each
    // run's look is worked out once.
    std::optional<std::pair<console::Cell, Shown>> last;
    for (std::size_t i = 0; i < rendered_.size(); ++i) {
        const console::Cell& cell = text_mode.cells()[i];
        if (all_stale_ || recolor || cell != rendered_[i]) {
            // Recorded even for a row the terminal does not show; a new row layout sets
            // all_stale_, which takes every cell again.
            rendered_[i] = cell;
            const int row = terminal_row_of(static_cast<int>(i) / console::screen_columns);
            if (row < 0 || row >= rows_shown_) continue;
            if (!last || last->first != cell) last.emplace(cell, shown_of(cell));
            wanted_[index_of(static_cast<int>(i) % console::screen_columns, row)] = last->second;
        }
    }
}

// The order matters: take_cells reads the palette, the left-out row and the number of rows shown,
// so these are settled first. The cursor comes after all drawing, which leaves it wherever the
// last cell was.
void Renderer::render(const console::TextMode& text_mode) {
    const bool recolor = text_mode.palette() != rendered_palette_;
    if (recolor) {
        rendered_palette_ = text_mode.palette();
        looks_known_.reset();
    }
    const int left_out = row_left_out(text_mode);
    const int rows =
        left_out >= 0 ? console::screen_rows - 1 : std::min(out_.rows(), console::screen_rows);
    if (left_out != row_left_out_ || rows != rows_shown_) {
        // Every row may have moved.
        row_left_out_ = left_out;
        rows_shown_ = rows;
        all_stale_ = true;
    }
    take_cells(text_mode, recolor);

    const int cursor_row = text_mode.cursor_row() < console::screen_rows
                               ? terminal_row_of(text_mode.cursor_row())
                               : -1;
    const bool on_page = text_mode.cursor_column() < console::screen_columns && cursor_row >= 0 &&
                         cursor_row < rows_shown_;
    // A cursor outside the page, on the left-out row or below the rows shown is hidden rather than
    // placed at a wrong spot.
    const console::CursorLook look =
        on_page ? cursor_look_of(text_mode.cursor_shape()) : console::CursorLook::hidden;
    // Hidden before the update and shown after it, so the cursor is never
    // seen travelling.
    if (look == console::CursorLook::hidden) show_cursor(look);
    draw_changes();
    draw_key_bar(text_mode.key_bar());
    if (look != console::CursorLook::hidden) {
        out_.move_to(text_mode.cursor_column(), cursor_row);
        show_cursor(look);
    }
    // bells() is a running count: with 3 sounded and 5 counted, two bells go out.
    for (; bells_sounded_ < text_mode.bells(); ++bells_sounded_) out_.append(bell_);
}

// Where many cells changed, draws them both ways, over the old contents and after clearing, and
// keeps the shorter output.
void Renderer::draw_changes() {
    if (all_stale_) {
        start_afresh();
        draw_rows();
        return;
    }
    // The lambda's own index walks shown_ in step with the cells of wanted_.
    const auto changed = std::ranges::count_if(
        shown_cells(wanted_),
        [this, i = std::size_t{0}](const Shown& cell) mutable { return cell != shown_[i++]; });
    // Few changes are always cheaper drawn as they are.
    constexpr std::ptrdiff_t few = console::screen_columns * console::screen_rows / 8;
    // The limit is an eighth of the page, 250 cells if it is 80 by 25.
    if (changed < few) {
        draw_rows();
        return;
    }
    const TerminalOutput::Mark mark = out_.mark();
    // Drawing changes shown_, and clearing also key_bar_shown_, so both must be put back along
    // with the output when an attempt is undone.
    const Page before = shown_;
    const std::optional<std::string> bar_before = key_bar_shown_;
    draw_rows();
    const std::size_t changes_only = out_.bytes_since(mark);
    out_.rewind(mark);
    shown_ = before;
    start_afresh();
    draw_rows();
    // Clearing wins a tie. If the changes took 700 bytes and clearing takes 900, the second
    // attempt is undone and the first drawn again from the same state.
    if (out_.bytes_since(mark) <= changes_only) return;
    out_.rewind(mark);
    shown_ = before;
    key_bar_shown_ = bar_before;
    draw_rows();
}

void Renderer::draw_rows() {
    for (int row = 0; row < rows_shown_; ++row) draw_row(row);
}

// Clears the terminal in the most common blank where erasing can make it,
// and takes every cell as that blank.
void Renderer::start_afresh() {
    all_stale_ = false;
    // The erasable blanks of each background, the default (-1) first; an
    // erasable blank is never reversed.
    std::array<int, 257> blanks{};
    bool any_blank = false;
    const std::span<const Shown> wanted = shown_cells(wanted_);
    for (const Shown& cell : wanted) {
        if (erasable(cell)) {
            // Slot 0 counts the default background, -1, slot 1 colour 0, and so on up to slot 256
            // for colour 255.
            ++blanks[static_cast<std::size_t>(cell.pen.background + 1)];
            any_blank = true;
        }
    }
    Shown blank{' ', Pen{}};
    Pen pen;
    if (any_blank) {
        // The lowest colour where two have as many.
        const auto most = std::ranges::max_element(blanks);
        // Turns the slot back into a colour, slot 5 into 4. The foreground is set alike because
        // shown_of does so for blanks; otherwise the cleared cells would not equal the wanted
        // ones.
        blank.pen.foreground = blank.pen.background =
            static_cast<std::int16_t>(most - blanks.begin() - 1);
        // Erasing in the pen of the first text on that background leaves
        // it set for the text.
        pen = blank.pen;
        const auto text = std::ranges::find_if(wanted, [&](const Shown& cell) {
            return !is_blank(cell) && !cell.pen.reverse &&
                   cell.pen.background == blank.pen.background;
        });
        if (text != wanted.end()) pen = text->pen;
    }
    out_.set_pen(pen);
    const bool cleared = out_.clear();
    // Without a clear the old contents are still there, so the cells are marked as unknown instead
    // of blank.
    if (!cleared) blank.glyph = unknown_glyph;
    shown_.fill(blank);
    // An empty string means the bar's row is known to be blank; nullopt means its contents are
    // unknown, and draw_key_bar then erases behind the new bar.
    key_bar_shown_ = cleared ? std::optional<std::string>("") : std::nullopt;
}

// Finds the first and last changed cells of the row and works through the stretch between them,
// with the cursor kept at column for whichever way of drawing comes next.
void Renderer::draw_row(int row) {
    const std::size_t start = index_of(0, row);
    int first = -1;
    int last = -1;
    for (int column = 0; column < console::screen_columns; ++column) {
        if (wanted_[start + static_cast<std::size_t>(column)] !=
            shown_[start + static_cast<std::size_t>(column)]) {
            if (first < 0) first = column;
            last = column;
        }
    }
    if (first < 0) return;
    if (out_.last_cell_scrolls() && row == out_.rows() - 1 && last == out_.columns() - 1) {
        // Left as it is: drawing it would scroll the terminal.
        const std::size_t i = start + static_cast<std::size_t>(last);
        // Recorded as shown although it was not drawn, so that it does not count as a change in
        // every later render.
        shown_[i] = wanted_[i];
        if (--last < first) return;
    }
    out_.move_to(first, row);
    for (int column = first; column <= last;) {
        const std::size_t i = start + static_cast<std::size_t>(column);
        if (wanted_[i] == shown_[i]) {
            // Over the unchanged cells, or past them, whichever is shorter.
            int next = column;
            while (wanted_[start + static_cast<std::size_t>(next)] ==
                   shown_[start + static_cast<std::size_t>(next)]) {
                ++next;
            }
            // Three unchanged ASCII cells in the pen already set cost 3 bytes, so they are written
            // again if a move takes 4. A tie is written too.
            if (cost_of_writing(row, column, next) <= out_.move_cost(next, row)) {
                for (; column < next; ++column) put_cell(row, column);
            } else {
                out_.move_to(next, row);
                column = next;
            }
            continue;
        }
        const int after = erase_blanks(row, column, last);
        // The same column back means that nothing was erased and the cell has to be written.
        if (after != column) {
            column = after;
            // Erasing leaves the cursor where it was, so it must be moved past the erased cells if
            // more are to come.
            if (column <= last) out_.move_to(column, row);
            continue;
        }
        put_cell(row, column++);
    }
}

// Erases the run of equal blanks starting at column where that is shorter than writing them, and
// returns the column to go on from. The cursor must already stand at column.
int Renderer::erase_blanks(int row, int column, int last_changed) {
    const std::size_t start = index_of(0, row);
    const Shown& blank = wanted_[start + static_cast<std::size_t>(column)];
    if (!erasable(blank)) return column;
    int end = column;
    while (end < console::screen_columns && wanted_[start + static_cast<std::size_t>(end)] == blank)
        ++end;
    // Only the blanks up to the last changed cell need drawing.
    const int needed_end = std::min(end, last_changed + 1);
    // With blanks wanted from column 30 to the margin and the last change in column 40, needed_end
    // is 41 and 11 cells count.
    const int count = needed_end - column;
    Pen pen = pen_for(blank);
    pen.reverse = false;
    const std::size_t pen_cost = out_.pen_cost(out_.pen(), pen);
    const std::size_t writing = cost_of_writing(row, column, needed_end);
    // The erase runs to the terminal's margin, so on a wider terminal it would also colour the
    // columns beyond the page.
    const bool to_the_margin =
        end == console::screen_columns && out_.columns() == console::screen_columns;
    if (to_the_margin && pen_cost + out_.erase_line_cost() < writing) {
        out_.set_pen(pen);
        out_.erase_line();
        // Filled up to end, not needed_end, since the erase covers the unchanged blanks as well.
        std::fill(shown_.begin() + static_cast<std::ptrdiff_t>(start) + column,
                  shown_.begin() + static_cast<std::ptrdiff_t>(start) + end, blank);
        return end;
    }
    const std::size_t moving_on = needed_end > last_changed ? 0 : [&] {
        // The cursor stays: it has to move past the erased cells.
        return out_.move_cost(needed_end, row);
    }();
    // Writing 11 blanks in the set pen takes 11 bytes; an erase of 5 and a move of 5 come to 10
    // and win. On a tie the blanks are written.
    if (pen_cost + out_.erase_cost(count) + moving_on < writing) {
        out_.set_pen(pen);
        out_.erase(count);
        std::fill(shown_.begin() + static_cast<std::ptrdiff_t>(start) + column,
                  shown_.begin() + static_cast<std::ptrdiff_t>(start) + needed_end, blank);
        return needed_end;
    }
    return column;
}

// Writing the cells from..to-1 as they are wanted, from the pen set now.
std::size_t Renderer::cost_of_writing(int row, int from, int to) const {
    // Follows the pen from cell to cell without sending anything. The result is an estimate:
    // put_cell may find a cheaper pen for a blank than the one assumed here.
    std::optional<Pen> pen = out_.pen();
    std::size_t cost = 0;
    for (int column = from; column < to; ++column) {
        const Shown& cell = wanted_[index_of(column, row)];
        Pen next = cell.pen;
        if (is_blank(cell) && pen && blank_shows_the_same(*pen, cell.pen)) next = *pen;
        // A line piece such as U+2500 takes 3 bytes in UTF-8; outside it each glyph is one byte.
        cost += out_.pen_cost(pen, next) + (utf8_ ? utf8_length(cell.glyph) : 1);
        pen = next;
    }
    return cost;
}

// Writes one wanted cell at the cursor, which the caller must have placed there.
void Renderer::put_cell(int row, int column) {
    const std::size_t i = index_of(column, row);
    const Shown& cell = wanted_[i];
    Pen pen = pen_for(cell);
    if (is_blank(cell) && pen != out_.pen()) {
        // A blank before text on its background takes the text's pen: one
        // change instead of two.
        for (int next = column + 1; next < console::screen_columns; ++next) {
            const Shown& text = wanted_[index_of(next, row)];
            if (is_blank(text)) continue;
            // A blank on 4 before text in 11 on 4 is written in 11 on 4, and the text then needs
            // no change of pen.
            if (blank_shows_the_same(text.pen, cell.pen)) pen = text.pen;
            break;
        }
    }
    out_.set_pen(pen);
    std::string bytes;
    if (utf8_) {
        append_utf8(bytes, cell.glyph);
    } else {
        bytes += static_cast<char>(cell.glyph);
    }
    out_.put_glyph(bytes);
    // The wanted cell is recorded, not the pen used: a blank looks the same in either.
    shown_[i] = cell;
}

// Written whole when it changes: it changes with the screen or the field,
// far less often than the page.
void Renderer::draw_key_bar(std::string_view bar) {
    // The bar goes in the row below the page, so it needs a terminal taller than the page and at
    // least as wide.
    if (out_.rows() <= console::screen_rows || out_.columns() < console::screen_columns) return;
    if (key_bar_shown_ == bar) return;
    const int row = console::screen_rows;
    // The bottom right cell is left out where writing it would scroll.
    const bool last_row = row == out_.rows() - 1;
    const std::string_view shown =
        bar.substr(0, out_.last_cell_scrolls() && last_row ? console::screen_columns - 1
                                                           : console::screen_columns);
    const std::array<bool, console::screen_columns> keys = console::key_columns_of(shown);
    out_.move_to(0, row);
    for (std::size_t column = 0; column < shown.size(); ++column) {
        out_.set_pen(Pen{.reverse = keys[column]});
        // The bar is sent byte by byte with no conversion, so anything outside printable ASCII
        // becomes a question mark.
        const char ch = shown[column] >= ' ' && shown[column] <= '~' ? shown[column] : '?';
        out_.put_glyph(std::string_view(&ch, 1));
    }
    // After a bar of 60 characters a new one of 50 leaves 10 behind, which the erase removes in
    // the plain pen.
    if (!key_bar_shown_ || key_bar_shown_->size() > shown.size()) {
        out_.set_pen(Pen{});
        out_.erase_line();
    }
    key_bar_shown_ = std::string(shown);
}

void Renderer::show_notice(std::string_view text) {
    out_.set_pen(Pen{});
    out_.clear();
    // One column short of the margin: a glyph in the last one may wait to
    // wrap, or scroll the terminal on its bottom row.
    const auto width = static_cast<std::size_t>(std::max(out_.columns() - 1, 1));
    int row = 0;
    for (const std::string_view line : wrapped(text, width)) {
        // Lines that do not fit the terminal's height are dropped.
        if (row == out_.rows()) break;
        out_.move_to(0, row++);
        for (const char ch : line) out_.put_glyph(std::string_view(&ch, 1));
    }
    show_cursor(console::CursorLook::hidden);
    // The notice is not recorded in shown_, so the next render has to clear it away and draw the
    // page anew.
    all_stale_ = true;
}

// Sends something only when the look changes. style_sent_ remembers that a cursor style went out,
// which give_back must then undo.
void Renderer::show_cursor(console::CursorLook look) {
    if (cursor_shown_ == look) return;
    cursor_shown_ = look;
    switch (look) {
        case console::CursorLook::hidden: out_.append(cursor_hidden_); return;
        case console::CursorLook::underline:
            out_.append(cursor_normal_);
            out_.append(underline_style_);
            style_sent_ = style_sent_ || !underline_style_.empty();
            return;
        case console::CursorLook::block:
            // The normal cursor first: the very visible one (cvvis) only
            // changes the look of a shown cursor on some terminals (screen's
            // is \E[34l), so alone it would leave a hidden cursor hidden.
            out_.append(cursor_normal_);
            if (block_style_.empty()) {
                // Equal strings mean the constructor found no very visible cursor, and the normal
                // one has just been sent.
                if (cursor_very_visible_ != cursor_normal_) out_.append(cursor_very_visible_);
            } else {
                out_.append(block_style_);
                style_sent_ = true;
            }
            return;
    }
}

// Leaves the terminal fit for others, then forgets the pen, the cursor and the page, which they
// may change, so that a later render starts afresh.
void Renderer::give_back() {
    give_back_to(out_, style_sent_);
    style_sent_ = false;
    forget_cursor();
    repaint();
}

// Works on a copy, so the renderer's own output and state stay as they are. The copy's pending
// bytes are dropped and its state forgotten, so the result does not lean on the pen or cursor
// position of the moment. The style reset goes in regardless of style_sent_, which may change
// after the call.
std::string Renderer::give_back_bytes() const {
    TerminalOutput out = out_;
    (void)out.take();
    out.forget_state();
    give_back_to(out, true);
    return out.take();
}

void Renderer::give_back_to(TerminalOutput& out, bool style_reset) const {
    out.append(attributes_off_);
    // Without an alternate screen the page would stay behind, so it is cleared, with attributes
    // already off, and the cursor goes to the bottom row.
    if (keeps_screen_ && out.clear()) out.move_to(0, out.rows() - 1);
    if (style_reset) out.append(style_reset_);
    out.append(cursor_normal_);
}

}  // namespace zukcfg::terminal
