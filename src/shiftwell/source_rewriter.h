#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace shiftwell {

class TComponentReplacer;
class TPasParser;

// Rewrites one unit's Pascal source: BDE class names become their Tarnkit counterparts
// (also inside comments), the Tarnkit units join the uses clause behind the trigger
// unit, and the form files named by resource directives are reported.
class TSourceRewriter {
 public:
  // `add_form` hears of each form file a resource directive names and that exists.
  TSourceRewriter(TComponentReplacer& replacer, std::function<void(const std::string&)> add_form);
  ~TSourceRewriter();

  struct Result {
    std::string text;
    int changes = 0;
    bool untouched = true;
  };

  // The rewritten text of the source `file_name` (code-page bytes in and out).
  Result RewriteSource(const std::string& text, const std::string& file_name);
  // The rewritten text of one comment token; counts its changes into `changes`.
  std::string RewriteComment(const std::string& comment, const std::string& file_name, int& changes);

 private:
  void ResourceDirective(const std::string& comment, const std::string& file_name);
  bool AdditionPresent(const std::string& text, std::size_t from) const;

  TComponentReplacer& replacer_;
  std::function<void(const std::string&)> add_form_;
  std::vector<std::string> addition_units_;     // the unit names of the uses addition
  std::unique_ptr<TPasParser> comment_parser_;  // reused for the insides of comments
};

}  // namespace shiftwell
