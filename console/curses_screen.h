// The ncurses screen on a terminal: set up in raw mode on the alternate
// screen, without ncurses' own key reading (the bytes are read and decoded
// by the caller), given back for a stop and taken again, and resized.
#pragma once

#include <cstdio>
#include <memory>
#include <string>

#include "console/cell_look.h"

namespace zukcfg::console {

class CursesScreen {
public:
    // ncurses writes to output_fd and takes its modes from input_fd; each
    // is duplicated, so the caller keeps its own descriptors.
    static std::unique_ptr<CursesScreen> open(int input_fd, int output_fd,
                                              const std::string& term, std::string& why);
    // Gives the terminal back as ncurses found it.
    ~CursesScreen();
    CursesScreen(const CursesScreen&) = delete;
    CursesScreen& operator=(const CursesScreen&) = delete;

    // The colours the renderer may use (starting ncurses' colours if any):
    // none where the terminal has none or colours are not wanted.
    ColourDepth start_colours(bool colours_wanted);

    // The terminal as it was found, for a stop; come_back takes it again,
    // and the next update redraws everything.
    void leave();
    void come_back();

    // The size the terminal reports now, told to ncurses if it changed.
    // True when it changed.
    bool update_size();
    [[nodiscard]] int rows() const;
    [[nodiscard]] int columns() const;

    // What gives the terminal back in an emergency: normal attributes,
    // normal cursor, the normal screen.
    [[nodiscard]] std::string exit_bytes() const;

private:
    struct Handles;
    explicit CursesScreen(std::unique_ptr<Handles> handles);
    std::unique_ptr<Handles> handles_;
};

}  // namespace zukcfg::console
