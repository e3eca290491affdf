/*
 * Collects in out_ the bytes that move the cursor, change the pen, draw and erase, while column_,
 * row_ and pen_ follow what the terminal will hold once those bytes are written. The const
 * builders move_sequence and pen_sequence work out a change from a known state, and the cost
 * queries measure the same strings that move_to and set_pen append. What take() hands over has to
 * reach the terminal complete and in order; otherwise the tracked state no longer matches and
 * forget_state() is needed.
 */
#include "terminal/terminal_output.h"

#include <limits>
#include <utility>

namespace zukcfg::terminal {
namespace {

// The cost of an erase the terminal lacks: far above a real sequence, yet only a quarter of the
// range, so that a few costs can be added to it without wrapping round to a small number.
constexpr std::size_t unavailable = std::numeric_limits<std::size_t>::max() / 4;

const std::string& expand(const CachedFormat& format, int first) { return format(first); }

const std::string& expand(const CachedFormat& format, int first, int second) {
    return format(first, second);
}

// "\e[...m" with digits and semicolons between.
bool is_sgr(std::string_view text) {
    // Three characters are the least, as in "\x1b[m", which passes with nothing between.
    if (text.size() < 3 || text.substr(0, 2) != "\x1b[" || text.back() != 'm') return false;
    return text.substr(2, text.size() - 3).find_first_not_of("0123456789;") ==
           std::string_view::npos;
}

// Whether every expansion of a colour format is an SGR sequence, by its
// text: "\E[", then only digits, ';', numbers (%d), parameters, constants,
// arithmetic and conditions, then "m". setaf and setab of the terminals
// with colours are so, and then their sixteen colours need not be expanded
// one by one to find it out.
bool always_sgr(std::string_view format) {
    if (format.size() < 3 || !format.starts_with("\x1b[") || !format.ends_with('m')) {
        return false;
    }
    // For "\x1b[3%p1%dm" the part between is "3%p1%d": 3 is a digit, %p takes its 1 along, %d is
    // in the list, so the answer is true. A false costs only time, since the constructor then
    // expands the colours and looks.
    const std::string_view between = format.substr(2, format.size() - 3);
    for (std::size_t i = 0; i < between.size(); ++i) {
        const char ch = between[i];
        if (ch != '%') {
            if ((ch < '0' || ch > '9') && ch != ';') return false;
            continue;
        }
        if (++i == between.size()) return false;
        const char directive = between[i];
        if (directive == 'p' || directive == 'P' || directive == 'g') {
            ++i;  // the parameter's or the variable's name
        } else if (directive == '\'') {
            // This lands on the closing quote, which the loop's own step passes. The character is
            // a value for the arithmetic, not output, so it need not be a digit.
            i += 2;  // a character constant
        } else if (directive == '{') {
            i = between.find('}', i);  // a number constant
            if (i == std::string_view::npos) return false;
        } else if (std::string_view("d+-*/m&|^=<>AO!~il?te;").find(directive) ==
                   std::string_view::npos) {
            return false;  // %c, %s, %%, a width or a flag: other text
        }
    }
    return true;
}

std::string without(std::string text, const std::string& part) {
    if (part.empty()) return text;
    const std::size_t at = text.find(part);
    if (at != std::string::npos) text.erase(at, part.size());
    return text;
}

// The shortest of the ways offered; a missing capability offers none.
struct Shortest {
    std::string text;
    // Set with an empty text, this is a way that costs nothing, as opposed to no way at all. On a
    // tie the way offered first stays.
    bool found = false;
    void offer(std::string candidate) {
        if (candidate.empty()) return;
        if (!found || candidate.size() < text.size()) text = std::move(candidate);
        found = true;
    }
    void offer(const Shortest& other) {
        if (!other.found) return;
        if (!found || other.text.size() < text.size()) text = other.text;
        found = true;
    }
};

// Both parts, or nothing when either is missing.
std::string with_prefix(const std::string& first, const std::string& second) {
    // Half a way would be short and wrong: a carriage return without the move right after it ends
    // in column 0.
    return first.empty() || second.empty() ? std::string() : first + second;
}

std::string repeated(const std::string& piece, int count) {
    std::string text;
    if (piece.empty()) return text;
    for (int i = 0; i < count; ++i) text += piece;
    return text;
}

}  // namespace

TerminalOutput::TerminalOutput(const TerminalCapabilities& terminal)
    : cursor_address_(CachedFormat(terminal.move_cursor)),
      column_address_(CachedFormat(terminal.move_to_column)),
      row_address_(CachedFormat(terminal.move_to_row)),
      right_(CachedFormat(terminal.move_right)),
      left_(CachedFormat(terminal.move_left)),
      up_(CachedFormat(terminal.move_up)),
      down_(CachedFormat(terminal.move_down)),
      right1_(terminal.step_right),
      left1_(terminal.step_left),
      up1_(terminal.step_up),
      carriage_return_(terminal.line_start),
      erase_line_(terminal.erase_to_line_end),
      erase_chars_(CachedFormat(terminal.erase_cells)),
      clear_(terminal.clear_all),
      attributes_off_(terminal.attributes_off),
      bold_(terminal.bold_on),
      reverse_(terminal.reverse_on),
      foreground_(CachedFormat(terminal.foreground_color)),
      background_(CachedFormat(terminal.background_color)),
      line_drawing_on_(terminal.line_drawing_on),
      line_drawing_off_(terminal.line_drawing_off),
      back_color_erase_(terminal.back_color_erase),
      last_cell_scrolls_(terminal.automatic_margins && !terminal.delayed_wrap) {
    // The reset may also leave the line-drawing set: "\x1b(B\x1b[m" with an rmacs of "\x1b(B"
    // leaves "\x1b[m", which still counts as ANSI. pen_sequence sends the character set shift
    // separately in that case.
    const std::string plain_off = without(attributes_off_, line_drawing_off_);
    const auto sgr_in_every_color = [](const std::string& format, const CachedFormat& colors) {
        // A missing format does not rule out ANSI attributes, but pens must then keep that colour
        // at -1, for ansi_parameters cuts its numbers out of a whole sequence.
        if (format.empty() || always_sgr(format)) return true;
        for (int color = 0; color < 16; ++color) {
            if (!is_sgr(expand(colors, color))) return false;
        }
        return true;
    };
    ansi_attributes_ = (plain_off == "\x1b[m" || plain_off == "\x1b[0m") && bold_ == "\x1b[1m" &&
                       reverse_ == "\x1b[7m" &&
                       sgr_in_every_color(terminal.foreground_color, foreground_) &&
                       sgr_in_every_color(terminal.background_color, background_);
}

void TerminalOutput::set_size(int columns, int rows) {
    columns_ = columns;
    rows_ = rows;
}

// With the row unknown the next move can only be an absolute one (cup), and with the pen unknown
// the next set_pen starts from a reset.
void TerminalOutput::forget_state() {
    column_.reset();
    row_.reset();
    pen_.reset();
}

// ---------------------------------------------------------------- moves

std::string TerminalOutput::move_sequence(int column, int row) const {
    if (column_ == column && row_ == row) return {};
    Shortest best;
    // Needs no known position, and can_draw_a_screen has already required it, so a way exists even
    // where the relative moves are missing.
    best.offer(expand(cursor_address_, row, column));

    // Along the row, from a known or unknown column.
    const auto horizontal = [&](std::optional<int> from) {
        Shortest way;
        // Happens only on a change of row, since an unchanged position has returned above; the
        // vertical part then stands alone.
        if (from == column) {
            way.found = true;
            return way;
        }
        way.offer(expand(column_address_, column));
        if (column == 0) way.offer(carriage_return_);
        // From column 60 to column 3 in row 9, a carriage return and "\x1b[3C" take 5 bytes where
        // "\x1b[10;4H" takes 7. It also works from an unknown column.
        if (column > 0 && !carriage_return_.empty()) {
            way.offer(with_prefix(carriage_return_, expand(right_, column)));
        }
        if (from) {
            const int distance = column - *from;
            if (distance > 0) way.offer(expand(right_, distance));
            if (distance == 1) way.offer(right1_);
            if (distance < 0) {
                way.offer(expand(left_, -distance));
                // Four one-byte steps are as long as "\x1b[4D"; a fifth would make them longer.
                if (distance >= -4) way.offer(repeated(left1_, -distance));
            }
        }
        return way;
    };

    if (row_ == row) {
        best.offer(horizontal(column_));
    } else if (row_) {
        Shortest vertical;
        vertical.offer(expand(row_address_, row));
        const int distance = row - *row_;
        if (distance > 0) vertical.offer(expand(down_, distance));
        if (distance < 0) {
            vertical.offer(expand(up_, -distance));
            if (distance >= -2) vertical.offer(repeated(up1_, -distance));
        }
        const Shortest across = horizontal(column_);
        // Vertical moves keep the column, so the part along the row starts from the old one. Both
        // parts must exist, or the cursor would end in the wrong cell.
        if (vertical.found && across.found) best.offer(vertical.text + across.text);
    }
    return best.text;
}

std::size_t TerminalOutput::move_cost(int column, int row) const {
    return move_sequence(column, row).size();
}

void TerminalOutput::move_to(int column, int row) {
    out_ += move_sequence(column, row);
    column_ = column;
    row_ = row;
}

// ---------------------------------------------------------------- pens

std::string TerminalOutput::color_sequence(const CachedFormat& format, int color) {
    return color < 0 ? std::string() : expand(format, color);
}

// The parameters of one SGR sequence from one pen to the other.
std::string TerminalOutput::ansi_parameters(const Pen& from, const Pen& to, bool reset) const {
    std::string parameters;
    const auto add = [&](std::string_view parameter) {
        // After a reset even the first parameter gets a semicolon: the empty one before it counts
        // as 0. Going from bold to reverse gives ";7" and so "\x1b[;7m".
        if (!parameters.empty() || reset) parameters += ';';
        parameters += parameter;
    };
    // Takes "31" out of "\x1b[31m"; the constructor has checked that the colours 0 to 15 expand to
    // this shape.
    const auto inner = [](const std::string& sequence) {
        return std::string_view(sequence).substr(2, sequence.size() - 3);
    };
    if (to.bold && (reset || !from.bold)) add("1");
    if (to.reverse && (reset || !from.reverse)) add("7");
    if (to.foreground >= 0 && (reset || from.foreground != to.foreground)) {
        add(inner(expand(foreground_, to.foreground)));
    }
    if (to.background >= 0 && (reset || from.background != to.background)) {
        add(inner(expand(background_, to.background)));
    }
    return parameters;
}

std::string TerminalOutput::pen_sequence(const std::optional<Pen>& known, const Pen& to) const {
    if (known == to) return {};
    const Pen from = known.value_or(Pen{});
    // Bold, reverse and a colour can be dropped only by turning everything off, after which
    // whatever the new pen still wants is sent again.
    const bool reset = !known || (from.bold && !to.bold) || (from.reverse && !to.reverse) ||
                       (from.foreground >= 0 && to.foreground < 0) ||
                       (from.background >= 0 && to.background < 0);
    std::string sequence;
    const bool line_drawing_known = known.has_value();
    bool line_drawing = from.line_drawing;
    if (ansi_attributes_) {
        const std::string parameters = ansi_parameters(from, to, reset);
        // Without a reset, empty parameters must send nothing, for "\x1b[m" would itself clear the
        // attributes.
        if (reset || !parameters.empty()) sequence = "\x1b[" + parameters + "m";
    } else {
        if (reset) {
            sequence += attributes_off_;
            // Where the reset text includes the shift out of line drawing, the set is already off,
            // and a pen that draws lines has to switch it on again below.
            if (!line_drawing_off_.empty() &&
                attributes_off_.find(line_drawing_off_) != std::string::npos) {
                line_drawing = false;
            }
        }
        if (to.bold && (reset || !from.bold)) sequence += bold_;
        if (to.reverse && (reset || !from.reverse)) sequence += reverse_;
        if (reset || from.foreground != to.foreground) {
            sequence += color_sequence(foreground_, to.foreground);
        }
        if (reset || from.background != to.background) {
            sequence += color_sequence(background_, to.background);
        }
    }
    // Comes last, because the reset before it may have switched the set off. An unknown pen gets
    // the shift whichever way it goes.
    if (line_drawing_used_ && (!line_drawing_known || line_drawing != to.line_drawing)) {
        sequence += to.line_drawing ? line_drawing_on_ : line_drawing_off_;
    }
    return sequence;
}

void TerminalOutput::set_pen(const Pen& pen) {
    out_ += pen_sequence(pen_, pen);
    pen_ = pen;
}

// ---------------------------------------------------------------- text

void TerminalOutput::put_glyph(std::string_view bytes) {
    out_ += bytes;
    // In 80 columns a glyph in column 79 makes this 80 and the column unknown. The row stays
    // known, so moves along it remain possible from the left edge or by column address.
    if (column_) {
        *column_ += 1;
        // Past the last column the terminal waits to wrap.
        if (*column_ >= columns_) column_.reset();
    }
}

std::size_t TerminalOutput::erase_cost(int count) const {
    return erase_chars_.empty() ? unavailable : erase_chars_(count).size();
}

void TerminalOutput::erase(int count) { out_ += expand(erase_chars_, count); }

// Leaves the pen alone, so where erasing takes the background colour the caller sets the pen
// first. On false nothing was added and the position is unchanged.
bool TerminalOutput::clear() {
    if (clear_.empty()) return false;
    out_ += clear_;
    column_ = 0;
    row_ = 0;
    return true;
}

// Valid only while out_ still holds what it held at the mark: after a take() the resize would pad
// with zero bytes instead of cutting.
void TerminalOutput::rewind(const Mark& mark) {
    out_.resize(mark.size);
    column_ = mark.column;
    row_ = mark.row;
    pen_ = mark.pen;
}

// Only the bytes leave; position and pen stay, so the next update continues from where this one
// ends.
std::string TerminalOutput::take() { return std::exchange(out_, std::string()); }

}  // namespace zukcfg::terminal
