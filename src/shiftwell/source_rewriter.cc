/*
 * Rewrites Pascal source by walking the tokens from TPasParser. Identifiers the replacer's run
 * table maps are replaced, and the uses addition is appended behind the trigger unit inside a uses
 * clause. Comments go through RewriteComment, which also finds form files in resource directives
 * and passes them to the add_form callback. RewriteSource builds its output from token offsets
 * only once a first edit happens, so an unedited file comes back as a copy with untouched set. The
 * constructor splits UsesAddition into unit names once, and AdditionPresent compares against those
 * names.
 */
#include "shiftwell/source_rewriter.h"

#include <algorithm>

#include "platform/os/file_system.h"
#include "platform/rtl/ascii.h"
#include "platform/rtl/file_lookup.h"
#include "shiftwell/file_utils.h"
#include "shiftwell/pas_parser.h"
#include "shiftwell/replacer.h"

namespace shiftwell {
namespace {

bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// Only a regular file counts; a directory of the same name does not.
bool Exists(const std::string& path) { return os::KindOf(path) == os::FileKind::kFile; }

}  // namespace

TSourceRewriter::TSourceRewriter(TComponentReplacer& replacer, std::function<void(const std::string&)> add_form)
    : replacer_(replacer), add_form_(std::move(add_form)) {
  // The addition is text such as ", DBAccess, Tarn". Only its identifiers are kept, so
  // addition_units_ becomes {"DBAccess", "Tarn"}.
  TPasParser parser(replacer_.UsesAddition);
  std::string_view lexem;
  for (int code; (code = parser.GetNext(lexem)) != 0;) {
    if (code == strand::lex::Identifier) addition_units_.emplace_back(lexem);
  }
}

TSourceRewriter::~TSourceRewriter() = default;

// Whether the rest of the uses clause, from `from` to its ";", already names every
// unit of the addition: a unit migrated before keeps its clause as it is.
bool TSourceRewriter::AdditionPresent(const std::string& text, std::size_t from) const {
  // An addition with no unit names counts as absent. Each trigger unit in a uses clause is then
  // still edited and counted.
  if (addition_units_.empty()) return false;
  // Without a ';' the scan runs to the end of the text.
  const std::size_t end = text.find(';', from);
  TPasParser parser(text.substr(from, end == std::string::npos ? std::string::npos : end - from));
  std::vector<std::string> named;
  std::string_view lexem;
  for (int code; (code = parser.GetNext(lexem)) != 0;) {
    if (code == strand::lex::Identifier) named.emplace_back(lexem);
  }
  // The match ignores case and order, so ", Tarn, DBAccess" satisfies an addition of DBAccess and
  // Tarn. If even one unit is missing, the whole addition is appended.
  return std::all_of(addition_units_.begin(), addition_units_.end(), [&](const std::string& unit) {
    return std::any_of(named.begin(), named.end(), [&](const std::string& n) { return rtl::SameText(n, unit); });
  });
}

// Unchanged text is copied in spans; only the tokens that change are edited.
TSourceRewriter::Result TSourceRewriter::RewriteSource(const std::string& text, const std::string& file_name) {
  Result result;
  std::size_t copied = 0;  // text before this offset is in result.text
  // Appends the unedited span up to `at`, then the replacement, and moves `copied` past the
  // replaced token. Edits must come in rising order of `at`, or the copied spans would overlap.
  auto edit = [&](std::size_t at, std::size_t length, std::string_view replacement) {
    // Reserves only on the first edit, with some room to grow beyond the input size.
    if (result.untouched) result.text.reserve(text.size() + 256);
    result.untouched = false;
    result.text.append(text, copied, at - copied);
    result.text += replacement;
    copied = at + length;
  };
  TPasParser parser(text);
  bool in_uses = false;
  std::string_view lexem;
  for (int code; (code = parser.GetNext(lexem)) != 0;) {
    const std::size_t at = parser.PrevPos();
    if (code == strand::lex::Comment) {
      const std::string comment(lexem);
      const std::string rewritten = RewriteComment(comment, file_name, result.changes);
      if (rewritten != comment) edit(at, lexem.size(), rewritten);
    } else if (code == strand::lex::Identifier) {
      // Inside a uses clause the trigger unit is matched case-insensitively. With the shipped
      // addition, "uses Forms, DBTables;" becomes "uses Forms, DBTables, DBAccess, Tarn,
      // TarnSmart, MemDS, TarnError;".
      if (in_uses && rtl::SameText(lexem, replacer_.UsesUnit)) {
        if (!AdditionPresent(text, at + lexem.size())) {
          edit(at, lexem.size(), std::string(lexem) + replacer_.UsesAddition);
          ++result.changes;
        }
      } else if (const std::string* target = replacer_.RunTable().FindTarget(lexem)) {
        std::string replaced;
        replacer_.ReplaceIdentifier(std::string(lexem), *target, replaced);
        // Counted even when ReplaceIdentifier yields the same spelling, but the text is edited
        // only when the spelling differs.
        ++result.changes;
        if (replaced != lexem) edit(at, lexem.size(), replaced);
      }
    } else if (code == pas::Semicolon) {
      in_uses = false;
    } else if (code == pas::Uses) {
      in_uses = true;
    }
  }
  // Nothing was edited, so the output is a plain copy and `untouched` stays true.
  if (result.untouched) {
    result.text = text;
  } else {
    result.text.append(text, copied, std::string::npos);
  }
  return result;
}

std::string TSourceRewriter::RewriteComment(const std::string& comment, const std::string& file_name, int& changes) {
  const std::string_view view(comment);
  // Only "{$R " and "{$RESOURCE " at the very start of the comment count as directives. They are
  // scanned for a form file and returned unchanged, so no class names inside them are replaced.
  if (rtl::SameText(view.substr(0, 4), "{$R ") || rtl::SameText(view.substr(0, 11), "{$RESOURCE ")) {
    ResourceDirective(comment, file_name);
    return comment;
  }
  if (!replacer_.RunTable().MayChange(view)) return comment;  // names no class: nothing to scan
  // The first character is copied as is; only the rest goes through the parser.
  std::string text = comment.substr(0, 1);
  // Created on first need and then reused, through SetText, for every later comment of this
  // rewriter.
  if (!comment_parser_) comment_parser_ = std::make_unique<TPasParser>("");
  TPasParser& parser = *comment_parser_;
  parser.SetText(comment.substr(1));
  std::string_view lexem;
  for (int code; (code = parser.GetNext(lexem)) != 0;) {
    const std::string* target = code == strand::lex::Identifier ? replacer_.RunTable().FindTarget(lexem) : nullptr;
    if (target) {
      // Inside comments the target replaces the name directly, without going through
      // ReplaceIdentifier.
      text += *target;
      ++changes;
    } else {
      text += lexem;
    }
  }
  return text;
}

// A directive {$R *.dfm} or {$R Name.dfm} names the unit's form file.
void TSourceRewriter::ResourceDirective(const std::string& comment, const std::string& file_name) {
  // Offsets found in `upper` are used to index `comment`, so both strings must have the same
  // length.
  const std::string upper = rtl::UpperCase(comment);
  const std::size_t dot = upper.rfind('.');
  // The last dot needs at least three characters after it; "{$R *.dfm}" has "DFM}" there.
  if (dot == std::string::npos || upper.size() - dot - 1 < 3) return;
  const std::string ext = upper.substr(dot, 4);
  if (ext != ".DFM" && ext != ".NFM") return;
  // A letter right after the extension, as in ".DFMX", means a different extension, so no form is
  // reported.
  if (dot + 4 < upper.size() && IsLetter(upper[dot + 4])) return;
  std::string form;
  // A "*" before the dot stands for the unit's own name. The form is the source's path with its
  // extension changed to the directive's.
  if (dot > 0 && comment[dot - 1] == '*') {
    // The "*" must follow a space, as in "{$R *.dfm}"; "{$R x*.dfm}" is skipped.
    if (dot < 2 || comment[dot - 2] != ' ') return;
    form = ChangeFileExt(file_name, comment.substr(dot, 4));  // spelled as the directive has it
  } else {
    std::size_t start = dot;
    while (start > 0 && IsLetter(comment[start - 1])) --start;
    if (start == dot) return;
    form = CombinePath(ExtractFileDir(file_name), comment.substr(start, dot - start) + comment.substr(dot, 4));
  }
  // The name is looked up with the replacer's code page before the existence check, so the
  // callback hears only of files that exist.
  form = rtl::FindNamedFile(form, replacer_.CodePage());
  if (Exists(form)) add_form_(form);
}

}  // namespace shiftwell
