#pragma once

#include <QIcon>
#include <QPixmap>

namespace wrapsmith::ui {

// Indices of the package tree's image list: node pictures and check states.
enum TreeImage : int {
  kImagePackage = 0,
  kImageInvalidPackage = 1,
  kStateUnchecked = 2,
  kStateChecked = 3,
  kStateDisabled = 4,
  kStatePartial = 5,
  kImageSubprogram = 6,
  kImageSchema = 7,
  kImageUnsupportedSubprogram = 8,
  kImagePackageWithUnsupported = 9,
};

// One 16 x 16 picture of the tree's image list, drawn here.
QPixmap TreeImagePixmap(int index);
// A node's picture in the tree: its check state (none for -1) left of its image.
QIcon NodeIcon(int state, int image);
// The picture at the dialog's left edge.
QPixmap SidePicture(int width, int height);

}  // namespace wrapsmith::ui
