// wrapsmith: lists the PL/SQL packages of a dictionary and generates wrapper units
// from them, as the wrapper wizard does, for scripts and CI.

#include <CLI/CLI.hpp>
#include <iostream>
#include <map>

#include "cli/arguments.h"
#include "cli/terminal_prompter.h"
#include "cli/wrapsmith_commands.h"
#include "cli/wrapsmith_import.h"
#include "platform/os/terminal.h"
#include "version/version.h"

namespace {

// Shared by the top-level help and the generate command's help; the numbers match cli::ExitCode.
constexpr const char* kExitCodes =
    "Exit status:\n"
    "  0  success (the unit was written)\n"
    "  1  the run failed (for example the unit could not be written)\n"
    "  2  bad arguments: unknown option, unusable unit name, missing target folder,\n"
    "     unknown, ambiguous, invalid or unsupported package or subprogram\n"
    "  3  cannot connect to the dictionary\n"
    "  4  refused: the unit exists and --force was not given\n";

// Added to both list and generate, each time bound to that command's own ConnectionArgs.
// --dictionary and --user are required, so leaving one out fails parsing with status 2.
void AddConnectionOptions(CLI::App& cmd, cli::ConnectionArgs& args) {
  cmd.add_option("--dictionary", args.dictionary, "Dictionary: a SQLite database or a SQL script")
      ->required()
      ->option_text("FILE");
  cmd.add_option("--user", args.user, "User (schema) to connect as; quote it (\"name\") to keep its case")
      ->required()
      ->option_text("NAME");
  cmd.add_option("--password", args.password, "Password, where the dictionary has logins")->option_text("PW");
  // With --all-packages, packages are named OWNER.PACKAGE both in the listing and in --package
  // selections.
  cmd.add_flag("--all-packages", args.all_packages, "Packages of every schema (named OWNER.PACKAGE)");
}

// These are the statuses RunExportScript and its target check can return: 0, 1, 2 and 4.
constexpr const char* kExportExitCodes =
    "Exit status:\n"
    "  0  success\n"
    "  1  the script could not be written\n"
    "  2  bad arguments\n"
    "  4  refused: FILE exists and --force was not given\n";

// Footer of the import command's help; status 2 covers both argument errors and the import errors
// raised while the CSV files are read.
constexpr const char* kImportHelp =
    "FOLDER holds the CSV files that the export script spools: all_objects.csv,\n"
    "all_arguments.csv and all_procedures.csv, and from servers of 18c on, which list\n"
    "only the top-level row of a record, collection or object argument, also\n"
    "all_plsql_types.csv, all_plsql_type_attrs.csv, all_plsql_coll_types.csv,\n"
    "all_types.csv, all_type_attrs.csv and all_coll_types.csv, from which the member\n"
    "rows are rebuilt as older servers list them. Subprograms without arguments get the\n"
    "placeholder row older servers list. Use the result with\n"
    "  wrapsmith list --dictionary DICT.db --user NAME\n"
    "\n"
    "Exit status:\n"
    "  0  success (the dictionary was written)\n"
    "  1  the dictionary could not be written\n"
    "  2  bad arguments, or bad input: a missing file or column, a malformed line, a\n"
    "     type the type views do not describe (the message names the file and line);\n"
    "     nothing is written\n"
    "  4  refused: DICT.db exists and --force was not given\n";

void AddExportOptions(CLI::App& cmd, cli::ExportScriptArgs& args) {
  // This --all-packages goes to ExportScript, not to a connection.
  cmd.add_flag("--all-packages", args.all_packages, "Export every package the user can reach, not only the user's own");
  cmd.add_option("-o,--output", args.output, "Write the script to FILE (default: standard output)")
      ->option_text("FILE");
  cmd.add_flag("--force", args.force, "Replace an existing FILE");
}

void AddImportOptions(CLI::App& cmd, cli::ImportArgs& args) {
  // FOLDER is positional and required; --user has no required() and stays empty when not given.
  cmd.add_option("FOLDER", args.folder, "Folder with the CSV files the export script wrote")->required();
  cmd.add_option("-o,--output", args.output, "The dictionary database to write")->required()->option_text("DICT.db");
  cmd.add_option("--user", args.user,
                 "Schema of files that have no OWNER column (spooled from the USER_ views); "
                 "quote it (\"name\") to keep its case")
      ->option_text("NAME");
  cmd.add_flag("--force", args.force, "Replace an existing DICT.db");
}

void AddFlag(CLI::App& cmd, const std::string& name, bool& value, const std::string& help) {
  // The ! prefix makes --no-NAME set the bool to false. The default shown is read from the bool
  // when the flag is registered, so it follows the GenerateArgs initializer: remove_underscores
  // starts true, so its help ends "(default: on)".
  cmd.add_flag("--" + name + ",!--no-" + name, value, help + (value ? " (default: on)" : " (default: off)"));
}

void AddGenerateOptions(CLI::App& cmd, cli::GenerateArgs& args) {
  // The option fills a vector, so --package may be repeated, and each value stays one selection
  // text for ResolveSelections.
  cmd.add_option("--package", args.selections,
                 "A package to wrap: PACKAGE (all its supported subprograms) or PACKAGE:SUB,SUB:2,... ; "
                 "repeatable. Names match exactly, or in other letter case when only one name fits")
      ->required()
      ->option_text("SELECTION");
  cmd.add_option("--unit", args.unit, "Unit name; the file is DIR/NAME.pas")->required()->option_text("NAME");
  cmd.add_option("--dir", args.dir, "Existing target folder")->required()->option_text("DIR");
  // --force also becomes the prompter's fixed answer, so any Yes/No question during generation is
  // answered Yes.
  cmd.add_flag("--force", args.force, "Replace an existing unit (and reuse an existing images folder)");

  // The map turns the given word, in any letter case, into the integer stored in identifier_case,
  // so Upper stores 3. A word that is not in the map is a parse error, which gives status 2.
  static const std::map<std::string, int> kCases = {{"unchanged", 0}, {"capitalized", 1}, {"lower", 2}, {"upper", 3}};
  cmd.add_option("--identifier-case", args.identifier_case, "Case of generated identifiers (default: capitalized)")
      ->transform(CLI::CheckedTransformer(kCases, CLI::ignore_case))
      ->option_text("unchanged|capitalized|lower|upper");
  AddFlag(cmd, "remove-underscores", args.remove_underscores, "Drop non-alphanumeric characters from identifiers");
  AddFlag(cmd, "prefix-objects", args.prefix_objects, "Prefix class names with T");
  AddFlag(cmd, "prefix-parameters", args.prefix_parameters, "Prefix parameter names with A");
  AddFlag(cmd, "use-numbers", args.use_numbers, "NUMBER as TTarnNumber");
  AddFlag(cmd, "use-integers", args.use_integers, "BINARY_INTEGER and small NUMBERs as integer");
  AddFlag(cmd, "use-timestamps", args.use_timestamps, "TIMESTAMP kinds as TTarnTimeStamp");
  AddFlag(cmd, "use-datasets", args.use_datasets, "Cursor arguments as TTarnDataSet");
  AddFlag(cmd, "use-unicode", args.use_unicode, "Character types as wide strings");
  AddFlag(cmd, "use-variants", args.use_variants, "Simple parameters as variant");
  AddFlag(cmd, "overload", args.overload, "Overloaded subprograms as overloaded methods");
  // Same scheme for --target; Options in the commands turns these integers into the CLR and Win32
  // switches.
  static const std::map<std::string, int> kTargets = {{"win32", 0}, {"clr", 1}, {"both", 2}};
  cmd.add_option("--target", args.target, "Compiler target (default: win32)")
      ->transform(CLI::CheckedTransformer(kTargets, CLI::ignore_case))
      ->option_text("win32|clr|both");
  AddFlag(cmd, "all-versions", args.all_versions, "Conditional code for several compiler versions");
  cmd.add_flag("--components", args.components, "Write a Register procedure (installable components)");
  // Palette and images folder keep their GenerateArgs defaults unless they are given.
  cmd.add_option("--palette", args.palette, "Palette page for Register (default: \"Oracle Access\")")
      ->option_text("NAME");
  // --resources is passed on whether or not --components is given.
  cmd.add_flag("--resources", args.resources, "Write palette bitmaps and resource files (with --components)");
  cmd.add_option("--images-dir", args.images_dir, "Folder below DIR for .NET palette bitmaps (default: Images)")
      ->option_text("NAME");
}

}  // namespace

int main(int argc, char** argv) {
  os::PrepareConsoleForUtf8();
  // The second argument is the program name shown in usage lines.
  CLI::App app("wrapsmith: generates Delphi wrapper units for Oracle PL/SQL packages.", "wrapsmith");
  app.set_version_flag("--version", "wrapsmith " + velmora::VersionText(), "Show the version and exit");
  app.set_help_all_flag("--help-all", "Print the help of every command and exit");
  app.footer(kExitCodes);
  // Exactly one subcommand must be given, which is why the end of main can take generate as the
  // only remaining case.
  app.require_subcommand(1);

  // Each command's arguments live in main and are bound by reference to its options, so they must
  // outlive both parsing and the Run call.
  cli::ConnectionArgs list_args;
  CLI::App* list = app.add_subcommand("list", "List the packages and their subprograms, marked supported or not");
  AddConnectionOptions(*list, list_args);

  cli::GenerateArgs generate_args;
  CLI::App* generate = app.add_subcommand("generate", "Generate one wrapper unit for the chosen packages");
  AddConnectionOptions(*generate, generate_args.connection);
  AddGenerateOptions(*generate, generate_args);
  // list sets no footer of its own, so its exit codes show only in the top-level help.
  generate->footer(kExitCodes);

  cli::ExportScriptArgs export_args;
  CLI::App* export_script = app.add_subcommand(
      "export-script",
      "Write the SQL*Plus/SQLcl script that spools the schema's dictionary views into CSV files for import");
  AddExportOptions(*export_script, export_args);
  export_script->footer(kExportExitCodes);

  cli::ImportArgs import_args;
  CLI::App* import = app.add_subcommand("import", "Read the CSV files of the export script into a new dictionary");
  AddImportOptions(*import, import_args);
  import->footer(kImportHelp);

  try {
    app.parse(cli::ArgumentsToParse(argc, argv));
  } catch (const CLI::ParseError& e) {
    // app.exit prints the help, version or error and returns a code. Help and version give 0;
    // every other parse failure becomes status 2 in place of CLI11's own code.
    const int code = app.exit(e);
    return code == 0 ? 0 : cli::kExitBadArguments;
  }
  // Only the parsed subcommand runs, using the arguments that parsing filled in.
  if (list->parsed()) return cli::RunList(list_args, std::cout, std::cerr);
  if (export_script->parsed()) return cli::RunExportScript(export_args, std::cout, std::cerr);
  if (import->parsed()) return cli::RunImport(import_args, std::cout, std::cerr);
  return cli::RunGenerate(generate_args, std::cout, std::cerr);
}
