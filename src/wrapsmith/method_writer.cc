// The methods of a package class: one per subprogram, binding its arguments to
// parameter objects around the call of ExecProc.

#include <algorithm>

#include "platform/rtl/ascii.h"
#include "wrapsmith/argument_reader.h"
#include "wrapsmith/package_model.h"
#include "wrapsmith/package_wrapper.h"
#include "wrapsmith/pascal_text.h"

namespace wrapsmith {

// Turns a field type code into the text that generated code uses. With all versions on, a wide
// memo becomes a conditional that falls back to ftMemo, and a timestamp is written as the Tarn
// timestamp code. Codes below 100 are named directly, codes from 100 up to ft::XML are the name
// cast to TFieldType, and any higher code is its number cast, e.g. TFieldType(250).
std::string TPackageWrapper::FieldTypeText(std::uint8_t code) const {
  if (code == ft::WideMemo && Options().AllVersions) return "{$IFDEF VER180}ftWideMemo{$ELSE}ftMemo{$ENDIF}";
  if (code == ft::TimeStamp && Options().AllVersions) code = ft::TarnTimeStamp;
  if (code < 100) return FieldTypeName(code);
  if (code <= ft::XML) return "TFieldType(" + FieldTypeName(code) + ")";
  return "TFieldType(" + std::to_string(code) + ")";
}

// Progress is reported with the index before it is advanced, and then the arguments are read. Only
// a std::exception from the reader is caught; it goes to OnReadError and becomes false, so one
// failing subprogram does not stop the others.
bool TPackageWrapper::ReadProcedure(TWrappedProcedure& procedure) {
  CurrentProcedure = &procedure;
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

// All subprograms share the wrapper's per-method state, so every buffer is reset first. Indent
// starts at two spaces and WriteParams adds two more, so top-level binding lines sit at four
// spaces inside the try, level with the ExecProc line.
TPackageWrapper::MethodText TPackageWrapper::BuildMethod(TWrappedProcedure& procedure) {
  CurrentProcedure = &procedure;
  BeforeExecLines.Clear();
  AfterExecLines.Clear();
  ResultType.clear();
  ParamsText.clear();
  ParamVars.clear();
  Path.clear();
  param_types_.clear();
  Indent = "  ";
  WriteParams("", procedure.Parameters);

  // A Result argument written by WriteParams sets ResultType, which makes the method a function;
  // with no such argument it is a procedure.
  MethodText method{&procedure, ResultType.empty() ? "procedure " : "function ", ParamsText, param_types_, ResultType,
                    {}};
  TLineList& body = method.body;
  // This relies on WriteParams having run: it fills ParamVars and names the loop counter when it
  // writes a table argument.
  if (!ParamVars.empty() || !procedure.LoopVarName.empty()) {
    body.Add("var");
    if (!procedure.LoopVarName.empty()) body.Add("  ", procedure.LoopVarName, ": integer;");
    if (!ParamVars.empty()) body.Add("  ", ParamVars, ": TTarnParam;");
  }
  body.Append({"begin", "  BeginExecPLSQL;", "  try"});
  body.Append(BeforeExecLines);
  body.Add("    ExecProc(", PascalString(procedure.ProcName), ");");
  body.Append(AfterExecLines);
  body.Append({"  finally", "    EndExecPLSQL;", "  end;", "end;", ""});
  return method;
}

// The implementation heading is qualified with the package class name. " overload;" is appended
// only after that heading is written, so only the interface declaration carries the directive.
void TPackageWrapper::WriteMethod(MethodText&& method) {
  const TWrappedProcedure& procedure = *method.procedure;
  std::string sig = procedure.MethodName;
  if (!method.params.empty()) sig += "(" + method.params + ")";
  if (!method.result.empty()) sig += ": " + method.result;
  sig += ";";
  ImplementationLines.Add(method.keyword, procedure.Collection->Package->ClassName, ".", sig);
  ImplementationLines.Append(method.body);
  if (procedure.SharesName()) sig += " overload;";
  InterfaceLines.Add("    ", method.keyword, sig);
}

// Path and indent are restored on both the normal and the throwing exit, so a failure inside a
// record leaves them as the caller had them.
void TPackageWrapper::WriteParams(const std::string& member_name, TParameters& list) {
  const std::string saved_path = Path;
  if (!member_name.empty()) Path += member_name + ".";
  Indent += "  ";
  try {
    for (TParameter& p : list) WriteParam(p);
  } catch (...) {
    Path = saved_path;
    Indent.resize(Indent.size() - 2);
    throw;
  }
  Path = saved_path;
  Indent.resize(Indent.size() - 2);
}

// expr is the member path plus the name: Path "Emp." and name "Salary" give Emp.Salary. Only a
// top-level argument sets CurrentParamType, so record members take the direction of the argument
// that holds them.
void TPackageWrapper::WriteParam(TParameter& p) {
  const std::string expr = Path + p.Name;
  if (Path.empty()) CurrentParamType = p.ParamType;
  std::string var_name;
  if (!p.IsRecord()) {
    // Records get no parameter object of their own; only their value members do.
    var_name = Context.GetIdentifier(expr + "_Param", &CurrentProcedure->Parameters.UsedNames, "");
    ParamVars += (ParamVars.empty() ? "" : ", ") + var_name;
  }
  std::string suffix;
  std::string type_text = p.DelphiTypeName();
  bool is_input;
  bool is_output;
  // A cursor is always read back only. For a top-level argument other than Result, with data sets
  // on, the method takes a TTarnDataSet and fills its Cursor.
  if (p.FieldType == ft::Cursor) {
    is_input = false;
    is_output = true;
    if (Path.empty() && Options().UseDataSets && p.Name != "Result") {
      suffix = ".Cursor";
      type_text = "TTarnDataSet";
    }
  } else {
    is_input = CurrentParamType != pt::Output && CurrentParamType != pt::Result;
    is_output = CurrentParamType != pt::Input;
  }
  // Only top-level arguments pass a direction to AddParam or BeginRecordParam.
  const std::string dir_text = Path.empty() ? ", " + ParamTypeName(CurrentParamType) : "";
  if (p.IsRecord()) {
    type_text = p.TypeDef->ClassName;
    WriteRecordParam(p, expr, dir_text, is_input, is_output);
  } else {
    WriteValueParam(p, expr, var_name, dir_text, suffix, is_input, is_output);
  }
  // Members stop here; only a top-level argument becomes the result type or a formal parameter.
  if (!Path.empty()) return;
  if (expr == "Result") {
    ResultType = type_text;
  } else {
    AddFormalParameter(expr, type_text, suffix, is_input, is_output);
  }
}

// Recurses into the members as deeply as the types nest, which the reader keeps within
// kMaxTypeNesting.
void TPackageWrapper::WriteRecordParam(TParameter& p, const std::string& expr, const std::string& dir_text,
                                       bool is_input, bool is_output) {
  const TPlSqlTypeDef& def = *p.TypeDef;
  BeforeExecLines.Add(Indent, "BeginRecordParam(", PascalString(p.ArgumentName), ", ", PascalString(def.Name), dir_text,
                      ");");
  // These creation lines enter AfterExecLines before the members' read-back lines that WriteParams
  // adds next, so the record exists before its fields are assigned.
  if (is_output && !is_input && Path.empty()) {
    // A pure OUT record is created by the method.
    AfterExecLines.Add("    ", expr, " := ", def.ClassName, ".Create", def.NeedsSvcCtx ? "(OCISvcCtx)" : "", ";");
    AfterExecLines.Add("    ", expr, ".ParentRecordList := PlSqlRecordList;");
  }
  // WriteParams extends the path with the record's name and deepens the indent, so the member
  // lines fall between BeginRecordParam and EndRecordParam.
  WriteParams(p.Name, p.TypeDef->Parameters);
  BeforeExecLines.Add(Indent, "EndRecordParam;");
}

void TPackageWrapper::WriteValueParam(TParameter& p, const std::string& expr, const std::string& var_name,
                                      const std::string& dir_text, const std::string& suffix, bool is_input,
                                      bool is_output) {
  // For a table, the field type, accessor and size come from its single element member, not from
  // the table argument.
  const TParameter& s = p.IsTable() ? p.TableElementParam() : p;
  const std::string& acc = s.AccessorName;
  BeforeExecLines.Add(Indent, var_name, " := AddParam(", PascalString(p.ArgumentName), ", ", FieldTypeText(s.FieldType),
                      dir_text, ");");
  if (p.IsTable()) BeforeExecLines.Add(Indent, var_name, ".Table := True;");
  if (s.Size != 0) BeforeExecLines.Add(Indent, var_name, ".Size := ", std::to_string(s.Size), ";");
  std::string for_line, item_expr, arr_expr;
  if (p.IsTable()) {
    const std::string& loop = CurrentProcedure->LoopVariableName();
    for_line = "for " + loop + " := 0 to High(" + expr + ") do";
    // Parameter items are one-based and the array is zero-based: for an array of length 3 the loop
    // runs 0 to 2 and copies Item[1] through Item[3].
    item_expr = "Item" + acc + "[" + loop + " + 1]";
    arr_expr = expr + "[" + loop + "]";
  }
  if (is_input) {
    if (p.IsTable()) {
      BeforeExecLines.Add(Indent, var_name, ".Length := Length(", expr, ");");
      BeforeExecLines.Add(Indent, for_line);
      BeforeExecLines.Add(Indent, "  ", var_name, ".", item_expr, " := ", arr_expr, ";");
    } else {
      BeforeExecLines.Add(Indent, var_name, ".", acc, " := ", expr, ";");
    }
  }
  if (is_output) {
    if (p.IsTable()) {
      // Read-back lines use a fixed four-space indent and the full member path, so they are not
      // nested the way the binding lines are.
      AfterExecLines.Add("    SetLength(", expr, ", ", var_name, ".Length);");
      AfterExecLines.Add("    ", for_line);
      AfterExecLines.Add("      ", arr_expr, " := ", var_name, ".", item_expr, ";");
    } else {
      AfterExecLines.Add("    ", expr, suffix, " := ", var_name, ".", acc, ";");
    }
  }
}

void TPackageWrapper::AddFormalParameter(const std::string& expr, const std::string& type_text,
                                         const std::string& suffix, bool is_input, bool is_output) {
  // Input and output together give var, input alone gives const, and output alone gives out. The
  // exception is a data-set cursor, which is passed plainly because the method fills the object's
  // Cursor instead of replacing the object.
  std::string mode = "out ";
  if (is_input && is_output) {
    mode = "var ";
  } else if (is_input) {
    mode = "const ";
  } else if (!suffix.empty()) {
    mode = "";
  }
  ParamsText += (ParamsText.empty() ? "" : "; ") + mode + expr + ": " + type_text;
  // For example, integer and string arguments add "integer;string;".
  param_types_ += rtl::LowerCase(type_text) + ";";  // modes alone do not tell overloads apart
}

}  // namespace wrapsmith
