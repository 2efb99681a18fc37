#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/ota/ota.h"
#include "platform/rtl/ansi_code_page.h"
#include "platform/rtl/prompter.h"

namespace ota {

// The units that a project file names in its uses clause ("Main in 'Main.pas'"),
// resolved relative to the project's folder, backslashes read as separators and the
// names found on disk as the text in the code page names them (rtl::FindNamedFile).
// Raises std::runtime_error naming the file when it cannot be read.
std::vector<std::string> ReadProjectModules(const std::string& dpr_file, const rtl::AnsiCodePage& code_page);

// A stand-in for the IDE behind the tools API: at most one project group with one
// project opened from a .dpr file, a set of files open in the editor, the main menu
// and the palette pages. Installs itself as the services object while it lives.
class TSimulatedIDE final : public IBorlandIDEServices,
                            public IOTAModuleServices,
                            public IOTAActionServices,
                            public INTAServices,
                            public IOTAMessageServices {
 public:
  TSimulatedIDE();
  ~TSimulatedIDE() override;

  IOTAModuleServices& ModuleServices() override { return *this; }
  IOTAActionServices& ActionServices() override { return *this; }
  INTAServices& NTAServices() override { return *this; }
  IOTAMessageServices& MessageServices() override { return *this; }

  int GetModuleCount() const override;
  IOTAModule* GetModule(int index) override;

  bool OpenProject(const std::string& file_name, bool new_project_group) override;
  bool OpenFile(const std::string& file_name) override;
  bool ReloadFile(const std::string& file_name) override;

  void HandleException(const std::string& message) override;
  void AddTitleMessage(const std::string& text) override;
  rtl::Prompter& Application() override { return *application_; }

  TMenuItem& GetMainMenu() override { return main_menu_; }
  void AddActionMenu(const std::string& target_name, std::unique_ptr<TMenuItem> item, bool insert_after,
                     bool insert_as_child) override;
  std::vector<std::string> PalettePageNames() const override { return palette_pages_; }

  // For hosts and tests: the files open in the editor, the files reloaded so far, and the
  // editors brought to the front so far (by their file names).
  const std::set<std::string>& OpenFiles() const { return open_files_; }
  const std::vector<std::string>& ReloadedFiles() const { return reloaded_; }
  const std::vector<std::string>& ShownEditors() const { return shown_editors_; }
  void SetPalettePages(std::vector<std::string> pages) { palette_pages_ = std::move(pages); }
  // The application's message boxes: by default they go to the message list and every
  // question is answered No; a host puts its own in (not owned; nullptr restores the list).
  void SetApplication(rtl::Prompter* prompter);
  // What reached the application's exception handler and its message boxes so far, as
  // "caption: text" lines (exceptions as "Exception: message"), and the add-ins' lines
  // of the message view as they are.
  const std::vector<std::string>& Messages() const { return messages_; }
  // Told after anything the IDE shows has changed: the project, the open files, the menu.
  std::function<void()> OnChange;

  // For tests: whether saving the project fails (a disk that is full, say).
  void SetSaveFails(bool fails) { save_fails_ = fails; }
  // The system's ANSI code page, in which project files are read (Windows-1252 unless set).
  void SetCodePage(const rtl::AnsiCodePage& code_page) { code_page_ = &code_page; }

 private:
  class Project;
  class ProjectGroup;
  class Editor;
  class UnitModule;

  bool ProjectOpen() const;
  IOTAProject* ProjectListing(const std::string& file_name);
  void CloseUnitsOf(IOTAProject* project);

  std::unique_ptr<ProjectGroup> group_;
  std::vector<std::unique_ptr<UnitModule>> units_;  // the files open in the editor
  std::set<std::string> open_files_;
  std::vector<std::string> reloaded_;
  std::vector<std::string> shown_editors_;
  bool save_fails_ = false;
  class MessageList;
  std::unique_ptr<MessageList> message_list_;
  rtl::Prompter* application_;  // not owned
  std::vector<std::string> messages_;

  void Changed();
  TMenuItem main_menu_;
  std::vector<std::string> palette_pages_ = {"Standard", "Data Access", "Tarnkit"};
  const rtl::AnsiCodePage* code_page_ = &rtl::AnsiCodePage::Windows1252();
};

}  // namespace ota
