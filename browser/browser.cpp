#include "browser/browser.h"

#include <emscripten.h>

#include <cstdint>

// The JavaScript inside keeps its own layout.
// clang-format off
// The page's side, in web/page.js (web/page_interface.js names it). A
// keystroke crosses as ascii | scan << 8.
EM_JS(void, page_show,
      (const void* cells, const void* raw_cells, const void* colors, int column, int row,
       int cursor_look, int cursor_color, unsigned bells, const char* bar, int bar_length,
       const void* bar_keys),
      {
          Module.page.show({
              cells: HEAPU8.subarray(cells, cells + 80 * 25 * 3),
              rawCells: HEAPU8.subarray(raw_cells, raw_cells + 80 * 25 * 2),
              colors: HEAPU8.subarray(colors, colors + 16 * 3),
              cursor: {column: column, row: row, look: cursor_look, color: cursor_color},
              bells: bells >>> 0,
              keyBar: {text: UTF8ToString(bar, bar_length),
                       keys: HEAPU8.subarray(bar_keys, bar_keys + 80)},
          });
      });
EM_JS(int, page_take_key, (), { return Module.page.takeKey(); });
EM_ASYNC_JS(void, page_key_arrival, (), { await Module.page.keyArrival(); });
// clang-format on

namespace zukcfg::browser {
namespace {

constexpr int no_key = -1;

std::optional<console::Keystroke> keystroke_of(int crossed) {
    if (crossed == no_key) return std::nullopt;
    return console::Keystroke{static_cast<std::uint8_t>(crossed & 0xFF),
                              static_cast<std::uint8_t>((crossed >> 8) & 0xFF)};
}

// The detection answers of the monochrome display adapter, so that the
// start picks its cursor shape and attribute rule.
console::AdapterAnswers answers_for(PageLook look) {
    console::AdapterAnswers answers;
    if (look == PageLook::monochrome) answers.combination_bl = 0x01;
    return answers;
}

}  // namespace

BrowserConsole::BrowserConsole(PageLook look) : look_(look) {
    text_mode_.set_answers(answers_for(look));
}

std::optional<console::Keystroke> BrowserConsole::poll() { return keystroke_of(page_take_key()); }

console::Keystroke BrowserConsole::wait() {
    show();
    for (;;) {
        if (const auto key = poll()) return *key;
        page_key_arrival();
    }
}

void BrowserConsole::show() {
    frame_ = page_frame_of(text_mode_, look_);
    const PageCursor& cursor = frame_.cursor;
    const PageKeyBar& bar = frame_.key_bar;
    page_show(frame_.cells.data(), text_mode_.cells().data(), frame_.colors.data(), cursor.column,
              cursor.row, static_cast<int>(cursor.look), cursor.color, text_mode_.bells(),
              bar.text.data(), static_cast<int>(bar.length), bar.keys.data());
}

}  // namespace zukcfg::browser
