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

// The line break of the form's first line; CR LF for a form of one line.
std::string LineBreakOf(std::string_view text) {
  const std::size_t at = text.find_first_of("\r\n");
  if (at == std::string_view::npos) return "\r\n";
  if (text[at] == '\n') return "\n";
  return at + 1 < text.size() && text[at + 1] == '\n' ? "\r\n" : "\r";
}

// The blanks before the header at `obj_start` on its line; when something else stands
// there, the blanks of its nesting level.
std::string HeaderIndent(std::string_view text, std::size_t obj_start, int depth) {
  std::size_t start = obj_start;
  while (start > 0 && (text[start - 1] == ' ' || text[start - 1] == '\t')) --start;
  if (start == 0 || text[start - 1] == '\n' || text[start - 1] == '\r') {
    return std::string(text.substr(start, obj_start - start));
  }
  return std::string(2 * static_cast<std::size_t>(std::max(depth, 0)), ' ');
}

// The offset right after the "end" of an object whose recognised text ends at `pos`,
// before the blanks and line breaks that follow it.
std::size_t EndOfObject(std::string_view text, std::size_t pos) {
  while (pos > 0 && (text[pos - 1] == ' ' || text[pos - 1] == '\t' || text[pos - 1] == '\n' || text[pos - 1] == '\r'))
    --pos;
  return pos;
}

// The names of the objects that enclose the token being read, form first.
class ObjectPath {
 public:
  // An object header begins at nesting level `depth`; its name comes next.
  void Begin(int depth) { depth_ = depth, expect_name_ = true; }
  // Takes the identifier read after a header's keyword as the object's name.
  void Identifier(const std::string& name) {
    if (!expect_name_) return;
    expect_name_ = false;
    names_.resize(static_cast<std::size_t>(std::max(depth_, 0)));
    names_.push_back(name);
  }
  // The path of the object whose header was read last: Form1.Panel1.Query1.
  std::string Text() const {
    std::string path;
    for (const std::string& name : names_) path += (path.empty() ? "" : ".") + name;
    return path;
  }

 private:
  std::vector<std::string> names_;
  int depth_ = 0;
  bool expect_name_ = false;
};

// A value on one line, blanks and line breaks folded, cut at 60 characters.
std::string ShortValue(std::string_view value) {
  std::string text;
  for (const char c : value) {
    const bool blank = c == ' ' || c == '\t' || c == '\r' || c == '\n';
    if (!blank) {
      text += c;
    } else if (!text.empty() && text.back() != ' ') {
      text += ' ';
    }
  }
  if (!text.empty() && text.back() == ' ') text.pop_back();
  constexpr std::size_t kMax = 60;
  return text.size() <= kMax ? text : text.substr(0, kMax) + "...";
}

std::string CannotReadForm(const std::string& file, const rtl::EFormError& e) {
  return "Cannot read form file '" + file + "': " + e.what();
}

}  // namespace

std::string DescribeDroppedProperty(const TDroppedProperty& d) {
  return "Dropped property: " + d.file + ": " + d.object_path + " (" + d.old_class + " -> " + d.new_class +
         "): " + d.property + " = " + ShortValue(d.value);
}

std::string DroppedCountText(std::size_t count) {
  return std::to_string(count) + (count == 1 ? " property dropped" : " properties dropped");
}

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

void TFormRewriter::ReportDropped(const std::string& file, const std::string& object_path) {
  for (const TFormParser::Property& p : FormParser->Properties) {
    if (!p.dropped) continue;
    std::string value;
    for (const std::string& line : p.lines) value += (value.empty() ? "" : "\n") + line;
    Dropped.push_back({file, object_path, FormParser->ObjectType(), FormParser->NewClassName, p.name, value});
    log_.WriteLine(DescribeDroppedProperty(Dropped.back()));
  }
}

// Rebuilds the form's listed objects; writes `out` and returns true when any was rebuilt.
// A rebuilt object replaces the lines of the original from its header to its "end": the
// blanks before the header and whatever follows the "end" stay as they were.
bool TFormRewriter::RewriteForm(const std::string& file, const std::string& bytes, const std::string& out) {
  rtl::TFormFile form;
  try {
    form = rtl::ReadFormFile(bytes, *CodePage);
  } catch (const rtl::EFormError& e) {
    if (!SkipUnreadableForms) throw EReplaceError(CannotReadForm(file, e));
    log_.WriteLine("Skipped unreadable form: " + file + " (" + e.what() + ")");
    return false;
  }
  const std::string line_break = LineBreakOf(form.Text);
  TPasParser parser(std::move(form.Text));
  std::string output;
  std::vector<ObjectEdit> edits;
  ObjectPath path;
  int depth = -1;
  int changes = 0;
  bool expect_name = false, expect_class = false;
  std::size_t obj_start = 0, out_pos = 0, object_index = 0, objects_seen = 0;
  std::string lexem;
  for (int code; (code = parser.GetNext(lexem)) != 0;) {
    if (code == strand::lex::Identifier) {
      path.Identifier(lexem);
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
            const std::string& text = parser.Text();
            const std::size_t end = EndOfObject(text, static_cast<std::size_t>(pos - 1));
            objects_seen = object_index + CountObjects(text.substr(obj_start, end - obj_start));
            lexem = FormParser->GetObjectText({HeaderIndent(text, obj_start, depth), line_break});
            edits.push_back({object_index, true, lexem});
            ReportDropped(file, path.Text());
            output.resize(out_pos);
            parser.SkipTo(end);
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
      if (code != pas::Item) object_index = objects_seen++, path.Begin(depth);
    } else if (code == pas::Object) {
      ++depth;
      expect_name = true;
      obj_start = parser.PrevPos();
      out_pos = output.size();
      object_index = objects_seen++;
      path.Begin(depth);
    }
    output += lexem;
  }
  log_.WriteLine(ChangesText(changes));
  if (changes == 0) return false;
  WriteFormFile(out, form, output, edits, *CodePage);
  return true;
}

}  // namespace shiftwell
