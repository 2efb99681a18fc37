/*
 * Rebuilds the member rows of composite arguments for dictionaries that keep only data level 0
 * rows, so each subprogram reads as a classic all_arguments listing. ExpandSubprogram copies every
 * top-level row, looks up each composite one in the TypeCatalog and hands it to an Expander. The
 * Expander writes one row per record attribute or collection element and descends into members
 * that are composites themselves. Describe fills each member's classic type columns, through
 * ClassicDataType for built-in types and DataTypeOf for catalog types. Sequence numbers are
 * assigned only after all rows are written.
 */
#include "wrapsmith/argument_expansion.h"

#include <algorithm>
#include <array>
#include <utility>

#include "platform/rtl/ascii.h"
#include "wrapsmith/import_error.h"
#include "wrapsmith/type_catalog.h"

namespace wrapsmith {
namespace {

// Type names of the type views mapped onto the classic DATA_TYPE spellings. Oracle's
// reference pages of the views do not list the names; these are the spellings that
// public examples of the PL/SQL type views show for PL/SQL-only types ("PL/SQL BOOLEAN",
// "PL/SQL PLS INTEGER", "PL/SQL BINARY INTEGER"), the PL/SQL names as declared
// (PLS_INTEGER and its subtypes, BOOLEAN), the abbreviations ALL_TYPE_ATTRS uses for
// time zones ("TIMESTAMP WITH TZ") and the ANSI synonyms, which classic servers list as
// their base type. Precisions in parentheses ("TIMESTAMP(6)") are dropped first.
constexpr std::array<std::pair<std::string_view, std::string_view>, 29> kClassicSpellings = {{
    {"PL/SQL PLS INTEGER", "BINARY_INTEGER"},
    {"PL/SQL BINARY INTEGER", "BINARY_INTEGER"},
    {"PLS_INTEGER", "BINARY_INTEGER"},
    {"NATURAL", "BINARY_INTEGER"},
    {"NATURALN", "BINARY_INTEGER"},
    {"POSITIVE", "BINARY_INTEGER"},
    {"POSITIVEN", "BINARY_INTEGER"},
    {"SIGNTYPE", "BINARY_INTEGER"},
    {"SIMPLE_INTEGER", "BINARY_INTEGER"},
    {"BOOLEAN", "PL/SQL BOOLEAN"},
    {"PL/SQL BOOLEAN", "PL/SQL BOOLEAN"},
    {"PL/SQL LONG", "LONG"},
    {"PL/SQL LONG RAW", "LONG RAW"},
    {"PL/SQL ROWID", "ROWID"},
    {"PL/SQL REF CURSOR", "REF CURSOR"},
    {"TIMESTAMP WITH TZ", "TIMESTAMP WITH TIME ZONE"},
    {"TIMESTAMP WITH LOCAL TZ", "TIMESTAMP WITH LOCAL TIME ZONE"},
    {"INTEGER", "NUMBER"},
    {"INT", "NUMBER"},
    {"SMALLINT", "NUMBER"},
    {"DECIMAL", "NUMBER"},
    {"DEC", "NUMBER"},
    {"NUMERIC", "NUMBER"},
    {"DOUBLE PRECISION", "FLOAT"},
    {"REAL", "FLOAT"},
    {"VARCHAR", "VARCHAR2"},
    {"STRING", "VARCHAR2"},
    {"CHARACTER", "CHAR"},
    {"NATIONAL CHARACTER", "NCHAR"},
}};

// "TIMESTAMP(6) WITH TIME ZONE" -> "TIMESTAMP WITH TIME ZONE".
std::string WithoutPrecisions(std::string_view name) {
  // Each parenthesised part is dropped together with its brackets, and the text around it is kept
  // as it stands, so "NUMBER(10)" gives "NUMBER".
  std::string out;
  for (std::size_t i = 0; i < name.size(); ++i) {
    // A '(' with no later ')' is not a precision and is copied like any other character.
    if (name[i] == '(') {
      const std::size_t close = name.find(')', i);
      if (close != std::string_view::npos) {
        // The loop's ++i then steps past the ')', so the copy resumes right after the closing
        // bracket.
        i = close;
        continue;
      }
    }
    out += name[i];
  }
  return out;
}

using TypeKey = std::tuple<std::string, std::string, std::string>;

// Empty parts are left out together with their dot: ("A", "P", "T") gives "A.P.T" and ("", "P",
// "T") gives "P.T".
std::string KeyText(const TypeKey& key) {
  const auto& [owner, package, name] = key;
  std::string text = owner.empty() ? "" : owner + ".";
  if (!package.empty()) text += package + ".";
  return text + name;
}

// Every value returned here is one of the five names IsExpandedComposite accepts, so a member
// described from the catalog always has members of its own.
std::string DataTypeOf(const TypeInfo& type) {
  if (type.kind == TypeInfo::Kind::kRecord) return type.plsql ? "PL/SQL RECORD" : "OBJECT";
  // An index-by collection is a PL/SQL table whatever its collection type says.
  if (!type.index_by.empty()) return "PL/SQL TABLE";
  // Matches "VARYING ARRAY" and "VARRAY" in any case; every other collection is a nested table.
  return rtl::UpperCase(type.coll_type).find("VARYING") != std::string::npos || rtl::SameText(type.coll_type, "VARRAY")
             ? "VARRAY"
             : "TABLE";
}

// Writes the member rows of composite arguments.
class Expander {
 public:
  Expander(const TypeCatalog& catalog, std::vector<ArgumentRow>& out) : catalog_(catalog), out_(out) {}

  // stack_ holds the keys of the types on the current path from the top-level argument, so a type
  // met again on that path contains itself.
  void Members(const TypeKey& key, const TypeInfo& type, const ArgumentRow& argument, std::int64_t level) {
    if (std::find(stack_.begin(), stack_.end(), key) != stack_.end()) {
      // The error points at the type view line of the first attribute, or at the element of a
      // collection, since a TypeInfo carries no line of its own.
      const TypeReference& at =
          type.kind == TypeInfo::Kind::kRecord && !type.attributes.empty() ? type.attributes[0] : type.element;
      throw EImportError(at.file + ":" + std::to_string(at.line) + ": type " + KeyText(key) + " contains itself");
    }
    // The key is popped only on a normal return; after a throw the Expander is discarded together
    // with ExpandSubprogram's result.
    stack_.push_back(key);
    if (type.kind == TypeInfo::Kind::kRecord) {
      for (const TypeReference& attribute : type.attributes) Member(attribute, argument, level);
    } else {
      Member(type.element, argument, level);
    }
    stack_.pop_back();
  }

 private:
  // Each member inherits the subprogram's identity columns and the direction of its top-level
  // argument, and its position is the attribute number from the type view.
  void Member(const TypeReference& ref, const ArgumentRow& argument, std::int64_t level) {
    ArgumentRow row;
    row.owner = argument.owner;
    row.package_name = argument.package_name;
    row.object_name = argument.object_name;
    row.overload = argument.overload;
    row.in_out = argument.in_out;
    row.data_level = level;
    row.position = ref.number;
    row.argument_name = ref.name;
    const TypeInfo* composite = Describe(ref, row);
    // The member row is written before its own members, so rows come out depth-first with every
    // composite directly ahead of its members.
    out_.push_back(row);
    if (composite) Members({ref.type_owner, ref.type_package, ref.type_name}, *composite, argument, level + 1);
  }

  // Fills the row's type columns; returns the type whose members follow, if any.
  const TypeInfo* Describe(const TypeReference& ref, ArgumentRow& row) {
    // A type with no owner, or one declared in SYS.STANDARD, is built in; every other reference
    // names a user type.
    const bool user_type = !ref.type_owner.empty() && !(ref.type_owner == "SYS" && ref.type_package == "STANDARD");
    // REF columns are tested first, so even a REF to a user type gets a single row without
    // members.
    if (rtl::SameText(ref.type_mod, "REF")) {
      row.data_type = "REF";
      row.type_owner = ref.type_owner;
      row.type_name = ref.type_name;
      return nullptr;
    }
    if (!user_type) {
      row.data_type = ClassicDataType(ref.type_name);
      row.pls_type = ref.type_name;
      // The type views give one length, and it is used both as the byte length and the character
      // length.
      row.data_length = row.char_length = ref.length;
      row.data_precision = ref.precision;
      row.data_scale = ref.scale;
      return nullptr;
    }
    row.type_owner = ref.type_owner;
    // For a packaged type, TYPE_NAME holds the package and TYPE_SUBNAME the type, the layout
    // ExpandSubprogram reads back when it builds a top-level key.
    row.type_name = ref.type_package.empty() ? ref.type_name : ref.type_package;
    row.type_subname = ref.type_package.empty() ? "" : ref.type_name;
    if (ref.type_owner == "SYS" && ref.type_package.empty() && ref.type_name == "XMLTYPE") {
      row.data_type = "OPAQUE/XMLTYPE";  // as classic servers list it, without members
      return nullptr;
    }
    const TypeInfo* type = catalog_.Find(ref.type_owner, ref.type_package, ref.type_name);
    if (!type) {
      // An unnamed reference is a collection element, hence "the element" in the message.
      throw EImportError(ref.file + ":" + std::to_string(ref.line) + ": " +
                         (ref.name.empty() ? "the element" : ref.name) + " is of type " +
                         KeyText({ref.type_owner, ref.type_package, ref.type_name}) +
                         ", which the type views do not describe");
    }
    row.data_type = DataTypeOf(*type);
    return type;
  }

  const TypeCatalog& catalog_;
  std::vector<ArgumentRow>& out_;
  std::vector<TypeKey> stack_;
};

}  // namespace

std::string ClassicDataType(std::string_view type_name) {
  // Precisions are removed before trimming and comparing, so " timestamp(6) with tz " becomes
  // "TIMESTAMP WITH TIZ"-free "TIMESTAMP WITH TZ" and then "TIMESTAMP WITH TIME ZONE".
  const std::string name = rtl::UpperCase(rtl::Trim(WithoutPrecisions(type_name)));
  for (const auto& [view_name, classic] : kClassicSpellings) {
    if (name == view_name) return std::string(classic);
  }
  // Names absent from the table come back upper-cased and trimmed, such as "NUMBER" for
  // "number(10)".
  return name;
}

bool IsExpandedComposite(std::string_view data_type) {
  static constexpr std::array<std::string_view, 5> kComposites = {"PL/SQL RECORD", "PL/SQL TABLE", "TABLE", "VARRAY",
                                                                  "OBJECT"};
  // The comparison is exact and case-sensitive, as DataTypeOf and classic rows use upper-case
  // spellings.
  return std::find(kComposites.begin(), kComposites.end(), data_type) != kComposites.end();
}

std::vector<ArgumentRow> ExpandSubprogram(const std::vector<ArgumentRow>& top_rows, const TypeCatalog& catalog,
                                          const std::string& file) {
  std::vector<ArgumentRow> out;
  Expander expander(catalog, out);
  for (const ArgumentRow& top : top_rows) {
    out.push_back(top);
    if (!IsExpandedComposite(top.data_type)) continue;
    // A top-level row with TYPE_SUBNAME names a packaged type as package TYPE_NAME and type
    // TYPE_SUBNAME; without it TYPE_NAME is the type itself.
    const TypeKey key = top.type_subname.empty() ? TypeKey{top.type_owner, "", top.type_name}
                                                 : TypeKey{top.type_owner, top.type_name, top.type_subname};
    // A row with no type name skips the lookup and fails with "no type name" in the message.
    const TypeInfo* type =
        std::get<2>(key).empty() ? nullptr : catalog.Find(top.type_owner, std::get<1>(key), std::get<2>(key));
    if (!type) {
      const std::string what = top.argument_name.empty() ? "the result" : top.argument_name;
      const std::string type_text = std::get<2>(key).empty() ? "no type name" : "type " + KeyText(key);
      throw EImportError(file + ":" + std::to_string(top.line) + ": " + what + " of " + top.object_name + " is a " +
                         top.data_type + " with " + type_text + ", which the type views do not describe");
    }
    // Members sit one data level below their argument, and deeper composites add one more level
    // each.
    expander.Members(key, *type, top, top.data_level + 1);
  }
  // File sequence numbers are replaced: the rebuilt rows of a subprogram are numbered 1, 2, 3 and
  // so on in output order.
  for (std::size_t i = 0; i < out.size(); ++i) out[i].sequence = static_cast<std::int64_t>(i + 1);
  return out;
}

}  // namespace wrapsmith
