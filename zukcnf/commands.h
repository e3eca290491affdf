// The commands of zukcnf, each a function of its arguments and streams,
// so that tests run them as a library.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "record/file_ops.h"

namespace zukcfg::zukcnf {

// 0: done (check: every file clean; diff: the same settings); 1: a file
// not valid or damaged, a refusal, a failed save (diff: different); 2: a
// usage error (diff: any trouble).
inline constexpr int exit_ok = 0;
inline constexpr int exit_failed = 1;
inline constexpr int exit_usage = 2;

struct Io {
    std::istream& in;
    std::ostream& out;
    std::ostream& err;
    record::FileOps& ops;
};

int show_command(Io& io, const std::string& file, bool all_printers);
int check_command(Io& io, const std::vector<std::string>& files);
int diff_command(Io& io, const std::string& first, const std::string& second);
int export_command(Io& io, const std::string& file);
// json_file "-" reads standard input.
int import_command(Io& io, const std::string& json_file, const std::string& out_file);
int new_command(Io& io, const std::string& out_file);
int set_command(Io& io, const std::string& file, const std::vector<std::string>& assignments);

}  // namespace zukcfg::zukcnf
