/*
 * Shows schemas, their packages and the packages' subprograms as a tree whose check state and
 * picture are kept in each item's data roles. LoadPackages builds schema and package nodes and
 * gives each valid package an empty placeholder child. LoadSubprograms swaps that placeholder for
 * the real subprograms on first expansion or toggle. ToggleNode pushes a package's state down to
 * its subprograms, or folds a subprogram's siblings back into the package, and keeps the
 * checked-package count that the wizard reads. A left click on an item's icon or text, or the
 * space key, toggles; Selection turns the marks into the generation's input.
 */
#include "wrapsmith/ui/package_tree.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTreeWidgetItemIterator>
#include <exception>

#include "wrapsmith/package_catalog.h"
#include "wrapsmith/ui/qt_text.h"
#include "wrapsmith/ui/wizard_pictures.h"

namespace wrapsmith::ui {
namespace {

// State and picture are stored in column 0 under two user roles; the icon is rebuilt from both in
// SetNode.
constexpr int kStateRole = Qt::UserRole;
constexpr int kImageRole = Qt::UserRole + 1;

// A partly checked node counts as checked, so Selection and FirstCheckedPackage include partly
// checked packages.
bool IsChecked(int state) { return state == kStateChecked || state == kStatePartial; }

// Keeps the tree from painting while it is rebuilt.
class PaintingSuspended {
 public:
  // The destructor turns painting back on even when the rebuild throws, because LoadPackages and
  // LoadSubprograms may raise catalog errors.
  explicit PaintingSuspended(QWidget* widget) : widget_(widget) { widget_->setUpdatesEnabled(false); }
  ~PaintingSuspended() { widget_->setUpdatesEnabled(true); }
  PaintingSuspended(const PaintingSuspended&) = delete;
  PaintingSuspended& operator=(const PaintingSuspended&) = delete;

 private:
  QWidget* widget_;
};

}  // namespace

TPackageTree::TPackageTree(QWidget* parent) : QTreeWidget(parent) {
  setHeaderHidden(true);
  setColumnCount(1);
  setIconSize(QSize(34, 16));
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setExpandsOnDoubleClick(false);
  header()->setSectionResizeMode(QHeaderView::ResizeToContents);
  header()->setStretchLastSection(false);
  // Subprograms are loaded lazily on expansion. A false result or an error collapses the node
  // again, and the error goes to OnError when one is set.
  connect(this, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem* node) {
    try {
      if (!LoadSubprograms(node)) node->setExpanded(false);
    } catch (const std::exception& e) {
      node->setExpanded(false);
      if (OnError) OnError(e.what());
    }
  });
}

// Counts ancestors: 0 for a schema, 1 for a package, 2 for a subprogram.
int TPackageTree::Level(const QTreeWidgetItem* node) {
  int level = 0;
  for (const QTreeWidgetItem* p = node->parent(); p; p = p->parent()) ++level;
  return level;
}

// An item created without SetNode, such as the placeholder, has no stored value and reads as 0.
int TPackageTree::State(const QTreeWidgetItem* node) { return node->data(0, kStateRole).toInt(); }

int TPackageTree::Image(const QTreeWidgetItem* node) { return node->data(0, kImageRole).toInt(); }

bool TPackageTree::IsNodeChecked(const QTreeWidgetItem* node, int level) {
  const bool level_ok = level < 0 ? Level(node) > 0 : Level(node) == level;
  return level_ok && IsChecked(State(node));
}

void TPackageTree::SetNode(QTreeWidgetItem* node, int state, int image) {
  node->setData(0, kStateRole, state);
  node->setData(0, kImageRole, image);
  node->setIcon(0, NodeIcon(state, image));
}

std::string TPackageTree::QualifiedName(const QTreeWidgetItem* package) const {
  const std::string name = S(package->text(0));
  // In "All packages" mode the schema node's text is prefixed; for example, schema "HR" and
  // package "PAY" give "HR.PAY". Otherwise the bare package name is used.
  return AllPackages && AllPackages() ? S(package->parent()->text(0)) + "." + name : name;
}

void TPackageTree::LoadPackages() {
  const PaintingSuspended suspended(this);
  clear();
  checked_packages_ = 0;
  const bool all = AllPackages && AllPackages();
  QTreeWidgetItem* schema = nullptr;
  // A new schema node starts at the first package and, in all-packages mode, whenever the schema
  // text differs from the previous package's. A schema whose packages are not adjacent in the list
  // therefore gets a second node.
  for (const CatalogPackage& package : catalog_->Packages(all)) {
    if (!schema || (all && Q(package.schema) != schema->text(0))) {
      // Expanding a schema fires itemExpanded, but LoadSubprograms returns at once for level 0.
      if (schema) schema->setExpanded(true);
      schema = new QTreeWidgetItem(this, QStringList(Q(package.schema)));
      SetNode(schema, -1, kImageSchema);
    }
    auto* node = new QTreeWidgetItem(schema, QStringList(Q(package.name)));
    if (package.Valid()) {
      SetNode(node, kStateUnchecked, kImagePackage);
      // LoadSubprograms recognises this node by its being the package's single child with empty
      // text.
      new QTreeWidgetItem(node);  // the placeholder that shows the expand button
    } else {
      // An invalid package gets no placeholder, so it has no expand button and cannot be toggled.
      SetNode(node, kStateDisabled, kImageInvalidPackage);
    }
  }
  if (schema) schema->setExpanded(true);
}

bool TPackageTree::LoadSubprograms(QTreeWidgetItem* package) {
  // Returns true without work unless this is a package whose only child is the empty placeholder.
  // A second call is therefore a no-op, and both paths return true.
  if (Level(package) != 1 || package->childCount() != 1 || !package->child(0)->text(0).isEmpty()) return true;
  // The catalog is queried before the tree is touched, so a throw here leaves the placeholder in
  // place for a later try.
  const std::vector<CatalogSubprogram> subprograms =
      catalog_->Subprograms(QualifiedName(package), AllPackages && AllPackages());
  const PaintingSuspended suspended(this);
  qDeleteAll(package->takeChildren());
  bool any_supported = false;
  bool any_unsupported = false;
  for (const CatalogSubprogram& sub : subprograms) {
    auto* node = new QTreeWidgetItem(package, QStringList(Q(sub.NodeText())));
    if (sub.supported) {
      // New selectable subprograms take the package's current state, so an already checked package
      // shows them checked.
      SetNode(node, State(package), kImageSubprogram);
    } else {
      SetNode(node, kStateDisabled, kImageUnsupportedSubprogram);
    }
    // With no supported subprogram, an empty list included, the package below becomes not
    // selectable.
    any_supported = any_supported || sub.supported;
    any_unsupported = any_unsupported || !sub.supported;
  }
  // The marker shows whenever any subprogram cannot be wrapped, wherever it stands.
  SetNode(package, any_supported ? State(package) : kStateDisabled,
          any_unsupported ? kImagePackageWithUnsupported : kImagePackage);
  return true;
}

// Does nothing for a disabled node and nothing for a schema, whose level 0 leaves package null. A
// checked node goes to unchecked; an unchecked or partly checked node goes to checked.
void TPackageTree::ToggleNode(QTreeWidgetItem* node) {
  if (State(node) == kStateDisabled) return;
  int next = State(node) == kStateChecked ? kStateUnchecked : kStateChecked;
  QTreeWidgetItem* package = nullptr;
  if (Level(node) == 1) {
    // Loading first means a package toggled before it was ever expanded still passes its state to
    // real subprograms.
    LoadSubprograms(node);
    for (int i = 0; i < node->childCount(); ++i) {
      QTreeWidgetItem* child = node->child(i);
      if (State(child) != kStateDisabled) SetNode(child, next, Image(child));
    }
    package = node;
  } else if (Level(node) > 1) {
    SetNode(node, next, Image(node));
    QTreeWidgetItem* parent = node->parent();
    int checked = 0;
    int disabled = 0;
    for (int i = 0; i < parent->childCount(); ++i) {
      const int state = State(parent->child(i));
      checked += IsChecked(state) ? 1 : 0;
      disabled += state == kStateDisabled ? 1 : 0;
    }
    const int total = parent->childCount();
    // Folds the siblings into a state. With 3 children, checked+disabled=2+1 gives checked; 1
    // checked, 1 disabled and 1 unchecked gives partial; none checked gives unchecked.
    if (checked == total || (checked > 0 && checked + disabled == total)) {
      next = kStateChecked;
    } else {
      next = checked > 0 ? kStatePartial : kStateUnchecked;
    }
    if (Level(parent) == 1) {
      package = parent;
    } else {
      SetNode(parent, next, Image(parent));
    }
  }
  if (!package) return;
  // The count moves only when checked-ness changes, and it is compared against the package's old
  // state. A package in state 4 changes the count in neither direction.
  if (IsChecked(State(package)) != IsChecked(next)) {
    if (IsChecked(State(package))) {
      --checked_packages_;
    } else if (State(package) == kStateUnchecked) {
      ++checked_packages_;
    }
    if (OnSelectionChanged) OnSelectionChanged();
  }
  // The package's state is written last because the comparison above must read its previous value.
  if (State(package) != kStateDisabled) SetNode(package, next, Image(package));
}

int TPackageTree::FirstCheckedPackage() const {
  int index = 0;
  // The index counts every node in pre-order, including schemas, subprograms and collapsed
  // children, which matches the walk NodeAt makes.
  for (QTreeWidgetItemIterator it(const_cast<TPackageTree*>(this)); *it; ++it, ++index) {
    if (IsNodeChecked(*it, 1)) return index;
  }
  return -1;
}

QTreeWidgetItem* TPackageTree::NodeAt(int index) const {
  if (index < 0) return nullptr;
  QTreeWidgetItemIterator it(const_cast<TPackageTree*>(this));
  for (int i = 0; *it && i < index; ++i) ++it;
  // Past the end the iterator yields null, so an index beyond the last node gives nullptr.
  return *it;
}

std::vector<PackageSelection> TPackageTree::Selection() const {
  std::vector<PackageSelection> selection;
  for (QTreeWidgetItemIterator it(const_cast<TPackageTree*>(this)); *it; ++it) {
    if (!IsNodeChecked(*it, 1)) continue;
    PackageSelection package{QualifiedName(*it), {}};
    // Child text is taken as shown in the tree, so each entry is a subprogram's node text.
    for (int i = 0; i < (*it)->childCount(); ++i) {
      if (IsNodeChecked((*it)->child(i), -1)) package.subprograms.push_back(S((*it)->child(i)->text(0)));
    }
    selection.push_back(std::move(package));
  }
  return selection;
}

bool TPackageTree::HitsItem(const QTreeWidgetItem* node, const QPoint& pos) const {
  const QRect rect = visualItemRect(node);
  // A click counts only from the item's left edge across the icon width plus the text width plus
  // 10 pixels. For example, a 34-pixel icon and a 60-pixel label accept clicks up to left+104.
  const int right = rect.left() + iconSize().width() + fontMetrics().horizontalAdvance(node->text(0)) + 10;
  return rect.contains(pos) && pos.x() <= right;
}

void TPackageTree::ToggleReportingErrors(QTreeWidgetItem* node) {
  try {
    ToggleNode(node);
  } catch (const std::exception& e) {
    if (OnError) OnError(e.what());
  }
}

void TPackageTree::mousePressEvent(QMouseEvent* event) {
  // The base handler runs first so the current item and selection follow the click before any
  // toggle.
  QTreeWidget::mousePressEvent(event);
  if (event->button() != Qt::LeftButton) return;
  const QPoint pos = event->position().toPoint();
  QTreeWidgetItem* node = itemAt(pos);
  // States 2 to 5 pass this check, which leaves out schemas (-1) and placeholders (0); a disabled
  // node (4) gets through but ToggleNode ignores it.
  if (node && State(node) >= kStateUnchecked && State(node) <= kStatePartial && HitsItem(node, pos)) {
    ToggleReportingErrors(node);
  }
}

void TPackageTree::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Space) {
    if (QTreeWidgetItem* node = currentItem(); node && Level(node) >= 1) ToggleReportingErrors(node);
    // Space is accepted here, so the base class never handles it.
    event->accept();
    return;
  }
  QTreeWidget::keyPressEvent(event);
}

}  // namespace wrapsmith::ui
