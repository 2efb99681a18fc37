#include <string>

#include "fuzz/fuzz_entries.h"
#include "fuzz/sandbox.h"
#include "platform/rtl/file_io.h"
#include "platform/rtl/form_file.h"
#include "platform/rtl/form_stream.h"
#include "shiftwell/form_parser.h"
#include "shiftwell/replace_errors.h"
#include "shiftwell/replacer.h"
#include "shiftwell/tarn_replacer.h"

namespace fuzz {
namespace {

// Form text that the writer takes must read again as the same text. Binary form data
// may hold what text cannot (a name that is no identifier, say): a rewrite keeps the bytes
// of what it does not rebuild, so such text is only refused, never written wrong.
void CheckTextRoundTrip(const std::string& text, const std::set<std::u16string>* utf8_strings, bool must_write) {
  std::string binary;
  try {
    binary = rtl::ObjectTextToBinary(text, rtl::AnsiCodePage::Windows1252(), utf8_strings);
  } catch (const rtl::EFormError& e) {
    if (!must_write) return;
    Fail(std::string("form text made by the writer cannot be written again: ") + e.what());
  }
  std::string again;
  try {
    again = rtl::ObjectBinaryToText(binary);
  } catch (const rtl::EFormError& e) {
    Fail(std::string("binary form data made by the writer cannot be read: ") + e.what());
  }
  if (again != text) Fail("form text changes on its way through binary form data");
}

}  // namespace

void BinaryFormReader(std::string_view data) {
  rtl::BinaryFormNotes notes;
  std::string text;
  try {
    text = rtl::ObjectBinaryToText(data, rtl::AnsiCodePage::Windows1252(), &notes);
  } catch (const rtl::EFormError&) {
  }
  if (!text.empty()) CheckTextRoundTrip(text, &notes.utf8_strings, false);
  try {
    rtl::ReadFormFile(data);
  } catch (const rtl::EFormError&) {
  }
}

void TextFormReader(std::string_view data) {
  std::string binary;
  try {
    binary = rtl::ObjectTextToBinary(data);
  } catch (const rtl::EFormError&) {
    return;
  }
  std::string text;
  try {
    text = rtl::ObjectBinaryToText(binary);
  } catch (const rtl::EFormError& e) {
    Fail(std::string("binary form data made from text cannot be read: ") + e.what());
  }
  CheckTextRoundTrip(text, nullptr, true);
}

void FormParser(std::string_view data) {
  // The parser alone on the first object of the text, as a rewrite starts it.
  static shiftwell::TTarnFormParser parser;
  parser.NewClassName = "TTarnQuery";
  int pos = 1;
  if (parser.Parse(data, "<object>", pos)) {
    if (pos < 1 || static_cast<std::size_t>(pos) > data.size() + 1) Fail("form parser ends outside the text");
    parser.GetObjectText({"  "});
  }
  shiftwell::TComponentReplacer& replacer = shiftwell::TarnReplacer();
  shiftwell::TFormRewriter& forms = replacer.Forms;
  forms.Table = &replacer.Table;
  const std::filesystem::path box = FreshSandbox();
  const std::string out = (box / "Unit1.dfm").string();
  const std::string bytes(data);
  bool written = false;
  try {
    written = forms.RewriteForm("Unit1.dfm", bytes, out);
  } catch (const shiftwell::EReplaceError&) {
    return;
  } catch (const rtl::EFormError& e) {
    Fail(std::string("form error escaped the rewriter: ") + e.what());
  }
  if (!written) return;
  // What the rewriter writes is a form file that reads again.
  try {
    rtl::ReadFormFile(rtl::ReadFileBytes(out));
  } catch (const rtl::EFormError& e) {
    Fail(std::string("rewritten form cannot be read: ") + e.what());
  }
}

}  // namespace fuzz
