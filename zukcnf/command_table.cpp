/*
 * Holds the grammar as constant arrays and joins each command to the function that does its work.
 * A row of the table refers to its operands and options by span and to a small adapter by function
 * pointer; the adapter unpacks the parsed words into that function's arguments. The parser has
 * counted the operands before an adapter runs, so adapters index them unchecked, and a row's
 * operand list has to agree with what its adapter reads.
 */
#include "zukcnf/command_table.h"

#include <algorithm>
#include <array>

#include "zukcnf/commands.h"

namespace zukcfg::zukcnf {
namespace {

// The operand lists are named constants because CommandSpec holds only spans: the arrays must live
// as long as the table. Rows may share one, as show and export do here.
constexpr std::array<OperandSpec, 1> a_file{{
    {"FILE", Operand::settings_file, "settings file; - reads standard input"},
}};
// Both are required. The row's last_repeats lets NAME come again, so get takes one file and one or
// more names.
constexpr std::array<OperandSpec, 2> file_and_names{{
    {"FILE", Operand::settings_file, "settings file; - reads standard input"},
    {"NAME", Operand::setting_name, "setting names, as zukcnf names lists them"},
}};
constexpr std::array<OperandSpec, 1> files{{
    {"FILE", Operand::settings_file, "settings files; - reads standard input"},
}};
constexpr std::array<OperandSpec, 2> two_files{{
    {"A", Operand::settings_file, "first settings file; - reads standard input"},
    {"B", Operand::settings_file, "second settings file; - reads standard input"},
}};
// The order is the order of import_command's arguments: source first, then target.
constexpr std::array<OperandSpec, 2> json_and_out{{
    {"JSON", Operand::json_file, "the JSON form, as export writes it; - reads standard input"},
    {"OUT", Operand::output_file, "settings file to write; - writes standard output"},
}};
constexpr std::array<OperandSpec, 1> out_file{{
    {"OUT", Operand::output_file, "settings file to write; - writes standard output"},
}};
// The kind assignment, not the name NAME=VALUE, is what makes the completion scripts offer names
// and then values.
constexpr std::array<OperandSpec, 2> file_and_changes{{
    {"FILE", Operand::settings_file,
     "settings file, changed in place; - reads standard input and writes standard output"},
    {"NAME=VALUE", Operand::assignment, "the changes, in order"},
}};
constexpr std::array<OperandSpec, 1> a_shell{{
    {"SHELL", Operand::shell_name, "bash, zsh or fish"},
}};

// The empty second field means there is no short form; help then shows the long name alone.
constexpr std::array<OptionSpec, 1> show_options{{
    {"--all-printers", "", "also the printer font sets that have no font and no directory"},
}};
constexpr std::array<OptionSpec, 1> get_options{{
    {"--stored", "", "the stored number of each setting (of a text, the text as stored)"},
}};
constexpr std::array<OptionSpec, 1> names_options{{
    {"--json", "", "as a JSON array of objects: name, kind, and what it takes"},
}};
// The adapter asks for "--quiet" only, since the parser records the long name for -q as well.
constexpr std::array<OptionSpec, 1> diff_options{{
    {"--quiet", "-q", "print nothing: the exit status alone tells"},
}};

// The details texts are printed unchanged at the end of a command's help, so each brings its own
// line breaks, the last one included.
constexpr std::string_view check_details =
    "Exit status: 0 every file clean (warnings allowed), 1 some file not\n"
    "valid or damaged, 2 a usage error.\n";
constexpr std::string_view diff_details =
    "Exit status: 0 the same settings, 1 different, 2 trouble.\n";
constexpr std::string_view get_details =
    "Each value is printed as show prints it: a list's text, an alphabet number\n"
    "as shown, a text without quotes (bytes outside 32..126 as \\xHH); a value\n"
    "outside its list as the table shows it, with the stored value in brackets.\n"
    "Quote names with brackets from the shell: 'alphabet[1].name'.\n";
constexpr std::string_view set_details =
    "NAME is a setting's name as names, show, check and export give it:\n"
    "printer_port, alphabet[2].name, printer[3].font[2][1] (alphabet 2's font 1\n"
    "of printer 3); every index is 0-based, as in the file. Quote names with\n"
    "brackets from the shell: 'alphabet[2].name=GREEK'. VALUE is taken as the\n"
    "screens take what is typed: a list value by its shown text (or its index),\n"
    "an alphabet number 1..16, a spacing 0..127, a name of at most 8 characters\n"
    "that the field would let through. Nothing is written unless every change\n"
    "is taken.\n";
constexpr std::string_view completion_details =
    "Installed, the scripts are found by each shell: bash in\n"
    "share/bash-completion/completions/zukcnf, zsh in\n"
    "share/zsh/site-functions/_zukcnf (share/zsh/vendor-completions/_zukcnf\n"
    "under /usr), fish in share/fish/vendor_completions.d/zukcnf.fish. To try\n"
    "one at once:\n"
    "  source <(zukcnf completion bash)\n";

// The operands after the first.
std::vector<std::string> rest(const CommandWords& words) {
    // Needs at least one operand, or begin() + 1 would pass the end. Its users, get and set,
    // require two.
    return {words.operands.begin() + 1, words.operands.end()};
}

// A lambda without captures converts to a plain function pointer, which lets the table be
// constexpr. The option's spelling must equal the one in show_options: has() would answer false
// for another without complaint.
constexpr CommandRun run_show = [](Io& io, const CommandWords& words) {
    return show_command(io, words.operands[0], words.has("--all-printers"));
};
// "get a.cnf printer_port --stored" arrives as the file a.cnf, the names {printer_port} and stored
// true; where the option stands on the line makes no difference.
constexpr CommandRun run_get = [](Io& io, const CommandWords& words) {
    return get_command(io, words.operands[0], rest(words), words.has("--stored"));
};
// names has no operands, so operands[0] must not be touched here.
constexpr CommandRun run_names = [](Io& io, const CommandWords& words) {
    return names_command(io, words.has("--json"));
};
// The whole list is passed on, and it holds at least one file because the operand is required.
constexpr CommandRun run_check = [](Io& io, const CommandWords& words) {
    return check_command(io, words.operands);
};
constexpr CommandRun run_diff = [](Io& io, const CommandWords& words) {
    return diff_command(io, words.operands[0], words.operands[1], words.has("--quiet"));
};
constexpr CommandRun run_export = [](Io& io, const CommandWords& words) {
    return export_command(io, words.operands[0]);
};
constexpr CommandRun run_import = [](Io& io, const CommandWords& words) {
    return import_command(io, words.operands[0], words.operands[1]);
};
constexpr CommandRun run_new = [](Io& io, const CommandWords& words) {
    return new_command(io, words.operands[0]);
};
// The changes go on unsplit and in the order typed.
constexpr CommandRun run_set = [](Io& io, const CommandWords& words) {
    return set_command(io, words.operands[0], rest(words));
};
// Any word gets this far; completion_command refuses the shells it has no script for.
constexpr CommandRun run_completion = [](Io& io, const CommandWords& words) {
    return completion_command(io, words.operands[0]);
};

// clang-format off
constexpr std::array<CommandSpec, 10> table{{
    {"show", "Every setting as the screens name and show it: label, shown text, stored value",
     a_file, false, show_options, "", run_show},
    {"get", "The value of each setting named, one a line", file_and_names, true, get_options,
     get_details, run_get},
    {"names", "Every setting name, with its kind and the values it takes", {}, false,
     names_options, "", run_names},
    {"check", "Whether each file is a valid settings file, and every value out of its range",
     files, true, {}, check_details, run_check},
    {"diff", "The settings two files hold differently", two_files, false, diff_options,
     diff_details, run_diff},
    {"export", "The file as JSON on standard output", a_file, false, {}, "", run_export},
    {"import", "Write the settings file a JSON form (as export writes it) describes",
     json_and_out, false, {}, "", run_import},
    {"new", "Write a new settings file with the defaults, as zukcfg's first save does",
     out_file, false, {}, "", run_new},
    {"set", "Change settings the way the screens change them, and save the file",
     file_and_changes, true, {}, set_details, run_set},
    {"completion", "A completion script for bash, zsh or fish on standard output", a_shell,
     false, {}, completion_details, run_completion},
}};
// clang-format on

}  // namespace

// Compares whole long names, so asking for a short one finds nothing. An option given twice is
// stored twice and counts as given once.
bool CommandWords::has(std::string_view option) const {
    return std::ranges::find(options, option) != options.end();
}

// A view of the constant table, valid for the whole run; its order is also the order of the
// completion scripts' branches.
std::span<const CommandSpec> commands() { return table; }

// The name has to match exactly, case included, with no abbreviations. The pointer leads into the
// constant table and stays valid; an unknown name, "help" among them, gives nullptr.
const CommandSpec* find_command(std::string_view name) {
    const auto found = std::ranges::find(table, name, &CommandSpec::name);
    return found == table.end() ? nullptr : &*found;
}

}  // namespace zukcfg::zukcnf
