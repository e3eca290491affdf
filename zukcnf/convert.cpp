// export and import: a record to its JSON form and back, byte for byte.
#include <fstream>
#include <iterator>
#include <ostream>
#include <sstream>

#include "record/config_file.h"
#include "record/file_names.h"
#include "zukcnf/commands.h"
#include "zukcnf/json_form.h"
#include "zukcnf/settings_file.h"

namespace zukcfg::zukcnf {
namespace {

// The whole text of a file, or of standard input for "-".
std::optional<std::string> read_text(Io& io, const std::string& name) {
    if (name == "-") {
        return std::string(std::istreambuf_iterator<char>(io.in), {});
    }
    std::ifstream file(record::resolve_case(name), std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream text;
    text << file.rdbuf();
    return std::move(text).str();
}

}  // namespace

int export_command(Io& io, const std::string& file) {
    std::string why;
    const auto image = read_settings_file(file, io.ops, why);
    if (!image) {
        io.err << "zukcnf: " << file << ": " << why << '\n';
        return exit_failed;
    }
    io.out << to_json(*image);
    return exit_ok;
}

int import_command(Io& io, const std::string& json_file, const std::string& out_file) {
    const auto text = read_text(io, json_file);
    if (!text) {
        io.err << "zukcnf: " << json_file << ": cannot be read\n";
        return exit_failed;
    }
    std::string why;
    auto image = from_json(*text, why);
    if (!image) {
        io.err << "zukcnf: " << json_file << ": " << why << '\n';
        return exit_failed;
    }
    if (!record::save_config_file(*image, out_file, io.ops)) {
        io.err << "zukcnf: " << out_file << ": cannot be saved; any file of that name is unchanged\n";
        return exit_failed;
    }
    return exit_ok;
}

}  // namespace zukcfg::zukcnf
