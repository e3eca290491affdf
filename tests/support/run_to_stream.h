// shell::run with its failure message written to a stream, as the tests
// read it. The program itself uses no stream: the C++ streams' set-up
// would be a third of its memory.
#pragma once

#include <ostream>
#include <span>
#include <string>

#include "shell/run.h"

namespace zukcfg::shell {

inline int run(std::span<const std::string> args, ConsoleHost& host, record::FileOps& ops,
               std::ostream& out) {
    RunMessages messages;
    const int status = run(args, host, ops, messages);
    out << messages.failure << std::flush;
    return status;
}

}  // namespace zukcfg::shell
