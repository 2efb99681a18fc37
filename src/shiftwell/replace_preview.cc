/*
 * Builds the text of a dry run's preview. Text files get a plain unified diff. Binary forms get a
 * diff of their designer text, with each line commented out. The dropped-property report follows
 * at the end.
 */
#include "shiftwell/replace_preview.h"

#include "platform/rtl/form_file.h"
#include "shiftwell/unified_diff.h"

namespace shiftwell {
namespace {

// Compares the first three bytes with the binary form signature; an input shorter than three bytes
// never matches.
bool IsBinaryForm(std::string_view bytes) { return bytes.substr(0, 3) == std::string_view("\xFF\x0A\x00", 3); }

// Every line of `text` behind "# ".
std::string Commented(std::string_view text) {
  std::string result;
  // Each line keeps its own newline and only a last line without one gets '\n' added, so "a\nb"
  // becomes "# a\n# b\n"; empty text gives "".
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t end = text.find('\n', start);
    const std::size_t next = end == std::string_view::npos ? text.size() : end + 1;
    result += "# ";
    result += text.substr(start, next - start);
    if (end == std::string_view::npos) result += '\n';
    start = next;
  }
  return result;
}

}  // namespace

std::string PreviewOfFile(const std::string& path, std::string_view before, std::string_view after,
                          const rtl::AnsiCodePage& code_page) {
  if (!IsBinaryForm(before)) return UnifiedFileDiff(path, before, after);
  // Both versions are read in the run's code page, so their designer texts are compared on the
  // same terms.
  const std::string hunks =
      UnifiedHunks(rtl::ReadFormFile(before, code_page).Text, rtl::ReadFormFile(after, code_page).Text);
  // Identical designer texts mean the form adds nothing to the preview.
  if (hunks.empty()) return "";
  return "# " + path + " is a binary form: its changes as the designer's text, not part of the patch\n" +
         Commented("--- a/" + path + "\n+++ b/" + path + "\n" + hunks);
}

std::string DroppedPropertiesReport(const std::vector<TDroppedProperty>& dropped) {
  if (dropped.empty()) return "";
  std::string report;
  for (const TDroppedProperty& d : dropped) report += DescribeDroppedProperty(d) + "\n";
  // Two dropped properties give two description lines, then the count line.
  return report + DroppedCountText(dropped.size()) + "\n";
}

}  // namespace shiftwell
