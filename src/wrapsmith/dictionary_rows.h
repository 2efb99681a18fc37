#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace wrapsmith {

// One row of all_objects.
struct ObjectRow {
  std::string owner, object_name, object_type, status;
};

// One row of all_arguments; an empty string stands for NULL, as in Oracle.
struct ArgumentRow {
  std::string owner, package_name, object_name, overload;
  std::int64_t sequence = 0, data_level = 0, position = 0;
  std::string argument_name, data_type, in_out;
  std::optional<std::int64_t> data_length, data_precision, data_scale, char_length;
  std::string type_owner, type_name, type_subname, pls_type;
  int line = 0;  // the line of all_arguments.csv it was read from; 0 for rows the import made
};

// The optional columns of all_arguments that the exported file has: older servers lack
// some, and the reader treats an absent column differently from a NULL one.
struct ArgumentColumns {
  bool char_length = true;
  bool type_owner = true;
  bool type_name = true;
  bool type_subname = true;
  bool pls_type = true;
};

// What an import puts into the dictionary database.
struct DictionaryRows {
  std::vector<ObjectRow> objects;
  std::vector<ArgumentRow> arguments;
  ArgumentColumns columns;
};

}  // namespace wrapsmith
