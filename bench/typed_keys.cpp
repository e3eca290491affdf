#include "bench/typed_keys.h"

#include <stdexcept>

namespace zukcfg::bench {
namespace {

// Typed ahead in one write, as a fast typist or a paste would.
constexpr int keys_per_write = 32;
// A key for the front end only: the program never sees it.
constexpr std::string_view untimed_key = "\x02";

}  // namespace

std::unique_ptr<console::Terminal> open_terminal(int fd) {
    console::TerminalOptions options;
    options.input_fd = fd;
    options.output_fd = fd;
    options.term = "xterm-256color";
    options.utf8 = true;
    options.esc_delay = std::chrono::milliseconds(0);
    std::string why;
    auto terminal = console::Terminal::open(options, why);
    if (!terminal) throw std::runtime_error(why);
    return terminal;
}

TypedKeys::TypedKeys(benchmark::State& state, std::vector<std::string> prelude,
                     std::vector<std::string> cycle)
    : state_(state),
      terminal_(open_terminal(pty_.slave())),
      prelude_(std::move(prelude)),
      cycle_(std::move(cycle)) {}

void TypedKeys::settle() {
    if (typed_ahead_ == 0) pty_.type(untimed_key);
    else --typed_ahead_;
    terminal_->wait();
}

console::Keystroke TypedKeys::wait() {
    if (prelude_typed_ < prelude_.size()) {
        pty_.type(prelude_[prelude_typed_++]);
        return terminal_->wait();
    }
    if (!started_) {
        started_ = true;
        settle();
        bytes_at_start_ = pty_.settled_count();
    }
    if (!state_.KeepRunning()) {
        settle();
        bytes_at_end_ = pty_.settled_count();
        throw Finished{};
    }
    if (typed_ahead_ == 0) {
        std::string keys;
        for (int i = 0; i < keys_per_write; ++i) {
            keys += cycle_[next_];
            next_ = (next_ + 1) % cycle_.size();
        }
        pty_.type(keys);
        typed_ahead_ = keys_per_write;
    }
    --typed_ahead_;
    ++keys_;
    return terminal_->wait();
}

double TypedKeys::bytes_per_key() const {
    return keys_ == 0 ? 0.0
                      : static_cast<double>(bytes_at_end_ - bytes_at_start_) /
                            static_cast<double>(keys_);
}

}  // namespace zukcfg::bench
