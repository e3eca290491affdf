/*
 * Plays terminal output onto a grid of cells. feed takes the bytes one by one and gathers an
 * escape sequence or UTF-8 character in pending_ until it is whole, then passes it to csi, escape
 * or put; lone control bytes go to control. These move a 0-based cursor, change pen_, whose
 * attributes newly written cells take, or shift cells inside the scrolling region from top_ to
 * bottom_. Sequences that csi and escape have no case for are kept in unknown_, and playback goes
 * on.
 */
#include "support/vt_screen.h"

#include <algorithm>
#include <charconv>

namespace zukcfg::testing {
namespace {

constexpr char escape_char = '\x1b';

// DEC special graphics, the alternate character set of the VT100.
char32_t line_drawing_of(char32_t ch) {
    // The two strings pair up by index and must stay equally long: 'q' is at 11 in from, and
    // to[11] is the horizontal line.
    constexpr std::u32string_view from = U"`afgjklmnopqrstuvwxyz{|}~0";
    constexpr std::u32string_view to = U"◆▒°±┘┐┌└┼⎺⎻─⎼⎽├┤┴┬│≤≥π≠£·█";
    const std::size_t at = from.find(ch);
    return at == std::u32string_view::npos ? ch : to[at];
}

std::vector<int> numbers_of(std::string_view parameters) {
    std::vector<int> numbers;
    std::size_t start = 0;
    // The <= lets an empty string give one 0 and a trailing ';' a last 0: "5;" becomes {5, 0}. An
    // empty field also stays 0, since from_chars leaves value alone when it finds no digits.
    while (start <= parameters.size()) {
        const std::size_t end = std::min(parameters.find(';', start), parameters.size());
        int value = 0;
        std::from_chars(parameters.data() + start, parameters.data() + end, value);
        numbers.push_back(value);
        start = end + 1;
    }
    return numbers;
}

// A 0 counts as not given, as terminals treat it in counts and positions: "\x1b[0A" moves up one
// row, like "\x1b[A".
int number_at(const std::vector<int>& numbers, std::size_t index, int absent) {
    return index < numbers.size() && numbers[index] != 0 ? numbers[index] : absent;
}

std::size_t utf8_length(unsigned char lead) {
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}

char32_t decode_utf8(std::string_view bytes) {
    const auto lead = static_cast<unsigned char>(bytes[0]);
    const std::size_t length = bytes.size();
    // The mask strips the length bits of the lead byte. For E2 94 80 it is 0x7F >> 3 = 0x0F,
    // leaving 2; the next bytes add six bits each, giving 0x94 and then 0x2500.
    char32_t ch = length == 1 ? lead : static_cast<char32_t>(lead & (0x7F >> length));
    for (std::size_t i = 1; i < length; ++i) {
        ch = (ch << 6) | (static_cast<unsigned char>(bytes[i]) & 0x3F);
    }
    return ch;
}

}  // namespace

std::string utf8_of(std::u32string_view text) {
    std::string out;
    for (const char32_t ch : text) {
        if (ch < 0x80) {
            out += static_cast<char>(ch);
        } else if (ch < 0x800) {
            out += static_cast<char>(0xC0 | (ch >> 6));
            out += static_cast<char>(0x80 | (ch & 0x3F));
        } else if (ch < 0x10000) {
            out += static_cast<char>(0xE0 | (ch >> 12));
            out += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (ch & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (ch >> 18));
            out += static_cast<char>(0x80 | ((ch >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (ch & 0x3F));
        }
    }
    return out;
}

// bottom_ is a 0-based, inclusive row, so the scrolling region starts as the whole screen.
VtScreen::VtScreen(int rows, int columns)
    : rows_(rows),
      columns_(columns),
      cells_(static_cast<std::size_t>(rows * columns)),
      bottom_(rows - 1) {}

// Cells lie row after row, and the position is not checked: the caller must keep column and row
// inside the grid.
const VtCell& VtScreen::cell(int column, int row) const {
    return cells_[static_cast<std::size_t>(row * columns_ + column)];
}

VtCell& VtScreen::at(int column, int row) {
    return cells_[static_cast<std::size_t>(row * columns_ + column)];
}

std::string VtScreen::row_text(int row) const {
    std::u32string text;
    for (int column = 0; column < columns_; ++column) text += cell(column, row).ch;
    return utf8_of(text);
}

// pending_ outlives the call, so a sequence or character split between two reads is completed by
// the next feed.
void VtScreen::feed(std::string_view bytes) {
    for (const char byte : bytes) {
        const auto b = static_cast<unsigned char>(byte);
        if (!pending_.empty() && pending_[0] == escape_char) {
            pending_ += byte;
            // A view into pending_, so the handlers below must be done with it before pending_ is
            // cleared.
            const std::string_view seq = pending_;
            bool done = false;
            if (seq.size() >= 2 && seq[1] == '[') {
                // The size test is needed because '[' is itself in the range of final bytes and
                // would end the sequence at once.
                done = seq.size() > 2 && b >= 0x40 && b <= 0x7E;
                // Drops the two bytes of introducer and the final byte: "\x1b[1;5H" has six bytes,
                // and the three from index 2 are "1;5".
                if (done) csi(seq.substr(2, seq.size() - 3), static_cast<char>(b));
            } else if (seq.size() >= 2 && seq[1] == ']') {
                // An OSC string ends at BEL or at ESC backslash; its text is dropped without being
                // recorded.
                done = b == 0x07 || seq.ends_with("\x1b\\");
            } else if (seq.size() >= 2 && (seq[1] == '(' || seq[1] == ')')) {
                done = seq.size() == 3;
                if (done) {
                    (seq[1] == '(' ? line_drawing_g0_ : line_drawing_g1_) = seq[2] == '0';
                }
            } else if (seq.size() == 2) {
                done = true;
                escape(seq);
            }
            if (done) pending_.clear();
            continue;
        }
        if (!pending_.empty()) {  // inside a UTF-8 character
            pending_ += byte;
            if (pending_.size() == utf8_length(static_cast<unsigned char>(pending_[0]))) {
                put(decode_utf8(pending_));
                pending_.clear();
            }
            continue;
        }
        if (byte == escape_char) {
            pending_ = byte;
        } else if (b < 0x20 || b == 0x7F) {
            control(b);
        } else if (b >= 0x80) {
            pending_ = byte;
        } else {
            put(b);
        }
    }
}

// Writes one character at the cursor with the pen's attributes and moves on, wrapping late.
// last_char_ holds the character after line drawing is applied; csi's repeat passes it through
// here again, and a drawn character is not in the table, so it stays as it is.
void VtScreen::put(char32_t ch) {
    if (shifted_out_ ? line_drawing_g1_ : line_drawing_g0_) ch = line_drawing_of(ch);
    // A character in the last column leaves the cursor there, and the wrap waits for the next one.
    // Without this, filling the bottom right cell would scroll the screen at once.
    if (wrap_pending_) {
        column_ = 0;
        line_feed();
        wrap_pending_ = false;
    }
    if (inserting_) {
        // Goes from the right so that a cell is copied before it is overwritten; the last one in
        // the row falls off.
        for (int c = columns_ - 1; c > column_; --c) at(c, row_) = at(c - 1, row_);
    }
    VtCell& target = at(column_, row_);
    target = pen_;
    target.ch = ch;
    last_char_ = ch;
    if (column_ == columns_ - 1) {
        wrap_pending_ = true;
    } else {
        ++column_;
    }
}

void VtScreen::control(unsigned char byte) {
    switch (byte) {
        case '\r': column_ = 0; wrap_pending_ = false; return;
        // A line feed keeps the column; going to the start of the next row takes a '\r' too.
        case '\n': case '\v': case '\f': line_feed(); wrap_pending_ = false; return;
        case '\b':
            if (column_ > 0) --column_;
            wrap_pending_ = false;
            return;
        case '\a': ++bells_; return;
        // Tab stops are every 8 columns: from column 3 to 8, from 8 to 16. On 80 columns, 75 would
        // give 80 and is held at 79.
        case '\t': column_ = std::min(columns_ - 1, (column_ / 8 + 1) * 8); return;
        case 0x0E: shifted_out_ = true; return;
        case 0x0F: shifted_out_ = false; return;
        default: raw_controls_.push_back(byte); return;
    }
}

void VtScreen::escape(std::string_view sequence) {
    switch (sequence[1]) {
        case '7': saved_column_ = column_; saved_row_ = row_; return;
        case '8': column_ = saved_column_; row_ = saved_row_; return;
        case 'D': line_feed(); return;
        case 'E': column_ = 0; line_feed(); return;
        case 'M':
            // Reverse index: at the top margin the region's text moves down, elsewhere the cursor
            // moves up.
            if (row_ == top_) {
                scroll_down(top_, bottom_, 1);
            } else if (row_ > 0) {
                --row_;
            }
            return;
        case '=': case '>': return;
        default: unknown_.emplace_back(sequence); return;
    }
}

// Splits off a private marker in front and a space at the end, then picks the action by final
// byte. A case that handles the sequence returns; whatever falls through to the end is recorded in
// unknown_ with its full text.
void VtScreen::csi(std::string_view parameters, char final_byte) {
    const bool is_private = !parameters.empty() &&
                            (parameters[0] == '?' || parameters[0] == '>');
    const bool has_space = parameters.ends_with(' ');
    std::string_view digits = parameters;
    if (is_private) digits.remove_prefix(1);
    if (has_space) digits.remove_suffix(1);
    const std::vector<int> n = numbers_of(digits);
    const int first = number_at(n, 0, 1);
    wrap_pending_ = false;
    if (has_space) {
        if (final_byte == 'q') {
            cursor_style_ = number_at(n, 0, 0);
            return;
        }
    } else if (is_private) {
        if (final_byte == 'h' || final_byte == 'l') {
            const bool set = final_byte == 'h';
            // One sequence may carry several modes, so "\x1b[?1049;25h" sets both. Other private
            // modes are passed over without being recorded.
            for (const int mode : n) {
                if (mode == 1049) {
                    alternate_ = set;
                    // Both screens share one grid: entering the alternate screen clears it,
                    // leaving it changes just the flag.
                    if (set) erase(0, 0, rows_ * columns_);
                } else if (mode == 25) {
                    cursor_visible_ = set;
                }
            }
            return;
        }
    } else {
        switch (final_byte) {
            case 'H': case 'f':
                // Positions come 1-based, row first: "5;10" is row_ 4, column_ 9. Clamping keeps
                // at() inside the grid.
                row_ = std::clamp(first - 1, 0, rows_ - 1);
                column_ = std::clamp(number_at(n, 1, 1) - 1, 0, columns_ - 1);
                return;
            // Inside the scrolling region, up and down stop at its margins.
            case 'A': row_ = std::max(row_ - first, row_ >= top_ ? top_ : 0); return;
            case 'B': case 'e':
                // With 25 rows and bottom_ 20, moving down 5 from row 19 stops at 20, while row
                // 22, already below the region, goes to 24.
                row_ = std::min(row_ + first, row_ <= bottom_ ? bottom_ : rows_ - 1);
                return;
            case 'C': case 'a': column_ = std::min(column_ + first, columns_ - 1); return;
            case 'D': column_ = std::max(column_ - first, 0); return;
            case 'G': case '`': column_ = std::clamp(first - 1, 0, columns_ - 1); return;
            case 'd': row_ = std::clamp(first - 1, 0, rows_ - 1); return;
            case 'J': {
                const int mode = number_at(n, 0, 0);
                const int here = row_ * columns_ + column_;
                // erase runs on over row ends, so one count covers the rest of the screen: at row
                // 24, column 70 of 25 by 80, here is 1990 and 10 cells are left.
                if (mode == 0) erase(column_, row_, rows_ * columns_ - here);
                if (mode == 1) erase(0, 0, here + 1);
                if (mode >= 2) erase(0, 0, rows_ * columns_);
                return;
            }
            case 'K': {
                const int mode = number_at(n, 0, 0);
                if (mode == 0) erase(column_, row_, columns_ - column_);
                if (mode == 1) erase(0, row_, column_ + 1);
                if (mode == 2) erase(0, row_, columns_);
                return;
            }
            case 'X': erase(column_, row_, std::min(first, columns_ - column_)); return;
            case 'b':
                for (int i = 0; i < first; ++i) put(last_char_);
                return;
            case '@': {
                // Limited to the rest of the row, or the erase below would run into the next one.
                const int count = std::min(first, columns_ - column_);
                for (int c = columns_ - 1; c >= column_ + count; --c) {
                    at(c, row_) = at(c - count, row_);
                }
                erase(column_, row_, count);
                return;
            }
            case 'P': {
                const int count = std::min(first, columns_ - column_);
                // Goes from the left, as the source lies to the right. Deleting 3 at column 10 of
                // 80 moves column 13 to 10, and columns 77 to 79 are then erased.
                for (int c = column_; c + count < columns_; ++c) at(c, row_) = at(c + count, row_);
                erase(columns_ - count, row_, count);
                return;
            }
            case 'L':
                // Inserting lines is a scroll of the part of the region from the cursor's row
                // down; with the cursor outside the region nothing happens.
                if (row_ >= top_ && row_ <= bottom_) scroll_down(row_, bottom_, first);
                return;
            case 'M':
                if (row_ >= top_ && row_ <= bottom_) scroll_up(row_, bottom_, first);
                return;
            case 'S': scroll_up(top_, bottom_, first); return;
            case 'T': scroll_down(top_, bottom_, first); return;
            case 'r':
                top_ = std::clamp(number_at(n, 0, 1) - 1, 0, rows_ - 1);
                // "5;20" gives rows 4 to 19, and no parameters the whole screen. The lower limit
                // top_ keeps the region at least one row high.
                bottom_ = std::clamp(number_at(n, 1, rows_) - 1, top_, rows_ - 1);
                row_ = 0;
                column_ = 0;
                return;
            case 'm': sgr(n); return;
            case 't': return;  // window operations
            case 'h': case 'l':
                if (digits == "34") return;  // screen's cursor visibility
                if (digits == "4") {         // insert mode
                    inserting_ = final_byte == 'h';
                    return;
                }
                break;
            default: break;
        }
    }
    unknown_.push_back("\x1b[" + std::string(parameters) + final_byte);
}

void VtScreen::sgr(const std::vector<int>& n) {
    for (std::size_t i = 0; i < n.size(); ++i) {
        const int code = n[i];
        // "\x1b[m" arrives here too, since an empty parameter list is read as one 0.
        if (code == 0) {
            pen_ = VtCell{};
        } else if (code == 1) {
            pen_.bold = true;
        } else if (code == 22) {
            pen_.bold = false;
        } else if (code == 7) {
            pen_.reverse = true;
        } else if (code == 27) {
            pen_.reverse = false;
        } else if (code >= 30 && code <= 37) {
            pen_.foreground = code - 30;
        } else if (code >= 40 && code <= 47) {
            pen_.background = code - 40;
        } else if (code >= 90 && code <= 97) {
            pen_.foreground = code - 90 + 8;
        } else if (code >= 100 && code <= 107) {
            pen_.background = code - 100 + 8;
        } else if ((code == 38 || code == 48) && i + 2 < n.size() && n[i + 1] == 5) {
            (code == 38 ? pen_.foreground : pen_.background) = n[i + 2];
            // Skips the two values used: in "38;5;208" the 5 and 208 belong to the colour and must
            // not be read as codes of their own.
            i += 2;
        } else if (code == 39) {
            pen_.foreground = -1;
        } else if (code == 49) {
            pen_.background = -1;
        } else if (code != 2 && code != 4 && code != 5 && code != 24 && code != 25 &&
                   code != 10 && code != 11) {
            // The codes excluded above are accepted without any effect on the cell; the rest are
            // listed.
            unknown_.push_back("SGR " + std::to_string(code));
        }
    }
}

void VtScreen::line_feed() {
    // Scrolling happens at the bottom margin alone. Below the region the cursor moves down to the
    // last row and stays there.
    if (row_ == bottom_) {
        scroll_up(top_, bottom_, 1);
    } else if (row_ < rows_ - 1) {
        ++row_;
    }
}

void VtScreen::scroll_up(int top, int bottom, int count) {
    // Works in place from the top, so a source row is read before it is overwritten. For rows 0 to
    // 4 and count 2, rows 0 to 2 take 2 to 4, and 3 and 4 become blank; a count above the height
    // blanks them all.
    for (int row = top; row <= bottom; ++row) {
        for (int column = 0; column < columns_; ++column) {
            at(column, row) = row + count <= bottom ? at(column, row + count) : blank();
        }
    }
}

void VtScreen::scroll_down(int top, int bottom, int count) {
    // The opposite order to scroll_up, because here the source row lies above the target.
    for (int row = bottom; row >= top; --row) {
        for (int column = 0; column < columns_; ++column) {
            at(column, row) = row - count >= top ? at(column, row - count) : blank();
        }
    }
}

void VtScreen::erase(int column, int row, int count) {
    int index = row * columns_ + column;
    for (int i = 0; i < count && index < rows_ * columns_; ++i, ++index) {
        cells_[static_cast<std::size_t>(index)] = blank();
    }
}

// Erased cells take the current background (xterm's bce).
VtCell VtScreen::blank() const {
    // Bold and reverse are not taken over from the pen, and the character is a space.
    VtCell cell;
    cell.foreground = pen_.foreground;
    cell.background = pen_.background;
    return cell;
}

}  // namespace zukcfg::testing
