#include "zukcnf/settings_file.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <istream>
#include <ostream>

#include "record/config_file.h"
#include "record/file_names.h"
#include "record/visible_name.h"

namespace zukcfg::zukcnf {
namespace {

std::string too_short(std::size_t size) {
    return "is not a settings file: it has " + std::to_string(size) + " bytes, fewer than " +
           std::to_string(record::record_size);
}

std::string no_header() {
    // The header ends in CR LF, written here as C writes them.
    const std::string_view text = record::header_text.substr(0, record::header_text.size() - 2);
    return "is not a settings file: it does not begin with the header \"" + std::string(text) +
           "\\r\\n\" and a NUL";
}

// Only after the load has failed, so a valid file costs nothing more.
std::string reason_not_valid(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return std::strerror(errno);
    if (!S_ISREG(info.st_mode)) return "is not a regular file";
    if (static_cast<std::size_t>(info.st_size) < record::record_size) {
        return too_short(static_cast<std::size_t>(info.st_size));
    }
    return no_header();
}

// The first record_size bytes of standard input; what follows is not read,
// as the load reads no more of a file.
std::optional<record::ConfigImage> read_standard_input(Io& io, std::string& why) {
    record::ConfigImage image;
    auto& bytes = image.all();
    io.in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (io.in.bad()) {
        why = "cannot be read";
        return std::nullopt;
    }
    const auto got = static_cast<std::size_t>(io.in.gcount());
    if (got < record::record_size) {
        why = too_short(got);
        return std::nullopt;
    }
    if (!record::is_valid_record(bytes)) {
        why = no_header();
        return std::nullopt;
    }
    return image;
}

}  // namespace

std::optional<record::ConfigImage> read_settings_file(const std::string& name, Io& io,
                                                      std::string& why,
                                                      record::LoadedFile* loaded) {
    if (name == standard_stream) return read_standard_input(io, why);
    record::ConfigImage image;
    record::LoadedFile ignored;
    switch (record::load_config_file(image, name, io.ops, loaded != nullptr ? *loaded : ignored)) {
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

bool write_settings_file(record::ConfigImage& image, const std::string& name, Io& io,
                         const record::LoadedFile* loaded) {
    if (name != standard_stream) {
        const record::SaveOutcome outcome =
            record::save_config_file(image, name, io.ops, record::SaveOptions{loaded, false});
        if (outcome) return true;
        io.err << "zukcnf: " << record::visible_name(name);
        if (outcome.result == record::SaveResult::changed_on_disk) {
            io.err << ": changed on disk while zukcnf worked; it is left as it was\n";
        } else {
            io.err << ": cannot be saved: " << record::reason_of(outcome)
                   << "; any file of that name is unchanged\n";
        }
        return false;
    }
    if (io.out_is_terminal) {
        io.err << "zukcnf: -: a settings file is not written to a terminal; "
                  "redirect standard output\n";
        return false;
    }
    record::write_header(image);
    io.out.write(reinterpret_cast<const char*>(image.all().data()),
                 static_cast<std::streamsize>(image.all().size()));
    return true;
}

std::optional<std::string> read_text_file(const std::string& name, Io& io, std::size_t limit,
                                          std::string& why) {
    std::string text(limit + 1, '\0');
    std::size_t got = 0;
    if (name == standard_stream) {
        io.in.read(text.data(), static_cast<std::streamsize>(text.size()));
        got = static_cast<std::size_t>(io.in.gcount());
        if (io.in.bad()) {
            why = "cannot be read";
            return std::nullopt;
        }
    } else {
        const int fd = io.ops.open(record::resolve_case(name).c_str(), O_RDONLY | O_CLOEXEC, 0);
        if (fd < 0) {
            why = std::string("cannot be read: ") + std::strerror(errno);
            return std::nullopt;
        }
        while (got < text.size()) {
            const ssize_t n = io.ops.read(fd, text.data() + got, text.size() - got);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                why = std::string("cannot be read: ") + std::strerror(errno);
                io.ops.close(fd);
                return std::nullopt;
            }
            if (n == 0) break;
            got += static_cast<std::size_t>(n);
        }
        io.ops.close(fd);
    }
    text.resize(got);
    return text;
}

}  // namespace zukcfg::zukcnf
