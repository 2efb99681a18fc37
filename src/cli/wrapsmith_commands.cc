#include "cli/wrapsmith_commands.h"

#include <unistd.h>

#include <iostream>
#include <ostream>
#include <stdexcept>

#include "cli/terminal_prompter.h"
#include "platform/rtl/ascii.h"
#include "platform/tarnkit/tarn_session.h"
#include "wrapsmith/generation_driver.h"
#include "wrapsmith/package_catalog.h"
#include "wrapsmith/package_model.h"
#include "wrapsmith/package_wrapper.h"
#include "wrapsmith/wrapper_options.h"

namespace cli {
namespace {

using wrapsmith::CatalogPackage;
using wrapsmith::CatalogSubprogram;
using wrapsmith::TPackageCatalog;
using wrapsmith::TWrapperOptions;

// A fault in the command's arguments, found before anything is written.
class BadArgument : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Connects the session; false, with the reason printed, when that fails.
bool Connect(tarnkit::TTarnSession& session, const ConnectionArgs& args, std::ostream& err) {
  session.Server = args.dictionary;
  session.Username = args.user;
  session.Password = args.password;
  try {
    session.Connect();
    return true;
  } catch (const std::exception& e) {
    err << "wrapsmith: cannot connect to '" << args.dictionary << "' as " << rtl::Trim(args.user) << ": " << e.what()
        << "\n";
    return false;
  }
}

void PrintPackage(const TPackageCatalog& catalog, const CatalogPackage& package, bool all, std::ostream& out) {
  out << package.QualifiedName(all) << "  " << package.status << "\n";
  if (!package.Valid()) return;
  for (const CatalogSubprogram& sub : catalog.Subprograms(package.QualifiedName(all), all)) {
    out << "  " << sub.NodeText() << "  " << (sub.supported ? "supported" : "unsupported") << "\n";
  }
}

// Oracle names are case-sensitive when quoted: the item named exactly `wanted`, else the
// only one named so without regard to case; nullptr when none is. Several that differ
// only in case are refused, naming them all; `what` says what was asked for.
template <class Item, class NameOf>
const Item* FindByName(const std::vector<Item>& items, const std::string& wanted, NameOf name_of,
                       const std::string& what) {
  std::vector<const Item*> matches;
  for (const Item& item : items) {
    if (name_of(item) == wanted) return &item;
    if (rtl::SameText(name_of(item), wanted)) matches.push_back(&item);
  }
  if (matches.size() <= 1) return matches.empty() ? nullptr : matches.front();
  std::string names;
  for (const Item* item : matches) names += (names.empty() ? "" : ", ") + name_of(*item);
  throw BadArgument(what + " is ambiguous: " + names + " differ only in case; give the exact name");
}

const CatalogPackage& FindPackage(const std::vector<CatalogPackage>& packages, const std::string& name, bool all) {
  const auto qualified = [all](const CatalogPackage& p) { return p.QualifiedName(all); };
  const CatalogPackage* package = FindByName(packages, name, qualified, "package '" + name + "'");
  if (package) {
    if (!package->Valid()) {
      throw BadArgument("package " + qualified(*package) + " is " + package->status + " and cannot be wrapped");
    }
    return *package;
  }
  if (all && name.find('.') == std::string::npos) {
    throw BadArgument("package '" + name + "' not found; with --all-packages name it OWNER.PACKAGE");
  }
  throw BadArgument("package '" + name + "' not found");
}

const CatalogSubprogram& FindSubprogram(const std::vector<CatalogSubprogram>& subs, const std::string& package,
                                        const std::string& text) {
  const auto node_text = [](const CatalogSubprogram& sub) { return sub.NodeText(); };
  const CatalogSubprogram* sub = FindByName(subs, text, node_text, "subprogram '" + text + "' of package " + package);
  if (!sub) throw BadArgument("package " + package + " has no subprogram '" + text + "'");
  if (!sub->supported) throw BadArgument("subprogram " + package + "." + sub->NodeText() + " is not supported");
  return *sub;
}

// PACKAGE or PACKAGE:SUB,SUB:2 resolved against the dictionary.
wrapsmith::PackageSelection ResolveSpec(const TPackageCatalog& catalog, const std::vector<CatalogPackage>& packages,
                                        const std::string& spec, bool all) {
  const auto colon = spec.find(':');
  const CatalogPackage& package = FindPackage(packages, rtl::Trim(spec.substr(0, colon)), all);
  const std::string name = package.QualifiedName(all);
  const auto subs = catalog.Subprograms(name, all);
  wrapsmith::PackageSelection selection{name, {}};
  if (colon == std::string::npos) {
    for (const CatalogSubprogram& sub : subs) {
      if (sub.supported) selection.subprograms.push_back(sub.NodeText());
    }
    if (selection.subprograms.empty()) throw BadArgument("package " + name + " has no subprogram that can be wrapped");
    return selection;
  }
  std::string list = spec.substr(colon + 1);
  for (std::size_t start = 0; start <= list.size();) {
    const std::size_t comma = std::min(list.find(',', start), list.size());
    const std::string text = rtl::Trim(std::string_view(list).substr(start, comma - start));
    if (text.empty()) throw BadArgument("empty subprogram name in --package " + spec);
    selection.subprograms.push_back(FindSubprogram(subs, name, text).NodeText());
    start = comma + 1;
  }
  return selection;
}

void CopyChoices(const GenerateArgs& args, TWrapperOptions& options) {
  options.AllPackages = args.connection.all_packages;
  options.SetPrefixObjects(args.prefix_objects);
  options.SetPrefixParameters(args.prefix_parameters);
  options.RemoveUnderscores = args.remove_underscores;
  options.IdentifierCase = static_cast<std::uint8_t>(args.identifier_case);
  options.Overload = args.overload;
  options.UseVariants = args.use_variants;
  options.UseIntegers = args.use_integers;
  options.UseNumbers = args.use_numbers;
  options.UseUnicode = args.use_unicode;
  options.UseTimeStamps = args.use_timestamps;
  options.UseDataSets = args.use_datasets;
  options.Directory = wrapsmith::WithTrailingSeparator(args.dir);
  options.UnitName = args.unit;
  options.AddToProject = false;
  options.AllVersions = args.all_versions;
  options.GenerateCLR = args.target != 0;
  options.GenerateWin32 = args.target != 1;
  options.GenerateComponents = args.components;
  options.GenerateResFiles = args.resources;
  options.ComponentPalette = args.palette;
  options.ImagesDirectory = args.images_dir;
}

std::string SubprogramName(const wrapsmith::TWrappedProcedure& procedure) {
  std::string name = procedure.Collection->Package->Name + "." + procedure.ProcName;
  if (procedure.OverloadNo > 0) name += ":" + std::to_string(procedure.OverloadNo);
  return name;
}

bool g_progress_shown = false;

// Clears the progress line, if one is shown.
void EndProgress(std::ostream& err) {
  if (g_progress_shown) err << "\r\033[K" << std::flush;
  g_progress_shown = false;
}

// Unreadable subprograms are reported and left out; on a terminal each subprogram is
// shown as it is read.
void ReportOnTerminal(wrapsmith::TPackageWrapper& wrapper, std::ostream& err) {
  wrapper.Callbacks.OnReadError = [&err](const wrapsmith::TWrappedProcedure& procedure, const std::string& message) {
    EndProgress(err);
    err << "wrapsmith: " << SubprogramName(procedure) << " left out: " << message << "\n";
  };
  wrapper.Callbacks.OnWarning = [&err](const std::string& message) {
    EndProgress(err);
    err << "wrapsmith: warning: " << message << "\n";
  };
  if (&err != &std::cerr || !::isatty(STDERR_FILENO)) return;
  wrapper.Callbacks.OnProgress = [&err](const wrapsmith::TWrappedProcedure& procedure, std::size_t index,
                                        std::size_t count) {
    err << "\r\033[K[" << index + 1 << "/" << count << "] " << SubprogramName(procedure) << std::flush;
    g_progress_shown = true;
  };
}

bool ImagesWanted(const TWrapperOptions& options) {
  return options.GenerateCLR && options.GenerateComponents && options.GenerateResFiles;
}

int Generate(const GenerateArgs& args, wrapsmith::TPackageWrapper& wrapper, TerminalPrompter& prompter,
             std::ostream& out, std::ostream& err) {
  TWrapperOptions& options = wrapper.Options();
  CopyChoices(args, options);
  const std::string* images = ImagesWanted(options) ? &args.images_dir : nullptr;
  if (!wrapsmith::CheckTarget(options.Directory, args.unit, images, prompter)) {
    return prompter.Refused() ? kExitRefused : kExitBadArguments;
  }
  if (!Connect(wrapper.Session(), args.connection, err)) return kExitConnectFailed;

  const TPackageCatalog catalog(wrapper.Session());
  const auto packages = catalog.Packages(args.connection.all_packages);
  std::vector<wrapsmith::PackageSelection> selection;
  for (const std::string& spec : args.packages) {
    selection.push_back(ResolveSpec(catalog, packages, spec, args.connection.all_packages));
  }
  wrapsmith::BuildModel(wrapper.Packages, selection);

  if (ImagesWanted(options)) {
    if (!wrapsmith::EnsureImageDir(options, "", prompter)) return kExitFailed;
    if (options.AllVersions && !wrapsmith::EnsureImageDir(options, "/Delphi8", prompter)) return kExitFailed;
  }
  ReportOnTerminal(wrapper, err);
  wrapper.UpdateTypeMaps();
  wrapper.Generate();
  EndProgress(err);
  out << "Wrote " << wrapper.FileName << "\n";
  return kExitOk;
}

}  // namespace

int RunList(const ConnectionArgs& args, std::ostream& out, std::ostream& err) {
  tarnkit::TTarnSession session;
  if (!Connect(session, args, err)) return kExitConnectFailed;
  try {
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
  TerminalPrompter prompter("wrapsmith", args.force, out, err);
  tarnkit::TTarnSession session;
  wrapsmith::TPackageWrapper wrapper(session);
  try {
    return Generate(args, wrapper, prompter, out, err);
  } catch (const BadArgument& e) {
    err << "wrapsmith: " << e.what() << "\n";
    return kExitBadArguments;
  } catch (const std::exception& e) {
    err << "wrapsmith: " << e.what() << "\n";
    return kExitFailed;
  }
}

}  // namespace cli
