#include "console/terminfo.h"

#include "console/curses_api.h"

namespace zukcfg::console {
namespace {

// tigetstr answers nullptr for a missing string and (char*)-1 for a name
// that is no string capability.
const char* raw_string(const char* capability) {
    const char* value = tigetstr(capability);
    if (value == nullptr || value == reinterpret_cast<const char*>(-1)) return nullptr;
    return value;
}

}  // namespace

std::vector<TerminfoKey> terminfo_keys() {
    std::vector<TerminfoKey> keys;
    for (const TerminfoKeyName& name : terminfo_key_names) {
        const std::string capability(name.capability);
        if (const char* value = raw_string(capability.c_str())) {
            keys.push_back({value, name.key, name.held});
        }
    }
    return keys;
}

DecoderSetup terminfo_decoder_setup(bool utf8, std::chrono::milliseconds esc_delay) {
    const auto is = [](const char* capability, std::string_view wanted) {
        const char* value = raw_string(capability);
        return value != nullptr && std::string_view(value) == wanted;
    };
    DecoderSetup setup;
    setup.terminfo_keys = terminfo_keys();
    setup.backspace_is_ctrl_h = is("kbs", "\x08");
    setup.shift_f1_sends_f11 = is("kf13", "\x1b[25~");
    setup.utf8 = utf8;
    setup.esc_delay = esc_delay;
    return setup;
}

std::string terminfo_string(const char* capability) {
    const char* value = raw_string(capability);
    return value == nullptr ? std::string() : without_padding(value);
}

std::string terminfo_string(const char* capability, int parameter) {
    const char* value = raw_string(capability);
    if (value == nullptr) return {};
    const char* expanded = tiparm(value, parameter);
    return expanded == nullptr ? std::string() : without_padding(expanded);
}

std::string without_padding(std::string_view text) {
    std::string plain;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text.substr(i, 2) == "$<") {
            const std::size_t close = text.find('>', i + 2);
            const std::string_view delay =
                close == std::string_view::npos ? std::string_view()
                                                : text.substr(i + 2, close - i - 2);
            const bool is_delay =
                !delay.empty() &&
                delay.find_first_not_of("0123456789.*/") == std::string_view::npos;
            if (is_delay) {
                i = close + 1;
                continue;
            }
        }
        plain += text[i++];
    }
    return plain;
}

}  // namespace zukcfg::console
