/*
 * Builds the window's widgets from the IDE's state and keeps them in step with it. The constructor
 * lays out the tree, the tabs and the message list. It installs the window as the IDE's prompter
 * and change handler, adds the host's File items, then calls Refresh. Each change reported by the
 * IDE goes through ScheduleRefresh, which queues at most one Refresh at a time. Refresh rebuilds
 * the menu bar, the project tree and the editor tabs, and appends only the IDE messages that
 * messages_shown_ has not yet counted. Menu actions reach their TMenuItem through queued
 * connections, and Click turns whatever a handler raises into the IDE's exception handling.
 */
#include "host/main_window.h"

#include <QAction>
#include <QFileDialog>
#include <QFileInfo>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QTabWidget>
#include <QTimer>
#include <QTreeWidget>
#include <exception>
#include <set>

#include "host/message_box_prompter.h"
#include "platform/ota/simulated_ide.h"
#include "platform/rtl/ansi_code_page.h"
#include "platform/rtl/file_io.h"

namespace host {
namespace {

QString Text(const std::string& text) { return QString::fromStdString(text); }

QString BaseName(const std::string& path) { return QFileInfo(Text(path)).fileName(); }

// A file's text as the editor shows it: its bytes read in the system's code page.
QString EditorText(const std::string& file_name) {
  try {
    // A file that cannot be read is shown with the exception's message in parentheses as its text,
    // so one bad file does not stop the refresh.
    const std::u16string chars = rtl::AnsiCodePage::Windows1252().Decode(rtl::ReadFileBytes(file_name));
    QString text = QString::fromUtf16(chars.data(), static_cast<qsizetype>(chars.size()));
    // The editor keeps line feeds only; compared as it keeps them, an unchanged file is
    // not set again (which would lose the place the user scrolled to).
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text;
  } catch (const std::exception& e) {
    return Text(std::string("(") + e.what() + ")");
  }
}

// The first module that is a project group is the one shown.
ota::IOTAProjectGroup* ProjectGroupOf(ota::TSimulatedIDE& ide) {
  for (int i = 0; i < ide.GetModuleCount(); ++i) {
    if (ota::IOTAProjectGroup* group = ide.GetModule(i)->AsProjectGroup()) return group;
  }
  return nullptr;
}

std::unique_ptr<ota::TMenuItem> HostItem(const std::string& name, const std::string& caption,
                                         std::function<void()> on_click) {
  auto item = std::make_unique<ota::TMenuItem>();
  item->Name = name;
  item->Caption = caption;
  item->OnClick = std::move(on_click);
  return item;
}

}  // namespace

// message_boxes_ is built even when a prompter is passed; it is only installed when `prompter` is
// nullptr.
TMainWindow::TMainWindow(ota::TSimulatedIDE& ide, rtl::Prompter* prompter)
    : ide_(ide),
      message_boxes_(std::make_unique<TMessageBoxPrompter>(this)),
      project_tree_(new QTreeWidget),
      editor_tabs_(new QTabWidget),
      message_view_(new QListWidget) {
  setWindowTitle(QStringLiteral("Velmora IDE"));
  project_tree_->setHeaderLabel(QStringLiteral("Project group"));
  editor_tabs_->setDocumentMode(true);
  auto* right = new QSplitter(Qt::Vertical);
  right->addWidget(editor_tabs_);
  right->addWidget(message_view_);
  right->setStretchFactor(0, 3);
  right->setStretchFactor(1, 1);
  auto* main = new QSplitter(Qt::Horizontal);
  main->addWidget(project_tree_);
  main->addWidget(right);
  main->setStretchFactor(0, 1);
  main->setStretchFactor(1, 3);
  setCentralWidget(main);
  resize(1000, 660);
  main->setSizes({260, 740});
  right->setSizes({480, 160});

  connect(project_tree_, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) {
    const QString file = item->data(0, Qt::UserRole).toString();
    if (!file.isEmpty()) ide_.OpenFile(file.toStdString());
  });

  // The destructor clears both, so the IDE cannot call back into a destroyed window.
  ide_.SetApplication(prompter ? prompter : message_boxes_.get());
  ide_.OnChange = [this] { ScheduleRefresh(); };
  // Added before the first Refresh, so the first menu bar already shows the host's items.
  AddHostMenuItems();
  Refresh();
}

TMainWindow::~TMainWindow() {
  ide_.OnChange = nullptr;
  ide_.SetApplication(nullptr);
}

// File > Open Project... and File > Exit, which the IDE's own menu leaves to its host.
void TMainWindow::AddHostMenuItems() {
  ide_.AddActionMenu("FileMenu", HostItem("FileOpenProjectItem", "&Open Project...", [this] { ChooseProject(); }), true,
                     true);
  ide_.AddActionMenu("FileMenu", HostItem("FileExitItem", "E&xit", [this] { close(); }), true, true);
}

void TMainWindow::OpenProject(const std::string& file_name) {
  try {
    ide_.OpenProject(file_name, true);
  } catch (const std::exception& e) {
    ide_.HandleException(e.what());
  }
}

void TMainWindow::ChooseProject() {
  const QString file = QFileDialog::getOpenFileName(this, QStringLiteral("Open Project"), QString(),
                                                    QStringLiteral("Delphi projects (*.dpr *.DPR);;All files (*)"));
  if (!file.isEmpty()) OpenProject(file.toStdString());
}

void TMainWindow::AddMessage(const std::string& text) {
  message_view_->addItem(Text(text));
  message_view_->scrollToBottom();
}

// Changes come in bursts (a run reloads many files): the window is re-read once.
void TMainWindow::ScheduleRefresh() {
  // Several changes before the event loop runs give a single queued call.
  if (refresh_pending_) return;
  refresh_pending_ = true;
  QTimer::singleShot(0, this, [this] {
    // A direct Refresh made in the meantime clears the flag, and the queued call then does
    // nothing.
    if (refresh_pending_) Refresh();
  });
}

void TMainWindow::Refresh() {
  // The flag is cleared first, so a change raised during the rebuild schedules a fresh refresh
  // instead of being lost.
  refresh_pending_ = false;
  RebuildMenuBar();
  RebuildProjectTree();
  RebuildEditorTabs();
  AppendNewMessages();
}

QMenu* TMainWindow::TopLevelMenu(const std::string& name) const {
  // Only direct children of the bar are searched, so a submenu that has the same component name is
  // not returned.
  return menuBar()->findChild<QMenu*>(Text(name), Qt::FindDirectChildrenOnly);
}

void TMainWindow::RebuildMenuBar() {
  // A new bar replaces the old one, which takes its menus and actions with it. Clicks
  // are queued, so no action is deleted while it is being triggered.
  auto* bar = new QMenuBar;
  for (const auto& top : ide_.GetMainMenu().Items) {
    QMenu* menu = bar->addMenu(Text(top->Caption));
    menu->setObjectName(Text(top->Name));
    // The action carries the name too, so either the menu or its action can be found by name.
    menu->menuAction()->setObjectName(Text(top->Name));
    AddMenuItems(*menu, *top);
  }
  // Qt deletes the previous bar when the new one is set.
  setMenuBar(bar);
}

void TMainWindow::AddMenuItems(QMenu& menu, const ota::TMenuItem& parent) {
  for (const auto& child : parent.Items) {
    // A "-" caption becomes a separator, an item with children becomes a submenu built
    // recursively, and any other item becomes an action.
    if (child->Caption == "-") {
      menu.addSeparator();
    } else if (!child->Items.empty()) {
      QMenu* sub = menu.addMenu(Text(child->Caption));
      sub->setObjectName(Text(child->Name));
      sub->menuAction()->setObjectName(Text(child->Name));
      AddMenuItems(*sub, *child);
    } else {
      QAction* action = menu.addAction(Text(child->Caption));
      action->setObjectName(Text(child->Name));
      // The lambda holds the item's address, not a copy, so a click runs whatever handler the item
      // has at that moment.
      const ota::TMenuItem* item = child.get();
      connect(
          action, &QAction::triggered, this, [this, item] { Click(item); }, Qt::QueuedConnection);
    }
  }
}

// No exception leaves a click: what an add-in raises is shown and the IDE goes on.
void TMainWindow::Click(const ota::TMenuItem* item) {
  // An item without a handler is ignored.
  if (!item->OnClick) return;
  try {
    item->OnClick();
  } catch (const std::exception& e) {
    ide_.HandleException(e.what());
  } catch (...) {
    ide_.HandleException("Unknown exception");
  }
}

void TMainWindow::RebuildProjectTree() {
  project_tree_->clear();
  ota::IOTAProjectGroup* group = ProjectGroupOf(ide_);
  ota::IOTAProject* project = group ? group->ActiveProject() : nullptr;
  setWindowTitle(project ? QStringLiteral("Velmora IDE - ") + BaseName(project->FileName())
                         : QStringLiteral("Velmora IDE"));
  // Without an active project the tree stays empty and the title carries no file name.
  if (!project) return;
  // The group's node drops the extension through completeBaseName, while the project and module
  // nodes keep it through BaseName.
  auto* group_item = new QTreeWidgetItem(project_tree_, {QFileInfo(Text(group->FileName())).completeBaseName()});
  auto* project_item = new QTreeWidgetItem(group_item, {BaseName(project->FileName())});
  project_item->setToolTip(0, Text(project->FileName()));
  // The double-click handler opens the path stored under UserRole; the group node stores none, so
  // double-clicking it does nothing.
  project_item->setData(0, Qt::UserRole, Text(project->FileName()));
  for (int i = 0; i < project->GetModuleCount(); ++i) {
    const std::string file = project->GetModule(i)->FileName();
    auto* module_item =
        new QTreeWidgetItem(project_item, {file.empty() ? QStringLiteral("(no file)") : BaseName(file)});
    module_item->setToolTip(0, Text(file));
    module_item->setData(0, Qt::UserRole, Text(file));
  }
  project_tree_->expandAll();
}

// One tab per open file, in name order, each re-read so that reloads show.
void TMainWindow::RebuildEditorTabs() {
  const std::set<std::string>& open = ide_.OpenFiles();
  // Going backwards keeps the indexes of the tabs not yet checked valid while tabs are removed.
  for (int i = editor_tabs_->count() - 1; i >= 0; --i) {
    if (!open.count(editor_tabs_->widget(i)->objectName().toStdString())) {
      QWidget* page = editor_tabs_->widget(i);
      editor_tabs_->removeTab(i);
      // removeTab leaves the page alive, so it is deleted here.
      delete page;
    }
  }
  int index = 0;
  // The set is ordered, so the tabs follow name order. With tabs [a, c] and open {a, b, c}, index
  // 0 matches a. At index 1, c is not b, so a tab for b is inserted there and c moves to index 2,
  // where it then matches.
  for (const std::string& file : open) {
    // A page that is not a text editor never matches, and a new tab is inserted in front of it.
    auto* view = editor_tabs_->widget(index) ? qobject_cast<QPlainTextEdit*>(editor_tabs_->widget(index)) : nullptr;
    if (!view || view->objectName() != Text(file)) {
      view = new QPlainTextEdit;
      view->setObjectName(Text(file));
      view->setReadOnly(true);
      view->setLineWrapMode(QPlainTextEdit::NoWrap);
      view->setFont(QFont(QStringLiteral("Monospace")));
      editor_tabs_->insertTab(index, view, BaseName(file));
      editor_tabs_->setTabToolTip(index, Text(file));
    }
    const QString text = EditorText(file);
    // Setting only changed text keeps the scroll position of unchanged files.
    if (view->toPlainText() != text) view->setPlainText(text);
    ++index;
  }
}

void TMainWindow::AppendNewMessages() {
  const std::vector<std::string>& messages = ide_.Messages();
  // Only the IDE's messages are counted, so lines added through AddMessage by the host do not
  // shift which IDE messages are still new.
  for (; messages_shown_ < messages.size(); ++messages_shown_) AddMessage(messages[messages_shown_]);
}

}  // namespace host
