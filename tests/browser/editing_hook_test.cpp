// The hook through which the browser's front end keeps the edits in the
// page's storage: a run shows its host the record from the menu on, as the
// screens change it, and no longer once it has left the menu.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/scripted.h"
#include "console/us_keyboard.h"
#include "shell/run.h"
#include "support/records.h"
#include "support/temp_dir.h"

namespace zukcfg::shell {
namespace {

// Plays both the host and the console it opens, so each wait of the run passes through here. Keys
// and screen are forwarded to the scripted console.
class WatchingHost final : public ConsoleHost, public console::Console {
public:
    console::Console* open(std::string&) override { return this; }
    void close() override {}
    // The session is borrowed, not owned. The null call at the end clears it, so wait() stops
    // reading the record from then on.
    void editing(const session::Session* session) override {
        session_ = session;
        calls.push_back(session ? session->output_name : "none");
    }

    console::TextMode& text_mode() override { return keys.text_mode(); }
    std::optional<console::Keystroke> poll() override { return keys.poll(); }
    console::Keystroke wait() override {
        if (session_) {
            // Sampled before the next key is handed out, so each entry shows the effect of the
            // keys before it.
            ports_seen.push_back(session_->config_image.word(record::general::printer_port));
        }
        return keys.wait();
    }

    console::ScriptedConsole keys;
    std::vector<std::string> calls;
    std::vector<int> ports_seen;

private:
    const session::Session* session_ = nullptr;
};

TEST(EditingHook, TheHostSeesTheRecordAsTheScreensChangeIt) {
    testing::TempDir dir;
    testing::write_file("a.cnf", testing::default_record());
    WatchingHost host;
    // The whole script is queued before run() starts: 1 opens a screen, six downs reach the
    // printer port, + steps it from 0 to 1, Esc returns to the menu and 4 leaves.
    host.keys.type("1");
    for (int i = 0; i < 6; ++i) host.keys.push({0, console::scan::down});
    host.keys.type("+");
    host.keys.push({27, console::scan::esc});
    host.keys.type("4");
    record::FileOps ops;
    RunMessages message;
    EXPECT_EQ(run(std::vector<std::string>{"a"}, host, ops, message), exit_success);
    EXPECT_EQ(host.calls, (std::vector<std::string>{"A.CNF", "none"}));
    // front() and back() are undefined on an empty vector, hence the ASSERT.
    ASSERT_FALSE(host.ports_seen.empty());
    EXPECT_EQ(host.ports_seen.front(), 0) << "LPT1 as loaded, at the menu";
    EXPECT_EQ(host.ports_seen.back(), 1) << "LPT2 after +, back at the menu";
    EXPECT_EQ(testing::read_file("a.cnf"), testing::default_record()) << "item 4 saves nothing";
}

TEST(EditingHook, ARunThatNeverReachesTheMenuShowsNothing) {
    testing::TempDir dir;
    WatchingHost host;
    record::FileOps ops;
    RunMessages message;
    EXPECT_EQ(run(std::vector<std::string>{"missing"}, host, ops, message), exit_failure);
    // Not even the closing null call may come when the menu was never reached.
    EXPECT_TRUE(host.calls.empty());
}

}  // namespace
}  // namespace zukcfg::shell
