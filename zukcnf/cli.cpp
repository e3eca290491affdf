#include "zukcnf/cli.h"

#include <CLI/CLI.hpp>

#include <iostream>
#include <string>
#include <vector>

#include "version.h"

namespace zukcfg::zukcnf {
namespace {

constexpr const char* description =
    "Reads, checks, compares, converts and changes ZUK settings files (.cnf),\n"
    "by the rules of the zukcfg editor. File names are found whatever their case.";

constexpr const char* footer =
    "Exit status: 0 done; 1 a file not valid or damaged, a change refused or a\n"
    "save failed (diff: the settings differ); 2 a usage error (diff: trouble).\n"
    "\"zukcnf COMMAND --help\" tells more about each command, man zukcnf all of it.";

constexpr const char* set_footer =
    "NAME is a setting's name as show, check and export give it: printer_port,\n"
    "alphabet[2].name, printer[3].font[2][1] (alphabet 2's font 1 of printer 3);\n"
    "every index is 0-based, as in the file. VALUE is taken as the screens take\n"
    "what is typed: a list value by its shown text (or its index), an alphabet\n"
    "number 1..16, a spacing 0..127, a name of at most 8 characters that the\n"
    "field would let through. Nothing is written unless every change is taken.";

struct Arguments {
    std::string file;
    std::string second;
    std::vector<std::string> files;
    std::vector<std::string> assignments;
    bool all_printers = false;
};

}  // namespace

int run_command_line(int argc, const char* const* argv, Io& io) {
    CLI::App app(description, "zukcnf");
    app.set_version_flag("--version", "zukcnf " + std::string(zukcfg::version));
    app.require_subcommand(1);
    app.footer(footer);
    Arguments args;

    CLI::App* show = app.add_subcommand(
        "show", "Every setting as the screens name and show it: label, shown text, stored value");
    show->add_option("FILE", args.file, "settings file")->required();
    show->add_flag("--all-printers", args.all_printers,
                   "also the printer font sets that have no font and no directory");

    CLI::App* check = app.add_subcommand(
        "check", "Whether each file is a valid settings file, and every value out of its range");
    check->add_option("FILE", args.files, "settings files")->required();
    check->footer("Exit status: 0 every file clean (warnings allowed), 1 some file not\n"
                  "valid or damaged, 2 a usage error.");

    CLI::App* diff = app.add_subcommand("diff", "The settings two files hold differently");
    diff->add_option("A", args.file, "first settings file")->required();
    diff->add_option("B", args.second, "second settings file")->required();
    diff->footer("Exit status: 0 the same settings, 1 different, 2 trouble.");

    CLI::App* export_ = app.add_subcommand("export", "The file as JSON on standard output");
    export_->add_option("FILE", args.file, "settings file")->required();

    CLI::App* import = app.add_subcommand(
        "import", "Write the settings file a JSON form (as export writes it) describes");
    import->add_option("JSON", args.file, "the JSON form; - for standard input")->required();
    import->add_option("OUT", args.second, "settings file to write")->required();

    CLI::App* new_ = app.add_subcommand(
        "new", "Write a new settings file with the defaults, as zukcfg's first save does");
    new_->add_option("OUT", args.file, "settings file to write")->required();

    CLI::App* set = app.add_subcommand(
        "set", "Change settings the way the screens change them, and save the file");
    set->add_option("FILE", args.file, "settings file")->required();
    set->add_option("NAME=VALUE", args.assignments, "the changes, in order")->required();
    set->footer(set_footer);

    // Else the library reads a misspelt command as no command at all.
    if (argc > 1 && argv[1][0] != '-' &&
        app.get_subcommands([&](CLI::App* command) { return command->get_name() == argv[1]; })
            .empty()) {
        io.err << "zukcnf: there is no command \"" << argv[1]
               << "\"\nRun with --help for more information.\n";
        return exit_usage;
    }
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // The library reports help, the version and usage errors alike.
        const int status = app.exit(error, io.out, io.err);
        return status == 0 ? exit_ok : exit_usage;
    }

    if (*show) return show_command(io, args.file, args.all_printers);
    if (*check) return check_command(io, args.files);
    if (*diff) return diff_command(io, args.file, args.second);
    if (*export_) return export_command(io, args.file);
    if (*import) return import_command(io, args.file, args.second);
    if (*new_) return new_command(io, args.file);
    return set_command(io, args.file, args.assignments);
}

}  // namespace zukcfg::zukcnf
