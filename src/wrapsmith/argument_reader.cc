/*
 * Turns one subprogram's dictionary argument rows into its wrapper parameter list, creating record
 * and table type definitions on the way. ReadArguments opens the query, ordered by sequence, and
 * an ArgumentReader walks it in a single forward pass. ReadLevel reads the rows of one data level
 * and calls ReadTypeDef for each PL/SQL record or table, which reads the member rows one level
 * deeper through ReadLevel again. Type definitions live in the wrapper's TypeDefs and are shared
 * by name across subprograms, so a type already read is reused and its member rows are skipped. A
 * ReaderSnapshot taken before reading lets a failed read withdraw every definition and counter
 * change it made.
 */
#include "wrapsmith/argument_reader.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/rtl/assertion.h"
#include "platform/tarnkit/tarn_query.h"
#include "wrapsmith/package_model.h"
#include "wrapsmith/package_wrapper.h"

namespace wrapsmith {
namespace {

using tarnkit::TTarnField;

// Any other text, including an empty one, gives pt::Unknown.
ParamTypeCode Direction(const std::string& in_out) {
  if (in_out == "IN") return pt::Input;
  if (in_out == "OUT") return pt::Output;
  if (in_out == "IN/OUT") return pt::InputOutput;
  return pt::Unknown;
}

// True when any member is a record that needs one, or a field whose data type has an object kind
// from Object to BFile; nested records must have NeedsSvcCtx set already, which ReadTypeDef
// ensures by reading members first.
bool NeedsServiceContext(const TPlSqlTypeDef& record) {
  const TWrapperContext& context = *record.Parameters.Context;
  return std::any_of(record.Parameters.begin(), record.Parameters.end(), [&](const TParameter& m) {
    if (m.IsRecord()) return m.TypeDef->NeedsSvcCtx;
    const std::uint8_t kind = context.FindDataType(m.FieldType).ObjectKind;
    return kind >= object_kind::Object && kind <= object_kind::BFile;
  });
}

// One level for the type plus its deepest member type: a record of scalars is 1, and a record
// holding a table of such records is 3.
int NestingDepth(const TPlSqlTypeDef& def) {
  int inner = 0;
  for (const TParameter& m : def.Parameters) {
    if (m.TypeDef) inner = std::max(inner, m.TypeDef->NestingDepth);
  }
  return 1 + inner;
}

// Reads the rows of one subprogram, level by level, in a single forward pass.
class ArgumentReader {
 public:
  ArgumentReader(TPackageWrapper& wrapper, tarnkit::TTarnQuery& query)
      : wrapper_(wrapper), context_(wrapper.Context), query_(query), user_(wrapper.NormalizedUserName()) {
    // The always-present columns are looked up with FieldByName; the optional ones use FindField
    // and may be null, which every later use checks.
    level_ = &query.FieldByName("data_level");
    argument_name_ = &query.FieldByName("argument_name");
    data_type_ = &query.FieldByName("data_type");
    in_out_ = &query.FieldByName("in_out");
    data_length_ = &query.FieldByName("data_length");
    data_precision_ = &query.FieldByName("data_precision");
    data_scale_ = &query.FieldByName("data_scale");
    char_length_ = query.FindField("char_length");
    type_name_ = query.FindField("type_name");
    type_subname_ = query.FindField("type_subname");
    type_owner_ = query.FindField("type_owner");
  }

  void ReadLevel(int level, TParameters& list);

 private:
  std::string QualifiedTypeName();
  void ReadTypeDef(int level, TParameter& p, std::uint8_t kind, std::string type_name);
  void CheckNesting(int level, int depth, const std::string& type_name) const;
  void SetScalarType(TParameter& p, FieldTypeCode code, int precision, const TParameters& list);

  TPackageWrapper& wrapper_;
  const TWrapperContext& context_;
  tarnkit::TTarnQuery& query_;
  const TTarnField* level_;
  const TTarnField* argument_name_;
  const TTarnField* data_type_;
  const TTarnField* in_out_;
  const TTarnField* data_length_;
  const TTarnField* data_precision_;
  const TTarnField* data_scale_;
  const TTarnField* char_length_;
  const TTarnField* type_name_;
  const TTarnField* type_subname_;
  const TTarnField* type_owner_;
  const std::string user_;
  std::vector<const TPlSqlTypeDef*> reading_;  // definitions whose members are being read
};

// Joins TYPE_NAME and TYPE_SUBNAME with a dot and prefixes the owner when all packages are read or
// the type belongs to another schema: owner "B", name "P", subname "T" read as user "A" gives
// "B.P.T".
std::string ArgumentReader::QualifiedTypeName() {
  std::string name = type_name_ ? type_name_->AsString() : "";
  if (type_subname_ && !type_subname_->AsString().empty()) {
    name += (name.empty() ? "" : ".") + type_subname_->AsString();
  }
  if (name.empty()) return name;
  const std::string owner = type_owner_ ? type_owner_->AsString() : "";
  if (!owner.empty() && (context_.Options.AllPackages || owner != user_)) name = owner + "." + name;
  return name;
}

void ArgumentReader::ReadLevel(int level, TParameters& list) {
  // Returns when the query ends or a row of a shallower level appears, leaving that row for the
  // caller's level.
  while (!query_.Eof()) {
    const int row_level = static_cast<int>(level_->AsInteger());
    std::string arg = argument_name_->AsString();
    if (row_level < level) break;
    // A deeper row here belongs to a type that ReadTypeDef reused without reading its members, so
    // it is skipped.
    if (row_level > level) {
      query_.Next();  // below a type already known
      continue;
    }
    const std::string data_type = data_type_->AsString();
    const std::string in_out = in_out_->AsString();
    const int length = static_cast<int>(data_length_->AsInteger());
    const int precision = static_cast<int>(data_precision_->AsInteger());
    const int scale = static_cast<int>(data_scale_->AsInteger());
    const TPlSqlTypeMap& row = context_.FindPlSqlType(data_type);
    // Without a CHAR_LENGTH column, national types count two bytes per character: a data length of
    // 20 gives 10.
    const int char_length =
        char_length_ ? static_cast<int>(char_length_->AsInteger()) : (row.National ? length / 2 : length);
    // An unnamed OUT row at level 0 is a function result.
    if (arg.empty() && level == 0 && in_out == "OUT") arg = "RESULT";
    // Collection element rows are unnamed and still read; other unnamed rows are skipped.
    if (arg.empty() && !list.TableElement) {
      query_.Next();  // the placeholder row of a subprogram without arguments, among others
      continue;
    }
    const std::string type_name = QualifiedTypeName();
    TParameter& p = list.Add();
    p.OracleTypeName = type_name;
    // Only PL/SQL records and tables get type definitions; every other data type, OBJECT included,
    // is read as a scalar through its PL/SQL type map.
    const std::uint8_t kind = data_type == "PL/SQL RECORD"  ? TPlSqlTypeDef::kRecord
                              : data_type == "PL/SQL TABLE" ? TPlSqlTypeDef::kTable
                                                            : 0;
    // ReadTypeDef advances past the composite's own row itself and, for a new type, past its
    // member rows.
    if (kind != 0) {
      ReadTypeDef(level, p, kind, type_name);
    } else {
      query_.Next();
    }
    // Direction applies only to top-level arguments; members keep the parameter's default.
    if (level == 0) p.ParamType = Direction(in_out);
    p.ArgumentName = arg;
    // An unnamed parameter, such as a collection element, gets a generated identifier unique among
    // the list's used names.
    if (p.ArgumentName.empty()) p.ArgumentName = context_.GetIdentifier("Param", &list.UsedNames, "");
    if (!p.IsRecord()) {
      SetScalarType(p, row.FieldType, precision, list);
      p.National = row.National;
    }
    p.Precision = precision;
    p.Scale = scale;
    // A string whose char length is 0 falls back to its data length, e.g. length 30 with char
    // length 0 gives size 30.
    p.Size = p.FieldType == ft::String && char_length == 0 ? length : char_length;
  }
  list.UpdateNames();
}

void ArgumentReader::ReadTypeDef(int level, TParameter& p, std::uint8_t kind, std::string type_name) {
  if (type_name.empty()) {
    // Anonymous types are named from the wrapper's counters, incremented first: with the record
    // counter at 2 the name is PL_SQL_RECORD_3.
    type_name = kind == TPlSqlTypeDef::kRecord ? "PL_SQL_RECORD_" + std::to_string(++wrapper_.RecordTypeCounter)
                                               : "PL_SQL_TABLE_" + std::to_string(++wrapper_.TableTypeCounter);
  }
  // Definitions are shared by kind and name, so the same named type in two subprograms gets one
  // definition.
  for (const auto& def : wrapper_.TypeDefs) {
    if (def->Kind == kind && def->Name == type_name) {
      p.TypeDef = def.get();
      break;
    }
  }
  // A definition is added to TypeDefs before its members are read, so a type that contains itself
  // finds itself here while it is still on reading_.
  if (p.TypeDef && std::find(reading_.begin(), reading_.end(), p.TypeDef) != reading_.end()) {
    throw std::runtime_error("Type " + type_name + " contains itself");
  }
  // A new type is counted as one level here; its deeper levels are checked as ReadLevel reaches
  // them.
  CheckNesting(level, p.TypeDef ? p.TypeDef->NestingDepth : 1, type_name);
  // Consumes the composite's own row; for a reused type the member rows that follow are passed
  // over by ReadLevel.
  query_.Next();
  if (p.TypeDef) return;

  // Definitions are held by unique_ptr, so the pointers in parameters and reading_ survive later
  // growth of TypeDefs.
  TPlSqlTypeDef& def = *wrapper_.TypeDefs.emplace_back(std::make_unique<TPlSqlTypeDef>(kind, &wrapper_.Packages));
  p.TypeDef = &def;
  def.AssignName(type_name);
  reading_.push_back(&def);
  ReadLevel(level + 1, def.Parameters);
  reading_.pop_back();
  // Depth and service-context need are computed after the members, because both read values set on
  // the member definitions.
  def.NestingDepth = NestingDepth(def);
  if (kind == TPlSqlTypeDef::kRecord) def.NeedsSvcCtx = NeedsServiceContext(def);
  if (kind == TPlSqlTypeDef::kTable && def.Parameters.Count() != 1) {
    // Dictionary rows are outside input: a broken table type is refused like any bad row.
    throw std::runtime_error("Table type " + type_name + " has " + std::to_string(def.Parameters.Count()) +
                             " element rows instead of one");
  }
}

// A type of `depth` levels at data level `level` must stay within the nesting the
// generator accepts; the error names the argument's outermost type.
void ArgumentReader::CheckNesting(int level, int depth, const std::string& type_name) const {
  // For example, a known type of depth 3 met at data level 2 needs kMaxTypeNesting of at least 5.
  if (level + depth <= kMaxTypeNesting) return;
  // reading_ starts with the top-level argument's type, so the error names that type and not an
  // inner one.
  const std::string& outermost = reading_.empty() ? type_name : reading_.front()->Name;
  throw std::runtime_error("Type " + outermost + " nests deeper than " + std::to_string(kMaxTypeNesting) + " levels");
}

void ArgumentReader::SetScalarType(TParameter& p, FieldTypeCode code, int precision, const TParameters& list) {
  if (list.TableElement) {
    // Table elements are bound as plain strings and floats.
    if (code == ft::FixedChar || code == ft::WideString || code == ft::FixedWideChar) code = ft::String;
    if (code == ft::Number) code = ft::Float;
  }
  // A precision of 0 leaves the code unchanged; otherwise NUMBER(12) becomes Float, and NUMBER(9)
  // becomes Integer when UseIntegers is set, passing through Float first.
  if (precision != 0) {
    if (code == ft::Number && precision <= 15) code = ft::Float;
    if (code == ft::Float && precision < 10 && context_.Options.UseIntegers) code = ft::Integer;
  }
  p.SetFieldType(code);
}

// What a failed read takes back, so that no half-read type is left for the unit.
struct ReaderSnapshot {
  explicit ReaderSnapshot(const TPackageWrapper& wrapper)
      : type_defs(wrapper.TypeDefs.size()),
        record_counter(wrapper.RecordTypeCounter),
        table_counter(wrapper.TableTypeCounter),
        class_count(wrapper.Packages.ClassCount),
        class_names(wrapper.Packages.ClassNames.Added().size()) {}

  void Restore(TPackageWrapper& wrapper) const {
    // TypeDefs are only appended to during a read, so resizing to the earlier count drops just the
    // definitions that read created.
    wrapper.TypeDefs.resize(type_defs);
    wrapper.RecordTypeCounter = record_counter;
    wrapper.TableTypeCounter = table_counter;
    TWrappedPackages& packages = wrapper.Packages;
    packages.ClassCount = class_count;
    packages.ClassNames.TruncateTo(class_names);
  }

  std::size_t type_defs;
  int record_counter;
  int table_counter;
  int class_count;
  std::size_t class_names;
};

}  // namespace

// Packages are matched by "OWNER.PACKAGE" when all packages are read, and an overload number below
// 1 selects rows whose overload is NULL.
std::string ArgumentsSql(bool all_packages, int overload_no) {
  std::string sql = "SELECT * FROM ";
  sql += all_packages ? "all_arguments WHERE owner || '.' || package_name = :packagename "
                      : "user_arguments WHERE package_name = :packagename ";
  sql += overload_no < 1 ? "AND overload IS NULL " : "AND overload = :overload ";
  return sql + "AND object_name = :objectname ORDER BY sequence";
}

void ReadArguments(TPackageWrapper& wrapper, TWrappedProcedure& procedure) {
  // The snapshot is taken before anything is read, so a restore returns the wrapper to exactly its
  // state at entry.
  rtl::Assert(procedure.Parameters.Count() == 0, "the argument list is empty before it is read");
  const ReaderSnapshot snapshot(wrapper);
  try {
    tarnkit::TTarnQuery query(&wrapper.Session());
    query.SetSQL(ArgumentsSql(wrapper.Options().AllPackages, procedure.OverloadNo));
    query.ParamByName("packagename").SetAsString(procedure.Collection->Package->Name);
    query.ParamByName("objectname").SetAsString(procedure.ProcName);
    // The overload column is text (VARCHAR2) on every server: bound as text, the number
    // matches also where the column carries no declared type to convert an integer.
    if (procedure.OverloadNo > 0) query.ParamByName("overload").SetAsString(std::to_string(procedure.OverloadNo));
    query.Open();
    ArgumentReader(wrapper, query).ReadLevel(0, procedure.Parameters);
  } catch (...) {
    // The parameters are cleared before the restore, as they may point at definitions that Restore
    // destroys.
    procedure.Parameters.Clear();
    procedure.Parameters.UsedNames.Clear();
    snapshot.Restore(wrapper);
    throw;
  }
}

}  // namespace wrapsmith
