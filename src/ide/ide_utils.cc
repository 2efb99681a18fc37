/*
 * Helpers that reach the IDE through the global services pointer. Services raises "Interface not
 * supported" when that pointer is null, and the service getters built on it raise the same way.
 * The project queries go from the first project group to its active project and give null, empty,
 * zero, false or true when there is none. InstallMenuItem finds or creates the top-level menu
 * named by the descriptor, then adds the item at its head through CreateMenuItem.
 */
#include "ide/ide_utils.h"

#include <stdexcept>

#include "platform/rtl/ascii.h"
#include "platform/strand/strand.h"
#include "platform/tarnkit/tarnkit_menu.h"

namespace ide {
namespace {

ota::IBorlandIDEServices& Services() {
  ota::IBorlandIDEServices* services = ota::BorlandIDEServices();
  if (!services) throw std::runtime_error("Interface not supported");
  return *services;
}

ota::INTAServices& NTAServices() { return Services().NTAServices(); }

// Captions are compared without ampersands and case, so "&File" and "FILE" match.
std::string Normalised(const std::string& caption) { return rtl::UpperCase(strand::RemoveAmpersands(caption)); }

}  // namespace

ota::IOTAModuleServices& TIDEUtils::GetModuleServices() { return Services().ModuleServices(); }
ota::IOTAActionServices& TIDEUtils::GetActionServices() { return Services().ActionServices(); }

ota::IOTAProjectGroup* TIDEUtils::GetProjectGroup() {
  // Checking first makes a missing IDE give nullptr instead of the exception Services raises.
  if (!ota::BorlandIDEServices()) return nullptr;
  ota::IOTAModuleServices& modules = GetModuleServices();
  for (int i = 0; i < modules.GetModuleCount(); ++i) {
    if (ota::IOTAModule* module = modules.GetModule(i)) {
      if (ota::IOTAProjectGroup* group = module->AsProjectGroup()) return group;
    }
  }
  return nullptr;
}

ota::IOTAProject* TIDEUtils::GetCurrentProject() {
  ota::IOTAProjectGroup* group = GetProjectGroup();
  return group ? group->ActiveProject() : nullptr;
}

std::string TIDEUtils::GetProjectFileName() {
  ota::IOTAProject* project = GetCurrentProject();
  return project ? project->FileName() : "";
}

int TIDEUtils::GetProjectModuleCount() {
  ota::IOTAProject* project = GetCurrentProject();
  return project ? project->GetModuleCount() : 0;
}

void TIDEUtils::GetProjectModuleFileName(int index, std::string& file_name) {
  // Without a project, file_name is left as it was.
  if (ota::IOTAProject* project = GetCurrentProject()) file_name = project->GetModule(index)->FileName();
}

bool TIDEUtils::SaveProject() {
  ota::IOTAProject* project = GetCurrentProject();
  return project && project->Save(false, true);
}

bool TIDEUtils::CloseProjectGroup() {
  ota::IOTAProjectGroup* group = GetProjectGroup();
  // When there is no group, it counts as closed.
  return group ? group->Close() : true;
}

bool TIDEUtils::OpenProject(const std::string& file_name) { return GetActionServices().OpenProject(file_name, true); }
bool TIDEUtils::OpenFile(const std::string& file_name) { return GetActionServices().OpenFile(file_name); }
bool TIDEUtils::ReloadFile(const std::string& file_name) { return GetActionServices().ReloadFile(file_name); }

void TIDEUtils::AddMessage(const std::string& text) { Services().MessageServices().AddTitleMessage(text); }

void TIDEUtils::InstallMenuItem(const tarnkit::TMenuDescriptor& menu, const std::string& caption,
                                const std::string& name, std::function<void()> on_click) {
  ota::TMenuItem& main_menu = NTAServices().GetMainMenu();
  ota::TMenuItem* maker_menu = nullptr;
  bool clash = false;
  // The scan stops at the maker's menu, so only top-level items before it can cause a clash.
  for (auto& item : main_menu.Items) {
    if (item->Name == menu.MenuName) {
      maker_menu = item.get();
      break;
    }
    // With MenuCaption "&Tools", a non-empty alternative and an earlier item captioned "Tools",
    // the alternative caption is used.
    if (!menu.MenuAltCaption.empty() && Normalised(item->Caption) == Normalised(menu.MenuCaption)) clash = true;
  }
  const std::string menu_caption = clash ? menu.MenuAltCaption : menu.MenuCaption;
  if (maker_menu) {
    // An existing menu gets its caption reset on each install, so it follows the clash found this
    // time.
    maker_menu->Caption = menu_caption;
  } else {
    // The new menu is placed by naming the current last top-level item as its target. An empty
    // main menu gives -1, which Items.at rejects with std::out_of_range.
    const int last = static_cast<int>(main_menu.Items.size()) - 1;
    maker_menu = &CreateMenuItem(menu_caption, menu.MenuName, last, nullptr, nullptr);
  }
  // When a parent is given, the index is not used.
  CreateMenuItem(caption, name, 0, std::move(on_click), maker_menu);
}

ota::TMenuItem& TIDEUtils::CreateMenuItem(const std::string& caption, const std::string& name, int index,
                                          std::function<void()> on_click, const ota::TMenuItem* parent) {
  auto item = std::make_unique<ota::TMenuItem>();
  item->Name = name;
  item->Caption = caption;
  item->OnClick = std::move(on_click);
  // The reference is taken before the move; moving the unique_ptr does not move the item, so the
  // reference stays valid while the services keep the item.
  ota::TMenuItem& added = *item;
  ota::INTAServices& services = NTAServices();
  if (parent) {
    services.AddActionMenu(parent->Name, std::move(item), true, true);
  } else {
    const std::string target = services.GetMainMenu().Items.at(static_cast<std::size_t>(index))->Name;
    services.AddActionMenu(target, std::move(item), false, false);
  }
  return added;
}

}  // namespace ide
