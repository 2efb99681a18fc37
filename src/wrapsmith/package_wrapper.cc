#include "wrapsmith/package_wrapper.h"

#include "platform/rtl/ascii.h"
#include "platform/rtl/assertion.h"
#include "platform/rtl/codepage.h"
#include "platform/rtl/file_io.h"
#include "wrapsmith/package_model.h"
#include "wrapsmith/pascal_text.h"
#include "wrapsmith/wrapper_options.h"

namespace wrapsmith {
namespace {

void Append(Lines& to, const Lines& lines) { to.insert(to.end(), lines.begin(), lines.end()); }

}  // namespace

TPackageWrapper::TPackageWrapper() : Options(std::make_unique<TWrapperOptions>(this)) {}

TPackageWrapper::~TPackageWrapper() = default;

bool TPackageWrapper::Generate() {
  rtl::Assert(Options->Packages->Count() > 0, "a generation run has at least one package");
  ResetRun();
  for (TWrappedPackage& package : *Options->Packages) WritePackageClass(package);
  unit_text_ = JoinLines(BuildUnit());
  rtl::WriteFileAtomic(FileName, rtl::ToCodePage(unit_text_));
  return true;
}

void TPackageWrapper::ResetRun() {
  TypeDefs.clear();
  impl_header_def_ = nullptr;
  progress_index_ = 0;
  progress_count_ = 0;
  for (const TWrappedPackage& package : *Options->Packages) progress_count_ += package.Procedures.Count();
  RecordTypeCounter = 0;
  TableTypeCounter = 0;
  FileName = Options->Directory + Options->UnitName + ".pas";
  InterfaceLines.clear();
  ImplementationLines.clear();
  ResourceLines.clear();
}

// Overloads whose Pascal parameter types coincide cannot share a name; they take
// their numbered names instead.
void TPackageWrapper::SeparateIdenticalOverloads(std::vector<MethodText>& methods) {
  std::vector<TWrappedProcedure*> clashing;
  for (std::size_t i = 0; i < methods.size(); ++i) {
    for (std::size_t j = 0; j < methods.size(); ++j) {
      const TWrappedProcedure& a = *methods[i].procedure;
      const TWrappedProcedure& b = *methods[j].procedure;
      if (i != j && a.SharesName() && b.SharesName() && rtl::SameText(a.MethodName, b.MethodName) &&
          methods[i].param_types == methods[j].param_types) {
        clashing.push_back(methods[i].procedure);
        break;
      }
    }
  }
  for (TWrappedProcedure* procedure : clashing) procedure->TakeNumberedName();
}

void TPackageWrapper::WritePackageClass(TWrappedPackage& package) {
  CurrentPackage = &package;
  const std::string& name = package.ClassName;
  Append(InterfaceLines, {"  " + name + " = class(TCustomTarnPackage)", "  public",
                          "    constructor Create(AOwner: TComponent); override;"});
  Append(ImplementationLines, {"{ " + name + " }", "", "constructor " + name + ".Create(AOwner: TComponent);",
                               "begin", "  inherited;", "", "  PackageName := " + PascalString(package.Name) + ";",
                               "end;", ""});
  std::vector<MethodText> methods;
  for (TWrappedProcedure& procedure : package.Procedures) {
    if (ReadProcedure(procedure)) methods.push_back(BuildMethod(procedure));
  }
  SeparateIdenticalOverloads(methods);
  for (const MethodText& method : methods) WriteMethod(method);
  Append(InterfaceLines, {"  end;", ""});
}

// The palette bitmaps, resource files and the directives that include them.
void TPackageWrapper::WriteResources() {}

Lines TPackageWrapper::BuildUnit() {
  const TWrapperOptions& options = *Options;
  Lines unit = UnitHeaderComment(options);
  Append(unit, {"unit " + options.UnitName + ";", "", "interface", ""});
  Append(unit, UsesClause(options));
  unit.push_back("type");
  Append(unit, TypeDeclarations());
  if (options.GenerateComponents && options.GenerateResFiles) WriteResources();
  if (options.GenerateComponents) {
    Append(InterfaceLines, RegisterDeclaration());
    Append(ImplementationLines, RegisterBody(options));
  }
  Append(unit, InterfaceLines);
  Append(unit, {"implementation", ""});
  Append(unit, ResourceLines);
  Append(unit, ImplementationLines);
  unit.push_back("end.");
  return unit;
}

}  // namespace wrapsmith
