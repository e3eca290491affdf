// keyecho: shows every key the terminal front end delivers, for the
// end-to-end tests and for trying a terminal by hand.
//
// Row 10 holds the last key as "key N: ascii A scan S code C" (N counts
// keys from 1, C is the key code the screens compare against); rows 12..21
// the ten before it. Typing Q twice in a row quits (exit status 0).
#include <cstdio>
#include <deque>
#include <string>

#include "screen/keys.h"
#include "terminal/terminal.h"

namespace {

using zukcfg::console::Keystroke;
using zukcfg::console::TextMode;

constexpr int last_key_row = 10;
constexpr int history_row = 12;
constexpr std::size_t history_size = 10;

void put_row(TextMode& video, int row, const std::string& text) {
    video.scroll_up_clear(0x07, row, 0, row, zukcfg::console::screen_columns - 1);
    for (std::size_t i = 0; i < text.size() && i < 80; ++i) {
        video.set_cursor_position(static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(row));
        video.write_cell(static_cast<std::uint8_t>(text[i]), 0x07);
    }
}

std::string describe(unsigned count, Keystroke key) {
    return "key " + std::to_string(count) + ": ascii " + std::to_string(key.ascii) + " scan " +
           std::to_string(key.scan) + " code " + std::to_string(zukcfg::screen::key_code_of(key));
}

}  // namespace

int main() {
    std::string why;
    auto terminal = zukcfg::terminal::Terminal::open(why);
    if (!terminal) {
        std::printf("keyecho: %s\n", why.c_str());
        return 1;
    }
    TextMode& video = terminal->text_mode();
    put_row(video, 0, "keyecho: every key is shown below; type QQ to quit");
    put_row(video, last_key_row, "key 0: none yet");
    std::deque<std::string> history;
    bool last_was_q = false;
    for (unsigned count = 1;; ++count) {
        video.set_cursor_position(0, 24);
        const Keystroke key = terminal->wait();
        const bool is_q = key.ascii == 'Q';
        if (is_q && last_was_q) break;
        last_was_q = is_q;
        history.push_front(describe(count, key));
        if (history.size() > history_size + 1) history.pop_back();
        put_row(video, last_key_row, history.front());
        for (std::size_t i = 1; i < history.size(); ++i) {
            put_row(video, history_row + static_cast<int>(i) - 1, history[i]);
        }
    }
    return 0;
}
