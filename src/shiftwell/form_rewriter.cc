#include "shiftwell/form_rewriter.h"

#include <algorithm>

#include "platform/rtl/ascii.h"
#include "platform/rtl/assertion.h"
#include "platform/rtl/file_io.h"
#include "platform/rtl/form_file.h"
#include "platform/rtl/form_stream.h"
#include "shiftwell/class_table.h"
#include "shiftwell/log_writer.h"
#include "shiftwell/pas_parser.h"
#include "shiftwell/replacer.h"

namespace shiftwell {
namespace {

bool IsObjectKeyword(int code) { return code == pas::Object || code == pas::Inherited || code == pas::Inline; }

// The number of objects whose headers stand in a piece of form text.
std::size_t CountObjects(const std::string& text) {
  TPasParser parser(text);
  std::string_view lexem;
  std::size_t count = 0;
  for (int code; (code = parser.GetNext(lexem)) != 0;) count += IsObjectKeyword(code) ? 1 : 0;
  return count;
}

// What a rewrite does to one object of a binary form.
struct ObjectEdit {
  std::size_t index;  // of the object among all objects of the form, in text order
  bool rebuilt;       // the whole object rebuilt from `text`, or only its class renamed to `text`
  std::string text;
};

// The binary form with the edits made: the original bytes, each rebuilt object's bytes
// replaced by its new text as binary, each renamed object's class name replaced.
std::string PatchBinary(const rtl::TFormFile& form, const std::vector<ObjectEdit>& edits,
                        const rtl::AnsiCodePage& code_page) {
  std::string data = form.Data;
  for (auto it = edits.rbegin(); it != edits.rend(); ++it) {  // from the end, so that offsets hold
    rtl::Assert(it->index < form.Notes.objects.size(), "an edited object was read from the form");
    const rtl::ObjectBytes& object = form.Notes.objects[it->index];
    if (it->rebuilt) {
      const std::string bytes = rtl::ObjectTextToBinary(it->text, code_page, &form.Notes.utf8_strings);
      data.replace(object.begin, object.end - object.begin, bytes.substr(4));  // without the signature
    } else {
      const auto old_length = static_cast<unsigned char>(data[object.class_name]);
      data.replace(object.class_name, 1 + old_length, static_cast<char>(it->text.size()) + it->text);
    }
  }
  return data;
}

// A rewritten form in its own format: text as rewritten, binary as the original data with
// the edits made.
void WriteFormFile(const std::string& out, const rtl::TFormFile& form, const std::string& text,
                   const std::vector<ObjectEdit>& edits, const rtl::AnsiCodePage& code_page) {
  if (!form.IsBinary) return rtl::WriteNewFile(out, text);
  const std::string name = form.Header.ResName.empty() ? rtl::DefaultResourceName(text) : form.Header.ResName;
  rtl::WriteNewFile(out, rtl::BinaryFormFileOfData(PatchBinary(form, edits, code_page), name));
}

std::string CannotReadForm(const std::string& file, const rtl::EFormError& e) {
  return "Cannot read form file '" + file + "': " + e.what();
}

}  // namespace

TFormRewriter::TFormRewriter(TLogWriter& log, std::unique_ptr<TFormParser> parser)
    : FormParser(std::move(parser)), log_(log) {
  FormParser->OnDatabaseRef = [this](const std::string& prop, const std::string& value, std::string& ref) {
    LookupDatabaseRef(prop, value, ref);
  };
}

void TFormRewriter::LookupDatabaseRef(const std::string& prop_name, const std::string& value, std::string& ref) const {
  rtl::Assert(prop_name == "DatabaseName", "database references are looked up by DatabaseName");
  ref = Aliases.Value(value).value_or("");
}

void TFormRewriter::ScanDatabaseAliases(const std::string& file_name) {
  rtl::TFormFile form;
  try {
    form = rtl::ReadFormFile(rtl::ReadFileBytes(file_name), *CodePage);
  } catch (const rtl::EFormError& e) {
    if (SkipUnreadableForms) return;  // reported when the form itself is reached
    throw EReplaceError(CannotReadForm(file_name, e));
  }
  TPasParser parser(form.Text);
  parser.StringQuotes = false;
  bool expect_name = false, expect_class = false;
  std::string form_name, obj_name, obj_class, last_ident;
  std::string lexem;
  for (int code; (code = parser.GetNext(lexem)) != 0;) {
    if (code == strand::lex::String) {
      if (obj_class == "TDatabase" && last_ident == "DatabaseName") {
        if (const auto known = Aliases.IndexOfName(lexem)) Aliases.Delete(*known);
        Aliases.Add(lexem + "=" + form_name + "." + obj_name);
      }
    } else if (code == strand::lex::Identifier) {
      if (expect_name) {
        obj_name = lexem, expect_name = false, expect_class = true;
        if (form_name.empty()) form_name = lexem;
      } else if (expect_class) {
        obj_class = lexem, expect_class = false;
      }
      last_ident = lexem;
    } else if (code == pas::End) {
      obj_name.clear(), obj_class.clear();
    } else if (code == pas::Object) {
      expect_name = true;
    }
  }
}

// Rebuilds the form's listed objects; writes `out` and returns true when any was rebuilt.
bool TFormRewriter::RewriteForm(const std::string& file, const std::string& bytes, const std::string& out) {
  rtl::TFormFile form;
  try {
    form = rtl::ReadFormFile(bytes, *CodePage);
  } catch (const rtl::EFormError& e) {
    if (!SkipUnreadableForms) throw EReplaceError(CannotReadForm(file, e));
    log_.WriteLine("Skipped unreadable form: " + file + " (" + e.what() + ")");
    return false;
  }
  TPasParser parser(std::move(form.Text));
  std::string output;
  std::vector<ObjectEdit> edits;
  int depth = -1;
  int changes = 0;
  bool expect_name = false, expect_class = false;
  std::size_t obj_start = 0, out_pos = 0, object_index = 0, objects_seen = 0;
  std::string lexem;
  for (int code; (code = parser.GetNext(lexem)) != 0;) {
    if (code == strand::lex::Identifier) {
      if (expect_name) {
        expect_name = false, expect_class = true;
      } else if (expect_class) {
        expect_class = false;
        if (const std::string* target = Table->FindTarget(lexem)) {
          lexem = *target;
          FormParser->NewClassName = *target;
          int pos = static_cast<int>(obj_start) + 1;
          if (FormParser->Parse(parser.Text(), "<object>", pos)) {
            ++changes;
            const std::string matched = parser.Text().substr(obj_start, static_cast<std::size_t>(pos - 1) - obj_start);
            lexem = FormParser->GetObjectText(depth);
            edits.push_back({object_index, true, lexem});
            objects_seen = object_index + CountObjects(matched);
            output.resize(out_pos);
            parser.SkipTo(static_cast<std::size_t>(pos - 1));
            --depth;
          } else {
            edits.push_back({object_index, false, lexem});  // the new class, everything else as it was
          }
        }
        output += lexem;
        continue;
      }
    } else if (code == pas::End) {
      --depth;
    } else if (code == pas::Inherited || code == pas::Inline || code == pas::Item) {
      ++depth;
      if (code != pas::Item) object_index = objects_seen++;
    } else if (code == pas::Object) {
      ++depth;
      expect_name = true;
      obj_start = parser.PrevPos();
      out_pos = output.size();
      object_index = objects_seen++;
    }
    output += lexem;
  }
  log_.WriteLine(ChangesText(changes));
  if (changes == 0) return false;
  WriteFormFile(out, form, output, edits, *CodePage);
  return true;
}

}  // namespace shiftwell
