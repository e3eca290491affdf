// The commands of zukcnf, each a function of its arguments and streams,
// so that tests run them as a library. A file named "-" is standard input
// (standard output for a file written).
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
    // The bytes of a settings file are not written to a terminal.
    bool out_is_terminal = false;
};

int show_command(Io& io, const std::string& file, bool all_printers);
// stored: the stored numbers instead of the shown texts.
int get_command(Io& io, const std::string& file, const std::vector<std::string>& names,
                bool stored);
int names_command(Io& io, bool json);
int check_command(Io& io, const std::vector<std::string>& files);
// quiet: the exit status alone.
int diff_command(Io& io, const std::string& first, const std::string& second, bool quiet);
int export_command(Io& io, const std::string& file);
int import_command(Io& io, const std::string& json_file, const std::string& out_file);
int new_command(Io& io, const std::string& out_file);
int set_command(Io& io, const std::string& file, const std::vector<std::string>& assignments);
int completion_command(Io& io, const std::string& shell);

}  // namespace zukcfg::zukcnf
