#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "wrapsmith/generation_callbacks.h"
#include "wrapsmith/method_builder.h"
#include "wrapsmith/package_model.h"
#include "wrapsmith/unit_text.h"
#include "wrapsmith/wrapper_context.h"

namespace tarnkit {
class TTarnSession;
}

namespace wrapsmith {

// Turns the package model, under the options of its context, into one Delphi unit
// written as Directory + UnitName + ".pas", reading the subprograms' arguments through
// the session.
class TPackageWrapper {
 public:
  // `session` is not owned; it is connected by UpdateTypeMaps.
  explicit TPackageWrapper(tarnkit::TTarnSession& session);
  ~TPackageWrapper();
  TPackageWrapper(const TPackageWrapper&) = delete;
  TPackageWrapper& operator=(const TPackageWrapper&) = delete;

  TWrapperContext Context;
  TWrappedPackages Packages{&Context};  // the model
  // The record and table types of the run in creation order, and the numbers of the
  // anonymous ones; the argument reader adds to them.
  int RecordTypeCounter = 0;
  int TableTypeCounter = 0;
  std::vector<std::unique_ptr<TPlSqlTypeDef>> TypeDefs;
  std::string FileName;  // the unit of the last run

  GenerationCallbacks Callbacks;
  // The folder of the resource compiler, ending with a separator; empty: the folder of
  // the running executable.
  std::string ToolsFolder;

  TWrapperOptions& Options() { return Context.Options; }
  const TWrapperOptions& Options() const { return Context.Options; }
  tarnkit::TTarnSession& Session() const { return session_; }
  // The session's user name as the dictionary spells the schema.
  std::string NormalizedUserName() const;

  // Connects the session, rebuilds both type tables from the options and renames the
  // model. A failed connect propagates and leaves the tables as they were.
  void UpdateTypeMaps();

  // Writes the unit file; true once it is written. The options must hold the run's
  // choices, the model at least one package, and UpdateTypeMaps must have run after
  // they were set. Errors other than a subprogram's unreadable arguments propagate,
  // and the previous file stays.
  bool Generate();

  // The unit's whole text as the last Generate built it (UTF-8, CRLF line ends).
  std::string UnitText() const;
  // The files the last Generate wrote: the unit, then its resource files and bitmaps.
  std::vector<std::string> WrittenFiles() const;

 private:
  void ResetRun();
  void WritePackageClass(TWrappedPackage& package);
  bool ReadProcedure(TWrappedProcedure& procedure);
  void WriteMethod(const MethodText& method);
  void WriteResources();
  std::vector<std::string> BuildUnit();

  tarnkit::TTarnSession& session_;
  TLineList InterfaceLines;       // class declarations, then the Register declaration
  TLineList ImplementationLines;  // method bodies, record-type methods, then the Register body
  TLineList ResourceLines;        // placed right after "implementation"
  std::size_t progress_index_ = 0;
  std::size_t progress_count_ = 0;
  std::vector<std::string> resource_files_;  // written by the last run

  std::vector<std::string> unit_pieces_;  // the unit's text, in order
};

}  // namespace wrapsmith
