// The command line: its grammar through the library, and a few runs of
// the built program for their exit statuses.
#include <sys/wait.h>

#include <cstdlib>

#include "command_fixture.h"
#include "support/records.h"
#include "version.h"
#include "zukcnf/cli.h"

namespace zukcfg::zukcnf {
namespace {

using zukcfg::testing::read_file;

class CommandLine : public testing::CommandTest {
protected:
    int run(std::vector<const char*> words) {
        words.insert(words.begin(), "zukcnf");
        return run_command_line(static_cast<int>(words.size()), words.data(), io());
    }
};

TEST_F(CommandLine, HelpVersionAndUsageErrors) {
    EXPECT_EQ(run({"--version"}), exit_ok);
    EXPECT_EQ(out.str(), "zukcnf " + std::string(zukcfg::version) + "\n");
    struct Case {
        std::vector<const char*> words;
        int status;
        const char* printed;  // part of what is printed on either stream
    };
    const Case cases[] = {
        {{"--help"}, exit_ok, "Subcommands:"},
        {{"set", "--help"}, exit_ok, "NAME=VALUE"},
        {{"check", "--help"}, exit_ok, "0 every file clean"},
        {{}, exit_usage, "A subcommand is required"},
        {{"frobnicate"}, exit_usage, "there is no command \"frobnicate\""},
        {{"show"}, exit_usage, "FILE is required"},
        {{"diff", "a.cnf"}, exit_usage, "B is required"},
        {{"set", "a.cnf", "printer_port"}, exit_usage, "is not NAME=VALUE"},
        {{"check", "--strict", "a.cnf"}, exit_usage, "--strict"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.printed);
        EXPECT_EQ(run(c.words), c.status);
        EXPECT_NE((out.str() + err.str()).find(c.printed), std::string::npos) << out.str() << err.str();
    }
}

TEST_F(CommandLine, EachCommandRuns) {
    EXPECT_EQ(run({"new", "a.cnf"}), exit_ok);
    EXPECT_EQ(run({"set", "A.CNF", "printer_port=LPT2", "alphabet[2].name=GREEK"}), exit_ok);
    EXPECT_EQ(run({"check", "a.cnf"}), exit_ok);
    EXPECT_EQ(run({"show", "a.cnf", "--all-printers"}), exit_ok);
    EXPECT_EQ(run({"export", "a.cnf"}), exit_ok);
    in.str(out.str());
    EXPECT_EQ(run({"import", "-", "b.cnf"}), exit_ok);
    EXPECT_EQ(run({"diff", "a.cnf", "b.cnf"}), exit_ok);
    EXPECT_EQ(read_file("b.cnf"), read_file("a.cnf"));
}

// The exit status of the built program run by the shell.
int status_of(const std::string& arguments) {
    const int status = std::system((std::string(ZUKCNF_BINARY) + " " + arguments).c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST_F(CommandLine, TheProgramsExitStatuses) {
    zukcfg::testing::write_file("new.cnf", zukcfg::testing::default_record());
    zukcfg::testing::write_file("busy.cnf", zukcfg::testing::busy_record());
    const std::string quiet = " >/dev/null 2>&1";
    EXPECT_EQ(status_of("check new.cnf" + quiet), 0);
    EXPECT_EQ(status_of("check new.cnf busy.cnf" + quiet), 1);
    EXPECT_EQ(status_of("check" + quiet), 2);
    EXPECT_EQ(status_of("diff new.cnf NEW.CNF" + quiet), 0);
    EXPECT_EQ(status_of("diff new.cnf busy.cnf" + quiet), 1);
    EXPECT_EQ(status_of("diff new.cnf missing.cnf" + quiet), 2);
    EXPECT_EQ(status_of("set new.cnf alphabet[1].spacing=128" + quiet), 1);
    EXPECT_EQ(read_file("new.cnf"), zukcfg::testing::default_record());
    EXPECT_EQ(status_of("export busy.cnf | " + std::string(ZUKCNF_BINARY) + " import - copy.cnf" + quiet), 0);
    EXPECT_EQ(read_file("copy.cnf"), zukcfg::testing::busy_record());
}

}  // namespace
}  // namespace zukcfg::zukcnf
