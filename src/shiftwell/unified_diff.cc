#include "shiftwell/unified_diff.h"

#include <algorithm>
#include <climits>
#include <span>
#include <unordered_map>
#include <vector>

namespace shiftwell {
namespace {

using Lines = std::vector<std::string_view>;

// The lines of a text, each up to and including its '\n'; a last line without one is kept.
Lines SplitLines(std::string_view text) {
  Lines lines;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t newline = text.find('\n', start);
    const std::size_t end = newline == std::string_view::npos ? text.size() : newline + 1;
    lines.push_back(text.substr(start, end - start));
    start = end;
  }
  return lines;
}

// Which lines of each text a shortest edit script removes and adds.
struct EditMarks {
  std::vector<bool> removed;  // one per line of the text before
  std::vector<bool> added;    // one per line of the text after
};

// Some lines of a text as numbers (equal lines share one) and where each stands in the text.
struct NumberedLines {
  std::vector<int> numbers;
  std::vector<int> positions;
};

// Myers' shortest edit script between two sequences of line numbers, in linear space: each
// step finds a point on the middle snake of the script and divides the problem there.
class ShortestEdit {
 public:
  ShortestEdit(const NumberedLines& a, const NumberedLines& b, EditMarks& marks)
      : a_(a), b_(b), marks_(marks), diagonal_offset_(static_cast<int>(b.numbers.size()) + 1) {
    const std::size_t diagonals = a.numbers.size() + b.numbers.size() + 3;
    forward_.resize(diagonals);
    backward_.resize(diagonals);
  }

  // Marks the lines of a[a_lo, a_hi) and b[b_lo, b_hi) that a shortest script removes and adds.
  void Compare(int a_lo, int a_hi, int b_lo, int b_hi) {
    while (a_lo < a_hi && b_lo < b_hi && Same(a_lo, b_lo)) ++a_lo, ++b_lo;
    while (a_lo < a_hi && b_lo < b_hi && Same(a_hi - 1, b_hi - 1)) --a_hi, --b_hi;
    if (a_lo == a_hi) {
      for (int y = b_lo; y < b_hi; ++y) marks_.added[b_.positions[y]] = true;
    } else if (b_lo == b_hi) {
      for (int x = a_lo; x < a_hi; ++x) marks_.removed[a_.positions[x]] = true;
    } else {
      const Point middle = MiddleSnake(a_lo, a_hi, b_lo, b_hi);
      Compare(a_lo, middle.x, b_lo, middle.y);
      Compare(middle.x, a_hi, middle.y, b_hi);
    }
  }

 private:
  struct Point {
    int x, y;
  };

  bool Same(int x, int y) const { return a_.numbers[x] == b_.numbers[y]; }
  int& Forward(int diagonal) { return forward_[diagonal + diagonal_offset_]; }
  int& Backward(int diagonal) { return backward_[diagonal + diagonal_offset_]; }

  // A point on a shortest path through the edit graph of the two ranges, both non-empty and
  // differing in their first and in their last lines. Searches from the top-left and from the
  // bottom-right one edit at a time until the two searches overlap on a diagonal (x - y).
  // Forward(k) holds the furthest x reached from the top-left on diagonal k, Backward(k) the
  // smallest x reached from the bottom-right.
  Point MiddleSnake(int a_lo, int a_hi, int b_lo, int b_hi) {
    const int lowest = a_lo - b_hi, highest = a_hi - b_lo;
    const int forward_mid = a_lo - b_lo, backward_mid = a_hi - b_hi;
    const bool odd = ((forward_mid - backward_mid) & 1) != 0;
    int forward_lo = forward_mid, forward_hi = forward_mid;
    int backward_lo = backward_mid, backward_hi = backward_mid;
    Forward(forward_mid) = a_lo;
    Backward(backward_mid) = a_hi;
    for (;;) {
      Widen(forward_lo, forward_hi, lowest, highest, &ShortestEdit::Forward, -1);
      for (int k = forward_hi; k >= forward_lo; k -= 2) {
        int x = Forward(k - 1) < Forward(k + 1) ? Forward(k + 1) : Forward(k - 1) + 1;
        int y = x - k;
        while (x < a_hi && y < b_hi && Same(x, y)) ++x, ++y;
        Forward(k) = x;
        if (odd && backward_lo <= k && k <= backward_hi && Backward(k) <= x) return {x, y};
      }
      Widen(backward_lo, backward_hi, lowest, highest, &ShortestEdit::Backward, INT_MAX);
      for (int k = backward_hi; k >= backward_lo; k -= 2) {
        int x = Backward(k - 1) < Backward(k + 1) ? Backward(k - 1) : Backward(k + 1) - 1;
        int y = x - k;
        while (x > a_lo && y > b_lo && Same(x - 1, y - 1)) --x, --y;
        Backward(k) = x;
        if (!odd && forward_lo <= k && k <= forward_hi && x <= Forward(k)) return {x, y};
      }
    }
  }

  // Widens a search by one edit: its diagonals reach one further each way where the graph
  // allows, and the diagonals just outside get a value that never wins.
  void Widen(int& lo, int& hi, int lowest, int highest, int& (ShortestEdit::*at)(int), int outside) {
    if (lo > lowest) {
      (this->*at)(--lo - 1) = outside;
    } else {
      ++lo;
    }
    if (hi < highest) {
      (this->*at)(++hi + 1) = outside;
    } else {
      --hi;
    }
  }

  const NumberedLines& a_;
  const NumberedLines& b_;
  EditMarks& marks_;
  const int diagonal_offset_;
  std::vector<int> forward_;
  std::vector<int> backward_;
};

using LineNumbers = std::unordered_map<std::string_view, int>;

// Numbers the lines [first, last) of a text, giving equal lines the same number.
std::vector<int> NumberLines(const Lines& lines, std::size_t first, std::size_t last, LineNumbers& numbers) {
  std::vector<int> result;
  for (std::size_t i = first; i < last; ++i) {
    result.push_back(numbers.try_emplace(lines[i], static_cast<int>(numbers.size())).first->second);
  }
  return result;
}

// The numbered lines (the first standing at `first_position`) whose number occurs in the other
// text; the rest are marked as changed.
NumberedLines KeepShared(const std::vector<int>& numbers, const std::vector<int>& other, std::size_t distinct,
                         std::size_t first_position, std::vector<bool>& changed) {
  std::vector<bool> in_other(distinct);
  for (int number : other) in_other[number] = true;
  NumberedLines kept;
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    const int position = static_cast<int>(first_position + i);
    if (in_other[numbers[i]]) {
      kept.numbers.push_back(numbers[i]);
      kept.positions.push_back(position);
    } else {
      changed[position] = true;
    }
  }
  return kept;
}

// The lines before and after that a shortest edit script removes and adds. The common head and
// tail are left out first. Lines found in only one text are removed or added by every shortest
// script, so the search runs on the others only; lines are compared as numbers, equal lines
// getting the same number through a hash table.
EditMarks MarkEdits(const Lines& before, const Lines& after) {
  std::size_t head = 0;
  while (head < before.size() && head < after.size() && before[head] == after[head]) ++head;
  std::size_t tail = 0;
  while (tail < before.size() - head && tail < after.size() - head &&
         before[before.size() - 1 - tail] == after[after.size() - 1 - tail]) {
    ++tail;
  }
  LineNumbers numbers;
  const std::vector<int> before_numbers = NumberLines(before, head, before.size() - tail, numbers);
  const std::vector<int> after_numbers = NumberLines(after, head, after.size() - tail, numbers);
  EditMarks marks{std::vector<bool>(before.size()), std::vector<bool>(after.size())};
  const NumberedLines a = KeepShared(before_numbers, after_numbers, numbers.size(), head, marks.removed);
  const NumberedLines b = KeepShared(after_numbers, before_numbers, numbers.size(), head, marks.added);
  ShortestEdit(a, b, marks).Compare(0, static_cast<int>(a.numbers.size()), 0, static_cast<int>(b.numbers.size()));
  return marks;
}

// A run of removed lines and the added lines that take their place; either may be empty.
struct Change {
  int before_start, before_end;
  int after_start, after_end;
};

std::vector<Change> CollectChanges(const EditMarks& marks) {
  std::vector<Change> changes;
  const int before_size = static_cast<int>(marks.removed.size());
  const int after_size = static_cast<int>(marks.added.size());
  int x = 0, y = 0;
  while (x < before_size || y < after_size) {
    if ((x < before_size && marks.removed[x]) || (y < after_size && marks.added[y])) {
      Change change{x, x, y, y};
      while (x < before_size && marks.removed[x]) ++x;
      while (y < after_size && marks.added[y]) ++y;
      change.before_end = x;
      change.after_end = y;
      changes.push_back(change);
    } else {
      ++x, ++y;
    }
  }
  return changes;
}

// A hunk header's range: "start,count", the start alone for one line, and for no lines the
// line before the place.
std::string Range(int start, int count) {
  if (count == 1) return std::to_string(start + 1);
  return std::to_string(count == 0 ? start : start + 1) + "," + std::to_string(count);
}

void AppendLine(std::string& out, char mark, std::string_view line) {
  out += mark;
  out += line;
  if (line.back() != '\n') out += "\n\\ No newline at end of file\n";
}

// Writes one hunk of changes with up to `context` unchanged lines on each side.
void AppendHunk(std::string& out, const Lines& before, const Lines& after, std::span<const Change> changes,
                int context) {
  const Change& head = changes.front();
  const Change& tail = changes.back();
  const int leading = std::min(context, head.before_start);
  const int trailing = std::min(context, static_cast<int>(before.size()) - tail.before_end);
  const int before_lo = head.before_start - leading, before_hi = tail.before_end + trailing;
  const int after_lo = head.after_start - leading, after_hi = tail.after_end + trailing;
  out += "@@ -" + Range(before_lo, before_hi - before_lo) + " +" + Range(after_lo, after_hi - after_lo) + " @@\n";
  int x = before_lo;
  for (const Change& change : changes) {
    for (; x < change.before_start; ++x) AppendLine(out, ' ', before[x]);
    for (; x < change.before_end; ++x) AppendLine(out, '-', before[x]);
    for (int y = change.after_start; y < change.after_end; ++y) AppendLine(out, '+', after[y]);
  }
  for (; x < before_hi; ++x) AppendLine(out, ' ', before[x]);
}

// Whether git writes the path in C-style quotes.
bool NeedsQuotes(std::string_view path) {
  return std::any_of(path.begin(), path.end(), [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    return c == '"' || c == '\\' || byte < 0x20 || byte >= 0x7f;
  });
}

// The prefix and path as git writes them in a patch: plain, or in quotes with C escapes.
std::string PatchPath(std::string_view prefix, std::string_view path) {
  std::string plain = std::string(prefix) + std::string(path);
  if (!NeedsQuotes(path)) return plain;
  static constexpr std::string_view kEscaped = "\a\b\t\n\v\f\r\"\\";
  static constexpr std::string_view kLetters = "abtnvfr\"\\";
  std::string quoted = "\"";
  for (char c : plain) {
    const auto byte = static_cast<unsigned char>(c);
    if (const std::size_t escape = kEscaped.find(c); escape != std::string_view::npos) {
      quoted += '\\';
      quoted += kLetters[escape];
    } else if (byte < 0x20 || byte >= 0x7f) {
      quoted += '\\';
      quoted += static_cast<char>('0' + (byte >> 6));
      quoted += static_cast<char>('0' + ((byte >> 3) & 7));
      quoted += static_cast<char>('0' + (byte & 7));
    } else {
      quoted += c;
    }
  }
  return quoted + "\"";
}

}  // namespace

std::string UnifiedHunks(std::string_view before, std::string_view after, int context) {
  if (before == after) return {};
  context = std::max(context, 0);
  const Lines before_lines = SplitLines(before);
  const Lines after_lines = SplitLines(after);
  const std::vector<Change> changes = CollectChanges(MarkEdits(before_lines, after_lines));
  std::string out;
  for (auto first = changes.begin(); first != changes.end();) {
    auto last = first + 1;
    while (last != changes.end() && last->before_start - last[-1].before_end <= 2 * context) ++last;
    AppendHunk(out, before_lines, after_lines, std::span<const Change>(first, last), context);
    first = last;
  }
  return out;
}

std::string UnifiedFileDiff(const std::string& path, std::string_view before, std::string_view after) {
  if (before == after) return {};
  const std::string old_name = PatchPath("a/", path), new_name = PatchPath("b/", path);
  // As git does, a tab ends a name with a space on the "---" and "+++" lines.
  const std::string name_end = path.find(' ') == std::string::npos ? "\n" : "\t\n";
  return "diff --git " + old_name + " " + new_name + "\n--- " + old_name + name_end + "+++ " + new_name + name_end +
         UnifiedHunks(before, after);
}

}  // namespace shiftwell
