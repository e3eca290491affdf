// export and import: a record to its JSON form and back, byte for byte.
#include <ostream>

#include "record/visible_name.h"
#include "zukcnf/commands.h"
#include "zukcnf/json_form.h"
#include "zukcnf/settings_file.h"

namespace zukcfg::zukcnf {

int export_command(Io& io, const std::string& file) {
    std::string why;
    const auto image = read_settings_file(file, io, why);
    if (!image) {
        io.err << "zukcnf: " << record::visible_name(file) << ": " << why << '\n';
        return exit_failed;
    }
    // Reached only with a complete record: when the read fails, nothing is put on io.out here.
    io.out << to_json(*image);
    return exit_ok;
}

int import_command(Io& io, const std::string& json_file, const std::string& out_file) {
    // Taken before the JSON is read, so the note passed to the save describes the target as it was
    // when the command began.
    const auto missing = note_missing_target(out_file, io);
    std::string why;
    const auto text = read_text_file(json_file, io, max_json_size, why);
    // The read and the parse share why: after a failed read from_json is not run, so the message
    // below keeps the read's reason.
    auto image = text ? from_json(*text, why) : std::nullopt;
    if (!image) {
        io.err << "zukcnf: " << record::visible_name(json_file) << ": " << why << '\n';
        return exit_failed;
    }
    return write_settings_file(*image, out_file, io, missing ? &*missing : nullptr) ? exit_ok
                                                                                    : exit_failed;
}

}  // namespace zukcfg::zukcnf
