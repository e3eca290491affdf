// The scripted console as the host of a whole run: counts how often the
// screen was taken and given back.
#pragma once

#include <string>

#include "console/scripted.h"
#include "shell/run.h"

namespace zukcfg::testing {

class ScriptedHost final : public shell::ConsoleHost {
public:
    console::Console* open(std::string&) override {
        ++opened;
        return &console;
    }
    void close() override { ++closed; }

    console::ScriptedConsole console;
    int opened = 0;
    int closed = 0;
};

}  // namespace zukcfg::testing
