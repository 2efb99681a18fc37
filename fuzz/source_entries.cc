#include <string>

#include "fuzz/fuzz_entries.h"
#include "fuzz/sandbox.h"
#include "platform/rtl/file_io.h"
#include "shiftwell/pas_parser.h"
#include "shiftwell/replacer.h"
#include "shiftwell/source_rewriter.h"
#include "shiftwell/tarn_replacer.h"

namespace fuzz {

void PasSource(std::string_view data) {
  const std::string text(data);
  // The scanner is lossless: its tokens joined give the text back.
  shiftwell::TPasParser scanner(text);
  std::string joined;
  std::string_view lexem;
  while (scanner.GetNext(lexem) != 0) joined += lexem;
  if (joined != text) Fail("the scanner's tokens do not give the text back");

  // A form file beside the unit, so that resource directives find one.
  const std::filesystem::path box = FreshSandbox();
  rtl::WriteFileAtomic(box / "Unit1.dfm", "object Form1: TForm1\r\nend\r\n");
  shiftwell::TSourceRewriter rewriter(shiftwell::TarnReplacer(), [](const std::string&) {});
  const auto result = rewriter.RewriteSource(text, (box / "Unit1.pas").string());
  if (result.untouched && result.text != text) Fail("an untouched source comes out changed");
  if (result.changes == 0 && result.text != text) Fail("a source without changes comes out changed");
  // A second run over a converted unit has nothing left to do.
  if (rewriter.RewriteSource(result.text, (box / "Unit1.pas").string()).text != result.text) {
    Fail("a converted source changes again on a second run");
  }
}

}  // namespace fuzz
