#pragma once

#include <string>
#include <vector>

#include "wrapsmith/type_maps.h"

namespace tarnkit {
class TTarnSession;
}

namespace wrapsmith {

// The dictionary's list of packages and subprograms, and whether the generator can wrap
// a subprogram: what the wizard's package tree shows, without the tree.

struct CatalogPackage {
  std::string schema;  // the owner, or the connected user's schema
  std::string name;
  std::string status;

  bool Valid() const;
  // The name the model and the argument queries use: PACKAGE, or SCHEMA.PACKAGE.
  std::string QualifiedName(bool all_packages) const;
};

struct CatalogSubprogram {
  std::string proc_name;
  int overload = -1;  // -1 when the dictionary has none
  bool supported = true;

  // GET_EMP, or GET_EMP:2 for an overload.
  std::string NodeText() const;
};

// One argument row as the support check reads it.
struct ArgumentTypeRow {
  int level = 0;
  std::string data_type;
};

std::string PackageListSql(bool all_packages);
std::string SubprogramListSql(bool all_packages);
std::string ArgumentTypesSql(bool all_packages, int overload);

// Whether the generator can wrap a subprogram with these argument rows (in sequence
// order): only the element type of a PL/SQL table is judged.
bool IsSupported(const std::vector<ArgumentTypeRow>& rows, const TTypeMaps& type_maps);

class TPackageCatalog {
 public:
  // Queries run on the session, which must be connected; it is not owned.
  explicit TPackageCatalog(tarnkit::TTarnSession& session) : session_(session) {}

  std::vector<CatalogPackage> Packages(bool all_packages) const;
  // `package` is the qualified name (SCHEMA.PACKAGE with all packages).
  std::vector<CatalogSubprogram> Subprograms(const std::string& package, bool all_packages) const;

 private:
  bool Supported(const std::string& package, const CatalogSubprogram& sub, bool all_packages) const;

  tarnkit::TTarnSession& session_;
  TTypeMaps type_maps_;  // the element types a table may have do not depend on the switches
};

}  // namespace wrapsmith
