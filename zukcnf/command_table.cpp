#include "zukcnf/command_table.h"

#include <algorithm>
#include <array>

namespace zukcfg::zukcnf {
namespace {

constexpr std::array<OperandSpec, 1> a_file{{
    {"FILE", Operand::settings_file, "settings file; - reads standard input"},
}};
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
constexpr std::array<OperandSpec, 2> json_and_out{{
    {"JSON", Operand::json_file, "the JSON form, as export writes it; - reads standard input"},
    {"OUT", Operand::output_file, "settings file to write; - writes standard output"},
}};
constexpr std::array<OperandSpec, 1> out_file{{
    {"OUT", Operand::output_file, "settings file to write; - writes standard output"},
}};
constexpr std::array<OperandSpec, 2> file_and_changes{{
    {"FILE", Operand::settings_file,
     "settings file, changed in place; - reads standard input and writes standard output"},
    {"NAME=VALUE", Operand::assignment, "the changes, in order"},
}};
constexpr std::array<OperandSpec, 1> a_shell{{
    {"SHELL", Operand::shell_name, "bash, zsh or fish"},
}};

constexpr std::array<OptionSpec, 1> show_options{{
    {"--all-printers", "", "also the printer font sets that have no font and no directory"},
}};
constexpr std::array<OptionSpec, 1> get_options{{
    {"--stored", "", "the stored number of each setting (of a text, the text as stored)"},
}};
constexpr std::array<OptionSpec, 1> names_options{{
    {"--json", "", "as a JSON array of objects: name, kind, and what it takes"},
}};
constexpr std::array<OptionSpec, 1> diff_options{{
    {"--quiet", "-q", "print nothing: the exit status alone tells"},
}};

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
    "share/zsh/vendor-completions/_zukcnf, fish in\n"
    "share/fish/vendor_completions.d/zukcnf.fish. To try one at once:\n"
    "  source <(zukcnf completion bash)\n";

// clang-format off
constexpr std::array<CommandSpec, 10> table{{
    {"show", "Every setting as the screens name and show it: label, shown text, stored value",
     a_file, false, show_options, ""},
    {"get", "The value of each setting named, one a line", file_and_names, true, get_options,
     get_details},
    {"names", "Every setting name, with its kind and the values it takes", {}, false,
     names_options, ""},
    {"check", "Whether each file is a valid settings file, and every value out of its range",
     files, true, {}, check_details},
    {"diff", "The settings two files hold differently", two_files, false, diff_options,
     diff_details},
    {"export", "The file as JSON on standard output", a_file, false, {}, ""},
    {"import", "Write the settings file a JSON form (as export writes it) describes",
     json_and_out, false, {}, ""},
    {"new", "Write a new settings file with the defaults, as zukcfg's first save does",
     out_file, false, {}, ""},
    {"set", "Change settings the way the screens change them, and save the file",
     file_and_changes, true, {}, set_details},
    {"completion", "A completion script for bash, zsh or fish on standard output", a_shell,
     false, {}, completion_details},
}};
// clang-format on

}  // namespace

std::span<const CommandSpec> commands() { return table; }

const CommandSpec* find_command(std::string_view name) {
    const auto found = std::ranges::find(table, name, &CommandSpec::name);
    return found == table.end() ? nullptr : &*found;
}

}  // namespace zukcfg::zukcnf
