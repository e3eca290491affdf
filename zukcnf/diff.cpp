// diff: the settings two files hold differently. Bytes without meaning
// (the reserved bytes, what stands behind a text's terminator) are not
// settings and are not compared.
#include <ostream>

#include "zukcnf/catalogue.h"
#include "zukcnf/commands.h"
#include "zukcnf/setting_value.h"
#include "zukcnf/settings_file.h"

namespace zukcfg::zukcnf {
namespace {

bool same(const Setting& setting, const record::ConfigImage& a, const record::ConfigImage& b) {
    if (setting.kind == Kind::text) return stored_text(setting, a) == stored_text(setting, b);
    return stored_value(setting, a) == stored_value(setting, b);
}

}  // namespace

int diff_command(Io& io, const std::string& first, const std::string& second) {
    std::string why;
    const auto a = read_settings_file(first, io.ops, why);
    if (!a) {
        io.err << "zukcnf: " << first << ": " << why << '\n';
        return exit_usage;
    }
    const auto b = read_settings_file(second, io.ops, why);
    if (!b) {
        io.err << "zukcnf: " << second << ": " << why << '\n';
        return exit_usage;
    }
    int status = exit_ok;
    for (const Setting& setting : catalogue()) {
        if (same(setting, *a, *b)) continue;
        io.out << setting.name << ": " << describe(setting, *a) << " -> " << describe(setting, *b)
               << '\n';
        status = exit_failed;
    }
    return status;
}

}  // namespace zukcfg::zukcnf
