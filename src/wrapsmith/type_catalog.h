#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "platform/os/utf8_path.h"

namespace wrapsmith {

// The type of an attribute or a collection element as the type views give it.
struct TypeReference {
  std::string name;         // attribute name; empty for an element
  std::int64_t number = 1;  // ATTR_NO; 1 for an element
  std::string type_mod, type_owner, type_package, type_name;
  std::optional<std::int64_t> length, precision, scale;
  std::string file;  // where it was read, for error messages
  int line = 0;
};

// A PL/SQL record or collection of a package, or an object or collection type of a schema.
struct TypeInfo {
  enum class Kind { kRecord, kCollection };
  Kind kind = Kind::kRecord;
  bool plsql = false;                     // declared in a package
  std::vector<TypeReference> attributes;  // records and objects, in ATTR_NO order
  std::string coll_type, index_by;        // collections
  TypeReference element;                  // collections
};

// The types described by the exported type views, found by owner, package (empty for a
// schema-level type) and name.
class TypeCatalog {
 public:
  // Reads the six type view files of `folder`; rows of files without an OWNER column
  // belong to `default_owner`. Raises EImportError naming a missing or malformed file.
  static TypeCatalog Read(const os::TPathArg& folder, const std::string& default_owner);

  const TypeInfo* Find(const std::string& owner, const std::string& package, const std::string& name) const;
  TypeInfo& Add(const std::string& owner, const std::string& package, const std::string& name);

 private:
  std::map<std::tuple<std::string, std::string, std::string>, TypeInfo> types_;
};

}  // namespace wrapsmith
