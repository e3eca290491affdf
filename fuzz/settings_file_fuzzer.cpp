// Fuzz target: any bytes as a settings file. The file is loaded as the
// program loads it; a record that loads is walked through every screen by
// a fixed walk of keys (fuzz/walks.h) under the checks of CheckedRun.
#include <cstddef>
#include <cstdint>
#include <fstream>

#include "fuzz/checked_run.h"
#include "fuzz/walks.h"
#include "record/config_file.h"

namespace {

using namespace zukcfg;

void write_bytes(const std::filesystem::path& path, const std::uint8_t* data, std::size_t size) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::filesystem::path file = fuzz::scratch_directory() / "input.cnf";
    write_bytes(file, data, size);
    record::ConfigImage record;
    record::reset_config(record);
    record::FileOps files;
    if (record::load_config_file(record, file.string(), files) != record::LoadResult::loaded) {
        return 0;
    }
    record::clamp_cga_color(record);

    static const fuzz::Keys walk = fuzz::full_walk();
    fuzz::CheckedRun run(record, fuzz::Display::color, fuzz::scratch_directory() / "saved.cnf");
    run.push(walk);
    run.run();
    return 0;
}
