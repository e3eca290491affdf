/*
 * Runs the terminal front end on a pty and makes its output comparable. open_terminal sizes the
 * pty, sets the locale and opens the terminal on the slave side; render then gets it to draw and
 * plays the bytes onto vt. The pty and vt are replaced together, so that their sizes agree.
 */
#include "support/terminal_fixture.h"

#include <unistd.h>

#include <clocale>
#include <thread>

namespace zukcfg::testing {

void put_text(console::TextMode& video, int column, int row, std::string_view text,
              std::uint8_t attr) {
    for (const char ch : text) {
        video.set_cursor_position(static_cast<std::uint8_t>(column++),
                                  static_cast<std::uint8_t>(row));
        video.write_cell(static_cast<std::uint8_t>(ch), attr);
    }
}

std::string text_without_sequences(std::string_view output) {
    std::string text;
    for (std::size_t i = 0; i < output.size(); ++i) {
        const auto byte = static_cast<unsigned char>(output[i]);
        if (byte == 0x1B && i + 1 < output.size()) {
            const char kind = output[++i];
            if (kind == '[') {
                // Skips up to the final byte, 0x40 to 0x7E: ESC [ 3 1 m O K leaves OK.
                while (i + 1 < output.size() && !(output[i + 1] >= 0x40 && output[i + 1] <= 0x7E)) {
                    ++i;
                }
                ++i;
            } else if (kind == ']') {
                while (i + 1 < output.size() && output[i + 1] != '\a') ++i;
                ++i;
            } else if (kind == '(' || kind == ')') {
                ++i;
            }
            continue;
        }
        // Bytes from 0x80 up stay, so UTF-8 text comes through whole; line breaks go, so rows run
        // together.
        if (byte >= 0x20 && byte != 0x7F) text += output[i];
    }
    return text;
}

std::unique_ptr<terminal::Terminal> TerminalOnPty::open_terminal(const TerminalSetup& setup) {
    if (setup.rows != 25 || setup.columns != 80) reopen_pty(setup.rows, setup.columns);
    std::setlocale(LC_CTYPE, setup.utf8 ? "C.UTF-8" : "C");
    terminal::TerminalOptions options;
    options.input_fd = pty->slave();
    options.output_fd = pty->slave();
    options.term = setup.term;
    options.colors_wanted = setup.colors;
    options.utf8 = setup.utf8;
    options.esc_delay = std::chrono::milliseconds(5);
    std::string why;
    auto terminal = terminal::Terminal::open(options, why);
    // Does not end the test: the caller gets the null pointer.
    EXPECT_NE(terminal, nullptr) << why;
    return terminal;
}

void TerminalOnPty::reopen_pty(int rows, int columns) {
    pty = std::make_unique<Pty>(rows, columns);
    vt = std::make_unique<VtermScreen>(rows, columns);
}

std::string TerminalOnPty::render(terminal::Terminal& terminal) {
    // The wait below blocks this thread, so another one types. gettid runs here, in the capture,
    // and so names the thread that will sleep in poll, not the typist.
    std::thread typist([this, waiter = ::gettid()] { pty->type_once_waiting("\x02", waiter); });
    const console::Keystroke key = terminal.wait();
    typist.join();
    EXPECT_EQ(key.ascii, 2);
    std::string output = pty->output();
    vt->feed(output);
    return output;
}

}  // namespace zukcfg::testing
