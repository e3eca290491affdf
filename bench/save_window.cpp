// The window a program that takes no lock can still race a save in: from
// the save's last look at the file under the target's name (after the
// flush, when it compares the file's identity and bytes once more) to the
// end of the rename. A change made inside it is lost; one made before is
// found and kept. Prints the window and the whole save over many saves of
// one file, in microseconds.
//
// usage: save_window [DIRECTORY [SAVES]] (the current directory, 2000)
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "record/config_file.h"

namespace zukcfg::bench {
namespace {

using Clock = std::chrono::steady_clock;

// Times each open of the target and each rename.
class TimedFiles : public record::FileOps {
public:
    explicit TimedFiles(std::string name) : name_(std::move(name)) {}

    int openat(int dir_fd, const char* path, int flags, mode_t mode) override {
        if (name_ == path) last_look_ = Clock::now();
        return FileOps::openat(dir_fd, path, flags, mode);
    }
    int renameat(int from_dir, const char* from, int to_dir, const char* to) override {
        const int result = FileOps::renameat(from_dir, from, to_dir, to);
        window_ = Clock::now() - last_look_;
        return result;
    }
    [[nodiscard]] Clock::duration window() const { return window_; }

private:
    std::string name_;
    Clock::time_point last_look_{};
    Clock::duration window_{};
};

double microseconds(Clock::duration span) {
    return std::chrono::duration<double, std::micro>(span).count();
}

void report(const char* what, std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const auto at = [&](double share) {
        return values[static_cast<std::size_t>(share * static_cast<double>(values.size() - 1))];
    };
    std::printf("%-8s min %8.1f  median %8.1f  99%% %8.1f  max %8.1f us\n", what, values.front(),
                at(0.5), at(0.99), values.back());
}

int run(int argc, char** argv) {
    const std::string folder = argc > 1 ? argv[1] : ".";
    const int saves = argc > 2 ? std::atoi(argv[2]) : 2000;
    const std::string path = folder + "/SAVE_WINDOW.CNF";
    record::ConfigImage image;
    record::reset_config(image);
    record::FileOps plain;
    if (!record::save_config_file(image, path, plain)) {
        std::fprintf(stderr, "save_window: %s cannot be saved\n", path.c_str());
        return 1;
    }
    std::vector<double> windows;
    std::vector<double> totals;
    for (int i = 0; i < saves; ++i) {
        record::LoadedFile loaded;
        record::load_config_file(image, path, plain, loaded);
        image.all()[100] = static_cast<std::uint8_t>(i);
        TimedFiles files("SAVE_WINDOW.CNF");
        const auto started = Clock::now();
        if (!record::save_config_file(image, path, files, record::SaveOptions{&loaded})) {
            std::fprintf(stderr, "save_window: save %d failed\n", i);
            return 1;
        }
        totals.push_back(microseconds(Clock::now() - started));
        windows.push_back(microseconds(files.window()));
    }
    ::unlink(path.c_str());
    std::printf("%d saves in %s\n", saves, folder.c_str());
    report("window", windows);
    report("save", totals);
    return 0;
}

}  // namespace
}  // namespace zukcfg::bench

int main(int argc, char** argv) { return zukcfg::bench::run(argc, argv); }
