/*
 * Turns one wrapped procedure into the Delphi text of its method. Build walks the parameter tree
 * through WriteParams and WriteParam, which for each argument add lines that set a parameter
 * before ExecProc or read it back after, and, for top-level arguments, a formal parameter or the
 * result type; records recurse into their members. Body then wraps the collected lines in a var
 * section, BeginExecPLSQL with try, and finally with EndExecPLSQL. path_, indent_ and
 * current_param_type_ carry state down the recursion, and each call to Build appends to the same
 * members, so one builder yields one method.
 */
#include "wrapsmith/method_builder.h"

#include "platform/rtl/ascii.h"
#include "wrapsmith/package_model.h"
#include "wrapsmith/pascal_text.h"
#include "wrapsmith/wrapper_context.h"

namespace wrapsmith {

std::string FieldTypeText(std::uint8_t code, bool all_versions) {
  // With all versions, WideMemo is chosen in the generated code by a VER180 conditional, falling
  // back to ftMemo, and TimeStamp is first mapped to TarnTimeStamp.
  if (code == ft::WideMemo && all_versions) return "{$IFDEF VER180}ftWideMemo{$ELSE}ftMemo{$ENDIF}";
  if (code == ft::TimeStamp && all_versions) code = ft::TarnTimeStamp;
  // Codes below 100 are written by name, codes from 100 up to XML by name cast to TFieldType, and
  // higher codes as a number cast to TFieldType.
  if (code < 100) return FieldTypeName(code);
  if (code <= ft::XML) return "TFieldType(" + FieldTypeName(code) + ")";
  return "TFieldType(" + std::to_string(code) + ")";
}

TMethodBuilder::TMethodBuilder(const TWrapperContext& context, TWrappedProcedure& procedure)
    : context_(context), procedure_(procedure) {}

MethodText TMethodBuilder::Build() {
  WriteParams("", procedure_.Parameters);
  // A procedure without a Result argument leaves result_type_ empty and is written as a procedure.
  return {&procedure_, result_type_.empty() ? "procedure " : "function ", params_text_, param_types_, result_type_,
          Body()};
}

TLineList TMethodBuilder::Body() const {
  TLineList body;
  const std::string& loop_var = procedure_.LoopVarName;
  // A var section is written only for a loop variable or a non-record parameter; record parameters
  // declare no variable.
  if (!param_vars_.empty() || !loop_var.empty()) {
    body.Add("var");
    if (!loop_var.empty()) body.Add("  ", loop_var, ": integer;");
    if (!param_vars_.empty()) body.Add("  ", param_vars_, ": TTarnParam;");
  }
  body.Append({"begin", "  BeginExecPLSQL;", "  try"});
  body.Append(before_exec_lines_);
  body.Add("    ExecProc(", PascalString(procedure_.ProcName), ");");
  body.Append(after_exec_lines_);
  body.Append({"  finally", "    EndExecPLSQL;", "  end;", "end;", ""});
  return body;
}

// Top-level statements are indented by four blanks, record members by six, eight ...
void TMethodBuilder::WriteParams(const std::string& member_name, TParameters& list) {
  // path_ and indent_ are restored after the members, so the next sibling is written at the outer
  // level; under member_name "Rec" a member "X" is addressed as "Rec.X".
  const std::string saved_path = path_;
  if (!member_name.empty()) path_ += member_name + ".";
  indent_ += "  ";
  for (TParameter& p : list) WriteParam(p);
  path_ = saved_path;
  indent_.resize(indent_.size() - 2);
}

void TMethodBuilder::WriteParam(TParameter& p) {
  const std::string expr = path_ + p.Name;
  // Only top-level arguments set the direction; record members take it from their enclosing
  // argument.
  if (path_.empty()) current_param_type_ = p.ParamType;
  std::string var_name;
  if (!p.IsRecord()) {
    // The variable name is made from the whole path plus "_Param" and made unique among the
    // procedure's used names.
    var_name = context_.GetIdentifier(expr + "_Param", &procedure_.Parameters.UsedNames, "");
    param_vars_ += (param_vars_.empty() ? "" : ", ") + var_name;
  }
  std::string suffix;
  std::string type_text = p.DelphiTypeName();
  bool is_input;
  bool is_output;
  // A cursor is output only, whatever its declared direction.
  if (p.FieldType == ft::Cursor) {
    is_input = false;
    is_output = true;
    // With UseDataSets a top-level cursor other than the result is passed as a TTarnDataSet whose
    // Cursor property receives the value.
    if (path_.empty() && context_.Options.UseDataSets && p.Name != "Result") {
      suffix = ".Cursor";
      type_text = "TTarnDataSet";
    }
  } else {
    // Output and Result are write-only, Input is read-only, and any other direction is both.
    is_input = current_param_type_ != pt::Output && current_param_type_ != pt::Result;
    is_output = current_param_type_ != pt::Input;
  }
  // Only top-level AddParam and BeginRecordParam calls name a direction.
  const std::string dir_text = path_.empty() ? ", " + ParamTypeName(current_param_type_) : "";
  if (p.IsRecord()) {
    type_text = p.TypeDef->ClassName;
    WriteRecordParam(p, expr, dir_text, is_input, is_output);
  } else {
    WriteValueParam(p, expr, var_name, dir_text, suffix, is_input, is_output);
  }
  // Record members add nothing to the signature.
  if (!path_.empty()) return;
  if (expr == "Result") {
    result_type_ = type_text;
  } else {
    AddFormalParameter(expr, type_text, suffix, is_input, is_output);
  }
}

// Recurses into the members as deeply as the types nest, which the reader keeps within
// kMaxTypeNesting.
void TMethodBuilder::WriteRecordParam(TParameter& p, const std::string& expr, const std::string& dir_text,
                                      bool is_input, bool is_output) {
  const TPlSqlTypeDef& def = *p.TypeDef;
  before_exec_lines_.Add(indent_, "BeginRecordParam(", PascalString(p.ArgumentName), ", ", PascalString(def.Name),
                         dir_text, ");");
  // A top-level record that is only written is created after ExecProc; these lines come before the
  // member read-back lines that the recursion adds next.
  if (is_output && !is_input && path_.empty()) {
    // A pure OUT record is created by the method.
    after_exec_lines_.Add("    ", expr, " := ", def.ClassName, ".Create", def.NeedsSvcCtx ? "(OCISvcCtx)" : "", ";");
    after_exec_lines_.Add("    ", expr, ".ParentRecordList := PlSqlRecordList;");
  }
  WriteParams(p.Name, p.TypeDef->Parameters);
  before_exec_lines_.Add(indent_, "EndRecordParam;");
}

void TMethodBuilder::WriteValueParam(TParameter& p, const std::string& expr, const std::string& var_name,
                                     const std::string& dir_text, const std::string& suffix, bool is_input,
                                     bool is_output) {
  // For a table, the field type, size and accessor come from its element, while the argument name
  // stays the table's.
  const TParameter& s = p.IsTable() ? p.TableElementParam() : p;
  const std::string& acc = s.AccessorName;
  before_exec_lines_.Add(indent_, var_name, " := AddParam(", PascalString(p.ArgumentName), ", ",
                         FieldTypeText(s.FieldType, context_.Options.AllVersions), dir_text, ");");
  if (p.IsTable()) before_exec_lines_.Add(indent_, var_name, ".Table := True;");
  if (s.Size != 0) before_exec_lines_.Add(indent_, var_name, ".Size := ", std::to_string(s.Size), ";");
  std::string for_line, item_expr, arr_expr;
  if (p.IsTable()) {
    const std::string& loop = procedure_.LoopVariableName();
    // Delphi arrays start at 0 and the parameter's items at 1, hence the loop index plus 1.
    for_line = "for " + loop + " := 0 to High(" + expr + ") do";
    item_expr = "Item" + acc + "[" + loop + " + 1]";
    arr_expr = expr + "[" + loop + "]";
  }
  if (is_input) {
    if (p.IsTable()) {
      before_exec_lines_.Add(indent_, var_name, ".Length := Length(", expr, ");");
      before_exec_lines_.Add(indent_, for_line);
      before_exec_lines_.Add(indent_, "  ", var_name, ".", item_expr, " := ", arr_expr, ";");
    } else {
      before_exec_lines_.Add(indent_, var_name, ".", acc, " := ", expr, ";");
    }
  }
  if (is_output) {
    if (p.IsTable()) {
      // Read-back lines always start four blanks in, at the top level of the try block, however
      // deep the member is nested.
      after_exec_lines_.Add("    SetLength(", expr, ", ", var_name, ".Length);");
      after_exec_lines_.Add("    ", for_line);
      after_exec_lines_.Add("      ", arr_expr, " := ", var_name, ".", item_expr, ";");
    } else {
      after_exec_lines_.Add("    ", expr, suffix, " := ", var_name, ".", acc, ";");
    }
  }
}

void TMethodBuilder::AddFormalParameter(const std::string& expr, const std::string& type_text,
                                        const std::string& suffix, bool is_input, bool is_output) {
  // Both directions give var, input only gives const, output only gives out, and an output with a
  // suffix (a dataset) gets no mode at all.
  std::string mode = "out ";
  if (is_input && is_output) {
    mode = "var ";
  } else if (is_input) {
    mode = "const ";
  } else if (!suffix.empty()) {
    mode = "";
  }
  params_text_ += (params_text_.empty() ? "" : "; ") + mode + expr + ": " + type_text;
  // The lowered types are joined with semicolons, as in "integer;string;", so types that differ
  // only in letter case compare equal.
  param_types_ += rtl::LowerCase(type_text) + ";";  // modes alone do not tell overloads apart
}

}  // namespace wrapsmith
