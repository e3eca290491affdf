// The browser front end: shows the emulated adapter in the page with the
// key bar under it (browser_look.h), and takes the keystrokes the page
// turns its key events into (browser_keys.h).
//
// The program is built with emscripten's ASYNCIFY: wait() hands the page
// the screen, then unwinds to the browser's event loop until a key comes,
// and the program goes on where it waited. The page is the JavaScript
// module web/page.js; it sets Module.page before the program starts.
#pragma once

#include <optional>

#include "browser/browser_look.h"
#include "console/console.h"

namespace zukcfg::browser {

class BrowserConsole final : public console::Console {
public:
    // The adapter answers as a VGA colour display, or in the monochrome
    // look as the monochrome display adapter.
    explicit BrowserConsole(PageLook look);

    console::TextMode& text_mode() override { return text_mode_; }
    std::optional<console::Keystroke> poll() override;
    // Shows the screen, then yields until a keystroke arrives.
    console::Keystroke wait() override;

    // Hands the page the cells, the colours, the cursor and the key bar as
    // they are now.
    void show();

private:
    console::TextMode text_mode_;
    PageLook look_;
    PageFrame frame_;
};

}  // namespace zukcfg::browser
