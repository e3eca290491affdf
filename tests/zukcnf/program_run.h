// The built zukcnf run as a shell would run it: the words, standard input
// from a text, and what it wrote on each stream.
#pragma once

#include <string>
#include <vector>

namespace zukcfg::zukcnf::testing {

struct ProgramRun {
    int status;  // the exit status, or -1 when it did not exit
    std::string out;
    std::string err;
};

// Runs program with the words in the working directory; standard output
// goes to out_path when one is given (e.g. /dev/full), else it is caught.
ProgramRun run_program(const std::string& program, const std::vector<std::string>& words,
                       const std::string& input = "", const std::string& out_path = "");

// The same for the built zukcnf.
ProgramRun run_zukcnf(const std::vector<std::string>& words, const std::string& input = "",
                      const std::string& out_path = "");

}  // namespace zukcfg::zukcnf::testing
