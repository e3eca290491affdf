// The shell completion scripts zukcnf writes: bash's run through a harness
// that calls the completion function with COMP_WORDS set as bash sets it
// (a NAME=VALUE word split at its '='), and each script as its shell reads
// it. The scripts are those the build installs.
#include <gtest/gtest.h>

#include <filesystem>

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

std::string completion_script(const char* file) {
    return std::string(ZUKCNF_COMPLETIONS) + "/" + file;
}

bool have(const char* program) {
    return std::system(("command -v " + std::string(program) + " >/dev/null 2>&1").c_str()) == 0;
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
    struct Case {
        std::string words;  // as COMP_WORDS holds them, quoted for eval
        std::string replies;
    };
    const Case cases[] = {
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
    std::string input;
    std::string expected;
    for (const Case& c : cases) {
        input += c.words + "\n";
        expected += c.replies + "\n";
    }
    const ProgramRun run =
        run_program("/bin/bash", {"--norc", "-c", harness, "harness", completion_script("zukcnf")},
                    input);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, expected);
}

TEST_F(Completion, AnInteractiveBashHasItForZukcnf) {
    const ProgramRun run = run_program(
        "/bin/bash", {"--norc", "-i", "-c",
                      "source \"$1\" && complete -p zukcnf",
                      "bash", completion_script("zukcnf")});
    EXPECT_EQ(run.out, "complete -F _zukcnf zukcnf\n");
}

TEST_F(Completion, FishCompletesNamesAndValues) {
    if (!have("fish")) GTEST_SKIP() << "fish is not installed";
    zukcfg::testing::write_file("a.cnf", zukcfg::testing::default_record());
    const ProgramRun run = run_program(
        "/usr/bin/env",
        {"fish", "--no-config", "-c",
         "source $argv[1]; for line in $argv[2..-1]; complete -C $line; echo; end",
         completion_script("zukcnf.fish"), "zukcnf sh", "zukcnf set a.cnf printer_p",
         "zukcnf set a.cnf printer_port=", "zukcnf get a.cnf alphabet[2].font_4",
         "zukcnf completion f"});
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out,
              "show\tEvery setting as the screens name and show it: label, shown text, stored value\n\n"
              "printer_port=\n\n"
              "printer_port=LPT1\nprinter_port=LPT2\nprinter_port=LPT3\n\n"
              "alphabet[2].font_40col\n\n"
              "fish\n\n");
}

TEST_F(Completion, EachShellReadsItsScript) {
    struct Case {
        const char* shell;
        const char* file;
    };
    for (const Case c : {Case{"bash", "zukcnf"}, Case{"zsh", "_zukcnf"}, Case{"fish", "zukcnf.fish"}}) {
        SCOPED_TRACE(c.shell);
        if (!have(c.shell)) {
            std::cout << c.shell << " is not installed: its script is not read\n";
            continue;
        }
        const ProgramRun run = run_program("/usr/bin/env", {c.shell, "-n", completion_script(c.file)});
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.err, "");
    }
}

}  // namespace
}  // namespace zukcfg::zukcnf
