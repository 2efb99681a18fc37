#include "wrapsmith/package_model.h"

#include "platform/rtl/ascii.h"
#include "platform/rtl/assertion.h"
#include "wrapsmith/wrapper_options.h"

namespace wrapsmith {

void ResetParameterNames(rtl::StringList& used_names) {
  used_names.Clear();
  for (const char* name : {"Value", "Result", "Self", "KeepReferences", "OCISvcCtx", "AOCISvcCtx", "ParentRecordList"}) {
    used_names.Add(name);
  }
}

// --- TParameter

void TParameter::SetFieldType(FieldTypeCode code) {
  FieldType = code;
  if (IsRecord()) return;
  const TDataTypeMap row = Collection->Options->FindDataType(code);
  if (Collection->Options->UseVariants && row.VariantCompatible) {
    DelphiType = "variant";
    AccessorName = "Value";
  } else {
    DelphiType = row.TypeName;
    AccessorName = row.AccessorName;
  }
}

std::string TParameter::DelphiTypeName() const { return TypeDef ? TypeDef->ClassName : DelphiType; }

bool TParameter::IsRecord() const { return TypeDef && TypeDef->Kind == TPlSqlTypeDef::kRecord; }

bool TParameter::IsTable() const { return TypeDef && TypeDef->Kind == TPlSqlTypeDef::kTable; }

TParameter& TParameter::TableElementParam() const {
  rtl::Assert(TypeDef && TypeDef->Parameters.Count() == 1, "a table type holds exactly one element");
  return TypeDef->Parameters[0];
}

// --- TParameters

TParameters::TParameters(TWrapperOptions* options, bool for_procedure, bool table_element)
    : ForProcedure(for_procedure), Options(options), TableElement(table_element) {
  ResetParameterNames(UsedNames);
}

void TParameters::UpdateNames() {
  ResetParameterNames(UsedNames);
  const std::string prefix = ForProcedure ? Options->ParameterPrefix : "";
  for (TParameter& p : *this) {
    if (ForProcedure && p.ParamType == pt::Output && rtl::LowerCase(p.ArgumentName) == "result") {
      p.Name = "Result";
    } else {
      p.Name = Options->GetIdentifier(p.ArgumentName, &UsedNames, prefix);
    }
  }
}

// --- TPlSqlTypeDef

TPlSqlTypeDef::TPlSqlTypeDef(std::uint8_t kind, TWrapperOptions* options)
    : Kind(kind), Options(options), Parameters(options, false, kind == kTable) {}

void TPlSqlTypeDef::AssignName(std::string name) {
  Name = std::move(name);
  if (Kind == kRecord) ++Options->Packages->ClassCount;
  ClassName = Options->GetClassIdentifier(Name);
}

// --- TWrappedProcedure

TWrappedProcedure::TWrappedProcedure(TWrappedProcedures* collection)
    : Collection(collection), Parameters(collection->Options, true) {}

const std::string& TWrappedProcedure::LoopVariableName() {
  if (LoopVarName.empty()) LoopVarName = Collection->Options->GetPlainIdentifier("i", &Parameters.UsedNames);
  return LoopVarName;
}

// --- TWrappedProcedures

TWrappedProcedures::TWrappedProcedures(TWrappedPackage* package)
    : Options(package->Collection->Options), Package(package) {}

void TWrappedProcedures::UpdateNames() {
  MethodNames.Clear();
  for (TWrappedProcedure& proc : *this) {
    const bool same_name = proc.OverloadNo > 0 && Options->Overload;
    if (proc.OverloadNo <= 0 || same_name) {
      proc.MethodName = Options->GetIdentifier(proc.ProcName, same_name ? nullptr : &MethodNames, "");
    } else {
      proc.MethodName = Options->GetIdentifier(proc.ProcName + std::to_string(proc.OverloadNo), &MethodNames, "");
    }
  }
}

// --- TWrappedPackage(s)

TWrappedPackage::TWrappedPackage(TWrappedPackages* collection) : Collection(collection), Procedures(this) {}

void TWrappedPackages::UpdateNames() {
  ClassNames.Clear();
  ClassCount = 0;
  for (TWrappedPackage& package : *this) {
    package.ClassName = Options->GetClassIdentifier(package.Name);
    ++ClassCount;
    package.Procedures.UpdateNames();
  }
}

}  // namespace wrapsmith
