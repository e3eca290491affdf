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

// The last two characters are cut off and spelled as escapes, which keeps the message on one line.
std::string no_header() {
    // The header ends in CR LF, written here as C writes them.
    const std::string_view text = record::header_text.substr(0, record::header_text.size() - 2);
    return "is not a settings file: it does not begin with the header \"" + std::string(text) +
           "\\r\\n\" and a NUL";
}

// Only after the load has failed, so a valid file costs nothing more.
std::string reason_not_valid(const std::string& path) {
    struct stat info {};
    // Looks at the file afresh, ruling out one cause after another: the size is compared only for
    // a regular file, and once it is large enough the header is the cause left.
    if (::stat(path.c_str(), &info) != 0) return std::strerror(errno);
    if (!S_ISREG(info.st_mode)) return "is not a regular file";
    if (static_cast<std::size_t>(info.st_size) < record::record_size) {
        return too_short(static_cast<std::size_t>(info.st_size));
    }
    return no_header();
}

// The bytes read into a record, as a load checks them.
std::optional<record::ConfigImage> record_of(const record::ConfigImage& image, std::size_t got,
                                             std::string& why) {
    if (got < record::record_size) {
        why = too_short(got);
        return std::nullopt;
    }
    if (!record::is_valid_record(image.all())) {
        why = no_header();
        return std::nullopt;
    }
    return image;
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
    return record_of(image, static_cast<std::size_t>(io.in.gcount()), why);
}

// Reads until size bytes or the end; the count read, or -1 with errno set.
ssize_t read_up_to(record::FileOps& ops, int fd, char* data, std::size_t size) {
    std::size_t got = 0;
    while (got < size) {
        const ssize_t n = ops.read(fd, data + got, size - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return -1;
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    return static_cast<ssize_t>(got);
}

// What the name opens as it is given, when that is no file on disk to load
// by the file rules: a pipe (the /dev/fd/N of a shell's <(...)), a FIFO, a
// device. Opening does not wait for a FIFO's writer; the reads then wait
// for what a writer sends, as standard input's do. -1 for anything else.
int open_as_stream(const std::string& name, record::FileOps& ops) {
    const int fd = ops.open(name.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0);
    if (fd < 0) return -1;
    struct stat info {};
    if (ops.fstat(fd, &info) != 0 || S_ISREG(info.st_mode) || S_ISDIR(info.st_mode)) {
        ops.close(fd);
        return -1;
    }
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    return fd;
}

// The stream's first record_size bytes, read once, as standard input's.
std::optional<record::ConfigImage> read_stream(int fd, record::FileOps& ops, std::string& why) {
    record::ConfigImage image;
    auto& bytes = image.all();
    const ssize_t got = read_up_to(ops, fd, reinterpret_cast<char*>(bytes.data()), bytes.size());
    const int error = errno;
    ops.close(fd);
    if (got < 0) {
        why = std::string("cannot be read: ") + std::strerror(error);
        return std::nullopt;
    }
    return record_of(image, static_cast<std::size_t>(got), why);
}

// Said for "": an empty name would otherwise reach the system as the
// working directory.
constexpr std::string_view empty_name = "the file name is empty";

}  // namespace

std::optional<record::LoadedFile> note_missing_target(const std::string& name, Io& io) {
    if (name == standard_stream) return std::nullopt;
    return record::note_missing_file(name, io.ops);
}

std::optional<record::ConfigImage> read_settings_file(const std::string& name, Io& io,
                                                      std::string& why,
                                                      record::LoadedFile* loaded) {
    if (name.empty()) {
        why = empty_name;
        return std::nullopt;
    }
    if (name == standard_stream) return read_standard_input(io, why);
    record::ConfigImage image;
    record::LoadedFile ignored;
    const record::LoadResult result =
        record::load_config_file(image, name, io.ops, loaded != nullptr ? *loaded : ignored);
    if (result == record::LoadResult::loaded) return image;
    // No file on disk to load: what the name opens may still be a stream.
    const int load_error = errno;
    if (const int stream = open_as_stream(name, io.ops); stream >= 0) {
        return read_stream(stream, io.ops, why);
    }
    if (result == record::LoadResult::not_found) {
        why = std::string("cannot be opened: ") + std::strerror(load_error);
    } else {
        why = reason_not_valid(record::resolve_case(name));
    }
    return std::nullopt;
}

bool write_settings_file(record::ConfigImage& image, const std::string& name, Io& io,
                         const record::LoadedFile* loaded) {
    if (name.empty()) {
        io.err << "zukcnf: " << empty_name << "; nothing is written\n";
        return false;
    }
    record::clamp_cga_color(image);
    if (name != standard_stream) {
        const record::SaveOutcome outcome =
            record::save_config_file(image, name, io.ops, record::SaveOptions{loaded, false});
        if (outcome) return true;
        io.err << "zukcnf: " << record::visible_name(name);
        if (outcome.result == record::SaveResult::changed_on_disk) {
            io.err << (loaded != nullptr && !loaded->exists ? ": appeared" : ": changed on disk")
                   << " while zukcnf worked; it is left as it was\n";
        } else if (outcome.result == record::SaveResult::busy) {
            io.err << ": is being saved by another program; it is left as it was\n";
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
    if (name.empty()) {
        why = empty_name;
        return std::nullopt;
    }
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
        const ssize_t n = read_up_to(io.ops, fd, text.data(), text.size());
        const int error = errno;
        io.ops.close(fd);
        if (n < 0) {
            why = std::string("cannot be read: ") + std::strerror(error);
            return std::nullopt;
        }
        got = static_cast<std::size_t>(n);
    }
    text.resize(got);
    return text;
}

}  // namespace zukcfg::zukcnf
