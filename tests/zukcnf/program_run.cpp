/*
 * Runs a program as a child process and collects its exit status and what it wrote. Input and both
 * output streams pass through temporary files and not pipes, so the parent can simply wait for the
 * child and read afterwards, with no pipe that could fill up and block either side. The files are
 * named after the test's process id, which keeps test programs running side by side apart; within
 * one process the runs must follow each other, as they reuse the same names.
 */
#include "program_run.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace zukcfg::zukcnf::testing {
namespace {

std::string read_all(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return std::move(text).str();
}

// The streams go through files outside the working directory, so that
// the test's directory holds only what the program made.
std::filesystem::path stream_file(const char* name) {
    return std::filesystem::temp_directory_path() /
           ("zukcnf-run-" + std::to_string(::getpid()) + "-" + name);
}

}  // namespace

ProgramRun run_program(const std::string& program, const std::vector<std::string>& words,
                       const std::string& input, const std::string& out_path) {
    const auto in_file = stream_file("in");
    const auto out_file = stream_file("out");
    const auto err_file = stream_file("err");
    std::ofstream(in_file, std::ios::binary) << input;
    // The first word is the program itself, as by custom, and execv needs the closing null. The
    // pointers lead into the caller's strings, which outlive the call.
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& word : words) argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);
    const std::string out_target = out_path.empty() ? out_file.string() : out_path;
    const pid_t child = ::fork();
    if (child == 0) {
        const int in = ::open(in_file.c_str(), O_RDONLY);
        const int out = ::open(out_target.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int err = ::open(err_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        // The child leaves through _exit, so it does not flush output buffers copied from the
        // parent. The caller sees 126 when a stream cannot be opened and 127 when the program
        // cannot be started.
        if (in < 0 || out < 0 || err < 0) ::_exit(126);
        ::dup2(in, 0);
        ::dup2(out, 1);
        ::dup2(err, 2);
        ::execv(program.c_str(), argv.data());
        ::_exit(127);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // Output sent to out_path is not read back, so out is then empty.
    ProgramRun run{WIFEXITED(status) ? WEXITSTATUS(status) : -1,
                   out_path.empty() ? read_all(out_file) : "", read_all(err_file)};
    for (const auto& file : {in_file, out_file, err_file}) std::filesystem::remove(file);
    return run;
}

ProgramRun run_zukcnf(const std::vector<std::string>& words, const std::string& input,
                      const std::string& out_path) {
    return run_program(ZUKCNF_BINARY, words, input, out_path);
}

}  // namespace zukcfg::zukcnf::testing
