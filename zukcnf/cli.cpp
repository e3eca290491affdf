/*
 * Turns the words of argv into one command's run and an exit status. The first word selects the
 * help, the version or a command of the table; the words after a command are sorted into an
 * Invocation and counted against its operands before the command's function is called with them.
 * Usage errors go to io.err and come back as exit_usage, so each step can return its result
 * straight to its caller. Whatever ran, standard output is flushed and checked last, and a failure
 * there replaces the status.
 */
#include "zukcnf/cli.h"

#include <algorithm>
#include <optional>
#include <ostream>
#include <span>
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
    "\"zukcnf help COMMAND\" tells more about each command, man zukcnf all of it.\n";

// "zukcnf help [COMMAND]": this help, or the command's, as git's help.
constexpr std::string_view help_command = "help";
constexpr std::string_view help_summary = "This help, or with a command's name, that command's";

// The words after the command, sorted into operands and options.
struct Invocation {
    // Has to be set before parse_command, which reads the grammar through it without a null test.
    const CommandSpec* command = nullptr;
    CommandWords words;
    // Acted on only after the whole line is sorted: an unknown option beside --help is still an
    // error, while missing or surplus operands are not.
    bool help = false;
};

// The usage line, built from the table: "zukcnf diff [-q|--quiet] A B", or "zukcnf set FILE
// NAME=VALUE..." where the last operand repeats. --help is left out, as it is no entry of
// command.options.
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

// Pads to the column but keeps at least two blanks, so a long text pushes its help to the right
// instead of touching it. At width 12, "show" gets eight blanks and "completion" two.
std::string padded(std::string text, std::size_t width) {
    text.resize(std::max(text.size() + 2, width), ' ');
    return text;
}

// Four blanks stand where "-q, " would be, so that the long names line up.
std::string option_words(const OptionSpec& option) {
    return option.short_name.empty()
               ? "    " + std::string(option.name)
               : std::string(option.short_name) + ", " + std::string(option.name);
}

void write_help(std::ostream& out) {
    out << "Usage: zukcnf COMMAND [OPTION...] [OPERAND...]\n"
           "       zukcnf help [COMMAND]\n"
           "       zukcnf [-h|--help] [--version]\n"
        << description << "\nCommands:\n";
    for (const CommandSpec& command : commands()) {
        out << "  " << padded(std::string(command.name), 12) << command.summary << '\n';
    }
    out << "  " << padded(std::string(help_command), 12) << help_summary << '\n';
    out << "\nOptions:\n";
    for (const OptionSpec& option : {help_option, version_option}) {
        out << "  " << padded(option_words(option), 16) << option.help << '\n';
    }
    out << '\n' << footer;
}

void write_command_help(std::ostream& out, const CommandSpec& command) {
    // The full stop is added here because the same summary stands without one in the command list.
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

// "help" is put among the candidates by hand, since the table does not hold it but a mistyped
// "hlep" should be compared with it too.
int no_such_command(Io& io, std::string_view word) {
    std::vector<std::string_view> known{help_command};
    for (const CommandSpec& command : commands()) known.push_back(command.name);
    const std::string suggestion = did_you_mean(word, known);
    return usage_error(io, "there is no command \"" + record::visible_name(word) + "\"" +
                               (suggestion.empty() ? " (zukcnf --help lists them)" : suggestion));
}

// The words after "help": none, or a command of the table.
int help(Io& io, std::span<const std::string_view> words) {
    // Tested before the count, so "help --help" gives the general help whatever follows it.
    if (words.empty() || words[0] == help_option.name || words[0] == help_option.short_name) {
        write_help(io.out);
        return exit_ok;
    }
    if (words.size() > 1) {
        return usage_error(io, "help: one operand too many: \"" + record::visible_name(words[1]) +
                                   "\" (usage: zukcnf help [COMMAND])");
    }
    const CommandSpec* command = find_command(words[0]);
    if (command == nullptr) return no_such_command(io, words[0]);
    write_command_help(io.out, *command);
    return exit_ok;
}

// A lone "-" is too short to be an option and stays an operand, the standard stream. "--" does
// pass, so parse_command has to test for it first.
bool is_option(std::string_view word) { return word.size() > 1 && word.front() == '-'; }

// Whole words only: neither joined short options nor "--quiet=yes" match, and they end up as
// unknown options.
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
    // The message shows the word as typed, while the suggestion is sought for the part before '=';
    // without one, find gives npos and substr keeps the whole word.
    std::string message =
        std::string(where) + "unknown option \"" + record::visible_name(word) + "\"";
    return message + did_you_mean(name, known);
}

// The command's words into an invocation, or the usage error's message.
std::optional<std::string> parse_command(const std::vector<std::string_view>& words,
                                         Invocation& invocation) {
    const CommandSpec& command = *invocation.command;
    const std::string where = std::string(command.name) + ": ";
    // Once "--" is seen, every later word is an operand, a second "--" or a "--help" included.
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
            // The table's long name is kept, not the typed word, so "-q" is found later by
            // has("--quiet"). The view points into the constant table and outlives the command
            // line.
            invocation.words.options.push_back(option->name);
        } else {
            invocation.words.operands.emplace_back(word);
        }
    }
    // Comes before the counts, so "zukcnf get --help" needs no operands.
    if (invocation.help) return std::nullopt;
    const std::vector<std::string>& operands = invocation.words.operands;
    const std::size_t wanted = command.operands.size();
    // The count is also the index of the first missing operand: "get a.cnf" has one operand of
    // two, so operands[1], NAME, is reported. The commands index their operands unchecked and rely
    // on this test.
    if (operands.size() < wanted) {
        return where + std::string(command.operands[operands.size()].name) +
               " is missing (usage: " + synopsis(command) + ")";
    }
    if (operands.size() > wanted && !command.last_repeats) {
        return where + "one operand too many: \"" + record::visible_name(operands[wanted]) +
               "\" (usage: " + synopsis(command) + ")";
    }
    return std::nullopt;
}

int parse_and_run(int argc, const char* const* argv, Io& io, bool& is_diff) {
    // With an argc of 0 there is no program name to skip, and min keeps the start from passing the
    // end.
    const std::vector<std::string_view> words(argv + std::min(argc, 1), argv + argc);
    if (words.empty()) {
        // The usage is the answer, but no command ran.
        write_help(io.err);
        return exit_usage;
    }
    const std::string_view first = words.front();
    if (first == help_command) return help(io, std::span(words).subspan(1));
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
    if (invocation.command == nullptr) return no_such_command(io, first);
    // Set before the words are parsed, so that a write error after "diff --help" also counts as
    // trouble.
    is_diff = invocation.command->name == "diff";
    if (auto problem = parse_command({words.begin() + 1, words.end()}, invocation)) {
        return usage_error(io, *problem);
    }
    if (invocation.help) {
        write_command_help(io.out, *invocation.command);
        return exit_ok;
    }
    return invocation.command->run(io, invocation.words);
}

}  // namespace

int run_command_line(int argc, const char* const* argv, Io& io) {
    bool is_diff = false;
    const int status = parse_and_run(argc, argv, io, is_diff);
    // What was printed must have reached standard output: a backup to a
    // full disk is no success.
    const std::string failure = output_failure(io.out);
    // Output that did not arrive outweighs the command's own status, even exit_ok.
    if (failure.empty()) return status;
    io.err << "zukcnf: write error: " << failure << '\n';
    // diff keeps 1 for "different": trouble is 2, as for diff(1).
    return is_diff ? exit_usage : exit_failed;
}

}  // namespace zukcfg::zukcnf
