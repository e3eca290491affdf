/*
 * Scripts a user at the keyboard: the screen under test calls wait, which shows the last key's
 * effect and then hands out the next key. The prelude comes first, then the cycle until the
 * benchmark stops. The pty's count is read at both ends of the cycle, and bytes_per_key divides
 * the difference by the keys handed out.
 */
#include "bench/typed_keys.h"

#include <stdexcept>

#include "terminal/write_all.h"

namespace zukcfg::bench {
namespace {

// The terminfo entry of xterm-256color, which the benchmarks draw for.
terminal::TerminfoEntry xterm_entry() {
    auto entry = terminal::read_terminfo("xterm-256color");
    if (!entry) throw std::runtime_error("no terminfo entry for xterm-256color");
    return *entry;
}

}  // namespace

TypedKeys::TypedKeys(benchmark::State& state, std::vector<std::string> prelude,
                     std::vector<std::string> cycle)
    : state_(state),
      entry_(xterm_entry()),
      renderer_(entry_.capabilities, terminal::color_depth(entry_.capabilities, true), true),
      decoder_(terminal::decoder_setup_of(entry_, true, std::chrono::milliseconds(0))),
      prelude_(std::move(prelude)),
      cycle_(std::move(cycle)) {
    renderer_.set_terminal_size(console::screen_columns, console::screen_rows);
}

void TypedKeys::draw() {
    renderer_.render(text_mode_);
    const std::string bytes = renderer_.take_output();
    terminal::write_all(pty_.slave(), bytes.data(), bytes.size());
}

console::Keystroke TypedKeys::decoded(const std::string& bytes) {
    const auto now = terminal::InputClock::now();
    decoder_.feed(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()),
                  now);
    // Input of other kinds is skipped.
    while (const auto input = decoder_.next(now)) {
        if (input->kind == terminal::Input::Kind::key) return input->key;
    }
    throw std::runtime_error("a typed key that decodes to no key");
}

console::Keystroke TypedKeys::wait() {
    draw();
    if (prelude_typed_ < prelude_.size()) return decoded(prelude_[prelude_typed_++]);
    // draw has already sent the last prelude key's update, so the count leaves it out, and
    // settling comes before KeepRunning starts the clock.
    if (!started_) {
        started_ = true;
        bytes_at_start_ = pty_.settled_count();
    }
    if (!state_.KeepRunning()) {
        bytes_at_end_ = pty_.settled_count();
        throw Finished{};
    }
    ++keys_;
    // The cycle must hold at least one key.
    const std::string& key = cycle_[next_];
    next_ = (next_ + 1) % cycle_.size();
    return decoded(key);
}

double TypedKeys::bytes_per_key() const {
    return keys_ == 0
               ? 0.0
               : static_cast<double>(bytes_at_end_ - bytes_at_start_) / static_cast<double>(keys_);
}

}  // namespace zukcfg::bench
