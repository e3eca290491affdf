#include "screen/field_editor.h"

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <string>
#include <string_view>

#include "screen/paint.h"
#include "screen/video.h"

namespace zukcfg::screen {
namespace {

bool ends_edit(key_code key) {
    switch (key) {
        case KEY_ENTER:
        case KEY_ESC:
        case KEY_TAB:
        case KEY_UP:
        case KEY_DOWN:
        case KEY_PGUP:
        case KEY_PGDN:
        case KEY_F1:
        case KEY_F2:
        case KEY_F10:
        case KEY_ALT_F1:
        case KEY_ALT_F2:
        case KEY_ALT_F3:
        case KEY_ALT_F4: return true;
        default: return false;
    }
}

// The text as the field sees it: up to its terminator, at most width
// characters.
class FieldText {
public:
    FieldText(std::span<char> buffer, int width) : buffer_(buffer), width_(width) {}

    [[nodiscard]] int length() const {
        const auto end = std::find(buffer_.begin(), buffer_.begin() + width_, '\0');
        return static_cast<int>(end - buffer_.begin());
    }
    [[nodiscard]] char at(int pos) const {
        return pos < length() ? buffer_[static_cast<std::size_t>(pos)] : '\0';
    }
    [[nodiscard]] bool is_space(int pos) const { return at(pos) == ' '; }
    // The characters from pos to the end of the text.
    [[nodiscard]] std::string_view rest(int pos) const {
        return {buffer_.data() + pos, static_cast<std::size_t>(length() - pos)};
    }

    void erase(int pos) {
        const int len = length();
        std::copy(buffer_.begin() + pos + 1, buffer_.begin() + len, buffer_.begin() + pos);
        buffer_[static_cast<std::size_t>(len - 1)] = '\0';
    }
    void insert(int pos, char ch) {
        const int len = length();
        const int new_len = std::min(len + 1, width_);
        std::copy_backward(buffer_.begin() + pos, buffer_.begin() + new_len - 1,
                           buffer_.begin() + new_len);
        buffer_[static_cast<std::size_t>(pos)] = ch;
        buffer_[static_cast<std::size_t>(new_len)] = '\0';
    }
    void overwrite(int pos, char ch) {
        const int len = length();
        if (pos == len) {
            // Extends the text; whatever stood behind the old terminator
            // must not become part of it.
            buffer_[static_cast<std::size_t>(pos) + 1] = '\0';
        } else if (len == width_) {
            // A damaged text may run on past the field: a changed text
            // ends at the field's width.
            buffer_[static_cast<std::size_t>(width_)] = '\0';
        }
        buffer_[static_cast<std::size_t>(pos)] = ch;
    }
    // A text with no terminator within the field's width + 1 bytes (only a
    // damaged file has one) ends somewhere the field does not reach: the
    // blanks at the field's end are not its trailing blanks, and cutting
    // there would change a text the user never touched.
    [[nodiscard]] bool runs_past_field() const {
        const auto end = buffer_.begin() + width_ + 1;
        return std::find(buffer_.begin(), end, '\0') == end;
    }
    void trim_trailing_blanks() {
        if (runs_past_field()) return;
        for (int len = length(); len > 0 && at(len - 1) == ' '; --len) {
            buffer_[static_cast<std::size_t>(len - 1)] = '\0';
        }
    }

private:
    std::span<char> buffer_;
    int width_;
};

// Rewrites the rest of the field from pos with the cursor hidden, so the
// cursor does not run along the row.
void show_rest(Screen& screen, const FieldText& text, int pos) {
    set_cursor_style(screen, CURSOR_HIDDEN);
    put_text(screen, text.rest(pos));
    set_cursor_style(screen, screen.editor_insert_mode);
}

void delete_at(Screen& screen, FieldText& text, int pos) {
    text.erase(pos);
    show_rest(screen, text, pos);
    put_text(screen, " ");
}

}  // namespace

key_code edit_field(Screen& screen, std::span<char> buffer, int column, int row, int width,
                    char_rule rule, std::string_view placeholder) {
    assert(buffer.size() >= 2);
    width = std::clamp(width, 1, static_cast<int>(buffer.size()) - 1);
    FieldText text(buffer, width);
    if (text.length() != 0) placeholder = {};
    placeholder = placeholder.substr(0, static_cast<std::size_t>(width));
    const int last = width - 1;
    int pos = 0;
    set_cursor_style(screen, screen.editor_insert_mode);

    key_code key = NO_KEY;
    for (bool editing = true; editing;) {
        const int len = text.length();
        set_cursor(screen, column + pos, row);
        key = wait_key(screen);
        switch (key) {
            case KEY_HOME:
                if (pos == 0)
                    editing = false;
                else
                    pos = 0;
                break;
            case KEY_END:
                if (pos == len || pos == last) {
                    editing = false;
                } else {
                    pos = len;
                    while (pos > 0 && text.is_space(pos - 1)) --pos;
                    pos = std::min(pos, last);
                }
                break;
            case KEY_LEFT:
                if (pos == 0)
                    editing = false;
                else
                    --pos;
                break;
            case KEY_RIGHT:
                if (pos == len || pos == last)
                    editing = false;
                else
                    pos = std::min(pos + 1, last);
                break;
            case KEY_CTRL_RIGHT:
                while (pos < len && !text.is_space(pos)) ++pos;
                while (pos < len && text.is_space(pos)) ++pos;
                if (pos == last || pos == len) editing = false;
                break;
            case KEY_CTRL_LEFT:
                if (pos == 0) {
                    editing = false;
                } else {
                    while (pos > 0 && !text.is_space(pos)) --pos;
                    while (pos > 0 && text.is_space(pos)) --pos;
                    while (pos > 0 && !text.is_space(pos)) --pos;
                    if (pos != 0) ++pos;
                }
                break;
            case KEY_INS:
                screen.editor_insert_mode =
                    static_cast<std::int16_t>(1 - screen.editor_insert_mode);
                set_cursor_style(screen, screen.editor_insert_mode);
                break;
            case KEY_BACKSPACE:
                if (pos > 0) {
                    --pos;
                    set_cursor(screen, column + pos, row);
                    delete_at(screen, text, pos);
                }
                break;
            case KEY_DEL:
                if (pos < len) delete_at(screen, text, pos);
                break;
            default:
                if (ends_edit(key)) {
                    editing = false;
                } else if (key >= 32 && key <= 127 && rule(key)) {
                    const char ch = static_cast<char>(key);
                    if (!placeholder.empty()) {
                        // The text is empty, so the cursor stands at its start.
                        put_text(screen, std::string(placeholder.size(), ' '));
                        set_cursor(screen, column, row);
                        placeholder = {};
                    }
                    if (screen.editor_insert_mode != 0) {
                        text.insert(pos, ch);
                        show_rest(screen, text, pos);
                    } else {
                        text.overwrite(pos, ch);
                        put_text(screen, std::string_view(&ch, 1));
                    }
                    if (pos < last) ++pos;
                }
                break;
        }
    }

    text.trim_trailing_blanks();
    set_cursor_style(screen, CURSOR_NORMAL);
    return key;
}

}  // namespace zukcfg::screen
