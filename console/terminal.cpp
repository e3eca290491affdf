/*
 * open() puts its reason in why and returns nullptr, so its caller gets no terminal from it.
 */
#include "console/terminal.h"

namespace zukcfg::console {

std::unique_ptr<Terminal> Terminal::open(std::string& why) {
    why = "no terminal front end yet";
    return nullptr;
}

Terminal::~Terminal() = default;

std::optional<Keystroke> Terminal::poll() { return std::nullopt; }

Keystroke Terminal::wait() { return {}; }

}  // namespace zukcfg::console
