/*
 * Simulates the IDE's tools API in memory for hosts and tests. TSimulatedIDE serves every services
 * interface itself and installs itself as the global services object while it lives. Opening a
 * project reads the units named in the .dpr uses clause into a Project held by a ProjectGroup.
 * Opening a file adds a UnitModule whose owner is that project when it lists the file, and closing
 * the group closes those units. Each visible change calls Changed, which forwards to OnChange.
 */
#include "platform/ota/simulated_ide.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <stdexcept>

#include "platform/os/file_system.h"
#include "platform/os/path_rules.h"
#include "platform/rtl/ascii.h"
#include "platform/rtl/file_io.h"
#include "platform/rtl/file_lookup.h"

namespace ota {
namespace {

// The object BorlandIDEServices returns; TSimulatedIDE sets it in its constructor and clears it in
// its destructor.
IBorlandIDEServices* g_services = nullptr;

// Skips blanks and comments from `pos`.
void SkipTrivia(const std::string& text, std::size_t& pos) {
  // Handles the three Pascal comment forms: braces, (* *) and // to the line end. An unterminated
  // comment runs to the end of the text, so pos == text.size() afterwards.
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

// Letters, digits, '_' and '.', so a dotted unit name such as "System.SysUtils" reads as one word.
// Returns empty, without moving pos, at any other character.
std::string Word(const std::string& text, std::size_t& pos) {
  const std::size_t start = pos;
  while (pos < text.size() &&
         (std::isalnum(static_cast<unsigned char>(text[pos])) || text[pos] == '_' || text[pos] == '.'))
    ++pos;
  return text.substr(start, pos - start);
}

}  // namespace

// Depth-first and pre-order, so the first item with the name is found. The constructor and
// AddActionMenu keep names unique, so at most one item matches.
TMenuItem* TMenuItem::Find(const std::string& name) {
  if (Name == name) return this;
  for (auto& item : Items) {
    if (TMenuItem* found = item->Find(name)) return found;
  }
  return nullptr;
}

IBorlandIDEServices* BorlandIDEServices() { return g_services; }
void SetBorlandIDEServices(IBorlandIDEServices* services) { g_services = services; }

// Works in two passes over the same pos. The first finds the "uses" keyword, skipping comments and
// quoted strings. The second reads entries separated by commas up to the ';'. Without a uses
// clause, the first pass reaches the end and the result stays empty.
std::vector<std::string> ReadProjectModules(const std::string& dpr_file, const rtl::AnsiCodePage& code_page) {
  const std::string text = rtl::ReadFileBytes(dpr_file);
  const std::string folder = os::FolderPart(dpr_file);
  std::vector<std::string> modules;
  std::size_t pos = 0;
  // Find the uses clause: the first word "uses" outside comments and strings.
  while (pos < text.size()) {
    SkipTrivia(text, pos);
    if (pos >= text.size()) return modules;
    // Skips quoted strings, so a "uses" inside a string is never taken for the keyword.
    if (text[pos] == '\'') {
      const auto end = text.find('\'', pos + 1);
      pos = end == std::string::npos ? text.size() : end + 1;
      continue;
    }
    const std::string word = Word(text, pos);
    // At punctuation Word reads nothing, so one character is stepped over to keep the loop moving.
    if (word.empty()) {
      ++pos;
    } else if (rtl::SameText(word, "uses")) {
      break;
    }
  }
  // Only entries with an "in 'path'" part are added. For "uses Forms, Main in 'Main.pas' {Form1};"
  // the result is one file, Main.pas in the project's folder. Forms is passed over, and the
  // {Form1} comment is skipped before the ';'.
  while (pos < text.size()) {
    SkipTrivia(text, pos);
    const std::string name = Word(text, pos);
    SkipTrivia(text, pos);
    // A copy of pos probes for "in", so the next word is consumed only when it really is "in".
    std::size_t after = pos;
    if (rtl::SameText(Word(text, after), "in")) {
      pos = after;
      SkipTrivia(text, pos);
      if (pos < text.size() && text[pos] == '\'') {
        const auto end = text.find('\'', pos + 1);
        // An unclosed quote ends the scan, keeping the modules found so far.
        if (end == std::string::npos) break;
        std::string path = text.substr(pos + 1, end - pos - 1);
        // The project names its units with Windows separators; the system's own are used here.
        std::replace(path.begin(), path.end(), '\\', os::PreferredSeparator());
        modules.push_back(
            rtl::FindNamedFile(os::IsAbsolutePath(path) ? path : os::CombinePath(folder, path), code_page));
        pos = end + 1;
      }
      SkipTrivia(text, pos);
    }
    // An entry with no name that is not followed by ',' or ';' means the text is no uses list, so
    // the scan stops rather than loop on it.
    if (name.empty() && (pos >= text.size() || (text[pos] != ',' && text[pos] != ';'))) break;
    if (pos >= text.size() || text[pos] == ';') break;
    ++pos;  // the comma
  }
  return modules;
}

// A project opened from a .dpr file, holding its module names in order. AddFile appends to them
// and reports the change.
class TSimulatedIDE::Project final : public IOTAProject {
 public:
  Project(std::string file_name, std::vector<std::string> modules, const bool& save_fails,
          std::function<void()> on_change)
      : file_name_(std::move(file_name)), save_fails_(save_fails), on_change_(std::move(on_change)) {
    for (auto& m : modules) infos_.push_back(std::make_unique<Info>(std::move(m)));
  }
  std::string FileName() const override { return file_name_; }
  int GetModuleCount() const override { return static_cast<int>(infos_.size()); }
  IOTAModuleInfo* GetModule(int index) override { return infos_[static_cast<std::size_t>(index)].get(); }
  // The flag is read through a reference each time, so SetSaveFails on the IDE takes effect for a
  // project that is already open.
  bool Save(bool, bool) override { return !save_fails_; }
  void AddFile(const std::string& file_name, bool) override {
    infos_.push_back(std::make_unique<Info>(file_name));
    on_change_();
  }

 private:
  struct Info final : IOTAModuleInfo {
    explicit Info(std::string name) : name(std::move(name)) {}
    std::string FileName() const override { return name; }
    std::string name;
  };
  std::string file_name_;
  // Refers to the IDE's save_fails_, so the project must not outlive the IDE.
  const bool& save_fails_;
  std::function<void()> on_change_;
  std::vector<std::unique_ptr<Info>> infos_;
};

// A group with exactly one project. Close only marks the group closed and runs on_close_; the
// object stays in group_ until the next OpenProject replaces it.
class TSimulatedIDE::ProjectGroup final : public IOTAProjectGroup {
 public:
  ProjectGroup(std::unique_ptr<Project> project, std::function<void()> on_close)
      : project_(std::move(project)), on_close_(std::move(on_close)) {}
  std::string FileName() const override { return "ProjectGroup1.groupproj"; }
  IOTAProject* ActiveProject() override { return project_.get(); }
  bool Close() override {
    closed_ = true;
    on_close_();
    return true;
  }
  bool Closed() const { return closed_; }

 private:
  std::unique_ptr<Project> project_;
  std::function<void()> on_close_;
  bool closed_ = false;
};

// An editor of the simulated IDE: showing it is noted.
class TSimulatedIDE::Editor final : public IOTAEditor {
 public:
  // shown_ is the IDE's shown_editors_. Each Show appends the file name, so repeated calls leave
  // repeated entries.
  Editor(std::string file_name, bool form, std::vector<std::string>& shown)
      : file_name_(std::move(file_name)), form_(form), shown_(shown) {}
  std::string FileName() const override { return file_name_; }
  void Show() override { shown_.push_back(file_name_); }
  bool IsFormEditor() const override { return form_; }

 private:
  std::string file_name_;
  bool form_;
  std::vector<std::string>& shown_;
};

// A unit open in the editor: its source and, when a form file lies beside it, its form.
class TSimulatedIDE::UnitModule final : public IOTAModule {
 public:
  // The source editor always comes first, so FileName and index 0 name the unit itself. A form
  // editor follows only when a form file exists.
  UnitModule(const std::string& file_name, IOTAProject* owner, std::vector<std::string>& shown) : owner_(owner) {
    editors_.push_back(std::make_unique<Editor>(file_name, false, shown));
    const std::string form = FormFileOf(file_name);
    if (!form.empty()) editors_.push_back(std::make_unique<Editor>(form, true, shown));
  }
  std::string FileName() const override { return editors_.front()->FileName(); }
  int GetModuleFileCount() const override { return static_cast<int>(editors_.size()); }
  IOTAEditor* GetModuleFileEditor(int index) override { return editors_.at(static_cast<std::size_t>(index)).get(); }
  int GetOwnerCount() const override { return owner_ ? 1 : 0; }
  IOTAProject* GetOwner(int index) override { return index == 0 ? owner_ : nullptr; }
  IOTAProject* Owner() const { return owner_; }

 private:
  // The .dfm file beside a .pas unit, in any letter case; empty when there is none.
  static std::string FormFileOf(const std::string& file_name) {
    // The extension test ignores letter case, so "Main.PAS" also looks for "Main.dfm".
    const auto dot = file_name.rfind('.');
    if (dot == std::string::npos || !rtl::SameText(file_name.substr(dot), ".pas")) return "";
    const std::string form = rtl::FindNamedFile(file_name.substr(0, dot) + ".dfm", rtl::AnsiCodePage::Windows1252());
    // FindNamedFile may return a name that does not exist, so the file's kind decides whether
    // there is a form.
    return os::KindOf(form) != os::FileKind::kMissing ? form : "";
  }

  std::vector<std::unique_ptr<Editor>> editors_;
  IOTAProject* owner_;  // not owned; nullptr when no open project lists the unit
};

// The application's message boxes when no host shows them: noted, questions answered No.
class TSimulatedIDE::MessageList final : public rtl::Prompter {
 public:
  explicit MessageList(std::vector<std::string>& messages) : messages_(messages) {}
  void ShowError(const std::string& caption, const std::string& text) override { Note(caption, text); }
  void ShowInformation(const std::string& caption, const std::string& text) override { Note(caption, text); }
  // With no one to answer, every question gets No, and the question is still recorded.
  bool AskYesNo(const std::string& caption, const std::string& text) override {
    Note(caption, text);
    return false;
  }

 private:
  void Note(const std::string& caption, const std::string& text) { messages_.push_back(caption + ": " + text); }
  std::vector<std::string>& messages_;
};

// message_list_ is built before application_, which starts out pointing at it.
TSimulatedIDE::TSimulatedIDE()
    : message_list_(std::make_unique<MessageList>(messages_)), application_(message_list_.get()) {
  main_menu_.Name = "MainMenu1";
  for (const char* name : {"FileMenu", "EditMenu", "ToolsMenu", "HelpMenu"}) {
    auto item = std::make_unique<TMenuItem>();
    item->Name = name;
    // The caption drops the trailing "Menu" and adds an accelerator: "FileMenu" becomes "&File".
    item->Caption = std::string("&") + std::string(name).substr(0, std::string(name).size() - 4);
    main_menu_.Items.push_back(std::move(item));
  }
  SetBorlandIDEServices(this);
}

TSimulatedIDE::~TSimulatedIDE() {
  // Clears the global only when it still points here, so a newer instance that installed itself
  // stays installed.
  if (BorlandIDEServices() == this) SetBorlandIDEServices(nullptr);
}

bool TSimulatedIDE::ProjectOpen() const { return group_ && !group_->Closed(); }

// The project and its group first, then the units open in the editor.
int TSimulatedIDE::GetModuleCount() const { return (ProjectOpen() ? 2 : 0) + static_cast<int>(units_.size()); }

// The order matches GetModuleCount. With a project open and three units, the count is 5, and index
// 3 gives units_[1]. Out-of-range indexes give nullptr.
IOTAModule* TSimulatedIDE::GetModule(int index) {
  if (ProjectOpen()) {
    if (index == 0) return group_->ActiveProject();
    if (index == 1) return group_.get();
    index -= 2;
  }
  return index >= 0 && index < static_cast<int>(units_.size()) ? units_[static_cast<std::size_t>(index)].get()
                                                               : nullptr;
}

bool TSimulatedIDE::OpenProject(const std::string& file_name, bool) {
  // Closing the old group first runs its on_close, which drops the units it owned. Only then is
  // the group destroyed, so no remaining UnitModule points at its project.
  if (group_) group_->Close();
  group_ =
      std::make_unique<ProjectGroup>(std::make_unique<Project>(file_name, ReadProjectModules(file_name, *code_page_),
                                                               save_fails_, [this] { Changed(); }),
                                     [this] {
                                       // Runs while group_ still holds the closing group, so
                                       // ActiveProject is the project being closed.
                                       CloseUnitsOf(group_->ActiveProject());
                                       Changed();
                                     });
  Changed();
  return true;
}

bool TSimulatedIDE::OpenFile(const std::string& file_name) {
  // Opening a file that is already open changes nothing and still succeeds.
  if (open_files_.count(file_name)) return true;
  open_files_.insert(file_name);
  // The owner is fixed at open time by an exact name match. A unit opened before its project stays
  // without an owner.
  units_.push_back(std::make_unique<UnitModule>(file_name, ProjectListing(file_name), shown_editors_));
  Changed();
  return true;
}

bool TSimulatedIDE::ReloadFile(const std::string& file_name) {
  // Only open files can be reloaded; any other name returns false and records nothing.
  if (!open_files_.count(file_name)) return false;
  reloaded_.push_back(file_name);
  Changed();
  return true;
}

void TSimulatedIDE::HandleException(const std::string& message) {
  messages_.push_back("Exception: " + message);
  // The message is already in messages_, so only a host's own prompter is shown it. Sending it to
  // the default list would record it twice.
  if (application_ != message_list_.get()) application_->ShowError("Error", message);
  Changed();
}

void TSimulatedIDE::AddTitleMessage(const std::string& text) {
  messages_.push_back(text);
  Changed();
}

void TSimulatedIDE::SetApplication(rtl::Prompter* prompter) {
  application_ = prompter ? prompter : message_list_.get();
}

void TSimulatedIDE::Changed() {
  if (OnChange) OnChange();
}

// The open project when it lists the file among its modules.
IOTAProject* TSimulatedIDE::ProjectListing(const std::string& file_name) {
  if (!ProjectOpen()) return nullptr;
  IOTAProject* project = group_->ActiveProject();
  for (int i = 0; i < project->GetModuleCount(); ++i) {
    // Exact string comparison, so the name must be spelled as ReadProjectModules produced it.
    if (project->GetModule(i)->FileName() == file_name) return project;
  }
  return nullptr;
}

void TSimulatedIDE::CloseUnitsOf(IOTAProject* project) {
  for (auto it = units_.begin(); it != units_.end();) {
    if ((*it)->Owner() == project) {
      // The name also leaves open_files_, so the file can be opened again later.
      open_files_.erase((*it)->FileName());
      it = units_.erase(it);
    } else {
      ++it;
    }
  }
}

void TSimulatedIDE::AddActionMenu(const std::string& target_name, std::unique_ptr<TMenuItem> item, bool insert_after,
                                  bool insert_as_child) {
  TMenuItem* target = main_menu_.Find(target_name);
  // Unknown targets and duplicate names throw before anything changes.
  if (!target) throw std::runtime_error("Menu item " + target_name + " not found");
  // Menu items are components of the main menu: their names are unique.
  if (!item->Name.empty() && main_menu_.Find(item->Name))
    throw std::runtime_error("A component named " + item->Name + " already exists.");
  if (insert_as_child) {
    target->Items.push_back(std::move(item));
    Changed();
    return;
  }
  // Find the target's parent to insert beside it.
  std::function<bool(TMenuItem&)> place = [&](TMenuItem& parent) {
    // Walks the tree for the parent of the target. The recursion goes through a std::function,
    // since a lambda cannot name itself.
    for (auto it = parent.Items.begin(); it != parent.Items.end(); ++it) {
      if (it->get() == target) {
        // Returns right after the insert, because the insert invalidates the loop's iterators.
        parent.Items.insert(insert_after ? it + 1 : it, std::move(item));
        return true;
      }
      if (place(**it)) return true;
    }
    return false;
  };
  place(main_menu_);
  Changed();
}

}  // namespace ota
