// One run of the editing screens over a record, on the scripted console,
// with every check of the fuzz targets: the page while the option screens
// wait and as each editing screen returns, the record's neighbours in the
// session, and the file a save writes. The sanitizers check the rest.
#pragma once

#include <filesystem>
#include <memory>
#include <span>

#include "console/scripted.h"
#include "record/config_image.h"
#include "screen/keys.h"
#include "screen/screen.h"
#include "session/session.h"
#include "support/watched_console.h"

namespace zukcfg::fuzz {

enum class Display { color, monochrome };

class CheckedRun {
public:
    // A save goes to save_path.
    CheckedRun(const record::ConfigImage& record, Display display, std::filesystem::path save_path);

    void push(std::span<const screen::key_code> keys);
    // The menu until item 3 (which saves) or 4, or until the keys run out.
    void run();
    // Whether the run ended at the menu rather than where the keys ran out.
    [[nodiscard]] bool left_by_menu() const { return left_by_menu_; }

private:
    void run_menu();
    void save();

    console::ScriptedConsole keys_;
    testing::WatchedConsole console_;
    screen::Screen screen_;
    // On the heap, inside the address sanitizer's red zones.
    std::unique_ptr<session::Session> session_;
    std::filesystem::path save_path_;
    bool left_by_menu_ = false;
};

// A directory of this process's own, removed when it ends.
const std::filesystem::path& scratch_directory();

}  // namespace zukcfg::fuzz
