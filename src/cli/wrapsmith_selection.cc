/*
 * Resolves --package texts against the dictionary catalog into package selections. The package
 * list is fetched once. Each text is split at its first colon into a package name and an optional
 * comma-separated list of subprograms, and both are matched by FindByName's exact-first, then
 * case-insensitive rule. Every failure throws BadArgument, which the generate command turns into
 * status 2.
 */
#include "cli/wrapsmith_selection.h"

#include <algorithm>

#include "platform/rtl/ascii.h"
#include "wrapsmith/package_catalog.h"

namespace cli {
namespace {

using wrapsmith::CatalogPackage;
using wrapsmith::CatalogSubprogram;
using wrapsmith::PackageSelection;
using wrapsmith::TPackageCatalog;

// Oracle names are case-sensitive when quoted: the item named exactly `wanted`, else the
// only one named so without regard to case; nullptr when none is. Several that differ
// only in case are refused, naming them all; `what` says what was asked for.
template <class Item, class NameOf>
const Item* FindByName(const std::vector<Item>& items, const std::string& wanted, NameOf name_of,
                       const std::string& what) {
  std::vector<const Item*> matches;
  for (const Item& item : items) {
    // An exact match returns at once, even after case-insensitive matches were collected: with
    // items Pkg then PKG, asking for PKG returns the second item.
    if (name_of(item) == wanted) return &item;
    if (rtl::SameText(name_of(item), wanted)) matches.push_back(&item);
  }
  // Without an exact match, no candidates give nullptr and one candidate is returned. Asking for
  // pkg among Pkg and PKG throws, naming "Pkg, PKG".
  if (matches.size() <= 1) return matches.empty() ? nullptr : matches.front();
  std::string names;
  for (const Item* item : matches) names += (names.empty() ? "" : ", ") + name_of(*item);
  throw BadArgument(what + " is ambiguous: " + names + " differ only in case; give the exact name");
}

const CatalogPackage& FindPackage(const std::vector<CatalogPackage>& packages, const std::string& name, bool all) {
  const auto qualified = [all](const CatalogPackage& p) { return p.QualifiedName(all); };
  const CatalogPackage* package = FindByName(packages, name, qualified, "package '" + name + "'");
  if (package) {
    // A package that is found but not valid is refused with its status, not reported as missing.
    if (!package->Valid()) {
      throw BadArgument("package " + qualified(*package) + " is " + package->status + " and cannot be wrapped");
    }
    return *package;
  }
  // With --all-packages, names are OWNER.PACKAGE, so a bare name without a dot gets a hint.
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

std::vector<std::string> EverySupported(const std::vector<CatalogSubprogram>& subs, const std::string& package) {
  std::vector<std::string> texts;
  for (const CatalogSubprogram& sub : subs) {
    if (sub.supported) texts.push_back(sub.NodeText());
  }
  // A package with no supported subprogram cannot be selected whole.
  if (texts.empty()) throw BadArgument("package " + package + " has no subprogram that can be wrapped");
  return texts;
}

// SUB,SUB:2,... as the subprograms' node texts.
std::vector<std::string> ListedSubprograms(const std::vector<CatalogSubprogram>& subs, const std::string& package,
                                           const std::string& list, const std::string& selection) {
  std::vector<std::string> texts;
  // The loop runs while start <= size so that the last item is read. When no comma follows, comma
  // is size and start becomes size + 1, which ends the loop.
  for (std::size_t start = 0; start <= list.size();) {
    const std::size_t comma = std::min(list.find(',', start), list.size());
    const std::string text = rtl::Trim(std::string_view(list).substr(start, comma - start));
    // Empty items are refused: PKG:, PKG:A,,B and the trailing comma in PKG:A, each reach an empty
    // text.
    if (text.empty()) throw BadArgument("empty subprogram name in --package " + selection);
    // The catalog's node text is stored rather than the typed text, so a name typed in another
    // letter case is normalized.
    texts.push_back(FindSubprogram(subs, package, text).NodeText());
    start = comma + 1;
  }
  return texts;
}

PackageSelection ResolveSelection(const TPackageCatalog& catalog, const std::vector<CatalogPackage>& packages,
                                  const std::string& selection, bool all) {
  const auto colon = selection.find(':');
  // With no colon, substr(0, npos) takes the whole text as the package name.
  const CatalogPackage& package = FindPackage(packages, rtl::Trim(selection.substr(0, colon)), all);
  // From here on the catalog's qualified name is used, so the typed letter case does not carry
  // into the selection.
  const std::string name = package.QualifiedName(all);
  const auto subs = catalog.Subprograms(name, all);
  if (colon == std::string::npos) return {name, EverySupported(subs, name)};
  return {name, ListedSubprograms(subs, name, selection.substr(colon + 1), selection)};
}

}  // namespace

std::vector<PackageSelection> ResolveSelections(const TPackageCatalog& catalog, const std::vector<std::string>& texts,
                                                bool all_packages) {
  const auto packages = catalog.Packages(all_packages);
  std::vector<PackageSelection> selections;
  // Each text yields one selection, in the order given, and repeated texts are not merged.
  for (const std::string& text : texts) selections.push_back(ResolveSelection(catalog, packages, text, all_packages));
  return selections;
}

}  // namespace cli
