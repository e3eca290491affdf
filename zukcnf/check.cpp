// check: per file, whether zukcfg would load it, and every value in it
// the screens could not take as it is.
#include <algorithm>
#include <ostream>

#include "record/visible_name.h"
#include "zukcnf/commands.h"
#include "zukcnf/findings.h"
#include "zukcnf/settings_file.h"

namespace zukcfg::zukcnf {

int check_command(Io& io, const std::vector<std::string>& files) {
    // Read a second time, standard input would be empty: "not a settings
    // file", about a file that may well be one.
    if (std::count(files.begin(), files.end(), standard_stream) > 1) {
        io.err << "zukcnf: check: standard input (-) can be read only once\n";
        return exit_usage;
    }
    int status = exit_ok;
    for (const std::string& file : files) {
        std::string why;
        const auto image = read_settings_file(file, io, why);
        const std::string name = record::visible_name(file);
        if (!image) {
            io.out << name << ": " << why << '\n';
            status = exit_failed;
            continue;
        }
        const std::vector<Finding> found = findings(*image);
        if (found.empty()) io.out << name << ": ok\n";
        for (const Finding& finding : found) {
            io.out << name << ": " << (finding.severity == Severity::warning ? "warning: " : "")
                   << finding.setting->name << " (offset " << finding.setting->offset << ") "
                   << finding.message << '\n';
            if (finding.severity == Severity::damage) status = exit_failed;
        }
    }
    return status;
}

}  // namespace zukcfg::zukcnf
