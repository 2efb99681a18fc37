/*
 * Keeps a settings file in INI form in memory as sections of name and value pairs, with names
 * matched without regard to case. The constructor loads the file once, and reads work on that
 * copy. Each write or delete first reloads the whole file, changes the copy and writes all of it
 * back. This keeps values that other writers saved in the meantime, but lines that Load does not
 * recognise are dropped from the file.
 */
#include "platform/rtl/reg_ini_file.h"

#include <algorithm>
#include <system_error>

#include "platform/os/user_folders.h"
#include "platform/rtl/ascii.h"
#include "platform/rtl/file_io.h"

namespace rtl {
namespace {

// Values are single lines; a line break inside a value would split it on reading.
std::string OneLine(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c == '\r' || c == '\n') c = ' ';
  }
  return out;
}

}  // namespace

TRegIniFile::TRegIniFile(const os::TPathArg& path) : path_(path.Path()) { Load(); }

std::filesystem::path TRegIniFile::DefaultPath() { return os::UserSettingsFolder() / "Velmora" / "settings.ini"; }

void TRegIniFile::Load() {
  sections_.clear();
  std::error_code ec;
  // A missing file is no error: the object starts empty, and the first write creates the file.
  if (!std::filesystem::exists(path_, ec)) return;
  const std::string text = ReadFileBytes(path_);
  Section* current = nullptr;
  std::size_t start = 0;
  while (start < text.size()) {
    // A line ends at CR LF, LF or a lone CR: a value never holds a line break, so that it
    // is written back as it was read.
    std::size_t end = text.find_first_of("\r\n", start);
    if (end == std::string::npos) end = text.size();
    const std::string_view line = std::string_view(text).substr(start, end - start);
    // Steps over both characters of a CR LF pair, so no empty line is seen between them.
    start = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
    // A line such as "[Options]" opens a section, and its name keeps any blanks inside the
    // brackets.
    if (line.size() >= 2 && line.front() == '[' && line.back() == ']') {
      sections_.push_back({std::string(line.substr(1, line.size() - 2)), {}});
      current = &sections_.back();
    } else if (const auto eq = line.find('='); current && eq != std::string_view::npos) {
      current->values.push_back({std::string(line.substr(0, eq)), std::string(line.substr(eq + 1))});
    }
  }
}

void TRegIniFile::Save() const {
  std::string text;
  for (const Section& s : sections_) {
    // Each section is followed by a blank line, which Load ignores as it has no '='.
    text += "[" + s.name + "]\n";
    for (const Value& v : s.values) text += v.name + "=" + v.text + "\n";
    text += "\n";
  }
  // Creates missing parent folders first; this overload of create_directories throws if it cannot.
  std::filesystem::create_directories(path_.parent_path());
  WriteFileAtomic(path_, text);
}

const TRegIniFile::Value* TRegIniFile::Find(std::string_view section, std::string_view name) const {
  for (const Section& s : sections_) {
    if (!SameText(s.name, section)) continue;
    for (const Value& v : s.values) {
      // Returns the first value of that name found in the sections of that name, taken in file
      // order.
      if (SameText(v.name, name)) return &v;
    }
  }
  return nullptr;
}

bool TRegIniFile::ValueExists(std::string_view section, std::string_view name) const {
  return Find(section, name) != nullptr;
}

std::string TRegIniFile::ReadString(std::string_view section, std::string_view name, std::string_view def) const {
  const Value* v = Find(section, name);
  return v ? v->text : std::string(def);
}

int TRegIniFile::ReadInteger(std::string_view section, std::string_view name, int def) const {
  const Value* v = Find(section, name);
  if (!v) return def;
  char* end = nullptr;
  // strtol accepts leading blanks and a sign; empty text or any trailing character, as in "12x",
  // gives def.
  const long n = std::strtol(v->text.c_str(), &end, 10);
  return v->text.empty() || *end != '\0' ? def : static_cast<int>(n);
}

bool TRegIniFile::ReadBool(std::string_view section, std::string_view name, bool def) const {
  // Any nonzero number reads as true, and text that is no number gives def.
  return ReadInteger(section, name, def ? 1 : 0) != 0;
}

void TRegIniFile::WriteString(std::string_view section, std::string_view name, std::string_view value) {
  // Reloads first so that values other objects saved since the last load are written back
  // unchanged.
  Load();
  Section* target = nullptr;
  for (Section& s : sections_) {
    if (SameText(s.name, section)) target = &s;
  }
  if (!target) {
    // A new section, or a new value, goes at the end of the file's order.
    sections_.push_back({OneLine(section), {}});
    target = &sections_.back();
  }
  auto it = std::find_if(target->values.begin(), target->values.end(),
                         [&](const Value& v) { return SameText(v.name, name); });
  if (it == target->values.end()) {
    target->values.push_back({OneLine(name), OneLine(value)});
  } else {
    it->text = OneLine(value);
  }
  Save();
}

void TRegIniFile::DeleteKey(std::string_view section, std::string_view name) {
  Load();
  for (Section& s : sections_) {
    if (!SameText(s.name, section)) continue;
    // Removes the name from every section of that name.
    std::erase_if(s.values, [&](const Value& v) { return SameText(v.name, name); });
  }
  // Writes the file even when nothing was removed.
  Save();
}

void TRegIniFile::WriteInteger(std::string_view section, std::string_view name, int value) {
  WriteString(section, name, std::to_string(value));
}

void TRegIniFile::WriteBool(std::string_view section, std::string_view name, bool value) {
  WriteString(section, name, value ? "1" : "0");
}

}  // namespace rtl
