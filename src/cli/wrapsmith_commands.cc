/*
 * Runs the list and generate commands against a dictionary. Both open a session through Connect,
 * which turns a failed connection into a printed reason and exit status 3. Generate first resolves
 * the --package selections on a short-lived session of its own. It then builds the wrapper options
 * from the arguments, hands the request to the generation driver with the terminal prompter and
 * report, and maps the driver's outcome to an exit status. Selection errors surface as BadArgument
 * and end the run with status 2.
 */
#include "cli/wrapsmith_commands.h"

#include <iostream>
#include <optional>
#include <ostream>

#include "cli/terminal_prompter.h"
#include "cli/wrapsmith_report.h"
#include "cli/wrapsmith_selection.h"
#include "platform/rtl/ascii.h"
#include "platform/tarnkit/tarn_session.h"
#include "wrapsmith/generation_driver.h"
#include "wrapsmith/package_catalog.h"

namespace cli {
namespace {

using wrapsmith::CatalogPackage;
using wrapsmith::CatalogSubprogram;
using wrapsmith::GenerationOutcome;
using wrapsmith::PackageSelection;
using wrapsmith::TPackageCatalog;

wrapsmith::ConnectionParams Params(const ConnectionArgs& args) { return {args.dictionary, args.user, args.password}; }

void PrintConnectFailure(const ConnectionArgs& args, const std::string& reason, std::ostream& err) {
  err << "wrapsmith: cannot connect to '" << args.dictionary << "' as " << rtl::Trim(args.user) << ": " << reason
      << "\n";
}

// Connects the session; false, with the reason printed, when that fails.
bool Connect(tarnkit::TTarnSession& session, const ConnectionArgs& args, std::ostream& err) {
  try {
    wrapsmith::ConnectSession(session, Params(args));
    return true;
  } catch (const std::exception& e) {
    PrintConnectFailure(args, e.what(), err);
    return false;
  }
}

void PrintPackage(const TPackageCatalog& catalog, const CatalogPackage& package, bool all, std::ostream& out) {
  out << package.QualifiedName(all) << "  " << package.status << "\n";
  // A package that is not valid is listed with its status only, and its subprograms are not looked
  // up.
  if (!package.Valid()) return;
  for (const CatalogSubprogram& sub : catalog.Subprograms(package.QualifiedName(all), all)) {
    out << "  " << sub.NodeText() << "  " << (sub.supported ? "supported" : "unsupported") << "\n";
  }
}

// The --package selections resolved on a session of their own; nullopt, with the reason
// printed, when the dictionary cannot be reached.
std::optional<std::vector<PackageSelection>> ResolveOnDictionary(const GenerateArgs& args, std::ostream& err) {
  // The session is destroyed when this function returns, so this connection lasts only while the
  // selections are resolved.
  tarnkit::TTarnSession session;
  if (!Connect(session, args.connection, err)) return std::nullopt;
  return ResolveSelections(TPackageCatalog(session), args.selections, args.connection.all_packages);
}

wrapsmith::TWrapperOptions Options(const GenerateArgs& args) {
  wrapsmith::TWrapperOptions options;
  options.AllPackages = args.connection.all_packages;
  options.SetPrefixObjects(args.prefix_objects);
  options.SetPrefixParameters(args.prefix_parameters);
  options.RemoveUnderscores = args.remove_underscores;
  // After the --identifier-case transform, identifier_case holds 0 to 3, so the narrowing cast
  // keeps its value.
  options.IdentifierCase = static_cast<std::uint8_t>(args.identifier_case);
  options.Overload = args.overload;
  options.UseVariants = args.use_variants;
  options.UseIntegers = args.use_integers;
  options.UseNumbers = args.use_numbers;
  options.UseUnicode = args.use_unicode;
  options.UseTimeStamps = args.use_timestamps;
  options.UseDataSets = args.use_datasets;
  options.Directory = args.dir;
  options.UnitName = args.unit;
  options.AllVersions = args.all_versions;
  // --target 0 (win32) sets only GenerateWin32 and 1 (clr) sets only GenerateCLR. 2 (both) sets
  // both, since 2 differs from 0 and from 1.
  options.GenerateCLR = args.target != 0;
  options.GenerateWin32 = args.target != 1;
  options.GenerateComponents = args.components;
  options.GenerateResFiles = args.resources;
  options.ComponentPalette = args.palette;
  options.ImagesDirectory = args.images_dir;
  return options;
}

int ExitStatus(GenerationOutcome outcome) {
  switch (outcome) {
    case GenerationOutcome::kWritten:
      return kExitOk;
    case GenerationOutcome::kRefused:
      return kExitRefused;
    case GenerationOutcome::kBadTarget:
      return kExitBadArguments;
    case GenerationOutcome::kCannotConnect:
      return kExitConnectFailed;
    case GenerationOutcome::kImagesFolderFailed:
      // A failed images folder yields status 1, as does any outcome the switch does not list.
      break;
  }
  return kExitFailed;
}

int Generate(const GenerateArgs& args, TerminalPrompter& prompter, std::ostream& out, std::ostream& err) {
  auto selection = ResolveOnDictionary(args, err);
  // Connect has already printed why the connection failed.
  if (!selection) return kExitConnectFailed;
  const wrapsmith::GenerationRequest request{Options(args), Params(args.connection), std::move(*selection), ""};
  TerminalReport report(err, TProgressLine::CanShowOn(err));
  const wrapsmith::GenerationResult result = wrapsmith::Generate(request, prompter, report.Callbacks());
  // The driver can still report that it cannot connect; its message is printed in the same form as
  // a first connect failure.
  if (result.outcome == GenerationOutcome::kCannotConnect) PrintConnectFailure(args.connection, result.message, err);
  // Written files are named on the output stream, one per line, apart from the report's messages
  // on the error stream.
  for (const std::string& file : result.files) out << "Wrote " << file << "\n";
  return ExitStatus(result.outcome);
}

}  // namespace

int RunList(const ConnectionArgs& args, std::ostream& out, std::ostream& err) {
  tarnkit::TTarnSession session;
  if (!Connect(session, args, err)) return kExitConnectFailed;
  try {
    // Catalog queries may throw; those errors give status 1, which keeps them apart from the
    // connect failure above.
    const TPackageCatalog catalog(session);
    for (const CatalogPackage& package : catalog.Packages(args.all_packages)) {
      PrintPackage(catalog, package, args.all_packages, out);
    }
    return kExitOk;
  } catch (const std::exception& e) {
    err << "wrapsmith: " << e.what() << "\n";
    return kExitFailed;
  }
}

int RunGenerate(const GenerateArgs& args, std::ostream& out, std::ostream& err) {
  // With --force, every Yes/No question is answered Yes and nothing is printed for it.
  TerminalPrompter prompter("wrapsmith", args.force, out, err);
  try {
    return Generate(args, prompter, out, err);
  } catch (const BadArgument& e) {
    err << "wrapsmith: " << e.what() << "\n";
    return kExitBadArguments;
  } catch (const std::exception& e) {
    err << "wrapsmith: " << e.what() << "\n";
    return kExitFailed;
  }
}

}  // namespace cli
