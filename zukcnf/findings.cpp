/*
 * Walks the catalogue once, holds each setting's stored bytes against what its kind allows, and
 * gathers a message for each mismatch. What the checks share is prepared first: a copy of the
 * record with the load's clamp applied, and the number problems of the shown alphabets. A switch
 * on the kind then hands the setting to its check, and the checks append to one vector. A last
 * pass over that vector, which has to follow the checks, lowers the severity of what no screen
 * shows and adds the reason.
 */
#include "zukcnf/findings.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "record/config_image.h"
#include "record/in_use.h"
#include "record/number_rules.h"
#include "record/table_rows.h"
#include "zukcnf/byte_text.h"
#include "zukcnf/setting_value.h"

namespace zukcfg::zukcnf {
namespace {

using record::ConfigImage;

std::string range_text(int lowest, int highest) {
    return std::to_string(lowest) + ".." + std::to_string(highest);
}

// loaded is the record as zukcfg holds it once loaded, cga_color clamped.
void check_list(const Setting& setting, const ConfigImage& image, const ConfigImage& loaded,
                std::vector<Finding>& found) {
    const int value = stored_value(setting, image);
    // Choices are indexed from 0, so a list of seven allows 0..6; an empty list gives -1, which
    // puts every value outside.
    const int highest = static_cast<int>(setting.choices.size()) - 1;
    if (value >= 0 && value <= highest) return;
    std::string message = "is " + std::to_string(value) + ", outside " + range_text(0, highest);
    // Tells a value the load repairs from one it leaves alone. A cga_color of 9 reads 9 in image
    // and 6 in loaded, so it ends as a warning; where both read the same, the value falls through
    // to damage.
    if (stored_value(setting, loaded) != value) {
        found.push_back({Severity::warning, &setting,
                         message + "; zukcfg makes it " + describe(setting, loaded) +
                             " when it loads the file"});
        return;
    }
    found.push_back({Severity::damage, &setting, std::move(message)});
}

void check_number(const Setting& setting, const ConfigImage& image,
                  const std::vector<record::NumberProblem>& problems, std::vector<Finding>& found) {
    for (const record::NumberProblem& problem : problems) {
        // The problems cover all shown alphabets, so each number setting picks out its own.
        if (problem.alphabet != setting.alphabet) continue;
        const std::string value = std::to_string(stored_value(setting, image));
        // The screens count from 1 and the record from 0, so the message gives both ranges: 0..15
        // stored is 1..16 shown.
        if (problem.kind == record::NumberProblemKind::number_range) {
            found.push_back(
                {Severity::damage, &setting,
                 "is " + value + ", outside " +
                     range_text(record::lowest_number, record::highest_number) + " (shown " +
                     range_text(record::lowest_number + 1, record::highest_number + 1) + ")"});
        } else {
            found.push_back({Severity::damage, &setting,
                             "is " + value + ", the same as " +
                                 alphabet_setting(problem.other, record::table_row::number).name +
                                 ": the shown alphabets need different numbers"});
        }
    }
}

void check_text(const Setting& setting, const ConfigImage& image, std::vector<Finding>& found) {
    const std::string_view text = stored_text(setting, image);
    // No return here: a text without a terminator still has its characters checked, so one setting
    // can yield both a damage and a warning.
    if (!is_terminated(setting, image)) {
        found.push_back({Severity::damage, &setting,
                         "has no terminator in its first " +
                             std::to_string(setting.max_length + 1) + " bytes"});
    }
    std::string refused;
    for (const char ch : text) {
        const auto byte = static_cast<unsigned char>(ch);
        if (takes_character(setting, byte)) continue;
        const std::string shown = "'" + printable(std::string_view(&ch, 1)) + "'";
        if (refused.find(shown) == std::string::npos) refused += " " + shown;
    }
    if (!refused.empty()) {
        found.push_back({Severity::warning, &setting,
                         "has characters the screens do not let you type:" + refused});
    }
}

// Why no screen shows the value as the file holds it, if none does: no
// screen shows the alphabets beyond the number in use, and the table
// loads the working copies from the selected printer's set when it opens.
std::optional<std::string> unseen_because(const Setting& setting, const ConfigImage& image) {
    const int last_shown = record::last_shown_alphabet(image);
    // Tested before the working copies, so a font field of an unused alphabet gets this reason
    // even when the table would also load it from a printer's set.
    if (setting.alphabet > last_shown) {
        return "only alphabets 0.." + std::to_string(last_shown) + " are in use";
    }
    const bool working_copy = setting.group == Group::working_directory ||
                              (setting.group == Group::alphabet && setting.font >= 0);
    const int printer = record::selected_printer(image);
    // Without a set for the selected printer nothing replaces the working copies, so their
    // findings keep the severity the check gave them.
    if (working_copy && record::has_printer_set(printer)) {
        return "the table loads it from printer[" + std::to_string(printer) + "]'s set";
    }
    return std::nullopt;
}

}  // namespace

std::vector<Finding> findings(const ConfigImage& image) {
    // A copy, because the messages quote the value in the file beside the one the load makes of
    // it.
    ConfigImage loaded = image;
    record::clamp_cga_color(loaded);
    const std::vector<record::NumberProblem> number_problems =
        record::number_problems(image, record::last_shown_alphabet(image));
    std::vector<Finding> found;
    // Each finding keeps a pointer to its catalogue entry, so the catalogue must outlive the
    // result.
    for (const Setting& setting : catalogue()) {
        switch (setting.kind) {
            case Kind::list_word:
            case Kind::list_byte: check_list(setting, image, loaded, found); break;
            case Kind::number: check_number(setting, image, number_problems, found); break;
            case Kind::text: check_text(setting, image, found); break;
            case Kind::spacing:
            case Kind::justify: break;  // seven bits and one: always in range
        }
    }
    for (Finding& finding : found) {
        if (const auto because = unseen_because(*finding.setting, image)) {
            finding.severity = Severity::warning;
            finding.message += "; not shown on any screen (" + *because + ")";
        }
    }
    return found;
}

}  // namespace zukcfg::zukcnf
