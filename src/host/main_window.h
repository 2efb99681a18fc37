#pragma once

#include <QMainWindow>
#include <memory>
#include <string>

class QListWidget;
class QMenu;
class QTabWidget;
class QTreeWidget;

namespace rtl {
class Prompter;
}

namespace ota {
class TSimulatedIDE;
struct TMenuItem;
}  // namespace ota

namespace host {

class TMessageBoxPrompter;

// The stand-in IDE's main window: the IDE's main menu, the project group with its
// project and modules, the files open in the editor (read-only) and the message view.
// It adds the host's own File items to the IDE's menu and re-reads the IDE whenever it
// reports a change. Exceptions from menu clicks are shown and the window lives on.
class TMainWindow final : public QMainWindow {
 public:
  // `prompter` answers the application's message boxes; nullptr for Qt message boxes.
  explicit TMainWindow(ota::TSimulatedIDE& ide, rtl::Prompter* prompter = nullptr);
  ~TMainWindow() override;

  // Opens a project as File > Open Project does; a failure is shown, not raised.
  void OpenProject(const std::string& file_name);
  // Adds a line of the host's own to the message view.
  void AddMessage(const std::string& text);
  // Re-reads everything the IDE shows; changes also do this once control returns to
  // the event loop.
  void Refresh();
  // The menu-bar menu made from the top-level item of that component name; nullptr when
  // there is none.
  QMenu* TopLevelMenu(const std::string& name) const;

  QTreeWidget* ProjectTree() const { return project_tree_; }
  QTabWidget* EditorTabs() const { return editor_tabs_; }
  QListWidget* MessageView() const { return message_view_; }

 private:
  void AddHostMenuItems();
  void ScheduleRefresh();
  void RebuildMenuBar();
  void AddMenuItems(QMenu& menu, const ota::TMenuItem& parent);
  void Click(const ota::TMenuItem* item);
  void RebuildProjectTree();
  void RebuildEditorTabs();
  void AppendNewMessages();
  void ChooseProject();

  ota::TSimulatedIDE& ide_;
  std::unique_ptr<TMessageBoxPrompter> message_boxes_;
  QTreeWidget* project_tree_;
  QTabWidget* editor_tabs_;
  QListWidget* message_view_;
  std::size_t messages_shown_ = 0;  // of the IDE's messages
  bool refresh_pending_ = false;
};

}  // namespace host
