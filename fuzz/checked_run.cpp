#include "fuzz/checked_run.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <system_error>
#include <vector>

#include "fonttable/font_table_screen.h"
#include "fuzz/page_checks.h"
#include "options/general_screen.h"
#include "record/config_file.h"
#include "screen/video.h"
#include "shell/main_menu.h"
#include "support/keystrokes.h"
#include "support/temp_dir.h"

namespace zukcfg::fuzz {
namespace {

// The session's names; what they hold is only ever shown.
const std::string file_name = "FUZZ.CNF";

// A fuzz run's files need not survive a crash of the machine: no flushes.
class UnflushedFiles final : public record::FileOps {
public:
    int fsync(int) override { return 0; }
};

console::AdapterAnswers answers_for(Display display) {
    console::AdapterAnswers answers;
    if (display == Display::monochrome) answers.combination_bl = 0x01;
    return answers;
}

}  // namespace

CheckedRun::CheckedRun(const record::ConfigImage& record, Display display,
                       std::filesystem::path save_path)
    : console_(keys_, [this](int) { check_while_waiting(keys_.text_mode()); }),
      screen_(keys_.text_mode(), console_),
      session_(std::make_unique<session::Session>(screen_)),
      save_path_(std::move(save_path)) {
    keys_.text_mode().set_answers(answers_for(display));
    // As the program starts: the display type, then the cursor it implies.
    screen_.display_type = screen::detect_display(keys_.text_mode());
    if (screen_.display_type == screen::DISPLAY_MDA) {
        screen::set_cursor_shape(screen_, 11, 12);
    }
    session_->config_image = record;
    session_->input_name = file_name;
    session_->output_name = file_name;
}

void CheckedRun::push(std::span<const screen::key_code> keys) {
    for (const screen::key_code key : keys) keys_.push(testing::keystroke_for(key));
}

void CheckedRun::run() {
    try {
        run_menu();
    } catch (const console::ScriptExhausted&) {
        // The input has ended, wherever the program was.
    }
    // The fields on either side of the record are where a write past its
    // ends would land first.
    require(&session_->screen == &screen_, "the session's screen was overwritten");
    require(session_->input_name == file_name && session_->output_name == file_name,
            "the session's file names were overwritten");
}

// The main menu's choices, with a look at the page as each editing screen
// returns, before the menu is drawn over it.
void CheckedRun::run_menu() {
    session::Session& session = *session_;
    for (;;) {
        shell::draw_main_menu(session);
        switch (screen::wait_key(screen_)) {
            case '1':
                options::run_general_screen(session);
                check_general_left(keys_.text_mode());
                break;
            case '2': {
                fonttable::FontTable table(session);
                fonttable::run_font_table(table);
                check_table_left(keys_.text_mode(), table);
                break;
            }
            case '3':
                save();
                left_by_menu_ = true;
                return;
            case '4': left_by_menu_ = true; return;
            default: break;
        }
    }
}

void CheckedRun::save() {
    UnflushedFiles files;
    require(static_cast<bool>(
                record::save_config_file(session_->config_image, save_path_.string(), files)),
            "the save failed");
    const std::vector<std::uint8_t> saved = testing::read_file(save_path_);
    const record::ConfigImage::Bytes& record = session_->config_image.all();
    require(saved.size() == record::record_size &&
                std::equal(saved.begin(), saved.end(), record.begin()),
            "the saved file is not the record");
}

const std::filesystem::path& scratch_directory() {
    struct Scratch {
        Scratch() {
            std::string pattern =
                (std::filesystem::temp_directory_path() / "zukcfg-fuzz-XXXXXX").string();
            if (::mkdtemp(pattern.data()) == nullptr) fail("no scratch directory");
            path = pattern;
        }
        ~Scratch() {
            std::error_code ignored;
            std::filesystem::remove_all(path, ignored);
        }
        std::filesystem::path path;
    };
    static const Scratch scratch;
    return scratch.path;
}

}  // namespace zukcfg::fuzz
