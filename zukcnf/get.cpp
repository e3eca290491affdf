// get: the values of the settings named, one a line, for scripts.
#include <ostream>

#include "record/visible_name.h"
#include "zukcnf/byte_text.h"
#include "zukcnf/catalogue.h"
#include "zukcnf/commands.h"
#include "zukcnf/setting_value.h"
#include "zukcnf/settings_file.h"

namespace zukcfg::zukcnf {
namespace {

// As show prints it in the table's cells: the shown text (of the record as
// shown), and the stored value in brackets where that is a placeholder;
// or what the file holds.
std::string value_of(const Setting& setting, const record::ConfigImage& image, bool stored) {
    if (!stored) return shown_or_stored(setting, image);
    if (setting.kind == Kind::text) return printable(stored_text(setting, image));
    return std::to_string(stored_value(setting, image));
}

}  // namespace

int get_command(Io& io, const std::string& file, const std::vector<std::string>& names,
                bool stored) {
    std::vector<const Setting*> settings;
    bool all_known = true;
    for (const std::string& name : names) {
        const Setting* setting = find_setting(name);
        if (setting == nullptr) {
            io.err << "zukcnf: " << no_such_setting(name) << '\n';
            all_known = false;
        }
        settings.push_back(setting);
    }
    if (!all_known) return exit_failed;
    std::string why;
    const auto image = read_settings_file(file, io, why);
    if (!image) {
        io.err << "zukcnf: " << record::visible_name(file) << ": " << why << '\n';
        return exit_failed;
    }
    const record::ConfigImage shown = as_shown(*image);
    for (const Setting* setting : settings) {
        io.out << value_of(*setting, stored ? *image : shown, stored) << '\n';
    }
    return exit_ok;
}

}  // namespace zukcfg::zukcnf
