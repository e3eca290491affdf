// Fuzz target: any bytes as keystrokes through the whole program, from the
// main menu. The first byte chooses the record and the display; the rest
// are keys (fuzz/key_bytes.h), run under the checks of CheckedRun until
// they run out or menu item 3 or 4 ends the run.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "fuzz/checked_run.h"
#include "fuzz/key_bytes.h"
#include "fuzz/start_records.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace zukcfg;
    if (size == 0) return 0;
    static const std::vector<record::ConfigImage> records = fuzz::start_records();
    const std::uint8_t choice = data[0];
    const fuzz::Display display = choice >= 0x80 ? fuzz::Display::monochrome : fuzz::Display::color;
    fuzz::CheckedRun run(records[(choice & 0x7F) % records.size()], display,
                         fuzz::scratch_directory() / "saved.cnf");
    run.push(fuzz::keys_of(std::span(data + 1, size - 1)));
    run.run();
    return 0;
}
