/*
 * Writes Delphi declarations for PL/SQL record and table types. Write makes two passes over the
 * definitions, first tables and then records, and EmitTypeDef writes each definition's member
 * types before the definition itself. Each definition is marked Generated, so it appears once, and
 * a later Write over the same definitions writes none of them again. For a record, RecordBody
 * collects text member by member into a RecordParts, then adds a constructor, destructor,
 * SetOCISvcCtx and Assign as the members require, and JoinSections assembles the visibility
 * sections. Method bodies go to implementation_lines_ through AddImpl, which writes a "{ ClassName
 * }" header whenever the type changes.
 */
#include "wrapsmith/type_declarations.h"

#include "platform/rtl/assertion.h"
#include "wrapsmith/package_model.h"
#include "wrapsmith/wrapper_context.h"

namespace wrapsmith {

// The parts of a record class, filled member by member.
struct RecordParts {
  // Declaration sections, each a run of lines that end in kEol. JoinSections puts private fields
  // before private methods and public fields before properties.
  std::string private_fields, private_methods, protected_part, public_fields, properties;
  // Method bodies collected per member. A non-empty ctor_body causes the constructor and
  // destructor to be written, and a non-empty svc_ctx_body causes the SetOCISvcCtx override to be
  // written.
  std::string ctor_body, dtor_body, svc_ctx_body, assign_body;
};

namespace {

// Line end used in all generated text. JoinSections relies on it being two characters long when it
// trims the last one.
constexpr const char* kEol = "\r\n";

// 0 means a plain field. A record member returns 1, which no object_kind constant uses, so it only
// marks the member as non-plain. Other members take the ObjectKind of their field type's row.
std::uint8_t MemberKind(const TParameter& m, const TWrapperContext& context) {
  return m.IsRecord() ? 1 : context.FindDataType(m.FieldType).ObjectKind;
}

// The argument of an object member's constructor, and the line that sets a LOB's type.
std::pair<std::string, std::string> CreateArgument(const TParameter& m, std::uint8_t kind) {
  // The TimeStamp kind also covers the TZ and LTZ field types, because with UseTimeStamps those
  // codes copy the TimeStamp row. The argument is therefore chosen by FieldType. For example,
  // TimeStampTZ gives Create(dtTimeStampTZ).
  if (kind == object_kind::TimeStamp) {
    if (m.FieldType == ft::TimeStampTZ) return {"dtTimeStampTZ", ""};
    if (m.FieldType == ft::TimeStampLTZ) return {"dtTimeStampLTZ", ""};
    return {"dtTimeStamp", ""};
  }
  if (kind == object_kind::Interval) return {m.FieldType == ft::IntervalYM ? "dtIntervalYM" : "dtIntervalDS", ""};
  // LOBs are created with nil, and the second line then sets LobType. Only Clob gets ltClob, so
  // both Blob and BFile get ltBlob.
  if (kind == object_kind::Blob || kind == object_kind::Clob || kind == object_kind::BFile) {
    return {"nil", "  " + m.Name + ".LobType := " + (kind == object_kind::Clob ? "ltClob;" : "ltBlob;")};
  }
  // Records and every other object kind are created without an argument.
  return {"", ""};
}

// The class body from its sections, without the final line end.
std::string JoinSections(const RecordParts& parts) {
  std::string body;
  if (!parts.private_fields.empty() || !parts.private_methods.empty()) {
    body += "  private" + std::string(kEol) + parts.private_fields + parts.private_methods;
  }
  if (!parts.protected_part.empty()) body += "  protected" + std::string(kEol) + parts.protected_part;
  if (!parts.public_fields.empty() || !parts.properties.empty()) {
    body += "  public" + std::string(kEol) + parts.public_fields + parts.properties;
  }
  // Removes the trailing "\r\n" of the last section, because the caller adds the body as a single
  // line. The size check keeps an empty body, as for a record with no members, from being shrunk
  // below zero.
  if (body.size() >= 2) body.resize(body.size() - 2);
  return body;
}

}  // namespace

TTypeDeclarations::TTypeDeclarations(const TWrapperContext& context, TLineList& implementation_lines)
    : context_(context), implementation_lines_(implementation_lines) {}

// Tables are written before records only among independent types. A type reached as a member is
// pulled forward and written ahead of the definition that uses it.
TLineList TTypeDeclarations::Write(const std::vector<std::unique_ptr<TPlSqlTypeDef>>& type_defs) {
  TLineList unit_lines;
  for (std::uint8_t kind : {TPlSqlTypeDef::kTable, TPlSqlTypeDef::kRecord}) {
    for (const auto& def : type_defs) {
      if (def->Kind == kind) EmitTypeDef(*def, unit_lines);
    }
  }
  return unit_lines;
}

// Recurses as deeply as the types nest, which the reader keeps within kMaxTypeNesting.
void TTypeDeclarations::EmitTypeDef(TPlSqlTypeDef& def, TLineList& unit_lines) {
  // The type was already written earlier in this call, either in its own turn or as another type's
  // dependency.
  if (def.Generated) return;
  def.Generated = true;  // set first, so a type is written once even if the model were cyclic
  // Members' types are written first, so each class or array follows every type it names.
  for (TParameter& m : def.Parameters) {
    if (m.TypeDef) EmitTypeDef(*m.TypeDef, unit_lines);
  }
  if (def.Kind == TPlSqlTypeDef::kRecord) {
    unit_lines.Add("  ", def.ClassName, " = class(TCustomPlSqlRecord)");
    unit_lines.Add(RecordBody(def));
    unit_lines.Add("  end;");
  } else {
    // A table becomes a dynamic array of its single element's type.
    rtl::Assert(def.Parameters.Count() == 1, "a table type holds exactly one element");
    unit_lines.Add("  ", def.ClassName, " = array of ", def.Parameters[0].DelphiTypeName(), ";");
  }
  unit_lines.Add("");
}

void TTypeDeclarations::AddImpl(const TPlSqlTypeDef& def, const std::string& text) {
  // All AddImpl calls for a type happen inside its RecordBody, which runs after recursion into
  // dependencies has finished. Each type's methods are therefore contiguous and get one header.
  if (impl_header_def_ != &def) {
    implementation_lines_.Add("{ ", def.ClassName, " }");
    implementation_lines_.Add("");
    impl_header_def_ = &def;
  }
  implementation_lines_.Add(text, kEol);
}

std::string TTypeDeclarations::RecordBody(TPlSqlTypeDef& def) {
  RecordParts parts;
  for (const TParameter& m : def.Parameters) {
    // Every member gets an Assign line, so Assign is written for every record that has at least
    // one member. Object members are copied through their property and therefore through the
    // setter.
    parts.assign_body += "    " + m.Name + " := " + def.ClassName + "(Source)." + m.Name + ";" + kEol;
    const std::uint8_t kind = MemberKind(m, context_);
    if (kind == 0) {
      parts.public_fields += "    " + m.Name + ": " + m.DelphiTypeName() + ";" + kEol;
    } else {
      AddObjectMember(def, m, kind, parts);
    }
  }
  // ctor_body is filled only by AddObjectMember, so only records with an object or record member
  // get a constructor and destructor.
  if (!parts.ctor_body.empty()) AddLifetimeMethods(def, parts);
  if (!parts.assign_body.empty()) AddAssign(def, parts);
  return JoinSections(parts);
}

// A member that holds an object (or a record) is a property whose setter keeps the
// references, and is created, freed and given the service context with the record.
void TTypeDeclarations::AddObjectMember(TPlSqlTypeDef& def, const TParameter& m, std::uint8_t kind,
                                        RecordParts& parts) {
  const std::string& cls = def.ClassName;
  const std::string type = m.DelphiTypeName();
  // The F- and Set- names are passed through GetPlainIdentifier together with the record's
  // UsedNames.
  const std::string field = context_.GetPlainIdentifier("F" + m.Name, &def.Parameters.UsedNames);
  const std::string setter = context_.GetPlainIdentifier("Set" + m.Name, &def.Parameters.UsedNames);
  parts.properties += "    property " + m.Name + ": " + type + " read " + field + " write " + setter + ";" + kEol;
  parts.private_fields += "    " + field + ": " + type + ";" + kEol;
  const std::string setter_decl = setter + "(const Value: " + type + ");" + kEol;
  parts.private_methods += "    procedure " + setter_decl;
  // The generated setter calls KeepReferences on the old and new values before it replaces the
  // field.
  AddImpl(def, "procedure " + cls + "." + setter_decl + "begin" + kEol + "  KeepReferences(" + field + ", Value);" +
                   kEol + "  " + field + " := Value;" + kEol + "end;");
  const auto [arg, lob_line] = CreateArgument(m, kind);
  // The range Object..BFile (6..13) covers object, XML, reference, array, nested table and LOB
  // kinds. It excludes cursor, number, timestamp and interval. A nested record needs the context
  // only if its own type does.
  const bool needs_ctx =
      (kind >= object_kind::Object && kind <= object_kind::BFile) || (m.IsRecord() && m.TypeDef->NeedsSvcCtx);
  if (needs_ctx) {
    parts.svc_ctx_body += "  if " + m.Name + " <> nil then" + kEol + "    " + m.Name + ".OCISvcCtx := Value;" + kEol;
  }
  // For example, a member Amount of type TTarnNumber gives "  FAmount := TTarnNumber.Create;".
  parts.ctor_body += "  " + field + " := " + type + ".Create" + (arg.empty() ? "" : "(" + arg + ")") + ";" + kEol;
  if (!lob_line.empty()) parts.ctor_body += lob_line + kEol;
  parts.dtor_body += "  " + m.Name + ".Free;" + kEol;
}

// The constructor and destructor of a record with object members, and the setter of
// the service context when a member needs it.
void TTypeDeclarations::AddLifetimeMethods(const TPlSqlTypeDef& def, RecordParts& parts) {
  const std::string& cls = def.ClassName;
  const bool with_ctx = !parts.svc_ctx_body.empty();
  // The constructor takes ASvcCtx only when some member needs it. The context is assigned after
  // every member is created, so the SetOCISvcCtx override finds the members in place.
  const std::string ctor_head = std::string("Create") + (with_ctx ? "(ASvcCtx: pOCISvcCtx = nil)" : "") + ";";
  parts.public_fields += "    constructor " + ctor_head + kEol + "    destructor Destroy; override;" + kEol;
  AddImpl(def, "constructor " + cls + "." + ctor_head + kEol + "begin" + kEol + "  inherited Create;" + kEol + kEol +
                   parts.ctor_body + (with_ctx ? std::string("  OCISvcCtx := ASvcCtx;") + kEol : "") + "end;");
  // Members are freed before the inherited destructor runs.
  AddImpl(def, "destructor " + cls + ".Destroy;" + kEol + "begin" + kEol + parts.dtor_body + kEol + "  inherited;" +
                   kEol + "end;");
  if (with_ctx) {
    // The override runs inherited first and then passes the context to each member that is not
    // nil.
    parts.protected_part += std::string("    procedure SetOCISvcCtx(const Value: pOCISvcCtx); override;") + kEol;
    AddImpl(def, "procedure " + cls + ".SetOCISvcCtx(const Value: pOCISvcCtx);" + kEol + "begin" + kEol +
                     "  inherited;" + kEol + kEol + parts.svc_ctx_body + "end;");
  }
}

void TTypeDeclarations::AddAssign(const TPlSqlTypeDef& def, RecordParts& parts) {
  const std::string& cls = def.ClassName;
  // Members are copied, and inherited is called, only when Source is of this same class.
  parts.public_fields += std::string("    procedure Assign(Source: TCustomPlSqlRecord); override;") + kEol;
  AddImpl(def, "procedure " + cls + ".Assign(Source: TCustomPlSqlRecord);" + kEol + "begin" + kEol + "  if Source is " +
                   cls + " then begin" + kEol + parts.assign_body + "    inherited;" + kEol + "  end;" + kEol + "end;");
}

}  // namespace wrapsmith
