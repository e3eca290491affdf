// The shell completion scripts zukcnf writes: bash's run through a harness
// that calls the completion function with COMP_WORDS set as bash sets it
// (a NAME=VALUE word split at its '='), zsh's in an interactive zsh on a
// pseudo-terminal, fish's through complete -C, and each script as its
// shell reads it. The scripts are those the build installs.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <span>
#include <string>

#include "program_run.h"
#include "support/records.h"
#include "support/temp_dir.h"

namespace zukcfg::zukcnf {
namespace {

using testing::ProgramRun;
using testing::run_program;

// Sources the script; each line of standard input is one completion: the
// words as bash splits them, the last the word being completed, quoted as
// typed. Prints the replies of each, one a line, and a blank line.
constexpr const char* harness = R"sh(
source "$1" || exit 1
while IFS= read -r line; do
    eval "COMP_WORDS=($line)"
    COMP_CWORD=$(( ${#COMP_WORDS[@]} - 1 ))
    COMP_LINE=$line
    COMP_POINT=${#line}
    COMPREPLY=()
    _zukcnf 2>/dev/null
    if ((${#COMPREPLY[@]})); then printf '%s\n' "${COMPREPLY[@]}" | LC_ALL=C sort; fi
    echo
done
)sh";

// Starts an interactive zsh -f on a pseudo-terminal (zsh/zpty) with
// compinit and the folder of the first argument on fpath, as an installed
// script is found; types each further argument and ^T, bound to a widget
// that completes as TAB does but inserts every match (compstate[insert]
// all, each quoted as zsh inserts it), then prints the line between the
// bytes 02 and 03 and empties it. Each line is read up to its 03 and
// printed: the driver waits for the shell's answer, never for a time.
constexpr const char* zsh_driver = R"sh(
zmodload zsh/zpty || exit 1
zpty zt "LC_ALL=C TERM=dumb ZT_FPATH=${(q)1} zsh -f -i"
read -r -d '' setup <<'EOF'
PS1= PS2= RPS1=
fpath=("$ZT_FPATH" $fpath)
autoload -Uz compinit && compinit -u -D
_zt_insert_all() { compstate[insert]=all }
_zt_complete() { comppostfuncs+=(_zt_insert_all); _main_complete }
zle -C zt-complete complete-word _zt_complete
_zt_show() { zle zt-complete; print -rn -- $'\x02'$BUFFER$'\x03'; BUFFER= }
zle -N _zt_show
bindkey '^T' _zt_show
EOF
zpty -w zt "$setup"
shift
for line; do
    zpty -n -w zt "$line"$'\C-t'
    zpty -r -m zt answer $'*\x03' || { print -u2 "zsh gave no answer to: $line"; exit 1; }
    answer=${answer##*$'\x02'}
    print -r -- "${answer%$'\x03'}"
done
zpty -d zt
)sh";

std::string completion_script(const char* file) {
    return std::string(ZUKCNF_COMPLETIONS) + "/" + file;
}

// Whether the shell is here to be tested. scripts/test installs the
// shells and sets ZUKCFG_REQUIRE_SHELLS: there a missing one fails rather
// than skips.
bool have(const char* shell) {
    if (std::system(("command -v " + std::string(shell) + " >/dev/null 2>&1").c_str()) == 0) {
        return true;
    }
    if (std::getenv("ZUKCFG_REQUIRE_SHELLS") != nullptr) {
        ADD_FAILURE() << shell << " is not installed, and ZUKCFG_REQUIRE_SHELLS is set";
    }
    return false;
}

// One line of bash's completion: the words as COMP_WORDS holds them
// (quoted for eval) and the replies the script gives, one a line.
struct BashCase {
    std::string words;
    std::string replies;
};

// Runs every case through the harness in one bash and checks its replies.
void expect_bash_replies(std::span<const BashCase> cases) {
    std::string input;
    std::string expected;
    for (const BashCase& c : cases) {
        input += c.words + "\n";
        expected += c.replies + "\n";
    }
    const ProgramRun run = run_program(
        "/bin/bash", {"--norc", "-c", harness, "harness", completion_script("zukcnf")}, input);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, expected);
}

class Completion : public ::testing::Test {
protected:
    zukcfg::testing::TempDir dir;
};

TEST_F(Completion, BashCompletesCommandsOptionsNamesValuesAndFiles) {
    for (const char* file : {"a.cnf", "B.CNF", "form.json", "notes.txt"}) {
        zukcfg::testing::write_file(file, zukcfg::testing::default_record());
    }
    std::filesystem::create_directory("sub");
    const BashCase cases[] = {
        {"zukcnf ''", "check\ncompletion\ndiff\nexport\nget\nimport\nnames\nnew\nset\nshow\n"},
        {"zukcnf sh", "show\n"},
        {"zukcnf --v", "--version\n"},
        {"zukcnf diff --q", "--quiet\n"},
        {"zukcnf diff -", "--help\n--quiet\n-h\n-q\n"},
        {"zukcnf names --", "--help\n--json\n"},
        {"zukcnf show ''", "B.CNF\na.cnf\nsub\n"},
        {"zukcnf diff a.cnf ''", "B.CNF\na.cnf\nsub\n"},
        {"zukcnf import ''", "form.json\nsub\n"},
        {"zukcnf import form.json n", "notes.txt\n"},
        {"zukcnf completion ''", "bash\nfish\nzsh\n"},
        {"zukcnf set a.cnf printer_p", "printer_port=\n"},
        {"zukcnf set a.cnf printer_port=LPT2 alphabet\\\\\\[4\\\\\\].d",
         "alphabet\\[4\\].direction=\n"},
        // bash splits at '=': the '=' alone, then the value after it.
        {"zukcnf set a.cnf printer_port =", "LPT1\nLPT2\nLPT3\n"},
        {"zukcnf set a.cnf printer = Epson\\\\\\ L", "Epson\\ LQ\\ /\\ NEC\\ P5\n"},
        {"zukcnf set a.cnf alphabet\\\\\\[0\\\\\\].direction =", "---\\>\n\\<---\n"},
        {"zukcnf set a.cnf alphabet\\\\\\[0\\\\\\].name =", ""},
        // In quotes nothing is split, and readline completes after the quote.
        {"zukcnf set a.cnf \"'printer=Epson L\"", "printer=Epson LQ / NEC P5\n"},
        {"zukcnf set a.cnf \"'alphabet[3].nu\"", "alphabet[3].number=\n"},
        {"zukcnf get a.cnf alphabet\\\\\\[2\\\\\\].font_4", "alphabet\\[2\\].font_40col\n"},
        {"zukcnf get - printer_index paper", "paper_size\n"},
        {"zukcnf set -- -x.cnf pause", "pause_for_disk_change=\n"},
    };
    expect_bash_replies(cases);
}

TEST_F(Completion, AnInteractiveBashHasItForZukcnf) {
    const ProgramRun run =
        run_program("/bin/bash", {"--norc", "-i", "-c", "source \"$1\" && complete -p zukcnf",
                                  "bash", completion_script("zukcnf")});
    EXPECT_EQ(run.out, "complete -F _zukcnf zukcnf\n");
}

TEST_F(Completion, ZshCompletesCommandsOptionsNamesValuesAndFiles) {
    if (!have("zsh")) GTEST_SKIP() << "zsh is not installed";
    for (const char* file : {"a.cnf", "B.CNF", "form.json", "notes.txt"}) {
        zukcfg::testing::write_file(file, zukcfg::testing::default_record());
    }
    std::filesystem::create_directory("sub");
    struct Case {
        std::string typed;
        std::string completed;  // the line with every match inserted
    };
    const Case cases[] = {
        {"zukcnf ", "zukcnf check completion diff export get import names new set show "},
        {"zukcnf sh", "zukcnf show "},
        {"zukcnf --v", "zukcnf --version "},
        {"zukcnf diff -", "zukcnf diff --help --quiet -h -q "},
        {"zukcnf show ", "zukcnf show B.CNF a.cnf sub/"},
        {"zukcnf import ", "zukcnf import form.json sub/"},
        {"zukcnf import form.json n", "zukcnf import form.json notes.txt "},
        {"zukcnf completion ", "zukcnf completion bash fish zsh "},
        {"zukcnf get a.cnf alphabet[2].font_4", "zukcnf get a.cnf alphabet\\[2\\].font_40col "},
        {"zukcnf get - printer_index paper", "zukcnf get - printer_index paper_size "},
        {"zukcnf set a.cnf printer_p", "zukcnf set a.cnf printer_port="},
        {"zukcnf set a.cnf printer_port=",
         "zukcnf set a.cnf printer_port=LPT1 printer_port=LPT2 printer_port=LPT3 "},
        {"zukcnf set a.cnf printer=Epson\\ L",
         "zukcnf set a.cnf printer=Epson\\ LQ\\ /\\ NEC\\ P5 "},
        // The name as zsh inserted it, and in quotes.
        {"zukcnf set a.cnf alphabet\\[0\\].direction=",
         "zukcnf set a.cnf alphabet\\[0\\].direction=---\\> alphabet\\[0\\].direction=\\<--- "},
        {"zukcnf set a.cnf 'alphabet[3].nu", "zukcnf set a.cnf 'alphabet[3].number="},
        {"zukcnf set a.cnf 'printer=Epson L", "zukcnf set a.cnf 'printer=Epson LQ / NEC P5' "},
        {"zukcnf set a.cnf alphabet[0].name=", "zukcnf set a.cnf alphabet[0].name="},  // free text
        {"zukcnf set -- -x.cnf pause", "zukcnf set -- -x.cnf pause_for_disk_change="},
    };
    // timeout: a shell that never answers fails the test, not the run.
    std::vector<std::string> words{
        "60", "zsh", "-f", "-c", zsh_driver, "driver", ZUKCNF_COMPLETIONS};
    std::string expected;
    for (const Case& c : cases) {
        words.push_back(c.typed);
        expected += c.completed + "\n";
    }
    const ProgramRun run = run_program("/usr/bin/timeout", words);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, expected);
}

TEST_F(Completion, ZshScriptSourcedRegistersItself) {
    if (!have("zsh")) GTEST_SKIP() << "zsh is not installed";
    const ProgramRun run =
        run_program("/usr/bin/env", {"zsh", "-f", "-c",
                                     "autoload -Uz compinit && compinit -u -D && source $1 &&"
                                     " print -r -- $_comps[zukcnf]",
                                     "zsh", completion_script("_zukcnf")});
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, "_zukcnf\n");
}

TEST_F(Completion, FishCompletesNamesAndValues) {
    if (!have("fish")) GTEST_SKIP() << "fish is not installed";
    zukcfg::testing::write_file("a.cnf", zukcfg::testing::default_record());
    const ProgramRun run =
        run_program("/usr/bin/env",
                    {"fish", "--no-config", "-c",
                     "source $argv[1]; for line in $argv[2..-1]; complete -C $line; echo; end",
                     completion_script("zukcnf.fish"), "zukcnf sh", "zukcnf set a.cnf printer_p",
                     "zukcnf set a.cnf printer_port=", "zukcnf get a.cnf alphabet[2].font_4",
                     "zukcnf completion f"});
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(
        run.out,
        "show\tEvery setting as the screens name and show it: label, shown text, stored value\n\n"
        "printer_port=\n\n"
        "printer_port=LPT1\nprinter_port=LPT2\nprinter_port=LPT3\n\n"
        "alphabet[2].font_40col\n\n"
        "fish\n\n");
}

// Names that are patterns, or hold a blank, are each one candidate as they
// are: nothing splits them or expands them, and a name completed once is
// completed to itself again.
class PatternNames : public Completion {
protected:
    PatternNames() {
        for (const char* file : {"[ab].cnf", "*.cnf", "a.cnf", "b.cnf", "x y.cnf"}) {
            zukcfg::testing::write_file(file, zukcfg::testing::default_record());
        }
        std::filesystem::create_directory("sub");
    }
};

TEST_F(PatternNames, BashOffersEachFileOnceAsItIsNamed) {
    const BashCase cases[] = {
        {"zukcnf show ''", "*.cnf\n[ab].cnf\na.cnf\nb.cnf\nsub\nx y.cnf\n"},
        {"zukcnf diff a.cnf ''", "*.cnf\n[ab].cnf\na.cnf\nb.cnf\nsub\nx y.cnf\n"},
        {"zukcnf export ''", "*.cnf\n[ab].cnf\na.cnf\nb.cnf\nsub\nx y.cnf\n"},
        // What readline inserted for the candidate: it completes to itself.
        {"zukcnf show \\\\\\[", "[ab].cnf\n"},
        {"zukcnf show \\\\\\[ab\\\\\\].cnf", "[ab].cnf\n"},
        {"zukcnf show \\\\\\*", "*.cnf\n"},
        {"zukcnf show x\\\\\\ ", "x y.cnf\n"},
        {"zukcnf show \"'[a\"", "[ab].cnf\n"},
        {"zukcnf show \"'x y\"", "x y.cnf\n"},
    };
    expect_bash_replies(cases);
}

TEST_F(PatternNames, ZshOffersEachFileOnceAsItIsNamed) {
    if (!have("zsh")) GTEST_SKIP() << "zsh is not installed";
    struct Case {
        std::string typed;
        std::string completed;
    };
    const Case cases[] = {
        {"zukcnf show ", "zukcnf show \\*.cnf \\[ab\\].cnf a.cnf b.cnf sub x\\ y.cnf "},
        {"zukcnf show \\[", "zukcnf show \\[ab\\].cnf "},
        {"zukcnf show \\[ab\\].cnf", "zukcnf show \\[ab\\].cnf "},
        {"zukcnf show \\*", "zukcnf show \\*.cnf "},
        {"zukcnf show x", "zukcnf show x\\ y.cnf "},
    };
    std::vector<std::string> words{
        "60", "zsh", "-f", "-c", zsh_driver, "driver", ZUKCNF_COMPLETIONS};
    std::string expected;
    for (const Case& c : cases) {
        words.push_back(c.typed);
        expected += c.completed + "\n";
    }
    const ProgramRun run = run_program("/usr/bin/timeout", words);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, expected);
}

TEST_F(PatternNames, FishOffersEachFileOnceAsItIsNamed) {
    if (!have("fish")) GTEST_SKIP() << "fish is not installed";
    const ProgramRun run = run_program(
        "/usr/bin/env", {"fish", "--no-config", "-c",
                         "source $argv[1]; for line in $argv[2..-1]; complete -C $line; echo; end",
                         completion_script("zukcnf.fish"), "zukcnf show ", "zukcnf show \\[",
                         "zukcnf show \\[ab\\].cnf", "zukcnf show x\\ "});
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out,
              "*.cnf\na.cnf\nb.cnf\nx y.cnf\n[ab].cnf\nsub/\n\n"
              "[ab].cnf\n\n[ab].cnf\n\nx y.cnf\n\n");
}

TEST_F(Completion, EachShellReadsItsScript) {
    struct Case {
        const char* shell;
        const char* file;
    };
    for (const Case c :
         {Case{"bash", "zukcnf"}, Case{"zsh", "_zukcnf"}, Case{"fish", "zukcnf.fish"}}) {
        SCOPED_TRACE(c.shell);
        if (!have(c.shell)) {
            std::cout << c.shell << " is not installed: its script is not read\n";
            continue;
        }
        const ProgramRun run =
            run_program("/usr/bin/env", {c.shell, "-n", completion_script(c.file)});
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.err, "");
    }
}

}  // namespace
}  // namespace zukcfg::zukcnf
