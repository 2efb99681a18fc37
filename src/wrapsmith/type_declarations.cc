// The type section: a class per PL/SQL record type and a dynamic array per PL/SQL
// table type, with the record classes' methods in the implementation lines.

#include "platform/rtl/assertion.h"
#include "wrapsmith/package_model.h"
#include "wrapsmith/package_wrapper.h"
#include "wrapsmith/wrapper_context.h"

namespace wrapsmith {
namespace {

constexpr const char* kEol = "\r\n";

// The parts of a record class, filled member by member.
struct RecordParts {
  std::string private_fields, private_methods, protected_part, public_fields, properties;
  std::string ctor_body, dtor_body, svc_ctx_body, assign_body;
};

std::uint8_t MemberKind(const TParameter& m, const TWrapperContext& context) {
  return m.IsRecord() ? 1 : context.FindDataType(m.FieldType).ObjectKind;
}

// The argument of an object member's constructor, and the line that sets a LOB's type.
std::pair<std::string, std::string> CreateArgument(const TParameter& m, std::uint8_t kind) {
  if (kind == object_kind::TimeStamp) {
    if (m.FieldType == ft::TimeStampTZ) return {"dtTimeStampTZ", ""};
    if (m.FieldType == ft::TimeStampLTZ) return {"dtTimeStampLTZ", ""};
    return {"dtTimeStamp", ""};
  }
  if (kind == object_kind::Interval) return {m.FieldType == ft::IntervalYM ? "dtIntervalYM" : "dtIntervalDS", ""};
  if (kind == object_kind::Blob || kind == object_kind::Clob || kind == object_kind::BFile) {
    return {"nil", "  " + m.Name + ".LobType := " + (kind == object_kind::Clob ? "ltClob;" : "ltBlob;")};
  }
  return {"", ""};
}

}  // namespace

TLineList TPackageWrapper::TypeDeclarations() {
  TLineList unit_lines;
  for (std::uint8_t kind : {TPlSqlTypeDef::kTable, TPlSqlTypeDef::kRecord}) {
    for (const auto& def : TypeDefs) {
      if (def->Kind == kind) EmitTypeDef(*def, unit_lines);
    }
  }
  return unit_lines;
}

// Recurses as deeply as the types nest, which the reader keeps within kMaxTypeNesting.
void TPackageWrapper::EmitTypeDef(TPlSqlTypeDef& def, TLineList& unit_lines) {
  if (def.Generated) return;
  def.Generated = true;  // set first, so a type is written once even if the model were cyclic
  for (TParameter& m : def.Parameters) {
    if (m.TypeDef) EmitTypeDef(*m.TypeDef, unit_lines);
  }
  if (def.Kind == TPlSqlTypeDef::kRecord) {
    unit_lines.Add("  ", def.ClassName, " = class(TCustomPlSqlRecord)");
    unit_lines.Add(RecordBody(def));
    unit_lines.Add("  end;");
  } else {
    rtl::Assert(def.Parameters.Count() == 1, "a table type holds exactly one element");
    unit_lines.Add("  ", def.ClassName, " = array of ", def.Parameters[0].DelphiTypeName(), ";");
  }
  unit_lines.Add("");
}

void TPackageWrapper::AddImpl(const TPlSqlTypeDef& def, const std::string& text) {
  if (impl_header_def_ != &def) {
    ImplementationLines.Add("{ ", def.ClassName, " }");
    ImplementationLines.Add("");
    impl_header_def_ = &def;
  }
  ImplementationLines.Add(text, kEol);
}

std::string TPackageWrapper::RecordBody(TPlSqlTypeDef& def) {
  const std::string& cls = def.ClassName;
  RecordParts parts;
  for (TParameter& m : def.Parameters) {
    const std::string type = m.DelphiTypeName();
    parts.assign_body += "    " + m.Name + " := " + cls + "(Source)." + m.Name + ";" + kEol;
    const std::uint8_t kind = MemberKind(m, Context);
    if (kind == 0) {
      parts.public_fields += "    " + m.Name + ": " + type + ";" + kEol;
      continue;
    }
    const std::string field = Context.GetPlainIdentifier("F" + m.Name, &def.Parameters.UsedNames);
    const std::string setter = Context.GetPlainIdentifier("Set" + m.Name, &def.Parameters.UsedNames);
    parts.properties += "    property " + m.Name + ": " + type + " read " + field + " write " + setter + ";" + kEol;
    parts.private_fields += "    " + field + ": " + type + ";" + kEol;
    const std::string setter_decl = setter + "(const Value: " + type + ");" + kEol;
    parts.private_methods += "    procedure " + setter_decl;
    AddImpl(def, "procedure " + cls + "." + setter_decl + "begin" + kEol + "  KeepReferences(" + field + ", Value);" +
                     kEol + "  " + field + " := Value;" + kEol + "end;");
    const auto [arg, lob_line] = CreateArgument(m, kind);
    const bool needs_ctx =
        (kind >= object_kind::Object && kind <= object_kind::BFile) || (m.IsRecord() && m.TypeDef->NeedsSvcCtx);
    if (needs_ctx) {
      parts.svc_ctx_body += "  if " + m.Name + " <> nil then" + kEol + "    " + m.Name + ".OCISvcCtx := Value;" + kEol;
    }
    parts.ctor_body += "  " + field + " := " + type + ".Create" + (arg.empty() ? "" : "(" + arg + ")") + ";" + kEol;
    if (!lob_line.empty()) parts.ctor_body += lob_line + kEol;
    parts.dtor_body += "  " + m.Name + ".Free;" + kEol;
  }

  if (!parts.ctor_body.empty()) {
    const bool with_ctx = !parts.svc_ctx_body.empty();
    const std::string ctor_head = std::string("Create") + (with_ctx ? "(ASvcCtx: pOCISvcCtx = nil)" : "") + ";";
    parts.public_fields += "    constructor " + ctor_head + kEol + "    destructor Destroy; override;" + kEol;
    AddImpl(def, "constructor " + cls + "." + ctor_head + kEol + "begin" + kEol + "  inherited Create;" + kEol + kEol +
                     parts.ctor_body + (with_ctx ? std::string("  OCISvcCtx := ASvcCtx;") + kEol : "") + "end;");
    AddImpl(def, "destructor " + cls + ".Destroy;" + kEol + "begin" + kEol + parts.dtor_body + kEol + "  inherited;" +
                     kEol + "end;");
    if (with_ctx) {
      parts.protected_part += std::string("    procedure SetOCISvcCtx(const Value: pOCISvcCtx); override;") + kEol;
      AddImpl(def, "procedure " + cls + ".SetOCISvcCtx(const Value: pOCISvcCtx);" + kEol + "begin" + kEol +
                       "  inherited;" + kEol + kEol + parts.svc_ctx_body + "end;");
    }
  }
  if (!parts.assign_body.empty()) {
    parts.public_fields += std::string("    procedure Assign(Source: TCustomPlSqlRecord); override;") + kEol;
    AddImpl(def, "procedure " + cls + ".Assign(Source: TCustomPlSqlRecord);" + kEol + "begin" + kEol +
                     "  if Source is " + cls + " then begin" + kEol + parts.assign_body + "    inherited;" + kEol +
                     "  end;" + kEol + "end;");
  }

  std::string body;
  if (!parts.private_fields.empty() || !parts.private_methods.empty()) {
    body += "  private" + std::string(kEol) + parts.private_fields + parts.private_methods;
  }
  if (!parts.protected_part.empty()) body += "  protected" + std::string(kEol) + parts.protected_part;
  if (!parts.public_fields.empty() || !parts.properties.empty()) {
    body += "  public" + std::string(kEol) + parts.public_fields + parts.properties;
  }
  if (body.size() >= 2) body.resize(body.size() - 2);  // the final line end
  return body;
}

}  // namespace wrapsmith
