#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "wrapsmith/unit_text.h"

namespace wrapsmith {

class TWrapperContext;
class TParameter;
class TPlSqlTypeDef;
struct RecordParts;

// Writes the unit's type section: a class per PL/SQL record type and a dynamic array
// per PL/SQL table type, each after the types it depends on and only once. The record
// classes' methods go to the implementation lines.
class TTypeDeclarations {
 public:
  // `implementation_lines` receives the record classes' methods; not owned.
  TTypeDeclarations(const TWrapperContext& context, TLineList& implementation_lines);

  // The declarations of the definitions: every table type, then every record type, in
  // the order of `type_defs`.
  TLineList Write(const std::vector<std::unique_ptr<TPlSqlTypeDef>>& type_defs);

 private:
  void EmitTypeDef(TPlSqlTypeDef& def, TLineList& unit_lines);
  std::string RecordBody(TPlSqlTypeDef& def);
  void AddObjectMember(TPlSqlTypeDef& def, const TParameter& m, std::uint8_t kind, RecordParts& parts);
  void AddLifetimeMethods(const TPlSqlTypeDef& def, RecordParts& parts);
  void AddAssign(const TPlSqlTypeDef& def, RecordParts& parts);
  void AddImpl(const TPlSqlTypeDef& def, const std::string& text);

  const TWrapperContext& context_;
  TLineList& implementation_lines_;
  const TPlSqlTypeDef* impl_header_def_ = nullptr;  // the type whose methods are being added
};

}  // namespace wrapsmith
