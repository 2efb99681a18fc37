/*
 * Implements the wrapper model. Packages own procedures, procedures and type definitions own
 * parameters, and each collection reaches the shared TWrapperContext for options and identifier
 * rules. Naming runs top-down from TWrappedPackages::UpdateNames, which names each package class
 * and then its methods. TParameters::UpdateNames names arguments within their own scope. Type
 * definitions take class names from the same ClassNames scope as packages.
 */
#include "wrapsmith/package_model.h"

#include "platform/rtl/ascii.h"
#include "platform/rtl/assertion.h"
#include "platform/tarnkit/component_classes.h"
#include "wrapsmith/identifier_utils.h"
#include "wrapsmith/wrapper_context.h"

namespace wrapsmith {

// --- TParameter

void TParameter::SetFieldType(FieldTypeCode code) {
  FieldType = code;
  // A record's Delphi side is its class, so the type map is not consulted.
  if (IsRecord()) return;
  const TWrapperContext& context = *Collection->Context;
  const TDataTypeMap& row = context.FindDataType(code);
  // With variants on, every variant-compatible type is read and written through Value.
  if (context.Options.UseVariants && row.VariantCompatible) {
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

// Asserts that the definition exists and holds exactly one member.
TParameter& TParameter::TableElementParam() const {
  rtl::Assert(TypeDef && TypeDef->Parameters.Count() == 1, "a table type holds exactly one element");
  return TypeDef->Parameters[0];
}

// --- TParameters

TParameters::TParameters(const TWrapperContext* context, bool for_procedure, bool table_element)
    : ForProcedure(for_procedure), Context(context), TableElement(table_element) {}

// Names are rebuilt from an empty scope, and only procedure scopes use the parameter prefix.
void TParameters::UpdateNames() {
  UsedNames.Clear();
  const std::string prefix = ForProcedure ? Context->Options.ParameterPrefix : "";
  bool has_result = false;
  for (TParameter& p : *this) {
    // Only one argument can be the method's result: a function's OUT argument named
    // RESULT needs an identifier of its own.
    if (ForProcedure && p.ParamType == pt::Output && rtl::LowerCase(p.ArgumentName) == "result" && !has_result) {
      p.Name = "Result";
      has_result = true;
    } else {
      p.Name = Context->GetIdentifier(p.ArgumentName, &UsedNames, prefix);
    }
  }
}

// --- TPlSqlTypeDef

TPlSqlTypeDef::TPlSqlTypeDef(std::uint8_t kind, TWrappedPackages* packages)
    : Kind(kind), Packages(packages), Parameters(packages->Context, false, kind == kTable) {}

void TPlSqlTypeDef::AssignName(std::string name) {
  Name = std::move(name);
  // Only records add to ClassCount, but tables still take a class identifier.
  if (Kind == kRecord) ++Packages->ClassCount;
  ClassName = Packages->GetClassIdentifier(Name);
}

// --- TWrappedProcedure

TWrappedProcedure::TWrappedProcedure(TWrappedProcedures* collection)
    : Collection(collection), Parameters(collection->Context, true) {}

const std::string& TWrappedProcedure::LoopVariableName() {
  // The name is chosen lazily within the argument scope, so it avoids the parameter names already
  // recorded there.
  if (LoopVarName.empty()) LoopVarName = Collection->Context->GetPlainIdentifier("i", &Parameters.UsedNames);
  return LoopVarName;
}

bool TWrappedProcedure::SharesName() const {
  return OverloadNo > 0 && Collection->Context->Options.Overload && !Numbered;
}

void TWrappedProcedure::TakeNumberedName() {
  // For example, GET_EMP with overload 2 is built from GET_EMP2 and recorded in MethodNames, so
  // later names avoid it.
  MethodName = Collection->Context->GetIdentifier(ProcName + std::to_string(OverloadNo), &Collection->MethodNames, "");
  Numbered = true;
}

// --- TWrappedProcedures

TWrappedProcedures::TWrappedProcedures(TWrappedPackage* package)
    : Context(package->Collection->Context), Package(package) {}

void TWrappedProcedures::UpdateNames() {
  MethodNames.Clear();
  for (TWrappedProcedure& proc : *this) {
    proc.Numbered = false;
    // With overloads on, every overload gets the same unrecorded identifier, because recording it
    // would push each later overload to a different name. With the option off, overloads take
    // numbered names.
    const bool same_name = proc.OverloadNo > 0 && Context->Options.Overload;
    if (proc.OverloadNo <= 0 || same_name) {
      proc.MethodName = Context->GetIdentifier(proc.ProcName, same_name ? nullptr : &MethodNames, "");
    } else {
      proc.TakeNumberedName();
    }
  }
  // This runs after the loop, once every plain name is in MethodNames.
  SeparateOverloadGroups();
}

// Overload groups are not recorded in MethodNames, so a group's shared name can meet a
// plain method's name, a member that method bodies call, or another group's name; such
// a group takes numbered names, which the compiler can tell apart.
void TWrappedProcedures::SeparateOverloadGroups() {
  // Clashes are collected before any renaming, because TakeNumberedName clears SharesName and
  // would hide the clash from the rest of the group or from the other group.
  std::vector<TWrappedProcedure*> clashing;
  for (TWrappedProcedure& proc : *this) {
    if (!proc.SharesName()) continue;
    bool clash = MethodNames.Contains(proc.MethodName);
    for (const TWrappedProcedure& other : *this) {
      // Two groups clash when their method names match, ignoring case; both are then numbered.
      clash = clash || (other.SharesName() && other.ProcName != proc.ProcName &&
                        rtl::SameText(other.MethodName, proc.MethodName));
    }
    if (clash) clashing.push_back(&proc);
  }
  for (TWrappedProcedure* proc : clashing) proc->TakeNumberedName();
}

// --- TWrappedPackage(s)

TWrappedPackage::TWrappedPackage(TWrappedPackages* collection) : Collection(collection), Procedures(this) {}

TWrappedPackages::TWrappedPackages(const TWrapperContext* context) : Context(context) {
  // The Tarnkit library registers its component classes in the process that loads it;
  // generated class names must not hide them.
  tarnkit::RegisterComponentClasses();
}

void TWrappedPackages::UpdateNames() {
  // ClassNames and ClassCount restart, and each package counts as one class.
  ClassNames.Clear();
  ClassCount = 0;
  for (TWrappedPackage& package : *this) {
    package.ClassName = GetClassIdentifier(package.Name);
    ++ClassCount;
    package.Procedures.UpdateNames();
  }
}

std::string TWrappedPackages::GetClassIdentifier(std::string_view name) {
  const TWrapperOptions& options = Context->Options;
  return TIdentifierUtils::MakeIdentifier(name, options.IdentifierCase, true, options.ObjectPrefix, &ClassNames,
                                          options.RemoveUnderscores);
}

}  // namespace wrapsmith
