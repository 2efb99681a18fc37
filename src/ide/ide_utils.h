#pragma once

#include <functional>
#include <string>

#include "platform/ota/ota.h"

namespace tarnkit {
struct TMenuDescriptor;
}

namespace ide {

// Every request the add-ins make of the IDE: each operation asks the IDE's services
// afresh, performs one request and keeps nothing.
class TIDEUtils {
 public:
  TIDEUtils() = delete;

  // Raise std::runtime_error when there is no IDE services object.
  static ota::IOTAModuleServices& GetModuleServices();
  static ota::IOTAActionServices& GetActionServices();

  static ota::IOTAProjectGroup* GetProjectGroup();
  static ota::IOTAProject* GetCurrentProject();
  static std::string GetProjectFileName();
  static int GetProjectModuleCount();
  // Leaves `file_name` as it was when there is no project.
  static void GetProjectModuleFileName(int index, std::string& file_name);
  static bool SaveProject();
  static bool CloseProjectGroup();
  static bool OpenProject(const std::string& file_name);
  static bool OpenFile(const std::string& file_name);
  static bool ReloadFile(const std::string& file_name);
  // Adds a line to the IDE's message view.
  static void AddMessage(const std::string& text);

  // Puts an item under the maker's top-level menu, creating or re-captioning that menu.
  static void InstallMenuItem(const tarnkit::TMenuDescriptor& menu, const std::string& caption, const std::string& name,
                              std::function<void()> on_click);
  static ota::TMenuItem& CreateMenuItem(const std::string& caption, const std::string& name, int index,
                                        std::function<void()> on_click, const ota::TMenuItem* parent);
};

}  // namespace ide
