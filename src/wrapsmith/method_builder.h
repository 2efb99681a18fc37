#pragma once

#include <cstdint>
#include <string>

#include "wrapsmith/unit_text.h"

namespace wrapsmith {

class TWrapperContext;
class TParameter;
class TParameters;
class TWrappedProcedure;

// The text that names a field type in generated code; with `all_versions` the forms
// that several compiler versions read.
std::string FieldTypeText(std::uint8_t code, bool all_versions);

// A method as written before its name is final: overloads whose parameter types
// coincide take numbered names once every subprogram of the class has been read.
struct MethodText {
  TWrappedProcedure* procedure;  // not owned
  std::string keyword;           // "procedure " or "function "
  std::string params;
  std::string param_types;  // the Pascal types of the parameter list, for overload clashes
  std::string result;
  TLineList body;  // from its "var" section to the empty line after "end;"
};

// Builds the method of one subprogram whose arguments have been read: the formal
// parameters, the result type, and a body that binds every argument to a parameter
// object around the call of ExecProc. Lives while that one method is built.
class TMethodBuilder {
 public:
  TMethodBuilder(const TWrapperContext& context, TWrappedProcedure& procedure);

  MethodText Build();

 private:
  void WriteParams(const std::string& member_name, TParameters& list);
  void WriteParam(TParameter& p);
  void WriteRecordParam(TParameter& p, const std::string& expr, const std::string& dir_text, bool is_input,
                        bool is_output);
  void WriteValueParam(TParameter& p, const std::string& expr, const std::string& var_name, const std::string& dir_text,
                       const std::string& suffix, bool is_input, bool is_output);
  void AddFormalParameter(const std::string& expr, const std::string& type_text, const std::string& suffix,
                          bool is_input, bool is_output);
  TLineList Body() const;

  const TWrapperContext& context_;
  TWrappedProcedure& procedure_;
  std::uint8_t current_param_type_ = 0;  // the direction of the top-level argument being written
  std::string path_;                     // the member access prefix while record members are written
  std::string indent_ = "  ";
  std::string params_text_;
  std::string param_types_;
  std::string result_type_;
  std::string param_vars_;  // the parameter-object variables, separated by ", "
  TLineList before_exec_lines_;
  TLineList after_exec_lines_;
};

}  // namespace wrapsmith
