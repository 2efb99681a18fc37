/*
 * Generates one Delphi unit from the package model. Generate resets the run's counters and line
 * buffers, then reads each subprogram's arguments inside one dictionary transaction and writes
 * class declarations and method bodies into InterfaceLines and ImplementationLines. BuildUnit then
 * adds the type declarations gathered in TypeDefs, optionally the resources and the Register code,
 * and returns the unit as ordered text pieces. Generate converts the non-ASCII pieces and hands
 * them to WriteFileAtomic together. UpdateTypeMaps has to run first so that the type tables match
 * the options.
 */
#include "wrapsmith/package_wrapper.h"

#include "platform/os/process.h"
#include "platform/rtl/ascii.h"
#include "platform/rtl/assertion.h"
#include "platform/rtl/codepage.h"
#include "platform/rtl/file_io.h"
#include "platform/tarnkit/tarn_session.h"
#include "wrapsmith/argument_reader.h"
#include "wrapsmith/package_model.h"
#include "wrapsmith/pascal_text.h"
#include "wrapsmith/resource_writer.h"
#include "wrapsmith/type_declarations.h"

namespace wrapsmith {
namespace {

void Append(Lines& to, const Lines& lines) { to.insert(to.end(), lines.begin(), lines.end()); }
void Append(TLineList& to, const Lines& lines) { to.Append(lines); }

// The run reads one state of the dictionary, and takes its lock once rather than per
// subprogram.
class DictionarySnapshot {
 public:
  // own_ records whether this object began the transaction; a transaction the session is already
  // in belongs to its caller, so the destructor commits only what the constructor started.
  explicit DictionarySnapshot(tarnkit::TTarnSession& session) : session_(session), own_(!session.InTransaction()) {
    if (own_) session_.StartTransaction();
  }
  // The destructor also runs when WritePackageClass throws and the stack unwinds, so the
  // transaction this object opened is committed then too.
  ~DictionarySnapshot() {
    if (own_) session_.Commit();
  }
  DictionarySnapshot(const DictionarySnapshot&) = delete;
  DictionarySnapshot& operator=(const DictionarySnapshot&) = delete;

 private:
  tarnkit::TTarnSession& session_;
  bool own_;
};

// Overloads whose Pascal parameter types coincide cannot share a name; they take
// their numbered names instead.
void SeparateIdenticalOverloads(std::vector<MethodText>& methods) {
  // Clashes are collected first and renamed only after every pair has been compared, so each
  // comparison sees the names as built. Both members of a pair are collected: for two GET_EMP
  // overloads with equal parameter types, i=0 matches j=1 and i=1 matches j=0, and both take
  // numbered names.
  std::vector<TWrappedProcedure*> clashing;
  for (std::size_t i = 0; i < methods.size(); ++i) {
    for (std::size_t j = 0; j < methods.size(); ++j) {
      const TWrappedProcedure& a = *methods[i].procedure;
      const TWrappedProcedure& b = *methods[j].procedure;
      if (i != j && a.SharesName() && b.SharesName() && rtl::SameText(a.MethodName, b.MethodName) &&
          methods[i].param_types == methods[j].param_types) {
        clashing.push_back(methods[i].procedure);
        // One match is enough, and the break keeps a method from being pushed twice when it
        // clashes with several others.
        break;
      }
    }
  }
  for (TWrappedProcedure* procedure : clashing) procedure->TakeNumberedName();
}

}  // namespace

TPackageWrapper::TPackageWrapper(tarnkit::TTarnSession& session) : session_(session) {}

TPackageWrapper::~TPackageWrapper() = default;

std::string TPackageWrapper::NormalizedUserName() const { return session_.SchemaName(); }

void TPackageWrapper::UpdateTypeMaps() {
  session_.Connect();
  Context.RebuildTypeMaps();
  Packages.UpdateNames();
}

bool TPackageWrapper::Generate() {
  rtl::Assert(Packages.Count() > 0, "a generation run has at least one package");
  // Clears the state of any earlier run, so TypeDefs, counters and line buffers hold only this
  // run's output.
  ResetRun();
  {
    // The snapshot's scope ends here, so the transaction closes before types, resources and the
    // file are written.
    const DictionarySnapshot snapshot(session_);
    for (TWrappedPackage& package : Packages) WritePackageClass(package);
  }
  unit_pieces_ = BuildUnit();
  // reserve guarantees that emplace_back never reallocates, because each piece adds at most one
  // string. Otherwise the string_views already taken into earlier converted strings could dangle.
  std::vector<std::string> converted;  // only pieces that are not plain ASCII need converting
  std::vector<std::string_view> bytes;
  converted.reserve(unit_pieces_.size());
  for (const std::string& piece : unit_pieces_) {
    bytes.push_back(rtl::IsAscii(piece) ? std::string_view(piece) : converted.emplace_back(rtl::ToCodePage(piece)));
  }
  // Both the views into unit_pieces_ and those into converted are still alive at this point.
  rtl::WriteFileAtomic(FileName, bytes);
  // Failures leave through exceptions, so reaching this line means the file was written.
  return true;
}

// Joins the stored pieces, which stay UTF-8; the code-page copies exist only inside Generate.
std::string TPackageWrapper::UnitText() const {
  std::string text;
  for (const std::string& piece : unit_pieces_) text += piece;
  return text;
}

std::vector<std::string> TPackageWrapper::WrittenFiles() const {
  std::vector<std::string> files = {FileName};
  files.insert(files.end(), resource_files_.begin(), resource_files_.end());
  return files;
}

// progress_count_ sums the procedures of every package, so the progress index runs over the whole
// run rather than restarting for each package. Directory is concatenated unchanged, so it must
// already end with a separator for the unit to land inside it.
void TPackageWrapper::ResetRun() {
  TypeDefs.clear();
  progress_index_ = 0;
  progress_count_ = 0;
  for (const TWrappedPackage& package : Packages) progress_count_ += package.Procedures.Count();
  RecordTypeCounter = 0;
  TableTypeCounter = 0;
  FileName = Options().Directory + Options().UnitName + ".pas";
  resource_files_.clear();
  InterfaceLines.Clear();
  ImplementationLines.Clear();
  ResourceLines.Clear();
}

// Subprograms whose arguments cannot be read are left out. Overload separation finishes before any
// method is written, so the interface and the implementation both carry the final names.
void TPackageWrapper::WritePackageClass(TWrappedPackage& package) {
  const std::string& name = package.ClassName;
  Append(InterfaceLines, {"  " + name + " = class(TCustomTarnPackage)", "  public",
                          "    constructor Create(AOwner: TComponent); override;"});
  Append(ImplementationLines, {"{ " + name + " }", "", "constructor " + name + ".Create(AOwner: TComponent);", "begin",
                               "  inherited;", "", "  PackageName := " + PascalString(package.Name) + ";", "end;", ""});
  std::vector<MethodText> methods;
  for (TWrappedProcedure& procedure : package.Procedures) {
    if (ReadProcedure(procedure)) methods.push_back(TMethodBuilder(Context, procedure).Build());
  }
  SeparateIdenticalOverloads(methods);
  for (const MethodText& method : methods) WriteMethod(method);
  Append(InterfaceLines, {"  end;", ""});
}

bool TPackageWrapper::ReadProcedure(TWrappedProcedure& procedure) {
  // The callback sees the index before the increment, and a subprogram that fails to read still
  // advances it.
  if (Callbacks.OnProgress) Callbacks.OnProgress(procedure, progress_index_, progress_count_);
  ++progress_index_;
  try {
    ReadArguments(*this, procedure);
    return true;
  } catch (const std::exception& e) {
    if (Callbacks.OnReadError) Callbacks.OnReadError(procedure, e.what());
    return false;
  }
}

// Builds the signature once, for example GET_EMP(ID: Integer): String;. The implementation line
// qualifies it with the class name, and the interface line gets the same text.
void TPackageWrapper::WriteMethod(const MethodText& method) {
  const TWrappedProcedure& procedure = *method.procedure;
  std::string sig = procedure.MethodName;
  if (!method.params.empty()) sig += "(" + method.params + ")";
  if (!method.result.empty()) sig += ": " + method.result;
  sig += ";";
  ImplementationLines.Add(method.keyword, procedure.Collection->Package->ClassName, ".", sig);
  ImplementationLines.Append(method.body);
  // Appended after the implementation line has been added, so " overload;" appears only in the
  // interface declaration.
  if (procedure.SharesName()) sig += " overload;";
  InterfaceLines.Add("    ", method.keyword, sig);
}

// The palette bitmaps, resource files and the directives that include them.
void TPackageWrapper::WriteResources() {
  TResourceWriter writer(Options(), Packages, ResourceLines,
                         ToolsFolder.empty() ? ResourceCompilerFolder() : ToolsFolder, Callbacks.OnWarning);
  writer.WriteResources();
  resource_files_ = writer.WrittenFiles();
}

// The order matters. TTypeDeclarations appends record-type methods to ImplementationLines after
// the method bodies, and the Register body comes after those. The resources must also be written
// before ResourceLines is taken.
std::vector<std::string> TPackageWrapper::BuildUnit() {
  const TWrapperOptions& options = Options();
  Lines head = UnitHeaderComment(options, Packages);
  Append(head, {"unit " + options.UnitName + ";", "", "interface", ""});
  Append(head, UsesClause(options));
  head.push_back("type");
  const TLineList types = TTypeDeclarations(Context, ImplementationLines).Write(TypeDefs);
  // Resource files are written only when components are generated and resource files are
  // requested.
  if (options.GenerateComponents && options.GenerateResFiles) WriteResources();
  if (options.GenerateComponents) {
    Append(InterfaceLines, RegisterDeclaration());
    Append(ImplementationLines, RegisterBody(options, Packages));
  }
  std::vector<std::string> pieces;
  pieces.push_back(JoinLines(head));
  pieces.push_back(types.Text());
  pieces.push_back(InterfaceLines.TakeText());
  pieces.push_back(JoinLines({"implementation", ""}));
  pieces.push_back(ResourceLines.TakeText());
  pieces.push_back(ImplementationLines.TakeText());
  pieces.push_back(JoinLines({"end."}));
  return pieces;
}

}  // namespace wrapsmith
