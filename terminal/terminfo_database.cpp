/*
 * Finds the compiled entry of a terminal type by trying paths in order of preference.
 * terminfo_directories lists the places to search, the environment's before the built-in ones, and
 * find_terminfo_file tries two subdirectories in each. A candidate has to pass twice: contents_of
 * must be able to read it whole, and TerminfoFile::parse must accept it. Failing either only moves
 * the search on to the next path.
 */
#include "terminal/terminfo_database.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "terminal/owned_fd.h"

namespace zukcfg::terminal {
namespace {

// Searched in this order, both at the end of the list and wherever TERMINFO_DIRS has an empty
// element.
constexpr std::string_view system_directories[] = {"/etc/terminfo", "/lib/terminfo",
                                                   "/usr/share/terminfo"};

// Unset where the program runs with more rights than its user's.
std::string_view environment(const char* name) {
    const char* value = ::secure_getenv(name);
    return value == nullptr ? std::string_view() : std::string_view(value);
}

// A repeated directory keeps its first, and so its most preferred, place.
void add(std::vector<std::string>& directories, std::string_view directory) {
    if (directory.empty()) return;
    if (std::find(directories.begin(), directories.end(), directory) != directories.end()) return;
    directories.emplace_back(directory);
}

void add_system_directories(std::vector<std::string>& directories) {
    for (const std::string_view directory : system_directories) add(directories, directory);
}

// The whole file, if it is a regular file no larger than any entry. It is
// opened without waiting, so that a FIFO or a device under the type's name
// cannot hang the start; only then does fstat show what it is.
std::optional<std::string> contents_of(const std::string& path) {
    const OwnedFd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    struct stat status {};
    // The sign is tested before the cast, and the limit before the buffer is allocated, so the
    // size on disk cannot ask for more memory than an entry may need.
    if (!fd.valid() || ::fstat(fd.get(), &status) != 0 || !S_ISREG(status.st_mode) ||
        status.st_size < 0 || static_cast<std::size_t>(status.st_size) > terminfo_file_limit) {
        return std::nullopt;
    }
    // One byte more than its size: a file that grew meanwhile is refused.
    const auto expected = static_cast<std::size_t>(status.st_size);
    std::string bytes(expected + 1, '\0');
    std::size_t size = 0;
    // A read may bring less than asked for, so reading goes on until the end of the file or a full
    // buffer; a signal only repeats the read.
    while (size < bytes.size()) {
        const ssize_t got = ::read(fd.get(), bytes.data() + size, bytes.size() - size);
        if (got == 0) break;
        if (got < 0) {
            if (errno == EINTR) continue;
            return std::nullopt;
        }
        size += static_cast<std::size_t>(got);
    }
    // For a file of 100 bytes the buffer holds 101, and filling it means the file grew. One that
    // shrank is cut to what was read and left to the parser to judge.
    if (size > expected) return std::nullopt;
    bytes.resize(size);
    return bytes;
}

}  // namespace

std::vector<std::string> terminfo_directories() {
    std::vector<std::string> directories;
    add(directories, environment("TERMINFO"));
    if (const std::string_view home = environment("HOME"); !home.empty()) {
        add(directories, std::string(home) + "/.terminfo");
    }
    if (const char* list = ::secure_getenv("TERMINFO_DIRS")) {
        std::string_view rest(list);
        while (true) {
            const std::size_t colon = rest.find(':');
            // Without a colon the count is npos, which takes all that is left. "/a::/b" gives /a,
            // the system directories, then /b.
            const std::string_view directory = rest.substr(0, colon);
            if (directory.empty()) {
                add_system_directories(directories);
            } else {
                add(directories, directory);
            }
            if (colon == std::string_view::npos) break;
            rest.remove_prefix(colon + 1);
        }
    }
    add_system_directories(directories);
    return directories;
}

std::optional<TerminfoFile> find_terminfo_file(std::string_view term) {
    // The length 2 is given because the literal would otherwise end at its NUL, and only '/' would
    // be looked for.
    if (term.empty() || term.front() == '.' ||
        term.find_first_of(std::string_view("/\0", 2)) != std::string_view::npos) {
        return std::nullopt;
    }
    char hex[3];
    // Two digits and the closing NUL fill the array. Without the cast a byte above 0x7f could be
    // negative and print as more than two digits.
    std::snprintf(hex, sizeof hex, "%02x", static_cast<unsigned char>(term.front()));
    for (const std::string& directory : terminfo_directories()) {
        for (const std::string_view letter :
             {std::string_view(&term.front(), 1), std::string_view(hex)}) {
            std::string path = directory;
            path.append("/").append(letter).append("/").append(term);
            std::optional<std::string> bytes = contents_of(path);
            if (!bytes) continue;
            if (std::optional<TerminfoFile> file = TerminfoFile::parse(std::move(*bytes)))
                return file;
        }
    }
    return std::nullopt;
}

}  // namespace zukcfg::terminal
