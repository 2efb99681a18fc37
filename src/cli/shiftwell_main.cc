// shiftwell: migrates a BDE application to Tarnkit, as the migration wizard does, for
// scripts and CI.

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <iostream>
#include <string>

#include "cli/arguments.h"
#include "cli/shiftwell_commands.h"
#include "platform/os/code_page.h"
#include "platform/os/terminal.h"
#include "platform/rtl/ansi_code_page.h"
#include "version/version.h"

namespace {

// The exit status table shown in the help footers of the program, replace and convert; its numbers
// are the values of cli::ShiftwellExit.
constexpr const char* kExitCodes =
    "Exit status:\n"
    "  0  success\n"
    "  1  \"Replace failed.\" or \"Failed to restore files.\": a file could not be replaced or a\n"
    "     backup is missing (a failed replace keeps the undo file of what was changed)\n"
    "  2  bad arguments: unknown option, missing folder or project, a pairs file with a fault\n"
    "     (the message names its line), binary output without a file\n"
    "  3  the run stopped with an error, or a form or undo file could not be read (the message\n"
    "     names the file); no file was changed\n";

// The system's ANSI code page when it is one of those a project's text can be in (a
// system set to UTF-8 is not), else Windows-1252.
int DefaultCodePage() {
  const int system = os::SystemAnsiCodePage();
  return rtl::AnsiCodePage::IsSupported(system) ? system : 1252;
}

// The Windows ANSI code page in which a project's text is read.
CLI::Option* AddCodePage(CLI::App& command, int& codepage, const std::string& what) {
  // The default is stored before the option is added, so the help text shows it and leaves it in
  // place when --codepage is absent.
  codepage = DefaultCodePage();
  const CLI::Validator supported(
      [](std::string& value) {
        // A value passes only if it reads back unchanged as a supported number: "01252" or "1252x"
        // fail because to_string gives "1252". An empty string returned tells CLI11 the value is
        // valid.
        const int number = std::atoi(value.c_str());
        return rtl::AnsiCodePage::IsSupported(number) && std::to_string(number) == value
                   ? std::string()
                   : "code page " + value + " is not supported; use one of " + rtl::AnsiCodePage::SupportedList();
      },
      "", "");
  // option_text shows N in the help in place of the option's type name.
  return command
      .add_option("--codepage", codepage,
                  "The ANSI code page of the Windows system the project was made on: " + what + " (" +
                      rtl::AnsiCodePage::SupportedList() + "; default " + std::to_string(codepage) + ")")
      ->check(supported)
      ->option_text("N");
}

}  // namespace

int main(int argc, char** argv) {
  os::PrepareConsoleForUtf8();
  CLI::App app("shiftwell: migrates a BDE application to Tarnkit.", "shiftwell");
  app.set_version_flag("--version", "shiftwell " + velmora::VersionText(), "Show the version and exit");
  app.set_help_all_flag("--help-all", "Print the help of every command and exit");
  app.footer(kExitCodes);
  // Exactly one command must be given; with none, parsing throws and the program exits with 2.
  app.require_subcommand(1);

  cli::ReplaceArgs replace_args;
  CLI::App* replace = app.add_subcommand(
      "replace",
      "Replace BDE components in the units of a folder or a project and in their forms, with backups and a log");
  auto* folder = replace->add_option("--folder", replace_args.folder, "Convert every unit and form of this folder")
                     ->option_text("DIR");
  replace->add_flag("--subdirs", replace_args.subdirs, "With --folder: include subfolders");
  auto* project =
      replace->add_option("--project", replace_args.project, "Convert units of this project and the forms they name")
          ->option_text("FILE.dpr");
  replace
      ->add_option("--unit", replace_args.units,
                   "With --project: a unit to convert (repeatable; default: every .pas module)")
      ->option_text("NAME.pas");
  // --folder and --project exclude each other; that one of them is required is checked by hand
  // after parsing.
  folder->excludes(project);
  auto* backup = replace
                     ->add_option("--backup-dir", replace_args.backup_dir,
                                  "Backup folder (default RBackup below the project's or the scanned folder; "
                                  "a relative folder lies below it)")
                     ->option_text("DIR");
  auto* no_backup = replace->add_flag("--no-backup", replace_args.no_backup, "Keep no backups and no undo file");
  // Giving --backup-dir together with --no-backup is a parse error.
  backup->excludes(no_backup);
  replace->add_flag("--no-log", replace_args.no_log, "Write no log file (Wiz_Log.txt)");
  replace->add_flag("--view-log", replace_args.view_log, "Open the log with its associated program afterwards");
  replace->add_flag("--skip-unreadable-forms", replace_args.skip_unreadable_forms,
                    "Log a form file that cannot be read and leave it as it is (default: stop the run)");
  replace->add_flag("--skip-missing-units", replace_args.skip_missing_units,
                    "With --project: log a unit the project lists whose file is missing and convert the rest "
                    "(default: stop the run)");
  replace
      ->add_option("--pairs", replace_args.pairs,
                   "A file of further class pairs, one SOURCE=TARGET per line (';' or '#' begins a comment), "
                   "for subclasses of the BDE datasets from other libraries; each TARGET is one of the Tarnkit "
                   "classes of the shipped pairs. Lines CLASS.PROPERTY=NEWNAME rename a property of the rebuilt "
                   "objects of that class, CLASS.PROPERTY= drops it without a report line")
      ->option_text("FILE");
  replace->add_flag("--dry-run", replace_args.dry_run,
                    "Convert in a temporary folder only and print a unified diff of every file that would change "
                    "(paths relative to the folder or the project's folder, for git apply; a binary form as its "
                    "text, in lines beginning with '#'), then the properties that would be dropped. Changes no "
                    "file: no backup, undo file or log");
  AddCodePage(*replace, replace_args.codepage,
              "it decodes the file names the project and its {$R} directives give, and the strings of binary forms");
  replace->footer(kExitCodes);

  cli::ConvertArgs convert_args;
  CLI::App* convert = app.add_subcommand(
      "convert", "Convert a form file between its binary and text formats (by default to the other one)");
  // With required, a missing FORM is a parse error and the program exits with 2.
  convert->add_option("FORM", convert_args.form, "The form file (.dfm or .nfm)")->required();
  convert->add_option("--to", convert_args.to, "The format to write")
      ->check(CLI::IsMember({"text", "binary"}))
      ->option_text("text|binary");
  convert->add_option("-o,--output", convert_args.output, "Write here (without it: text to standard output)")
      ->option_text("OUT");
  convert->add_flag("--in-place", convert_args.in_place, "Replace the form file itself");
  AddCodePage(*convert, convert_args.codepage,
              "the characters that ANSI strings show as #n in form text, and the strings that go back as ANSI");
  convert->footer(kExitCodes);

  std::string undo_file;
  CLI::App* restore = app.add_subcommand("restore", "Copy the backups listed in an undo file back");
  restore->add_option("UNDOFILE", undo_file, "The undo file RExpert.reu of a replace run")->required();

  try {
    // CLI::App::parse given a vector takes the arguments last first, which is the order
    // ArgumentsToParse returns.
    app.parse(cli::ArgumentsToParse(argc, argv));
    // Throwing a CLI11 RequiredError here makes the missing folder or project print and exit like
    // any other parse error.
    if (replace->parsed() && replace_args.folder.empty() && replace_args.project.empty()) {
      throw CLI::RequiredError("--folder or --project");
    }
  } catch (const CLI::ParseError& e) {
    // app.exit prints the help, version or error text and returns 0 for --help, --help-all and
    // --version; any other code is mapped to kShiftwellBadArguments.
    const int code = app.exit(e);
    return code == 0 ? 0 : cli::kShiftwellBadArguments;
  }
  if (replace->parsed()) return cli::RunReplace(replace_args, std::cout, std::cerr);
  if (convert->parsed()) return cli::RunConvert(convert_args, std::cout, std::cerr);
  // require_subcommand guarantees one command was parsed, so reaching this line means restore.
  return cli::RunRestore(undo_file, std::cout, std::cerr);
}
