#include "zukcnf/cli.h"

#include <algorithm>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "record/visible_name.h"
#include "version.h"
#include "zukcnf/checked_output.h"
#include "zukcnf/command_table.h"
#include "zukcnf/suggestions.h"

namespace zukcfg::zukcnf {
namespace {

constexpr std::string_view description =
    "Reads, checks, compares, converts and changes ZUK settings files (.cnf),\n"
    "by the rules of the zukcfg editor. File names are found whatever their\n"
    "case; - is standard input, or standard output for a file written (./-\n"
    "names a file called -).\n";

constexpr std::string_view footer =
    "Exit status: 0 done; 1 a file not valid or damaged, a change refused or a\n"
    "save failed (diff: the settings differ); 2 a usage error (diff: trouble).\n"
    "\"zukcnf COMMAND --help\" tells more about each command, man zukcnf all of it.\n";

// The words after the command, sorted into operands and options.
struct Invocation {
    const CommandSpec* command = nullptr;
    std::vector<std::string> operands;
    std::vector<std::string_view> options;  // by their long names
    bool help = false;

    [[nodiscard]] bool has(std::string_view option) const {
        return std::ranges::find(options, option) != options.end();
    }
};

std::string synopsis(const CommandSpec& command) {
    std::string line = "zukcnf " + std::string(command.name);
    for (const OptionSpec& option : command.options) {
        line += " [" + (option.short_name.empty() ? "" : std::string(option.short_name) + "|") +
                std::string(option.name) + "]";
    }
    for (std::size_t i = 0; i < command.operands.size(); ++i) {
        line += " " + std::string(command.operands[i].name);
        if (command.last_repeats && i + 1 == command.operands.size()) line += "...";
    }
    return line;
}

std::string padded(std::string text, std::size_t width) {
    text.resize(std::max(text.size() + 2, width), ' ');
    return text;
}

std::string option_words(const OptionSpec& option) {
    return option.short_name.empty()
               ? "    " + std::string(option.name)
               : std::string(option.short_name) + ", " + std::string(option.name);
}

void write_help(std::ostream& out) {
    out << "Usage: zukcnf COMMAND [OPTION...] [OPERAND...]\n"
           "       zukcnf [-h|--help] [--version]\n"
        << description << "\nCommands:\n";
    for (const CommandSpec& command : commands()) {
        out << "  " << padded(std::string(command.name), 12) << command.summary << '\n';
    }
    out << "\nOptions:\n";
    for (const OptionSpec& option : {help_option, version_option}) {
        out << "  " << padded(option_words(option), 16) << option.help << '\n';
    }
    out << '\n' << footer;
}

void write_command_help(std::ostream& out, const CommandSpec& command) {
    out << "Usage: " << synopsis(command) << '\n' << command.summary << ".\n\n";
    constexpr std::size_t width = 20;
    for (const OperandSpec& operand : command.operands) {
        out << "  " << padded(std::string(operand.name), width) << operand.help << '\n';
    }
    for (const OptionSpec& option : command.options) {
        out << "  " << padded(option_words(option), width) << option.help << '\n';
    }
    out << "  " << padded(option_words(help_option), width) << help_option.help << '\n';
    if (!command.details.empty()) out << '\n' << command.details;
}

int usage_error(Io& io, const std::string& message) {
    io.err << "zukcnf: " << message << '\n';
    return exit_usage;
}

bool is_option(std::string_view word) { return word.size() > 1 && word.front() == '-'; }

const OptionSpec* find_option(const CommandSpec& command, std::string_view word) {
    for (const OptionSpec& option : command.options) {
        if (word == option.name || (!option.short_name.empty() && word == option.short_name)) {
            return &option;
        }
    }
    return nullptr;
}

std::string unknown_option(std::string_view where, std::string_view word,
                           const std::vector<std::string_view>& known) {
    // "--quiet=yes": the name is what comes before the '='.
    const std::string_view name = word.substr(0, word.find('='));
    std::string message =
        std::string(where) + "unknown option \"" + record::visible_name(word) + "\"";
    return message + did_you_mean(name, known);
}

// The command's words into an invocation, or the usage error's message.
std::optional<std::string> parse_command(const std::vector<std::string_view>& words,
                                         Invocation& invocation) {
    const CommandSpec& command = *invocation.command;
    const std::string where = std::string(command.name) + ": ";
    bool options_ended = false;
    for (const std::string_view word : words) {
        if (!options_ended && word == "--") {
            options_ended = true;
        } else if (!options_ended && (word == help_option.name || word == help_option.short_name)) {
            invocation.help = true;
        } else if (!options_ended && is_option(word)) {
            const OptionSpec* option = find_option(command, word);
            if (option == nullptr) {
                std::vector<std::string_view> known{help_option.name};
                for (const OptionSpec& other : command.options) known.push_back(other.name);
                return unknown_option(where, word, known);
            }
            invocation.options.push_back(option->name);
        } else {
            invocation.operands.emplace_back(word);
        }
    }
    if (invocation.help) return std::nullopt;
    const std::size_t wanted = command.operands.size();
    if (invocation.operands.size() < wanted) {
        return where + std::string(command.operands[invocation.operands.size()].name) +
               " is missing (usage: " + synopsis(command) + ")";
    }
    if (invocation.operands.size() > wanted && !command.last_repeats) {
        return where + "one operand too many: \"" +
               record::visible_name(invocation.operands[wanted]) +
               "\" (usage: " + synopsis(command) + ")";
    }
    return std::nullopt;
}

int run_invocation(Io& io, const Invocation& invocation) {
    const std::string_view name = invocation.command->name;
    const std::vector<std::string>& operands = invocation.operands;
    const std::vector<std::string> rest(operands.begin() + (operands.empty() ? 0 : 1),
                                        operands.end());
    if (name == "show") return show_command(io, operands[0], invocation.has("--all-printers"));
    if (name == "get") return get_command(io, operands[0], rest, invocation.has("--stored"));
    if (name == "names") return names_command(io, invocation.has("--json"));
    if (name == "check") return check_command(io, operands);
    if (name == "diff")
        return diff_command(io, operands[0], operands[1], invocation.has("--quiet"));
    if (name == "export") return export_command(io, operands[0]);
    if (name == "import") return import_command(io, operands[0], operands[1]);
    if (name == "new") return new_command(io, operands[0]);
    if (name == "set") return set_command(io, operands[0], rest);
    return completion_command(io, operands[0]);
}

int parse_and_run(int argc, const char* const* argv, Io& io, bool& is_diff) {
    const std::vector<std::string_view> words(argv + std::min(argc, 1), argv + argc);
    if (words.empty()) return usage_error(io, "a command is needed (zukcnf --help lists them)");
    const std::string_view first = words.front();
    if (first == help_option.name || first == help_option.short_name) {
        write_help(io.out);
        return exit_ok;
    }
    if (first == version_option.name) {
        io.out << "zukcnf " << zukcfg::version << '\n';
        return exit_ok;
    }
    if (is_option(first)) {
        return usage_error(io, unknown_option("", first, {help_option.name, version_option.name}));
    }
    Invocation invocation;
    invocation.command = find_command(first);
    if (invocation.command == nullptr) {
        std::vector<std::string_view> known;
        for (const CommandSpec& command : commands()) known.push_back(command.name);
        const std::string suggestion = did_you_mean(first, known);
        return usage_error(io,
                           "there is no command \"" + record::visible_name(first) + "\"" +
                               (suggestion.empty() ? " (zukcnf --help lists them)" : suggestion));
    }
    is_diff = invocation.command->name == "diff";
    if (auto problem = parse_command({words.begin() + 1, words.end()}, invocation)) {
        return usage_error(io, *problem);
    }
    if (invocation.help) {
        write_command_help(io.out, *invocation.command);
        return exit_ok;
    }
    return run_invocation(io, invocation);
}

}  // namespace

int run_command_line(int argc, const char* const* argv, Io& io) {
    bool is_diff = false;
    const int status = parse_and_run(argc, argv, io, is_diff);
    // What was printed must have reached standard output: a backup to a
    // full disk is no success.
    const std::string failure = output_failure(io.out);
    if (failure.empty()) return status;
    io.err << "zukcnf: write error: " << failure << '\n';
    // diff keeps 1 for "different": trouble is 2, as for diff(1).
    return is_diff ? exit_usage : exit_failed;
}

}  // namespace zukcfg::zukcnf
