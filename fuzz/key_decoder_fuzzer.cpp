// Fuzz target: any bytes at any arrival times through the terminal key
// decoder (fuzz/key_timeline.h), set up from a real terminfo entry as the
// front end sets it up. Checks, besides the sanitizers':
// - the inputs are the same whether the decoder is asked after every
//   arrival and in between, or only once everything has arrived: the
//   arrival times decide, not the asking;
// - a decoder that answers nothing while bytes wait has a deadline still
//   ahead, and once the last deadline has passed every byte is decided;
// - no more inputs than bytes, and every key a keystroke the PC keyboard
//   can give.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "console/us_keyboard.h"
#include "fuzz/key_timeline.h"
#include "fuzz/require.h"
#include "support/terminfo_entry.h"
#include "terminal/key_decoder.h"

namespace {

using namespace zukcfg;
using console::Keystroke;
using terminal::Input;
using terminal::InputClock;

// A terminal type without an entry ends the run before it starts.
std::vector<terminal::DecoderSetup> decoder_setups() {
    std::vector<terminal::DecoderSetup> setups;
    for (const char* term : fuzz::decoder_terminals) {
        setups.push_back(testing::decoder_setup_for(term));
    }
    return setups;
}

// The scan codes INT 16h hands over with ASCII 0 (enhanced keys with E0
// as 0): Ctrl-2, Shift-Tab, the Alt letters and top row keys, the function
// keys in their four forms, the grey keys plain, with Ctrl and with Alt.
bool is_extended_scan_code(std::uint8_t scan) {
    struct Range {
        std::uint8_t first, last;
    };
    static constexpr Range ranges[] = {
        {3, 3},     {15, 15},   {16, 25},   {30, 38},   {44, 50},   {59, 68},
        {71, 73},   {75, 75},   {77, 77},   {79, 83},   {84, 113},  {115, 140},
        {141, 141}, {145, 147}, {151, 153}, {155, 155}, {157, 157}, {159, 163},
    };
    for (const Range& range : ranges) {
        if (scan >= range.first && scan <= range.last) return true;
    }
    return false;
}

// What the keyboard gives: an extended key; Enter, Ctrl-Enter, Backspace,
// Ctrl-Backspace, Tab and Esc by their own scan codes; an ASCII character
// or Ctrl combination by the scan code of the US key that types it; a
// character above ASCII with no scan code, as typed with Alt on the keypad.
bool pc_keyboard_gives(Keystroke key) {
    static constexpr Keystroke own_codes[] = {{13, 28},  {10, 28}, {8, 14},
                                              {127, 14}, {9, 15},  {27, 1}};
    if (key.ascii == 0) return is_extended_scan_code(key.scan);
    if (key.ascii >= 128) return key.scan == 0;
    for (const Keystroke own : own_codes) {
        if (key == own) return true;
    }
    return key.scan != 0 && key.scan == console::scan_code_of_char(key.ascii);
}

void check_input(const Input& input) {
    if (input.kind != Input::Kind::key) {
        fuzz::require(input.key == Keystroke{}, "a repaint or suspend carries a keystroke");
        return;
    }
    fuzz::require(pc_keyboard_gives(input.key), "a keystroke no PC keyboard gives");
}

class DecodedInputs {
public:
    explicit DecodedInputs(const terminal::DecoderSetup& setup) : decoder_(setup) {}

    void feed(std::span<const std::uint8_t> bytes, InputClock::time_point now) {
        decoder_.feed(bytes, now);
    }
    void ask(InputClock::time_point now) {
        while (const auto input = decoder_.next(now)) {
            check_input(*input);
            inputs_.push_back(*input);
        }
        const auto deadline = decoder_.deadline();
        fuzz::require(!deadline || *deadline > now, "bytes wait with their deadline passed");
    }
    // Asks at each deadline until nothing waits.
    void finish() {
        while (const auto deadline = decoder_.deadline()) {
            ask(*deadline);
            fuzz::require(decoder_.deadline() != deadline,
                          "asked at its deadline, the decoder decides nothing");
        }
    }
    [[nodiscard]] const std::vector<Input>& inputs() const { return inputs_; }

private:
    terminal::KeyDecoder decoder_;
    std::vector<Input> inputs_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::vector<terminal::DecoderSetup> setups = decoder_setups();
    const fuzz::KeyTimeline timeline = fuzz::timeline_of(std::span(data, size));
    terminal::DecoderSetup setup = setups[timeline.terminal % setups.size()];
    setup.utf8 = timeline.utf8;
    setup.esc_delay = fuzz::esc_delays[timeline.esc_delay % fuzz::esc_delays.size()];

    DecodedInputs eager(setup);
    DecodedInputs lazy(setup);
    InputClock::time_point now{};
    std::size_t bytes_fed = 0;
    for (const fuzz::Arrival& arrival : timeline.arrivals) {
        eager.ask(now + arrival.gap / 2);
        now += arrival.gap;
        eager.ask(now);
        eager.feed(arrival.bytes, now);
        eager.ask(now);
        lazy.feed(arrival.bytes, now);
        bytes_fed += arrival.bytes.size();
    }
    eager.finish();
    lazy.finish();
    fuzz::require(eager.inputs() == lazy.inputs(),
                  "the inputs depend on when the decoder is asked");
    fuzz::require(lazy.inputs().size() <= bytes_fed, "more inputs than bytes");
    return 0;
}
