// new and set: a new record as zukcfg's first save writes it, and changes
// the screens would make. Nothing is written unless every change is taken.
#include <ostream>

#include "record/visible_name.h"
#include "zukcnf/assign.h"
#include "zukcnf/catalogue.h"
#include "zukcnf/commands.h"
#include "zukcnf/settings_file.h"

namespace zukcfg::zukcnf {

int new_command(Io& io, const std::string& out_file) {
    const auto missing = note_missing_target(out_file, io);
    record::ConfigImage image;
    record::reset_config(image);
    return write_settings_file(image, out_file, io, missing ? &*missing : nullptr) ? exit_ok
                                                                                   : exit_failed;
}

int set_command(Io& io, const std::string& file, const std::vector<std::string>& assignments) {
    for (const std::string& assignment : assignments) {
        if (assignment.find('=') == std::string::npos) {
            io.err << "zukcnf: set: \"" << record::visible_name(assignment)
                   << "\" is not NAME=VALUE\n";
            return exit_usage;
        }
    }
    std::string why;
    record::LoadedFile loaded;
    auto image = read_settings_file(file, io, why, &loaded);
    if (!image) {
        io.err << "zukcnf: " << record::visible_name(file) << ": " << why << '\n';
        return exit_failed;
    }
    std::vector<std::string> refusals;
    bool numbers_changed = false;
    for (const std::string& assignment : assignments) {
        const std::size_t equals = assignment.find('=');
        const std::string name = assignment.substr(0, equals);
        const Setting* setting = find_setting(name);
        if (setting == nullptr) {
            refusals.push_back(record::visible_name(assignment) + ": " + no_such_setting(name));
            continue;
        }
        if (auto refusal =
                assign(*setting, std::string_view(assignment).substr(equals + 1), *image)) {
            refusals.push_back(record::visible_name(assignment) + ": " + *refusal);
        }
        numbers_changed = numbers_changed || setting->kind == Kind::number;
    }
    // The table checks every shown number when a number cell is left, so
    // several may be changed together before they must all fit.
    if (numbers_changed) {
        for (std::string& refusal : number_refusals(*image)) refusals.push_back(std::move(refusal));
    }
    if (!refusals.empty()) {
        for (const std::string& refusal : refusals) io.err << "zukcnf: " << refusal << '\n';
        if (file == standard_stream) {
            io.err << "zukcnf: nothing is written\n";
        } else {
            io.err << "zukcnf: " << record::visible_name(file) << " is left as it was\n";
        }
        return exit_failed;
    }
    return write_settings_file(*image, file, io, &loaded) ? exit_ok : exit_failed;
}

}  // namespace zukcfg::zukcnf
