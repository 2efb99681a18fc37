#pragma once

#include <QTreeWidget>
#include <functional>
#include <string>
#include <vector>

#include "wrapsmith/package_selection.h"

namespace wrapsmith {
class TPackageCatalog;
}

namespace wrapsmith::ui {

// The tree of schemas, packages and subprograms with their check states: 2 unchecked,
// 3 checked, 4 not selectable, 5 partly checked. Subprograms are loaded from the
// dictionary when a package is first expanded or toggled. Label editing is refused.
class TPackageTree final : public QTreeWidget {
 public:
  explicit TPackageTree(QWidget* parent);

  // The dictionary the tree reads; not owned.
  void SetCatalog(const TPackageCatalog* catalog) { catalog_ = catalog; }
  // Whether "All packages" is chosen, read at the moment of each query.
  std::function<bool()> AllPackages;
  // Told when the number of checked packages changes.
  std::function<void()> OnSelectionChanged;
  // Shows an error of a load that the user's click or key caused.
  std::function<void(const std::string& message)> OnError;

  // Rebuilds the tree from the package list; every mark is lost. Raises the
  // dictionary's error, with the tree left empty.
  void LoadPackages();
  // Loads a package's subprograms on first use; true when expansion may go on. Raises
  // the dictionary's error, with the package left unloaded.
  bool LoadSubprograms(QTreeWidgetItem* package);
  // Checks or unchecks a node and updates its package and the checked-package count.
  void ToggleNode(QTreeWidgetItem* node);

  int CheckedPackageCount() const { return checked_packages_; }
  // The index in the tree's overall order of the first checked or partly checked
  // package; -1 when there is none.
  int FirstCheckedPackage() const;
  // The node at an index of the tree's overall order; nullptr past the end.
  QTreeWidgetItem* NodeAt(int index) const;
  // The checked packages and their checked subprograms, in tree order.
  std::vector<PackageSelection> Selection() const;

  static int Level(const QTreeWidgetItem* node);
  // The check state; -1 for schema nodes, which have none.
  static int State(const QTreeWidgetItem* node);
  static int Image(const QTreeWidgetItem* node);
  // With level < 0 any node below the root level; the node is checked or partly checked.
  static bool IsNodeChecked(const QTreeWidgetItem* node, int level);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  static void SetNode(QTreeWidgetItem* node, int state, int image);
  std::string QualifiedName(const QTreeWidgetItem* package) const;
  bool HitsItem(const QTreeWidgetItem* node, const QPoint& pos) const;
  void ToggleReportingErrors(QTreeWidgetItem* node);

  const TPackageCatalog* catalog_ = nullptr;
  int checked_packages_ = 0;  // packages in state 3 or 5
};

}  // namespace wrapsmith::ui
