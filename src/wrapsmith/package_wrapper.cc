#include "wrapsmith/package_wrapper.h"

#include "platform/rtl/assertion.h"
#include "platform/rtl/codepage.h"
#include "platform/rtl/file_io.h"
#include "wrapsmith/package_model.h"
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
  RecordTypeCounter = 0;
  TableTypeCounter = 0;
  FileName = Options->Directory + Options->UnitName + ".pas";
  InterfaceLines.clear();
  ImplementationLines.clear();
  ResourceLines.clear();
}

void TPackageWrapper::WritePackageClass(TWrappedPackage& package) {
  CurrentPackage = &package;
  const std::string& name = package.ClassName;
  Append(InterfaceLines, {"  " + name + " = class(TCustomTarnPackage)", "  public",
                          "    constructor Create(AOwner: TComponent); override;"});
  Append(ImplementationLines, {"{ " + name + " }", "", "constructor " + name + ".Create(AOwner: TComponent);",
                               "begin", "  inherited;", "", "  PackageName := '" + package.Name + "';", "end;", ""});
  for (TWrappedProcedure& procedure : package.Procedures) WriteProcedure(procedure);
  Append(InterfaceLines, {"  end;", ""});
}

// The method of one subprogram: its declaration goes to InterfaceLines and its body to
// ImplementationLines, once the argument reader and the method writer are in place.
void TPackageWrapper::WriteProcedure(TWrappedProcedure& procedure) { CurrentProcedure = &procedure; }

// The record and table types that the methods use: tables first, then records.
Lines TPackageWrapper::TypeDeclarations() { return {}; }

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
