// zukcnf: the settings files of the ZUK word processor, from scripts.
#include <unistd.h>

#include <csignal>
#include <iostream>

#include "record/file_ops.h"
#include "zukcnf/checked_output.h"
#include "zukcnf/cli.h"

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    // A file-size limit must fail the save, which then leaves the old file.
    std::signal(SIGXFSZ, SIG_IGN);
    zukcfg::zukcnf::CheckedOutput standard_output(STDOUT_FILENO);
    std::ostream out(&standard_output);
    zukcfg::record::FileOps ops;
    zukcfg::zukcnf::Io io{std::cin, out, std::cerr, ops, ::isatty(STDOUT_FILENO) == 1};
    return zukcfg::zukcnf::run_command_line(argc, argv, io);
}
