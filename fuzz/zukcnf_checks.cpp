/*
 * Checks the JSON export and import against each other, and the form of the text written as
 * messages. Both functions return only when their rules hold; a failed check stops inside require,
 * so later steps may rely on the earlier ones.
 */
#include "fuzz/zukcnf_checks.h"

#include <string>

#include "zukcnf/json_form.h"

namespace zukcfg::fuzz {

void require_round_trip(const record::ConfigImage& image) {
    const std::string form = zukcnf::to_json(image);
    std::string why;
    const auto again = zukcnf::from_json(form, why);
    require(again.has_value(), "the export of a record is refused by import: " + why);
    record::ConfigImage expected = image;
    record::ConfigImage imported = *again;
    // The header is the save's, not the form's.
    record::write_header(expected);
    record::write_header(imported);
    require(imported == expected, "export then import changed the record");
    require(zukcnf::to_json(*again) == form, "export of the imported record differs");
}

void require_clean_messages(std::string_view err) {
    std::size_t begin = 0;
    while (begin < err.size()) {
        const std::size_t end = err.find('\n', begin);
        // Checked before end is used: npos + 1 wraps to 0, and the loop would start again from the
        // first line.
        require(end != std::string_view::npos, "a message without its line end");
        const std::string_view line = err.substr(begin, end - begin);
        require(line.starts_with("zukcnf: "), "a message line without zukcnf: ");
        for (const char ch : line) {
            const auto byte = static_cast<unsigned char>(ch);
            require(byte >= 32 && byte != 127, "a control byte in a message");
        }
        begin = end + 1;
    }
}

}  // namespace zukcfg::fuzz
