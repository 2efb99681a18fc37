#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace wrapsmith {

class TWrapperOptions;
class TWrappedPackages;

using Lines = std::vector<std::string>;

// Lines of output kept as one text, each line followed by a carriage return and line
// feed; a line may itself hold line breaks.
class TLineList {
 public:
  // Appends one line made of the pieces, without building it first.
  template <class... Pieces>
  void Add(const Pieces&... pieces) {
    (text_.append(std::string_view(pieces)), ...);
    text_ += "\r\n";
    ++count_;
  }
  void Append(const TLineList& lines) {
    text_ += lines.text_;
    count_ += lines.count_;
  }
  void Append(const Lines& lines) {
    for (const auto& line : lines) Add(line);
  }
  void Clear() {
    text_.clear();
    count_ = 0;
  }
  bool Empty() const { return count_ == 0; }
  std::size_t Count() const { return count_; }
  const std::string& Text() const { return text_; }
  // Hands the text over and leaves the list empty.
  std::string TakeText() {
    count_ = 0;
    return std::move(text_);
  }

 private:
  std::string text_;
  std::size_t count_ = 0;
};

// The fixed pieces of a wrapper unit's text, each built on its own.

// The comment at the head of the unit, from its leading empty line to the empty line
// before "unit".
Lines UnitHeaderComment(const TWrapperOptions& options, const TWrappedPackages& packages);
// "// contains wrapper class..." and, for several packages, the lines of their names.
Lines PackageListLines(const TWrappedPackages& packages);
// The uses clause and the empty line after it.
Lines UsesClause(const TWrapperOptions& options);
// The Register procedure: its declaration lines and its body lines.
Lines RegisterDeclaration();
Lines RegisterBody(const TWrapperOptions& options, const TWrappedPackages& packages);

// Joins lines with a carriage return and line feed after every line.
std::string JoinLines(const Lines& lines);
// Appends the lines to `text` in the same way.
void AppendLines(std::string& text, const Lines& lines);

}  // namespace wrapsmith
