#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace rtl {
class Prompter;
}

// The IDE's tools API, as far as the add-ins use it: modules and projects, actions on
// files, and the main menu and component palette.
namespace ota {

class IOTAProject;
class IOTAProjectGroup;

class IOTAModuleInfo {
 public:
  virtual ~IOTAModuleInfo() = default;
  virtual std::string FileName() const = 0;
};

// The editor of one file of a module: the source editor, or the form designer.
class IOTAEditor {
 public:
  virtual ~IOTAEditor() = default;
  virtual std::string FileName() const = 0;
  // Brings the editor to the front.
  virtual void Show() = 0;
  // Whether the editor shows a form (the form editor's interface is supported).
  virtual bool IsFormEditor() const { return false; }
};

class IOTAModule {
 public:
  virtual ~IOTAModule() = default;
  virtual std::string FileName() const = 0;
  // The module's files with their editors: a unit with a form has two.
  virtual int GetModuleFileCount() const { return 0; }
  virtual IOTAEditor* GetModuleFileEditor(int /*index*/) { return nullptr; }
  // The projects that own the module.
  virtual int GetOwnerCount() const { return 0; }
  virtual IOTAProject* GetOwner(int /*index*/) { return nullptr; }
  // The interface casts of the tools API: nullptr when the module does not support it.
  virtual IOTAProjectGroup* AsProjectGroup() { return nullptr; }
  virtual IOTAProject* AsProject() { return nullptr; }
};

class IOTAProject : public IOTAModule {
 public:
  virtual int GetModuleCount() const = 0;
  virtual IOTAModuleInfo* GetModule(int index) = 0;
  virtual bool Save(bool change_name, bool force_save) = 0;
  virtual void AddFile(const std::string& file_name, bool is_unit_or_form) = 0;
  IOTAProject* AsProject() override { return this; }
};

class IOTAProjectGroup : public IOTAModule {
 public:
  virtual IOTAProject* ActiveProject() = 0;
  virtual bool Close() = 0;
  IOTAProjectGroup* AsProjectGroup() override { return this; }
};

class IOTAModuleServices {
 public:
  virtual ~IOTAModuleServices() = default;
  virtual int GetModuleCount() const = 0;
  virtual IOTAModule* GetModule(int index) = 0;
};

class IOTAActionServices {
 public:
  virtual ~IOTAActionServices() = default;
  virtual bool OpenProject(const std::string& file_name, bool new_project_group) = 0;
  virtual bool OpenFile(const std::string& file_name) = 0;
  // True when the IDE had the file open and reloaded it from disk.
  virtual bool ReloadFile(const std::string& file_name) = 0;
};

// An item of the IDE's main menu: a tree of named items with captions.
struct TMenuItem {
  std::string Name;
  std::string Caption;
  std::function<void()> OnClick;
  std::vector<std::unique_ptr<TMenuItem>> Items;

  TMenuItem* Find(const std::string& name);
};

class INTAServices {
 public:
  virtual ~INTAServices() = default;
  virtual TMenuItem& GetMainMenu() = 0;
  // Places `item` before or after the item named `target_name`, or as its last child.
  virtual void AddActionMenu(const std::string& target_name, std::unique_ptr<TMenuItem> item, bool insert_after,
                             bool insert_as_child) = 0;
  virtual std::vector<std::string> PalettePageNames() const = 0;
};

// The IDE's message view, where add-ins report what a run did.
class IOTAMessageServices {
 public:
  virtual ~IOTAMessageServices() = default;
  // Adds a line of its own to the message view.
  virtual void AddTitleMessage(const std::string& text) = 0;
};

// The IDE's services object; nullptr outside an IDE.
class IBorlandIDEServices {
 public:
  virtual ~IBorlandIDEServices() = default;
  // The interface casts of the services object.
  virtual IOTAModuleServices& ModuleServices() = 0;
  virtual IOTAActionServices& ActionServices() = 0;
  virtual INTAServices& NTAServices() = 0;
  virtual IOTAMessageServices& MessageServices() = 0;
  // The application object's part: its handler of an exception that reached it (it
  // shows the message), and its message boxes.
  virtual void HandleException(const std::string& message) = 0;
  virtual rtl::Prompter& Application() = 0;
};

IBorlandIDEServices* BorlandIDEServices();
void SetBorlandIDEServices(IBorlandIDEServices* services);

// Told of what happens to a module the IDE saves or closes.
class IOTANotifier {
 public:
  virtual ~IOTANotifier() = default;
  virtual void AfterSave() = 0;
  virtual void BeforeSave() = 0;
  virtual void Destroyed() = 0;
  virtual void Modified() = 0;
};

// Where the IDE offers a wizard besides its own menu item: none of these for ours.
enum TWizardState : unsigned { wsEnabled = 1, wsChecked = 2 };
using TWizardStates = unsigned;

// An add-in's expert as the IDE holds it.
class IOTAWizard : public IOTANotifier {
 public:
  virtual std::string GetIDString() const = 0;
  virtual std::string GetName() const = 0;
  virtual TWizardStates GetState() const = 0;
  virtual void Execute() = 0;
};

// A wizard whose notifier operations do nothing, as an add-in's wizard's mostly do.
class TNotifierObject : public IOTAWizard {
 public:
  void AfterSave() override {}
  void BeforeSave() override {}
  void Destroyed() override {}
  void Modified() override {}
};

// The add-in entry protocol. The IDE loads an add-in library and calls its export
// INITWIZARD0001 with its services, a registration procedure and the address of a
// terminate procedure the add-in may set. The add-in hands its wizard to the
// registration procedure, which takes it over (the IDE frees it before it unloads the
// library) and answers whether it was accepted.
using TWizardRegisterProc = bool (*)(std::unique_ptr<IOTAWizard> wizard);
using TWizardTerminateProc = void (*)();
using TInitWizardProc = bool (*)(IBorlandIDEServices* services, TWizardRegisterProc register_proc,
                                 TWizardTerminateProc* terminate);
constexpr const char* kWizardEntryPoint = "INITWIZARD0001";

}  // namespace ota
