// Fuzz target: any bytes as the JSON form that zukcnf import reads. A form
// that is taken must describe a record whose own export is taken again and
// gives the same record; a form that is refused says why.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/zukcnf_checks.h"
#include "zukcnf/json_form.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace zukcfg;
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string why;
    const auto image = zukcnf::from_json(text, why);
    if (!image) {
        fuzz::require(!why.empty(), "a form refused without a reason");
        fuzz::require_clean_messages("zukcnf: -: " + why + "\n");
        return 0;
    }
    fuzz::require_round_trip(*image);
    return 0;
}
