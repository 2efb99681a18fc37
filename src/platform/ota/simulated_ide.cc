#include "platform/ota/simulated_ide.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <stdexcept>

#include "platform/rtl/ascii.h"
#include "platform/rtl/file_io.h"
#include "platform/rtl/file_lookup.h"

namespace ota {
namespace {

IBorlandIDEServices* g_services = nullptr;

std::string FolderOf(const std::string& path) {
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? "" : path.substr(0, slash + 1);
}

// Skips blanks and comments from `pos`.
void SkipTrivia(const std::string& text, std::size_t& pos) {
  while (pos < text.size()) {
    const char c = text[pos];
    if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
      ++pos;
    } else if (c == '{') {
      const auto end = text.find('}', pos);
      pos = end == std::string::npos ? text.size() : end + 1;
    } else if (text.compare(pos, 2, "(*") == 0) {
      const auto end = text.find("*)", pos + 2);
      pos = end == std::string::npos ? text.size() : end + 2;
    } else if (text.compare(pos, 2, "//") == 0) {
      const auto end = text.find('\n', pos);
      pos = end == std::string::npos ? text.size() : end + 1;
    } else {
      return;
    }
  }
}

std::string Word(const std::string& text, std::size_t& pos) {
  const std::size_t start = pos;
  while (pos < text.size() &&
         (std::isalnum(static_cast<unsigned char>(text[pos])) || text[pos] == '_' || text[pos] == '.'))
    ++pos;
  return text.substr(start, pos - start);
}

}  // namespace

TMenuItem* TMenuItem::Find(const std::string& name) {
  if (Name == name) return this;
  for (auto& item : Items) {
    if (TMenuItem* found = item->Find(name)) return found;
  }
  return nullptr;
}

IBorlandIDEServices* BorlandIDEServices() { return g_services; }
void SetBorlandIDEServices(IBorlandIDEServices* services) { g_services = services; }

std::vector<std::string> ReadProjectModules(const std::string& dpr_file, const rtl::AnsiCodePage& code_page) {
  const std::string text = rtl::ReadFileBytes(dpr_file);
  const std::string folder = FolderOf(dpr_file);
  std::vector<std::string> modules;
  std::size_t pos = 0;
  // Find the uses clause: the first word "uses" outside comments and strings.
  while (pos < text.size()) {
    SkipTrivia(text, pos);
    if (pos >= text.size()) return modules;
    if (text[pos] == '\'') {
      const auto end = text.find('\'', pos + 1);
      pos = end == std::string::npos ? text.size() : end + 1;
      continue;
    }
    const std::string word = Word(text, pos);
    if (word.empty()) {
      ++pos;
    } else if (rtl::SameText(word, "uses")) {
      break;
    }
  }
  while (pos < text.size()) {
    SkipTrivia(text, pos);
    const std::string name = Word(text, pos);
    SkipTrivia(text, pos);
    std::size_t after = pos;
    if (rtl::SameText(Word(text, after), "in")) {
      pos = after;
      SkipTrivia(text, pos);
      if (pos < text.size() && text[pos] == '\'') {
        const auto end = text.find('\'', pos + 1);
        if (end == std::string::npos) break;
        std::string path = text.substr(pos + 1, end - pos - 1);
        std::replace(path.begin(), path.end(), '\\', '/');
        modules.push_back(rtl::FindNamedFile(path.front() == '/' ? path : folder + path, code_page));
        pos = end + 1;
      }
      SkipTrivia(text, pos);
    }
    if (name.empty() && (pos >= text.size() || (text[pos] != ',' && text[pos] != ';'))) break;
    if (pos >= text.size() || text[pos] == ';') break;
    ++pos;  // the comma
  }
  return modules;
}

class TSimulatedIDE::Project final : public IOTAProject {
 public:
  Project(std::string file_name, std::vector<std::string> modules) : file_name_(std::move(file_name)) {
    for (auto& m : modules) infos_.push_back(std::make_unique<Info>(std::move(m)));
  }
  std::string FileName() const override { return file_name_; }
  int GetModuleCount() const override { return static_cast<int>(infos_.size()); }
  IOTAModuleInfo* GetModule(int index) override { return infos_[static_cast<std::size_t>(index)].get(); }
  bool Save(bool, bool) override { return true; }
  void AddFile(const std::string& file_name, bool) override { infos_.push_back(std::make_unique<Info>(file_name)); }

 private:
  struct Info final : IOTAModuleInfo {
    explicit Info(std::string name) : name(std::move(name)) {}
    std::string FileName() const override { return name; }
    std::string name;
  };
  std::string file_name_;
  std::vector<std::unique_ptr<Info>> infos_;
};

class TSimulatedIDE::ProjectGroup final : public IOTAProjectGroup {
 public:
  explicit ProjectGroup(std::unique_ptr<Project> project) : project_(std::move(project)) {}
  std::string FileName() const override { return "ProjectGroup1.groupproj"; }
  IOTAProject* ActiveProject() override { return project_.get(); }
  bool Close() override {
    closed_ = true;
    return true;
  }
  bool Closed() const { return closed_; }

 private:
  std::unique_ptr<Project> project_;
  bool closed_ = false;
};

TSimulatedIDE::TSimulatedIDE() {
  main_menu_.Name = "MainMenu1";
  for (const char* name : {"FileMenu", "EditMenu", "ToolsMenu", "HelpMenu"}) {
    auto item = std::make_unique<TMenuItem>();
    item->Name = name;
    item->Caption = std::string("&") + std::string(name).substr(0, std::string(name).size() - 4);
    main_menu_.Items.push_back(std::move(item));
  }
  SetBorlandIDEServices(this);
}

TSimulatedIDE::~TSimulatedIDE() {
  if (BorlandIDEServices() == this) SetBorlandIDEServices(nullptr);
}

int TSimulatedIDE::GetModuleCount() const { return group_ && !group_->Closed() ? 2 : 0; }

IOTAModule* TSimulatedIDE::GetModule(int index) {
  if (GetModuleCount() == 0) return nullptr;
  return index == 0 ? static_cast<IOTAModule*>(group_->ActiveProject()) : group_.get();
}

bool TSimulatedIDE::OpenProject(const std::string& file_name, bool) {
  group_ =
      std::make_unique<ProjectGroup>(std::make_unique<Project>(file_name, ReadProjectModules(file_name, *code_page_)));
  return true;
}

bool TSimulatedIDE::OpenFile(const std::string& file_name) {
  open_files_.insert(file_name);
  return true;
}

bool TSimulatedIDE::ReloadFile(const std::string& file_name) {
  if (!open_files_.count(file_name)) return false;
  reloaded_.push_back(file_name);
  return true;
}

void TSimulatedIDE::AddActionMenu(const std::string& target_name, std::unique_ptr<TMenuItem> item, bool insert_after,
                                  bool insert_as_child) {
  TMenuItem* target = main_menu_.Find(target_name);
  if (!target) throw std::runtime_error("Menu item " + target_name + " not found");
  if (insert_as_child) {
    target->Items.push_back(std::move(item));
    return;
  }
  // Find the target's parent to insert beside it.
  std::function<bool(TMenuItem&)> place = [&](TMenuItem& parent) {
    for (auto it = parent.Items.begin(); it != parent.Items.end(); ++it) {
      if (it->get() == target) {
        parent.Items.insert(insert_after ? it + 1 : it, std::move(item));
        return true;
      }
      if (place(**it)) return true;
    }
    return false;
  };
  place(main_menu_);
}

}  // namespace ota
