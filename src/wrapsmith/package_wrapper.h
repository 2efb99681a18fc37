#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "wrapsmith/unit_text.h"

namespace wrapsmith {

class TWrapperOptions;
class TWrappedPackage;
class TWrappedProcedure;
class TPlSqlTypeDef;

// Turns the package model, under its options, into one Delphi unit written as
// Directory + UnitName + ".pas".
class TPackageWrapper {
 public:
  TPackageWrapper();
  ~TPackageWrapper();
  TPackageWrapper(const TPackageWrapper&) = delete;
  TPackageWrapper& operator=(const TPackageWrapper&) = delete;

  std::unique_ptr<TWrapperOptions> Options;
  Lines InterfaceLines;
  Lines ImplementationLines;
  Lines ResourceLines;
  TWrappedPackage* CurrentPackage = nullptr;      // not owned
  TWrappedProcedure* CurrentProcedure = nullptr;  // not owned
  int RecordTypeCounter = 0;
  int TableTypeCounter = 0;
  std::vector<std::unique_ptr<TPlSqlTypeDef>> TypeDefs;
  std::uint8_t CurrentParamType = 0;
  std::string Path;
  std::string Indent;
  std::string ParamsText;
  std::string ResultType;
  std::string ParamVars;
  Lines BeforeExecLines;
  Lines AfterExecLines;
  std::string FileName;

  // Writes the unit file; true once it is written. Options must hold the run's choices
  // and at least one package, with UpdateTypeMaps run after they were set. Errors other
  // than a subprogram's unreadable arguments propagate, and the previous file stays.
  bool Generate();

  // The unit's whole text as the last Generate built it (UTF-8, CRLF line ends).
  const std::string& UnitText() const { return unit_text_; }

 private:
  void ResetRun();
  void WritePackageClass(TWrappedPackage& package);
  void WriteProcedure(TWrappedProcedure& procedure);
  Lines TypeDeclarations();
  void WriteResources();
  Lines BuildUnit();

  std::string unit_text_;
};

}  // namespace wrapsmith
