#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "wrapsmith/unit_text.h"

namespace wrapsmith {

class TWrapperOptions;
class TWrappedPackage;
class TWrappedProcedure;
class TPlSqlTypeDef;
class TParameter;
class TParameters;

// Turns the package model, under its options, into one Delphi unit written as
// Directory + UnitName + ".pas".
class TPackageWrapper {
 public:
  TPackageWrapper();
  ~TPackageWrapper();
  TPackageWrapper(const TPackageWrapper&) = delete;
  TPackageWrapper& operator=(const TPackageWrapper&) = delete;

  std::unique_ptr<TWrapperOptions> Options;
  TLineList InterfaceLines;
  TLineList ImplementationLines;
  TLineList ResourceLines;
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
  TLineList BeforeExecLines;
  TLineList AfterExecLines;
  std::string FileName;

  // Writes the unit file; true once it is written. Options must hold the run's choices
  // and at least one package, with UpdateTypeMaps run after they were set. Errors other
  // than a subprogram's unreadable arguments propagate, and the previous file stays.
  bool Generate();

  // Told of each subprogram whose arguments cannot be read; the subprogram is left out
  // and the run goes on.
  std::function<void(const TWrappedProcedure&, const std::string& message)> OnReadError;
  // Told of a resource file that the resource compiler did not produce.
  std::function<void(const std::string& message)> OnWarning;
  // The folder of the resource compiler, ending with a separator; empty: the folder of
  // the running executable.
  std::string ToolsFolder;
  // Told before each subprogram is read: its position in the run and the run's count.
  std::function<void(const TWrappedProcedure&, std::size_t index, std::size_t count)> OnProgress;

  // The unit's whole text as the last Generate built it (UTF-8, CRLF line ends).
  std::string UnitText() const;

  // The text that names a field type in generated code.
  std::string FieldTypeText(std::uint8_t code) const;

 private:
  // A method as written before its name is final: overloads whose parameter types
  // coincide take numbered names once every subprogram of the class has been read.
  struct MethodText {
    TWrappedProcedure* procedure;
    std::string keyword;
    std::string params;
    std::string param_types;  // the Pascal types of the parameter list, for overload clashes
    std::string result;
    TLineList body;
  };

  static void SeparateIdenticalOverloads(std::vector<MethodText>& methods);
  void ResetRun();
  void WritePackageClass(TWrappedPackage& package);
  bool ReadProcedure(TWrappedProcedure& procedure);
  MethodText BuildMethod(TWrappedProcedure& procedure);
  void WriteMethod(MethodText&& method);
  void WriteParams(const std::string& member_name, TParameters& list);
  void WriteParam(TParameter& p);
  void WriteRecordParam(TParameter& p, const std::string& expr, const std::string& dir_text, bool is_input,
                        bool is_output);
  void WriteValueParam(TParameter& p, const std::string& expr, const std::string& var_name,
                       const std::string& dir_text, const std::string& suffix, bool is_input, bool is_output);
  void AddFormalParameter(const std::string& expr, const std::string& type_text, const std::string& suffix,
                          bool is_input, bool is_output);
  TLineList TypeDeclarations();
  void EmitTypeDef(TPlSqlTypeDef& def, TLineList& unit_lines);
  std::string RecordBody(TPlSqlTypeDef& def);
  void AddImpl(const TPlSqlTypeDef& def, const std::string& text);
  void WriteResources();
  std::vector<std::string> BuildUnit();

  std::string param_types_;
  const TPlSqlTypeDef* impl_header_def_ = nullptr;  // the type whose methods are being added
  std::size_t progress_index_ = 0;
  std::size_t progress_count_ = 0;

  std::vector<std::string> unit_pieces_;  // the unit's text, in order
};

}  // namespace wrapsmith
