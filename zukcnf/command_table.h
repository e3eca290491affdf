// The grammar of zukcnf as data: every command with its operands, its
// options and what runs it. The command line is parsed by it and run
// through it, --help is written from it, and so are the shell completion
// scripts.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zukcfg::zukcnf {

struct Io;  // commands.h

// A command's words as the command line gave them: its operands in order,
// and the long names of the options given.
struct CommandWords {
    std::vector<std::string> operands;
    std::vector<std::string_view> options;

    [[nodiscard]] bool has(std::string_view option) const;
};

// Runs a command on words its grammar has taken: every operand is there.
using CommandRun = int (*)(Io& io, const CommandWords& words);

// What an operand names, for the completion of its word.
enum class Operand {
    settings_file,  // an existing settings file, or - for standard input
    json_file,      // a JSON form, or - for standard input
    output_file,    // a settings file to write, or - for standard output
    setting_name,
    assignment,  // NAME=VALUE
    shell_name,  // bash, zsh or fish
};

struct OperandSpec {
    std::string_view name;  // as --help shows it: FILE, NAME=VALUE
    Operand kind;
    std::string_view help;
};

struct OptionSpec {
    std::string_view name;        // --quiet
    std::string_view short_name;  // -q, or empty
    std::string_view help;
};

struct CommandSpec {
    std::string_view name;
    std::string_view summary;
    std::span<const OperandSpec> operands;
    bool last_repeats;  // the last operand is given once or more
    std::span<const OptionSpec> options;
    std::string_view details;  // the end of its --help
    CommandRun run;
};

// Every command and option takes --help (and -h) too.
inline constexpr OptionSpec help_option{"--help", "-h", "this help"};
inline constexpr OptionSpec version_option{"--version", "", "the version"};

// In the order --help lists them.
std::span<const CommandSpec> commands();
const CommandSpec* find_command(std::string_view name);

// The shells completion scripts are written for.
inline constexpr std::string_view completion_shells[] = {"bash", "zsh", "fish"};

}  // namespace zukcfg::zukcnf
