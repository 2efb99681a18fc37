#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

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

// The IDE's services object; nullptr outside an IDE.
class IBorlandIDEServices {
 public:
  virtual ~IBorlandIDEServices() = default;
  // The interface casts of the services object.
  virtual IOTAModuleServices& ModuleServices() = 0;
  virtual IOTAActionServices& ActionServices() = 0;
  virtual INTAServices& NTAServices() = 0;
};

IBorlandIDEServices* BorlandIDEServices();
void SetBorlandIDEServices(IBorlandIDEServices* services);

}  // namespace ota
