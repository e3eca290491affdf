// screenshots: the screens of zukcfg as text, run on the scripted console,
// for the README and docs/screens.md.
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "record/config_file.h"
#include "record/file_ops.h"
#include "tools/screenshots/marked_blocks.h"
#include "tools/screenshots/pictures.h"

namespace {

using zukcfg::tools::Picture;

// Printed to standard output with exit code 0 when asked for by --help, and to standard error with
// code 2 when the arguments fit no form.
constexpr std::string_view usage =
    "Usage: screenshots [NAME | --update FILE... | --demo FILE]\n"
    "Runs each screen of zukcfg on the scripted console and prints it as text.\n"
    "\n"
    "  (nothing)         every picture, each after its start marker line\n"
    "  NAME              the picture NAME alone\n"
    "  --update FILE...  writes each picture into the files between its marker\n"
    "                    lines \"<!-- picture: NAME -->\" and \"<!-- end picture -->\"\n"
    "                    (README.md and docs/screens.md); every picture must\n"
    "                    stand in one of them at least\n"
    "  --demo FILE       saves the record the pictures show as FILE (the\n"
    "                    repository's examples/DEMO.CNF)\n";

// Opened as binary so that line ends come through unchanged and the later comparison with the
// updated text is exact. An empty file gives an empty text, which is not the same as no result.
std::optional<std::string> read_document(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream document;
    document << in.rdbuf();
    return document.str();
}

// Every file is read and checked before any is written: a fault in one
// leaves all of them as they were.
int update(const std::vector<std::string>& paths, const std::vector<Picture>& pictures) {
    std::vector<bool> placed;
    // New texts wait here until every path has been read and checked.
    std::vector<std::pair<std::string, std::string>> changed;
    for (const std::string& path : paths) {
        const auto document = read_document(path);
        if (!document) {
            std::cerr << "screenshots: cannot read " << path << "\n";
            return 1;
        }
        std::string why;
        const auto updated = zukcfg::tools::with_pictures(*document, pictures, placed, why);
        if (!updated) {
            std::cerr << "screenshots: " << path << ": " << why << "\n";
            return 1;
        }
        // A file whose pictures are already up to date is not written at all, so a second run in a
        // row touches nothing.
        if (*updated != *document) changed.emplace_back(path, *updated);
    }
    // Asked only after the last file, as a picture that the first file lacks may stand in a later
    // one.
    if (const Picture* missing = zukcfg::tools::unplaced(pictures, placed)) {
        std::cerr << "screenshots: the picture \"" << missing->name
                  << "\" has no block in any of the files: add the lines \""
                  << zukcfg::tools::picture_start << missing->name << " -->\" and \""
                  << zukcfg::tools::picture_end << "\"\n";
        return 1;
    }
    for (const auto& [path, text] : changed) {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << text;
        // Closed before the test because the text may still be in the buffer: a full disk can show
        // only when it is flushed.
        out.close();
        if (!out) {
            std::cerr << "screenshots: cannot write " << path << "\n";
            return 1;
        }
    }
    return 0;
}

// Saved as zukcfg saves: the whole record through a temporary file.
int save_demo(const std::string& path) {
    // The same record the pictures are run on, so the saved file and the pictures agree.
    zukcfg::record::ConfigImage image = zukcfg::tools::demo_record();
    zukcfg::record::FileOps ops;
    if (!zukcfg::record::save_config_file(image, path, ops)) {
        std::cerr << "screenshots: cannot save " << path << ": " << std::strerror(errno) << "\n";
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    // Taken before the arguments are looked at; printing all, printing one and updating files each
    // need them.
    const std::vector<Picture> pictures = zukcfg::tools::take_pictures();
    if (args.empty()) {
        for (const Picture& picture : pictures) {
            std::cout << zukcfg::tools::picture_start << picture.name << " -->\n"
                      << zukcfg::tools::fenced(picture) << zukcfg::tools::picture_end << "\n";
        }
        return 0;
    }
    // Comes before the search by name, which would otherwise take "--help" for the name of a
    // picture.
    if (args.size() == 1 && args[0] == "--help") {
        std::cout << usage;
        return 0;
    }
    // At least one file must follow. "--update" alone falls through to the search by name, is
    // reported as an unknown picture, and ends with the usage and code 2.
    if (args.size() >= 2 && args[0] == "--update") {
        return update({args.begin() + 1, args.end()}, pictures);
    }
    if (args.size() == 2 && args[0] == "--demo") return save_demo(args[1]);
    if (args.size() == 1) {
        for (const Picture& picture : pictures) {
            if (picture.name == args[0]) {
                // The bare text, without the fence and marker lines that the full listing prints.
                std::cout << picture.text;
                return 0;
            }
        }
        // Goes on to the usage below, so a mistyped name also shows the forms that are allowed.
        std::cerr << "screenshots: there is no picture \"" << args[0] << "\"\n";
    }
    std::cerr << usage;
    return 2;
}
