// Fuzz target: zukcnf set on a record from standard input, as
//   zukcnf set - NAME=VALUE... < start.cnf > out.cnf
// The first byte picks the start record (fuzz/start_records.h); the rest,
// split at each newline, are the words after "-". Whatever they are: a
// success writes a whole settings file and nothing else, and says nothing;
// a refusal writes nothing and says why in lines fit for a terminal.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "fuzz/start_records.h"
#include "fuzz/zukcnf_checks.h"
#include "record/config_image.h"
#include "zukcnf/commands.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace zukcfg;
    if (size == 0) return 0;
    static const std::vector<record::ConfigImage> records = fuzz::start_records();
    record::ConfigImage start = records[data[0] % records.size()];
    record::write_header(start);
    std::vector<std::string> words;
    std::string word;
    for (std::size_t i = 1; i < size; ++i) {
        if (data[i] == '\n') {
            words.push_back(word);
            word.clear();
        } else {
            word += static_cast<char>(data[i]);
        }
    }
    words.push_back(word);

    std::istringstream in(
        std::string(reinterpret_cast<const char*>(start.all().data()), start.all().size()));
    std::ostringstream out;
    std::ostringstream err;
    record::FileOps ops;  // never used: the record comes and goes through the streams
    zukcnf::Io io{in, out, err, ops, false};
    const int status = zukcnf::set_command(io, "-", words);
    const std::string written = out.str();
    fuzz::require_clean_messages(err.str());
    if (status != zukcnf::exit_ok) {
        fuzz::require(written.empty(), "a refused set wrote something");
        fuzz::require(!err.str().empty(), "a refused set said nothing");
        return 0;
    }
    fuzz::require(err.str().empty(), "a set that was taken complained");
    const std::vector<std::uint8_t> bytes(written.begin(), written.end());
    fuzz::require(record::is_valid_record(bytes), "set wrote no settings file");
    return 0;
}
