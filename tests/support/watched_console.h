// The scripted console with a call before each wait for a key: a test can
// look at or mark the screen between two keys and see what the next key
// does to it.
#pragma once

#include <functional>
#include <optional>
#include <utility>

#include "console/scripted.h"

namespace zukcfg::testing {

class WatchedConsole final : public console::Console {
public:
    // before_wait gets the number of earlier waits.
    WatchedConsole(console::ScriptedConsole& source, std::function<void(int)> before_wait)
        : source_(source), before_wait_(std::move(before_wait)) {}

    console::TextMode& text_mode() override { return source_.text_mode(); }
    std::optional<console::Keystroke> poll() override { return source_.poll(); }
    console::Keystroke wait() override {
        before_wait_(waits_++);
        return source_.wait();
    }

private:
    console::ScriptedConsole& source_;
    std::function<void(int)> before_wait_;
    int waits_ = 0;
};

}  // namespace zukcfg::testing
