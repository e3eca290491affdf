// diff: the settings two files hold differently. Bytes without meaning
// (the reserved bytes, what stands behind a text's terminator) are not
// settings and are not compared.
#include <ostream>

#include "record/visible_name.h"
#include "zukcnf/catalogue.h"
#include "zukcnf/commands.h"
#include "zukcnf/setting_value.h"
#include "zukcnf/settings_file.h"

namespace zukcfg::zukcnf {
namespace {

// Compares what is stored, not what is shown, so two values that the screens show alike still
// count as different. A text is compared only up to its terminator.
bool same(const Setting& setting, const record::ConfigImage& a, const record::ConfigImage& b) {
    if (setting.kind == Kind::text) return stored_text(setting, a) == stored_text(setting, b);
    return stored_value(setting, a) == stored_value(setting, b);
}

}  // namespace

// The status carries the result: exit_ok for no difference, exit_failed for at least one. A file
// that cannot be read therefore gives exit_usage, so that a script does not take it for a
// difference.
int diff_command(Io& io, const std::string& first, const std::string& second, bool quiet) {
    if (first == standard_stream && second == standard_stream) {
        io.err << "zukcnf: diff: only one of the files can be standard input (-)\n";
        return exit_usage;
    }
    std::string why;
    const auto a = read_settings_file(first, io, why);
    if (!a) {
        io.err << "zukcnf: " << record::visible_name(first) << ": " << why << '\n';
        return exit_usage;
    }
    const auto b = read_settings_file(second, io, why);
    if (!b) {
        io.err << "zukcnf: " << record::visible_name(second) << ": " << why << '\n';
        return exit_usage;
    }
    int status = exit_ok;
    for (const Setting& setting : catalogue()) {
        if (same(setting, *a, *b)) continue;
        status = exit_failed;
        // The first difference settles the status, so quiet mode stops here and prints no
        // settings; read errors are still reported.
        if (quiet) break;
        io.out << setting.name << ": " << describe(setting, *a) << " -> " << describe(setting, *b)
               << '\n';
    }
    return status;
}

}  // namespace zukcfg::zukcnf
