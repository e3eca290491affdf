// zukcfg in the browser: the program's runs, one after another, as the page
// asks for them. Between runs the page shows a notice of its own (what to
// open, how the last run ended) on the same screen; a run is shell::run with
// the words the page gives: one file name for a file opened or dropped, none
// for a new file (the program asks for its name), two to restore edits the
// page kept.
#include <emscripten.h>

#include <array>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "browser/browser.h"
#include "browser/browser_font.h"
#include "browser/browser_keys.h"
#include "console/cp437.h"
#include "record/config_file.h"
#include "shell/run.h"
#include "web/page_file_ops.h"

// The JavaScript inside keeps its own layout.
// clang-format off
// The page's side, in web/page.js (web/page_interface.js names it).
EM_JS(void, page_started, (const void* font, const void* unicode, void* key_text), {
    Module.page.started({
        module: Module,
        font: HEAPU8.slice(font, font + 256 * 16),
        unicode: HEAPU32.slice(unicode >> 2, (unicode >> 2) + 256),
        keyText: key_text,
    });
});
EM_JS(int, page_look, (), { return Module.page.look(); });
EM_JS(void, page_notice, (void* cells), {
    HEAPU8.set(Module.page.notice(), cells);
});
// The next run's words as a count byte and NUL-terminated texts, in memory
// the program frees; 0 when the page only wants its notice drawn anew. The
// files of the run are put under /files first, and nothing else is there.
EM_ASYNC_JS(char*, page_next_request, (), {
    const request = await Module.page.nextRequest();
    if (!request) return 0;
    if (!FS.analyzePath("/files").exists) FS.mkdir("/files");
    FS.chdir("/files");
    for (const name of FS.readdir("/files")) {
        if (name !== "." && name !== "..") FS.unlink("/files/" + name);
    }
    for (const file of request.files) FS.writeFile("/files/" + file.name, file.bytes);
    let size = 1;
    for (const word of request.args) size += lengthBytesUTF8(word) + 1;
    const encoded = _malloc(size);
    HEAPU8[encoded] = request.args.length;
    let at = encoded + 1;
    for (const word of request.args) {
        stringToUTF8(word, at, lengthBytesUTF8(word) + 1);
        at += lengthBytesUTF8(word) + 1;
    }
    return encoded;
});
EM_JS(void, page_keep, (const char* input, const char* output, const void* record, int size), {
    Module.page.keep({
        input: UTF8ToString(input),
        output: UTF8ToString(output),
        bytes: HEAPU8.slice(record, record + size),
    });
});
EM_JS(void, page_run_ended, (int status, const char* message), {
    Module.page.runEnded(status, UTF8ToString(message));
});
// clang-format on

namespace zukcfg::web {
namespace {

using browser::BrowserConsole;
using browser::PageLook;
using console::Keystroke;

PageLook look_wanted() { return page_look() != 0 ? PageLook::monochrome : PageLook::color; }

// The console of one run. Whenever the program waits for a key and the
// record differs from what was last kept, the page keeps it anew (with its
// header, so that it loads as a file when it is restored).
class KeepingConsole final : public console::Console {
public:
    explicit KeepingConsole(PageLook look) : console_(look) {}

    console::TextMode& text_mode() override { return console_.text_mode(); }
    std::optional<Keystroke> poll() override { return console_.poll(); }
    Keystroke wait() override {
        keep_if_changed();
        return console_.wait();
    }

    void watch(const session::Session* session) {
        session_ = session;
        if (session_ != nullptr) kept_ = session_->config_image;
    }

private:
    void keep_if_changed() {
        if (session_ == nullptr || session_->config_image == kept_) return;
        kept_ = session_->config_image;
        record::ConfigImage file = kept_;
        record::write_header(file);
        page_keep(session_->input_name.c_str(), session_->output_name.c_str(), file.all().data(),
                  static_cast<int>(file.all().size()));
    }

    BrowserConsole console_;
    const session::Session* session_ = nullptr;
    record::ConfigImage kept_;
};

class PageHost final : public shell::ConsoleHost {
public:
    console::Console* open(std::string&) override {
        if (!console_) console_.emplace(look_wanted());
        return &*console_;
    }
    void close() override { console_.reset(); }
    void editing(const session::Session* session) override {
        if (console_) console_->watch(session);
    }

private:
    std::optional<KeepingConsole> console_;
};

// The page's notice between runs: its cells as the page lays them out,
// without a cursor.
void show_notice() {
    std::array<console::Cell, console::screen_columns * console::screen_rows> cells{};
    page_notice(cells.data());
    BrowserConsole screen(look_wanted());
    console::TextMode& text_mode = screen.text_mode();
    for (int row = 0; row < console::screen_rows; ++row) {
        for (int column = 0; column < console::screen_columns; ++column) {
            const console::Cell cell =
                cells[static_cast<std::size_t>(row * console::screen_columns + column)];
            text_mode.set_cursor_position(static_cast<std::uint8_t>(column),
                                          static_cast<std::uint8_t>(row));
            text_mode.write_cell(cell.ch, cell.attr);
        }
    }
    text_mode.set_cursor_shape(0x20, 0);
    screen.show();
}

std::optional<std::vector<std::string>> next_run() {
    char* encoded = page_next_request();
    if (encoded == nullptr) return std::nullopt;
    std::vector<std::string> words;
    const char* at = encoded + 1;
    for (int i = 0; i < static_cast<unsigned char>(encoded[0]); ++i) {
        words.emplace_back(at);
        at += words.back().size() + 1;
    }
    std::free(encoded);
    return words;
}

}  // namespace
}  // namespace zukcfg::web

// A key event as the page hands it over: code and key as UTF-8, the
// modifiers as bits (Shift 1, Ctrl 2, Alt 4, Meta 8, AltGr 16, and 32 where
// Alt is a Mac's Option key). The keystroke as ascii | scan << 8, or -1 for
// none.
extern "C" EMSCRIPTEN_KEEPALIVE int zukcfg_keystroke(const char* code, const char* key,
                                                     int modifiers) {
    const zukcfg::browser::BrowserModifiers held{
        .shift = (modifiers & 1) != 0,
        .ctrl = (modifiers & 2) != 0,
        .alt = (modifiers & 4) != 0,
        .meta = (modifiers & 8) != 0,
        .alt_graph = (modifiers & 16) != 0,
        .alt_is_option = (modifiers & 32) != 0,
    };
    const auto keystroke = zukcfg::browser::keystroke_of_browser_key({code, key, held});
    if (!keystroke) return -1;
    return keystroke->ascii | keystroke->scan << 8;
}

int main() {
    using namespace zukcfg;
    std::array<char32_t, 256> unicode{};
    for (int byte = 0; byte < 256; ++byte) {
        unicode[static_cast<std::size_t>(byte)] =
            console::cp437_glyph(static_cast<std::uint8_t>(byte)).unicode;
    }
    // Where the page writes a key event's code (first half) and key.
    std::array<char, 128> key_text{};
    page_started(browser::page_font().data(), unicode.data(), key_text.data());
    web::PageHost host;
    web::PageFileOps ops;
    for (;;) {
        web::show_notice();
        const auto words = web::next_run();
        if (!words) continue;
        // The failure message as the terminal edition prints it; the way on
        // that it adds for a missing file is the notice's own (N, a new file).
        shell::RunMessages messages;
        const int status = shell::run(*words, host, ops, messages);
        page_run_ended(status, messages.failure.c_str());
    }
}
