#include "shiftwell/replacer.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "ide/ide_utils.h"
#include "platform/os/process.h"
#include "platform/os/temp_folder.h"
#include "platform/rtl/ascii.h"
#include "platform/rtl/file_io.h"
#include "platform/rtl/file_lookup.h"
#include "platform/strand/strand.h"
#include "shiftwell/file_utils.h"
#include "shiftwell/replace_options.h"
#include "shiftwell/source_rewriter.h"

namespace shiftwell {
namespace {

std::string UpperExt(const std::string& path) { return rtl::UpperCase(ExtractFileExt(path)); }

bool IsSource(const std::string& path) {
  const std::string ext = UpperExt(path);
  return ext == ".PAS" || ext == ".DPR";
}

bool Exists(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0;
}

// Closes the log and ends the wait cursor however the run ends.
class RunGuard {
 public:
  explicit RunGuard(TLogWriter& log) : log_(log) { strand::StartWait(); }
  ~RunGuard() {
    try {
      log_.Close();
    } catch (const rtl::EFileError&) {
    }
    strand::StopWait();
  }
  RunGuard(const RunGuard&) = delete;
  RunGuard& operator=(const RunGuard&) = delete;

 private:
  TLogWriter& log_;
};

// Removes the temporary folder however the run ends.
class TempGuard {
 public:
  explicit TempGuard(std::string folder) : folder_(std::move(folder)) {}
  ~TempGuard() { RemoveTempFolder(folder_); }
  TempGuard(const TempGuard&) = delete;
  TempGuard& operator=(const TempGuard&) = delete;

 private:
  std::string folder_;
};

}  // namespace

TComponentReplacer::TComponentReplacer(TReplaceOptions* options, std::string uses_addition, std::string uses_unit)
    : UsesUnit(rtl::UpperCase(uses_unit)), UsesAddition(std::move(uses_addition)), Options(options) {
  FormParser = std::make_unique<TTarnFormParser>();
  FormParser->OnDatabaseRef = [this](const std::string& prop, const std::string& value, std::string& ref) {
    LookupDatabaseRef(prop, value, ref);
  };
  Log.Title = WizardName(*Options) + " log";
  Log.StampCaption = "Created at:";
  Log.DoubleSpaced = true;
}

TComponentReplacer::~TComponentReplacer() = default;

void TComponentReplacer::AddClassPair(std::string source, std::string target) {
  if (!source.empty()) {
    min_source_ = Sources.Empty() ? source.size() : std::min(min_source_, source.size());
    max_source_ = std::max(max_source_, source.size());
    source_first_char_[static_cast<unsigned char>(rtl::AsciiUpper(source[0]))] = true;
    source_first_char_[static_cast<unsigned char>(rtl::AsciiLower(source[0]))] = true;
  }
  Targets.Add(std::move(target));
  Sources.Add(std::move(source), Targets.Count() - 1);
  needles_.clear();
  sources_by_length_.assign(max_source_ + 1, {});
  for (std::size_t i = 0; i < Sources.Count(); ++i) sources_by_length_[Sources[i].size()].push_back(i);
}

namespace {

// How common a character is in source text, roughly: letters by their frequency in
// English words, blanks and line breaks very common, other characters rare.
int Commonness(char c) {
  static const std::string_view kLetters = "etaoinsrhldcumfpgwybvkxjqz";
  const auto at = kLetters.find(rtl::AsciiLower(c));
  if (at != std::string_view::npos) return static_cast<int>(kLetters.size() - at);
  return c == ' ' || c == '\r' || c == '\n' ? 30 : 1;
}

// The offset of the pair of characters in `word` least likely to turn up in text.
std::size_t RarestPair(const std::string& word) {
  std::size_t best = 0;
  for (std::size_t k = 1; k + 1 < word.size(); ++k) {
    if (Commonness(word[k]) * Commonness(word[k + 1]) < Commonness(word[best]) * Commonness(word[best + 1])) best = k;
  }
  return best;
}

std::size_t PairIndex(char a, char b) {
  return static_cast<std::size_t>(static_cast<unsigned char>(a)) << 8 | static_cast<unsigned char>(b);
}

}  // namespace

namespace {

// Every pair of characters that begins with `c`, in either case: how a word of one
// character is found.
std::vector<std::size_t> PairsBeginningWith(char c) {
  std::vector<std::size_t> pairs;
  for (char a : {rtl::AsciiUpper(c), rtl::AsciiLower(c)}) {
    for (int b = 0; b < 256; ++b) pairs.push_back(PairIndex(a, static_cast<char>(b)));
  }
  return pairs;
}

std::vector<std::size_t> PairsOf(char a, char b) {
  std::vector<std::size_t> pairs;
  for (char x : {rtl::AsciiUpper(a), rtl::AsciiLower(a)}) {
    for (char y : {rtl::AsciiUpper(b), rtl::AsciiLower(b)}) pairs.push_back(PairIndex(x, y));
  }
  return pairs;
}

}  // namespace

// The filter is built whole before its first use: every word through its rarest pair of
// characters, a word of one character through every pair it begins.
void TComponentReplacer::BuildFilter() const {
  needles_ = {UsesUnit, "{$R"};
  for (const auto& entry : Sources) needles_.push_back(rtl::UpperCase(entry.text));
  needle_offsets_.assign(needles_.size(), 0);
  needle_masks_.assign(1 << 16, 0);
  needle_pairs_.assign((1 << 16) / 64, 0);
  std::fill(std::begin(single_chars_), std::end(single_chars_), false);
  for (std::size_t k = 0; k < needles_.size(); ++k) {
    const std::string& needle = needles_[k];
    if (needle.empty()) continue;
    if (needle.size() == 1) {
      single_chars_[static_cast<unsigned char>(rtl::AsciiUpper(needle[0]))] = true;
      single_chars_[static_cast<unsigned char>(rtl::AsciiLower(needle[0]))] = true;
    }
    const std::size_t offset = needle.size() == 1 ? 0 : RarestPair(needle);
    needle_offsets_[k] = offset;
    for (std::size_t pair :
         needle.size() == 1 ? PairsBeginningWith(needle[0]) : PairsOf(needle[offset], needle[offset + 1])) {
      needle_masks_[pair] |= 1u << (k % 32);
      needle_pairs_[pair / 64] |= 1ull << (pair % 64);
    }
  }
}

// A bit set of the pairs says where to look closer; a mask per pair names the words
// (each bit standing for every 32nd word) that may hold it there.
bool TComponentReplacer::MayChange(std::string_view text) const {
  if (needles_.empty()) BuildFilter();
  const std::uint32_t* masks = needle_masks_.data();
  const std::uint64_t* pairs = needle_pairs_.data();
  const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
  if (!text.empty() && single_chars_[bytes[text.size() - 1]]) return true;  // the one place without a pair
  for (std::size_t i = 0; i + 1 < text.size(); ++i) {
    const std::size_t pair = static_cast<std::size_t>(bytes[i]) << 8 | bytes[i + 1];
    if (!(pairs[pair >> 6] & (1ull << (pair & 63)))) continue;
    for (std::uint32_t mask = masks[pair]; mask != 0; mask &= mask - 1) {
      for (auto k = static_cast<std::size_t>(__builtin_ctz(mask)); k < needles_.size(); k += 32) {
        const std::string& needle = needles_[k];
        const std::size_t offset = needle_offsets_[k];
        if (!needle.empty() && i >= offset && text.size() - (i - offset) >= needle.size() &&
            rtl::SameText(text.substr(i - offset, needle.size()), needle)) {
          return true;
        }
      }
    }
  }
  return false;
}

const std::string* TComponentReplacer::FindTarget(std::string_view name) const {
  if (name.size() < min_source_ || name.size() > max_source_ || name.empty() ||
      !source_first_char_[static_cast<unsigned char>(name[0])]) {
    return nullptr;
  }
  for (std::size_t i : sources_by_length_[name.size()]) {
    if (rtl::SameText(Sources[i], name)) return &Targets[Sources.Object(i)];
  }
  return nullptr;
}

void TComponentReplacer::ReplaceIdentifier(const std::string&, const std::string& new_name, std::string& result) {
  result = new_name;
}

const rtl::AnsiCodePage& TComponentReplacer::CodePage() const { return rtl::AnsiCodePage::Get(Options->CodePage); }

std::string TComponentReplacer::LogFileName() const {
  const std::string folder =
      Options->Dest == 1 ? Options->Directory : ExtractFileDir(ide::TIDEUtils::GetProjectFileName());
  return CombinePath(folder, "Wiz_Log.txt");
}

bool TComponentReplacer::Run() {
  Backups.Clear();
  ChangedFiles = 0;
  if (Options->WriteLog) Log.Open(LogFileName());
  bool replaced = false;
  {
    const RunGuard run_guard(Log);
    BuildUnitList();
    struct UnitsGuard {
      TComponentReplacer& r;
      ~UnitsGuard() { r.Units.clear(), r.outputs_.clear(), r.used_temp_names_.clear(), r.used_backups_.clear(); }
    } units_guard{*this};
    if (Options->MakeBackup) {
      Log.WriteLine("Creating backup folder");
      if (!ForceFolders(Options->BackupDir)) {
        throw EReplaceError("Failed to create directory. (" + Options->BackupDir + ")");
      }
    }
    Log.WriteLine("Allocating temporary folder");
    const std::string temp = CreateTempFolder("$DS", 1);
    if (temp.empty()) {
      throw EReplaceError("Cannot create a temporary folder in '" + os::TempRoot().string() + "'");
    }
    {
      const TempGuard temp_guard(temp);
      Aliases.Clear();
      // The forms join the list while the units are converted, after them.
      const std::size_t first_form = Units.size();
      for (std::size_t i = 0; i < Units.size(); ++i) {
        if (i == first_form && Options->Dest == 0) {
          // Every form of the project is scanned for database components before any is rewritten.
          for (std::size_t f = first_form; f < Units.size(); ++f) ScanDatabaseAliases(Units[f]);
        }
        const std::string rel = Options->Dest == 1 ? RelativePath(Units[i]) : ExtractFileName(Units[i]);
        if (Options->Dest == 1) ForceFolders(CombinePath(temp, ExtractFileDir(rel)));
        const int before = ChangedFiles;
        ProcessFile(i, TempOutputPath(temp, rel));
        if (ChangedFiles > before && Options->MakeBackup) BackUp(Units[i], rel, original_);
      }
      if (Options->MakeBackup) SaveUndoFile();  // in place before any original is replaced
      replaced = CopyBack();
      if (Options->MakeBackup) Log.WriteLine("Backup file: " + CombinePath(Options->BackupDir, "RExpert.reu"));
      Log.WriteLine("Removing temporary folder");
    }
    Log.WriteLine(replaced ? "Replace procedure was performed sucessfully." : "Replace failed.");
  }
  if (Options->WriteLog && Options->ViewLog) os::OpenDocument(LogFileName());
  return replaced;
}

void TComponentReplacer::BuildUnitList() {
  Log.WriteLine("Initializing unit list");
  Units.clear();
  if (Options->Dest == 1) {
    std::vector<std::pair<unsigned long, unsigned long>> seen;
    ScanFolder(Options->Directory, Options->IncludeSubDirs, seen);
  } else {
    std::size_t start = 0;
    const std::string& list = Options->UnitList;
    while (start < list.size()) {
      std::size_t end = list.find('\n', start);
      if (end == std::string::npos) end = list.size();
      std::string line = list.substr(start, end - start);
      if (!line.empty() && line.back() == '\r') line.pop_back();
      if (!line.empty()) Units.push_back(line);
      start = end + 1;
    }
    const int count = ide::TIDEUtils::GetProjectModuleCount();
    for (int m = 0; m < count; ++m) {
      std::string module;
      ide::TIDEUtils::GetProjectModuleFileName(m, module);
      if (module.empty() || UpperExt(module) != ".PAS") continue;
      // One entry per module, so that units of the same name in different folders each
      // find their own.
      for (std::string& unit : Units) {
        if (rtl::SameText(unit, ExtractFileName(module))) {
          unit = module;
          break;
        }
      }
    }
  }
  outputs_.assign(Units.size(), "");
}

// Units are .pas and .dpr files; a folder is entered once, however many links lead to it.
void TComponentReplacer::ScanFolder(const std::string& folder, bool recurse,
                                    std::vector<std::pair<unsigned long, unsigned long>>& seen) {
  struct stat folder_stat {};
  if (::stat(folder.c_str(), &folder_stat) != 0) {
    throw EReplaceError("Cannot read folder '" + folder + "': " + std::strerror(errno));
  }
  const std::pair<unsigned long, unsigned long> id{folder_stat.st_dev, folder_stat.st_ino};
  if (std::find(seen.begin(), seen.end(), id) != seen.end()) return;
  seen.push_back(id);
  std::vector<std::string> names;
  {
    std::error_code ec;
    std::filesystem::directory_iterator it(folder, ec);
    if (ec) throw EReplaceError("Cannot read folder '" + folder + "': " + ec.message());
    for (; it != std::filesystem::directory_iterator(); it.increment(ec)) names.push_back(it->path().filename());
  }
  std::sort(names.begin(), names.end());
  for (const std::string& name : names) {
    const std::string path = CombinePath(folder, name);
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) continue;  // a dangling link
    if (S_ISDIR(st.st_mode)) {
      if (recurse) ScanFolder(path, recurse, seen);
    } else if (IsSource(path)) {
      Units.push_back(path);
    }
  }
}

std::string TComponentReplacer::RelativePath(const std::string& file) const {
  const std::string base = CombinePath(Options->Directory, "");
  return file.rfind(base, 0) == 0 ? file.substr(base.size()) : ExtractFileName(file);
}

// In project mode units of the same name from different folders each get a folder of
// their own in the temporary folder.
std::string TComponentReplacer::TempOutputPath(const std::string& temp, const std::string& rel) {
  if (Options->Dest == 1) return CombinePath(temp, rel);
  std::string candidate = CombinePath(temp, rel);
  for (int n = 2; std::any_of(used_temp_names_.begin(), used_temp_names_.end(),
                              [&](const std::string& used) { return rtl::SameText(used, candidate); });
       ++n) {
    const std::string folder = CombinePath(temp, std::to_string(n));
    ForceFolders(folder);
    candidate = CombinePath(folder, rel);
  }
  used_temp_names_.push_back(candidate);
  return candidate;
}

void TComponentReplacer::LogChanges(int changes) {
  Log.WriteLine(changes > 0 ? std::to_string(changes) + " change(s)" : "No changes");
}

void TComponentReplacer::ProcessFile(std::size_t index, const std::string& out) {
  const std::string file = rtl::FindNamedFile(Units[index], CodePage());
  Units[index] = file;
  if (OnProcessFile) OnProcessFile(index, Units.size(), file);
  if (Options->Dest == 0 && IsSource(file) && !Exists(file)) {
    if (!SkipMissingUnits) throw EMissingUnit("The project lists the unit '" + file + "', which does not exist");
    Log.WriteLine("Skipped missing unit: " + file);
    return;
  }
  Log.WriteLine("Processing file: " + file);
  if (Options->MakeBackup && file.find('=') != std::string::npos) {
    throw EReplaceError("Cannot back up '" + file + "': an undo file cannot hold a path that contains '='");
  }
  original_ = rtl::ReadFileBytes(file);  // also what a backup of this file holds
  if (!IsSource(file)) {
    if (RewriteForm(file, original_, out)) {
      outputs_[index] = out;
      ++ChangedFiles;
    }
    return;
  }
  const std::string& text = original_;
  if (!MayChange(text)) {
    LogChanges(0);
    return;
  }
  TSourceRewriter rewriter(*this, [this](const std::string& form) {
    Units.push_back(form);
    outputs_.push_back("");
  });
  const TSourceRewriter::Result result = rewriter.RewriteSource(text, file);
  LogChanges(result.changes);
  if (result.untouched) return;
  rtl::WriteFileAtomic(out, result.text);
  outputs_[index] = out;
  ++ChangedFiles;
}

}  // namespace shiftwell
