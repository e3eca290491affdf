#include "zukcnf/settings_file.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

#include "record/config_file.h"
#include "record/file_names.h"

namespace zukcfg::zukcnf {
namespace {

// Only after the load has failed, so a valid file costs nothing more.
std::string reason_not_valid(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return std::strerror(errno);
    if (!S_ISREG(info.st_mode)) return "is not a regular file";
    if (static_cast<std::size_t>(info.st_size) < record::record_size) {
        return "is not a settings file: it has " + std::to_string(info.st_size) +
               " bytes, fewer than " + std::to_string(record::record_size);
    }
    // The header ends in CR LF, written here as C writes them.
    const std::string_view text = record::header_text.substr(0, record::header_text.size() - 2);
    return "is not a settings file: it does not begin with the header \"" + std::string(text) +
           "\\r\\n\" and a NUL";
}

}  // namespace

std::optional<record::ConfigImage> read_settings_file(const std::string& name,
                                                     record::FileOps& ops, std::string& why) {
    record::ConfigImage image;
    switch (record::load_config_file(image, name, ops)) {
        case record::LoadResult::loaded: return image;
        case record::LoadResult::not_found:
            why = std::string("cannot be opened: ") + std::strerror(errno);
            return std::nullopt;
        case record::LoadResult::not_valid:
            why = reason_not_valid(record::resolve_case(name));
            return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace zukcfg::zukcnf
