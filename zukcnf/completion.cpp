// completion: the scripts that complete zukcnf's words in bash, zsh and
// fish, written from the command table and the settings catalogue, so
// that they offer exactly the commands, options, setting names and list
// values the program takes.
#include <ostream>
#include <string>
#include <string_view>

#include "record/visible_name.h"
#include "zukcnf/catalogue.h"
#include "zukcnf/command_table.h"
#include "zukcnf/commands.h"
#include "zukcnf/setting_value.h"

namespace zukcfg::zukcnf {
namespace {

// A word in single quotes for the shells (none of the texts has a quote,
// but a quote would still come out right).
std::string quoted(std::string_view text) {
    // A quote inside single quotes cannot be escaped, so the word is closed, an escaped quote set,
    // and the word opened again: it's becomes 'it'\''s'.
    std::string word = "'";
    for (const char ch : text) word += ch == '\'' ? std::string("'\\''") : std::string(1, ch);
    return word + "'";
}

// These words tie the C++ side to the scripts: the bash and zsh case branches and the fish
// conditions spell them again as literal text. A new Operand needs its word here and a branch or
// rule in each of the three writers.
std::string_view kind_name(Operand kind) {
    switch (kind) {
        case Operand::settings_file: return "settings_file";
        case Operand::json_file: return "json_file";
        case Operand::output_file: return "output_file";
        case Operand::setting_name: return "setting_name";
        case Operand::assignment: return "assignment";
        case Operand::shell_name: return "shell_name";
    }
    // Reached only by a value outside the enumeration.
    return "";
}

// The kinds of a command's operands, the last one repeated if it is, as
// "kind kind..." and whether the last repeats.
std::string operand_kinds(const CommandSpec& command) {
    // Each kind is written once, in operand order: "settings_file assignment" for set, nothing for
    // names. Repetition is not in this text; the writers add it as a separate repeats variable.
    std::string kinds;
    for (const OperandSpec& operand : command.operands) {
        kinds += (kinds.empty() ? "" : " ") + std::string(kind_name(operand.kind));
    }
    return kinds;
}

// For diff this gives "--quiet -q --help -h". The help option is added here because the table's
// rows do not list it, although each command takes it.
std::string option_names(const CommandSpec& command) {
    std::string names;
    for (const OptionSpec& option : command.options) {
        names += std::string(option.name) + " ";
        if (!option.short_name.empty()) names += std::string(option.short_name) + " ";
    }
    return names + std::string(help_option.name) + " " + std::string(help_option.short_name);
}

// Joined by single blanks, as the names go unquoted into a bash command line where each must be a
// word of its own.
std::string command_names() {
    std::string names;
    for (const CommandSpec& command : commands()) {
        names += (names.empty() ? "" : " ") + std::string(command.name);
    }
    return names;
}

// The names in single quotes, a few a line; continued lines end with
// continuation, for a shell that needs one.
std::string all_setting_names(std::string_view indent, std::string_view continuation = "") {
    // The column counts the quotes and the blank too, and is tested before a name is added, so a
    // line may run past 60 by one name. Names as long as printer_port take 15 columns each: after
    // four the column is 60 and a fifth still fits, after which the line breaks.
    std::string names;
    std::size_t column = 0;
    for (const Setting& setting : catalogue()) {
        if (column > 60) {
            // Inside the parentheses of a bash or zsh array a line break is just a separator. The
            // fish list is the arguments of a printf, which a bare line break would end, hence its
            // backslash. The blank after each name keeps that backslash apart from the word before
            // it.
            names += std::string(continuation) + "\n" + std::string(indent);
            column = 0;
        }
        const std::string word = quoted(setting.name) + " ";
        names += word;
        column += word.size();
    }
    return names;
}

// Goes by the choices, not by the kind. Settings without any get no branch in the scripts, so no
// values are offered for them.
bool is_list(const Setting& setting) { return !setting.choices.empty(); }

// The names a setting goes by in a case pattern.
std::string case_pattern(const Setting& setting) {
    // The two names are left bare because quotes around the whole would make the '|' literal.
    // Other names are quoted, or the shell would read the [0] of alphabet[0] as a set of
    // characters and not match the name itself.
    if (setting.name == "printer_index") return "printer_index|printer";
    return quoted(setting.name);
}

// Every value brings a blank in front. The fish writer uses it as the separator after printf's
// format; the bash and zsh writers cut it off with substr(1), which throws on an empty string, so
// they call this only for settings that have choices and count on at least one text.
std::string quoted_values(const Setting& setting) {
    std::string values;
    for (const std::string& text : choice_texts(setting)) values += " " + quoted(text);
    return values;
}

// The script is data followed by code: the setting names, a function with the values of the list
// settings, quoting and file helpers, and _zukcnf, which bash calls for each completion. _zukcnf
// counts the operands before the cursor and uses the count as an index into the command's kinds.
// For "zukcnf set a.cnf pr" the count is 1, and kinds[1], assignment, offers names. The literals
// are escaped twice, for C++ and for the shell.
void write_bash(std::ostream& out) {
    out << "# bash completion for zukcnf, written by \"zukcnf completion bash\".\n"
           "\n"
           "_zukcnf_names=(\n    "
        << all_setting_names("    ")
        << "\n)\n"
           "\n"
           "# The values of a list setting, in the array values.\n"
           "_zukcnf_values() {\n"
           "    values=()\n"
           "    case $1 in\n";
    // The function fills the array values that its caller declared local, which bash's dynamic
    // scoping allows. A name without a branch leaves the array empty, and nothing is offered.
    for (const Setting& setting : catalogue()) {
        if (is_list(setting)) {
            out << "        " << case_pattern(setting) << ") values=("
                << quoted_values(setting).substr(1) << ") ;;\n";
        }
    }
    // Unquoting leans on read without -r, which drops backslashes: alphabet\[0 is compared as
    // alphabet[0, and %q puts them back into the reply. With '=' as a word break, "set a.cnf
    // printer_port=L" reaches _zukcnf as separate words name, = and L. The loop counts a.cnf and
    // the name but neither the = nor what follows one, giving 2; since the name belongs to the
    // assignment still being typed, one is taken off again and kinds[1] is right.
    out << "    esac\n"
           "}\n"
           "\n"
           "# _zukcnf_unquote WORD: in typed, the word as the shell will take it: a\n"
           "# quote it opens is dropped (readline completes after the quote), and\n"
           "# outside quotes a backslash stands for the character after it.\n"
           "_zukcnf_unquote() {\n"
           "    case $1 in\n"
           "        \\'*) typed=${1#\\'} ;;\n"
           "        \\\"*) typed=${1#\\\"} ;;\n"
           "        *) IFS= read typed <<<\"$1\" ;;\n"
           "    esac\n"
           "}\n"
           "\n"
           "# _zukcnf_reply WORD CANDIDATE...: the candidates that begin with what\n"
           "# WORD says, quoted for the shell as WORD is (a word opened with a quote\n"
           "# gets them as they are; readline completes after the quote).\n"
           "_zukcnf_reply() {\n"
           "    local word=$1 candidate quoted typed\n"
           "    shift\n"
           "    _zukcnf_unquote \"$word\"\n"
           "    for candidate; do\n"
           "        [[ $candidate == \"$typed\"* ]] || continue\n"
           "        if [[ $word == [\\'\\\"]* ]]; then\n"
           "            COMPREPLY+=(\"$candidate\")\n"
           "        else\n"
           "            printf -v quoted '%q' \"$candidate\"\n"
           "            COMPREPLY+=(\"$quoted\")\n"
           "        fi\n"
           "    done\n"
           "}\n"
           "\n"
           "# _zukcnf_files WORD [PATTERN]: files (those matching the pattern) and\n"
           "# directories, one candidate a line of compgen's, as they are: no name\n"
           "# is split at blanks or taken as a pattern, and readline quotes the one\n"
           "# it inserts (-o filenames).\n"
           "_zukcnf_files() {\n"
           "    local typed names\n"
           "    _zukcnf_unquote \"$1\"\n"
           "    compopt -o filenames 2>/dev/null\n"
           "    if [[ -n ${2-} ]]; then\n"
           "        mapfile -t names < <(compgen -f -X \"!$2\" -- \"$typed\"; compgen -d -- "
           "\"$typed\")\n"
           "    else\n"
           "        mapfile -t names < <(compgen -f -- \"$typed\")\n"
           "    fi\n"
           "    COMPREPLY+=(\"${names[@]}\")\n"
           "}\n"
           "\n"
           "_zukcnf() {\n"
           "    COMPREPLY=()\n"
           "    local cword=$COMP_CWORD cur=${COMP_WORDS[COMP_CWORD]} split_name=\n"
           "    # bash splits NAME=VALUE at the '=': after it, a value is completed.\n"
           "    if [[ $cur == = ]]; then\n"
           "        split_name=${COMP_WORDS[cword - 1]}\n"
           "        cur=\n"
           "    elif ((cword > 2)) && [[ ${COMP_WORDS[cword - 1]} == = ]]; then\n"
           "        split_name=${COMP_WORDS[cword - 2]}\n"
           "    fi\n"
           "    local command= operands=0 ended= i word\n"
           "    for ((i = 1; i < cword; i++)); do\n"
           "        word=${COMP_WORDS[i]}\n"
           "        if [[ -z $command ]]; then\n"
           "            [[ $word == -?* ]] || command=$word\n"
           "        elif [[ -z $ended && $word == -- ]]; then\n"
           "            ended=1\n"
           "        elif [[ -n $ended || $word != -?* ]] && [[ $word != = && ${COMP_WORDS[i - 1]} "
           "!= = ]]; then\n"
           "            ((operands++))\n"
           "        fi\n"
           "    done\n"
           "    if [[ -n $split_name ]]; then\n"
           "        ((operands--))\n"
           "    fi\n"
           "    if [[ -z $command ]]; then\n"
           "        if [[ $cur == -* ]]; then\n"
           "            _zukcnf_reply \"$cur\" "
        << help_option.name << " " << help_option.short_name << " " << version_option.name
        << "\n"
           "        else\n"
           "            _zukcnf_reply \"$cur\" "
        << command_names()
        << "\n"
           "        fi\n"
           "        return\n"
           "    fi\n"
           "    local kinds repeats= options\n"
           "    case $command in\n";
    // One branch per command, for set: kinds=(settings_file assignment) repeats=1 options="--help
    // -h". The options are one string here, which the unquoted $options later splits into words.
    for (const CommandSpec& command : commands()) {
        out << "        " << command.name << ") kinds=(" << operand_kinds(command) << ")"
            << (command.last_repeats ? " repeats=1" : "") << " options=\"" << option_names(command)
            << "\" ;;\n";
    }
    // An unknown command ends the function without candidates. Options are offered only before a
    // "--" and not while a value after '=' is typed. Past the last operand the kind is empty, and
    // a repeating command falls back to its last one, so a third word after "get a.cnf" is again a
    // setting name.
    out << "        *) return ;;\n"
           "    esac\n"
           "    if [[ -z $ended && -z $split_name && $cur == -* ]]; then\n"
           "        _zukcnf_reply \"$cur\" $options\n"
           "        return\n"
           "    fi\n"
           "    local kind=${kinds[operands]-}\n"
           "    if [[ -z $kind && -n $repeats ]]; then\n"
           "        kind=${kinds[${#kinds[@]} - 1]}\n"
           "    fi\n"
           "    case $kind in\n"
           "        settings_file) _zukcnf_files \"$cur\" '*.[Cc][Nn][Ff]' ;;\n"
           "        json_file) _zukcnf_files \"$cur\" '*.[Jj][Ss][Oo][Nn]' ;;\n"
           "        output_file) _zukcnf_files \"$cur\" ;;\n"
           "        shell_name) _zukcnf_reply \"$cur\"";
    // Continues the open command line of the shell_name branch, so each name brings its own blank.
    for (const std::string_view shell : completion_shells) out << " " << shell;
    // Three cases of an assignment. If bash has split the word, only the value is replaced and the
    // candidates are bare values. Inside quotes the word is whole, so each candidate repeats the
    // name and '='. With no '=' yet, names are offered with one appended, and nospace keeps the
    // cursor next to it for the value.
    out << " ;;\n"
           "        setting_name) _zukcnf_reply \"$cur\" \"${_zukcnf_names[@]}\" ;;\n"
           "        assignment)\n"
           "            local values name typed=${cur//\\\\/}\n"
           "            typed=${typed#[\\'\\\"]}\n"
           "            if [[ -n $split_name ]]; then\n"
           "                _zukcnf_values \"${split_name//\\\\/}\"\n"
           "                _zukcnf_reply \"$cur\" \"${values[@]}\"\n"
           "            elif [[ $typed == *=* ]]; then\n"
           "                # In quotes the '=' splits nothing: NAME=VALUE whole.\n"
           "                name=${typed%%=*}\n"
           "                _zukcnf_values \"$name\"\n"
           "                _zukcnf_reply \"$cur\" \"${values[@]/#/$name=}\"\n"
           "            else\n"
           "                compopt -o nospace 2>/dev/null\n"
           "                _zukcnf_reply \"$cur\" \"${_zukcnf_names[@]/%/=}\"\n"
           "            fi\n"
           "            ;;\n"
           "    esac\n"
           "}\n"
           "\n"
           "complete -F _zukcnf zukcnf\n";
}

// The same plan as the bash script, but zsh leaves NAME=VALUE as one word and compadd does the
// matching and quoting, so the helpers for splitting and replying are not needed. Words and arrays
// count from 1 here.
void write_zsh(std::ostream& out) {
    out << "#compdef zukcnf\n"
           "# zsh completion for zukcnf, written by \"zukcnf completion zsh\".\n"
           "\n"
           "_zukcnf_names=(\n    "
        << all_setting_names("    ")
        << "\n)\n"
           "\n"
           "_zukcnf_values() {\n"
           "    reply=()\n"
           "    case $1 in\n";
    // The values go into reply, which _zukcnf declares local before it calls this function.
    for (const Setting& setting : catalogue()) {
        if (is_list(setting)) {
            out << "        (" << case_pattern(setting) << ") reply=("
                << quoted_values(setting).substr(1) << ") ;;\n";
        }
    }
    out << "    esac\n"
           "}\n"
           "\n"
           "_zukcnf() {\n"
           "    local -a commands reply\n"
           "    commands=(\n";
    // An entry is "name:description", and _describe ends the name at the first colon, so the
    // further colon in show's summary does no harm. The quotes keep the entry with its blanks a
    // single array element.
    for (const CommandSpec& command : commands()) {
        out << "        " << quoted(std::string(command.name) + ":" + std::string(command.summary))
            << "\n";
    }
    // words[1] is zukcnf itself, so at CURRENT 2 the command is being typed, and operands are
    // counted from word 3 up to the one before the cursor.
    out << "    )\n"
           "    if (( CURRENT == 2 )); then\n"
           "        if [[ $PREFIX == -* ]]; then\n"
           "            compadd -- "
        << help_option.name << " " << help_option.short_name << " " << version_option.name
        << "\n"
           "        else\n"
           "            _describe -t commands 'zukcnf command' commands\n"
           "        fi\n"
           "        return\n"
           "    fi\n"
           "    local command=${words[2]} operands=0 ended= i\n"
           "    for (( i = 3; i < CURRENT; i++ )); do\n"
           "        if [[ -z $ended && ${words[i]} == -- ]]; then\n"
           "            ended=1\n"
           "        elif [[ -n $ended || ${words[i]} != -?* ]]; then\n"
           "            (( operands++ ))\n"
           "        fi\n"
           "    done\n"
           "    local -a kinds options\n"
           "    local repeats=\n"
           "    case $command in\n";
    // Unlike in bash, the options are an array: zsh does not split an unquoted variable at blanks,
    // and one string would be offered as a single candidate.
    for (const CommandSpec& command : commands()) {
        out << "        (" << command.name << ") kinds=(" << operand_kinds(command) << ")"
            << (command.last_repeats ? " repeats=1" : "") << " options=(" << option_names(command)
            << ") ;;\n";
    }
    // With one operand already typed, kinds[operands + 1] is the second kind; beyond the last,
    // kinds[-1] serves a repeating command. The file patterns ignore case through (#i), and (-.)
    // takes regular files, links to them included.
    out << "        (*) return 1 ;;\n"
           "    esac\n"
           "    if [[ -z $ended && $PREFIX == -* ]]; then\n"
           "        compadd -- $options\n"
           "        return\n"
           "    fi\n"
           "    local kind=${kinds[operands + 1]}\n"
           "    [[ -z $kind && -n $repeats ]] && kind=${kinds[-1]}\n"
           "    case $kind in\n"
           "        (settings_file) _files -g '*.(#i)cnf(-.)' ;;\n"
           "        (json_file) _files -g '*.(#i)json(-.)' ;;\n"
           "        (output_file) _files ;;\n"
           "        (shell_name) compadd --";
    for (const std::string_view shell : completion_shells) out << " " << shell;
    // After the '=', compset -P moves the name and the '=' out of PREFIX, so that compadd compares
    // only the value with the choices; without it no value would match. Before the '=', -S appends
    // one in place of the usual blank, and the value can follow at once.
    out << " ;;\n"
           "        (setting_name) compadd -a _zukcnf_names ;;\n"
           "        (assignment)\n"
           "            if [[ $PREFIX == *=* ]]; then\n"
           "                # The name as zsh inserted it, alphabet\\[0\\].name: unquoted.\n"
           "                _zukcnf_values ${(Q)${PREFIX%%=*}}\n"
           "                compset -P '*='\n"
           "                compadd -a reply\n"
           "            else\n"
           "                compadd -S = -a _zukcnf_names\n"
           "            fi\n"
           "            ;;\n"
           "    esac\n"
           "}\n"
           "\n"
           "# Autoloaded from fpath it completes; sourced, it registers itself.\n"
           "if [[ $funcstack[1] == _zukcnf ]]; then\n"
           "    _zukcnf \"$@\"\n"
           "else\n"
           "    compdef _zukcnf zukcnf\n"
           "fi\n";
}

// fish has no single completion function here but a list of complete rules, each with a condition
// run at completion time. __zukcnf_kind prints the kind of operand at the cursor, and __zukcnf_is
// compares it with the rule's kind. It works on the finished words before the cursor and removes
// the first, the program's name, before it looks for the command.
void write_fish(std::ostream& out) {
    out << "# fish completion for zukcnf, written by \"zukcnf completion fish\".\n"
           "\n"
           "# The kind of operand the word being completed is: prints it.\n"
           "function __zukcnf_kind\n"
           "    set -l tokens (commandline -opc)\n"
           "    set -e tokens[1]\n"
           "    set -l command\n"
           "    set -l operands 0\n"
           "    set -l ended 0\n"
           "    for token in $tokens\n"
           "        if test -z \"$command\"\n"
           "            string match -q -r -- '^-.' $token; or set command $token\n"
           "        else if test $ended = 0; and test \"$token\" = --\n"
           "            set ended 1\n"
           "        else if test $ended = 1; or not string match -q -r -- '^-.' $token\n"
           "            set operands (math $operands + 1)\n"
           "        end\n"
           "    end\n"
           "    set -l kinds\n"
           "    set -l repeats 0\n"
           "    switch \"$command\"\n";
    // A command without operands, such as names, gets "set kinds" with no values: an empty list,
    // for which the function prints nothing.
    for (const CommandSpec& command : commands()) {
        out << "        case " << command.name << "\n"
            << "            set kinds " << operand_kinds(command) << "\n";
        // Written only where needed, as the function starts with repeats at 0.
        if (command.last_repeats) out << "            set repeats 1\n";
    }
    // Lists count from 1, so the index is the operands typed plus one. After "get a.cnf
    // printer_port" that is 3 with only two kinds, and because get repeats, the last kind is
    // printed.
    out << "        case '*'\n"
           "            return\n"
           "    end\n"
           "    set -l index (math $operands + 1)\n"
           "    if test $index -le (count $kinds)\n"
           "        echo $kinds[$index]\n"
           "    else if test $repeats = 1\n"
           "        echo $kinds[-1]\n"
           "    end\n"
           "end\n"
           "\n"
           "# The command word, if one is typed.\n"
           "function __zukcnf_command\n"
           "    for token in (commandline -opc)[2..-1]\n"
           "        string match -q -r -- '^-.' $token; or begin; echo $token; return; end\n"
           "    end\n"
           "end\n"
           "\n"
           "function __zukcnf_in\n"
           "    set -l command (__zukcnf_command)\n"
           "    test \"$command\" = \"$argv[1]\"\n"
           "end\n"
           "\n"
           "function __zukcnf_is\n"
           "    set -l kind (__zukcnf_kind)\n"
           "    test \"$kind\" = \"$argv[1]\"\n"
           "end\n"
           "\n"
           "function __zukcnf_names\n"
           "    printf '%s\\n' "
        << all_setting_names("        ", "\\")
        << "\n"
           "end\n"
           "\n"
           "# NAME= for every setting, or NAME=VALUE for the list value being typed.\n"
           "function __zukcnf_assignments\n"
           "    set -l token (commandline -ct)\n"
           "    if string match -q -- '*=*' $token\n"
           "        set -l name (string split -m 1 = -- $token)[1]\n"
           "        for value in (__zukcnf_values $name)\n"
           "            echo $name=$value\n"
           "        end\n"
           "    else\n"
           "        for name in (__zukcnf_names)\n"
           "            echo $name=\n"
           "        end\n"
           "    end\n"
           "end\n"
           "\n"
           "function __zukcnf_values\n"
           "    switch $argv[1]\n";
    for (const Setting& setting : catalogue()) {
        if (!is_list(setting)) continue;
        // case_pattern is of no use here: fish's case takes alternatives as separate words, not
        // joined by '|', so the second name of printer_index follows after a blank.
        out << "        case " << quoted(setting.name)
            << (setting.name == "printer_index" ? " printer" : "") << "\n"
            << "            printf '%s\\n'" << quoted_values(setting) << "\n";
    }
    // Turns file names off for every word of zukcnf; the operand rules at the end bring them back
    // where a file is wanted.
    out << "    end\n"
           "end\n"
           "\n"
           "complete -c zukcnf -f\n";
    // True as long as no command is typed: __zukcnf_command then prints nothing, and the quoted
    // comparison sees two empty strings. The rules quote the whole condition because -n takes it
    // as one argument.
    const std::string no_command = "__zukcnf_in \"\"";
    for (const CommandSpec& command : commands()) {
        out << "complete -c zukcnf -n " << quoted(no_command) << " -a " << command.name << " -d "
            << quoted(command.summary) << "\n";
    }
    // The version is offered only before a command, matching the grammar. The help rule has no
    // condition, since each command takes it too.
    out << "complete -c zukcnf -n " << quoted(no_command) << " -l version -d "
        << quoted(version_option.help) << "\n"
        << "complete -c zukcnf -s h -l help -d " << quoted(help_option.help) << "\n";
    // fish wants option names without dashes, so substr cuts one from the short name and two from
    // the long: diff's option becomes "-s q -l quiet". The table's names must therefore keep their
    // leading dashes.
    for (const CommandSpec& command : commands()) {
        for (const OptionSpec& option : command.options) {
            out << "complete -c zukcnf -n " << quoted("__zukcnf_in " + std::string(command.name))
                << (option.short_name.empty() ? ""
                                              : " -s " + std::string(option.short_name.substr(1)))
                << " -l " << option.name.substr(2) << " -d " << quoted(option.help) << "\n";
        }
    }
    // For input files -k keeps the order of __fish_complete_suffix, which puts names with the
    // suffix first. An output file may have any name, so -F simply allows all files again.
    out << "complete -c zukcnf -n '__zukcnf_is settings_file' -k -a '(__fish_complete_suffix "
           ".cnf)'\n"
           "complete -c zukcnf -n '__zukcnf_is json_file' -k -a '(__fish_complete_suffix .json)'\n"
           "complete -c zukcnf -n '__zukcnf_is output_file' -F\n"
           "complete -c zukcnf -n '__zukcnf_is shell_name' -a '";
    // The names form one quoted list, separated by blanks. The test for "fish" marks the end of
    // the list and depends on fish standing last in completion_shells.
    for (const std::string_view shell : completion_shells)
        out << shell << (shell == "fish" ? "" : " ");
    out << "'\n"
           "complete -c zukcnf -n '__zukcnf_is setting_name' -a '(__zukcnf_names)'\n"
           "complete -c zukcnf -n '__zukcnf_is assignment' -a '(__zukcnf_assignments)'\n";
}

}  // namespace

// Shell names are matched exactly. The script goes to io.out and a refusal to io.err, so a shell
// that sources the output does not read the message as code. A further shell needs a writer and a
// branch here, an entry in completion_shells, and its name in this message and in the operand's
// help.
int completion_command(Io& io, const std::string& shell) {
    if (shell == "bash") {
        write_bash(io.out);
    } else if (shell == "zsh") {
        write_zsh(io.out);
    } else if (shell == "fish") {
        write_fish(io.out);
    } else {
        io.err << "zukcnf: completion: there is no completion for \"" << record::visible_name(shell)
               << "\"; the shells are bash, zsh and fish\n";
        return exit_usage;
    }
    return exit_ok;
}

}  // namespace zukcfg::zukcnf
