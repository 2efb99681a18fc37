/*
 * Paints the wizard's pictures in code rather than loading image files. TreeImagePixmap draws one
 * 16 x 16 image per TreeImage index on a transparent pixmap, using small helpers that draw on the
 * fixed 16-pixel grid. NodeIcon sets two of those images side by side, and SidePicture paints the
 * banner at whatever size it is asked for. The helpers share nothing but the painter they are
 * given.
 */
#include "wrapsmith/ui/wizard_pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace wrapsmith::ui {
namespace {

constexpr int kSize = 16;

// A package: a box seen from the front with a band around it.
void DrawBox(QPainter& p, const QColor& body, const QColor& band) {
  // The front face is an 11 x 9 rectangle from (2, 5). The lid and the right side are lighter and
  // darker polygons joined to its top and right edges, and a 2-pixel band runs down the front at x
  // 7.
  p.setPen(QPen(body.darker(170), 1));
  p.setBrush(body);
  p.drawRect(2, 5, 11, 9);
  QPolygon lid;
  lid << QPoint(2, 5) << QPoint(5, 2) << QPoint(15, 2) << QPoint(13, 5);
  p.setBrush(body.lighter(125));
  p.drawPolygon(lid);
  QPolygon side;
  side << QPoint(13, 5) << QPoint(15, 2) << QPoint(15, 11) << QPoint(13, 14);
  p.setBrush(body.darker(120));
  p.drawPolygon(side);
  p.setPen(QPen(band, 2));
  p.drawLine(7, 6, 7, 13);
}

// A subprogram: an arrow into a bracket, the call.
void DrawCall(QPainter& p, const QColor& color) {
  p.setPen(QPen(color.darker(150), 1));
  p.setBrush(color);
  QPolygon arrow;
  arrow << QPoint(1, 6) << QPoint(8, 6) << QPoint(8, 3) << QPoint(14, 8) << QPoint(8, 13) << QPoint(8, 10)
        << QPoint(1, 10);
  p.drawPolygon(arrow);
}

void DrawSchema(QPainter& p) {
  const QColor blue(58, 110, 190);
  p.setPen(QPen(blue.darker(160), 1));
  p.setBrush(blue);
  p.drawRect(3, 4, 10, 9);
  p.setBrush(blue.lighter(140));
  p.drawEllipse(3, 1, 10, 5);
  p.setBrush(Qt::NoBrush);
  p.drawArc(3, 10, 10, 5, 180 * 16, 180 * 16);
  p.drawArc(3, 6, 10, 5, 180 * 16, 180 * 16);
}

// The unchecked and disabled states draw only the box, grey for disabled. Checked adds a tick
// polyline, and partial adds a filled 7 x 7 square inside the box.
void DrawCheckBox(QPainter& p, int state) {
  const QRect box(2, 2, 12, 12);
  p.setPen(QPen(state == kStateDisabled ? QColor(150, 150, 150) : QColor(60, 60, 60), 1));
  p.setBrush(state == kStateDisabled ? QColor(215, 215, 215) : QColor(Qt::white));
  p.drawRect(box);
  if (state == kStateChecked) {
    p.setPen(QPen(QColor(20, 20, 20), 2));
    p.drawPolyline(QPolygon({QPoint(4, 8), QPoint(7, 11), QPoint(12, 4)}));
  } else if (state == kStatePartial) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 60, 60));
    p.drawRect(5, 5, 7, 7);
  }
}

// Drawn in the lower-right quarter (8 to 14), so it sits as a badge over a box or call drawn
// first. DrawWarning uses the same corner.
void DrawCross(QPainter& p) {
  p.setPen(QPen(QColor(200, 30, 30), 2));
  p.drawLine(8, 8, 14, 14);
  p.drawLine(14, 8, 8, 14);
}

void DrawWarning(QPainter& p) {
  p.setPen(QPen(QColor(120, 90, 0), 1));
  p.setBrush(QColor(250, 200, 30));
  p.drawPolygon(QPolygon({QPoint(11, 7), QPoint(16, 15), QPoint(6, 15)}));
  p.setPen(QPen(Qt::black, 1));
  p.drawLine(11, 10, 11, 12);
  p.drawPoint(11, 14);
}

}  // namespace

QPixmap TreeImagePixmap(int index) {
  QPixmap pixmap(kSize, kSize);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  // With antialiasing off, one-pixel outlines on this small grid stay sharp.
  p.setRenderHint(QPainter::Antialiasing, false);
  const QColor tan(205, 160, 95);
  switch (index) {
    case kImagePackage:
      DrawBox(p, tan, QColor(170, 40, 40));
      break;
    case kImageInvalidPackage:
      DrawBox(p, QColor(165, 165, 165), QColor(110, 110, 110));
      DrawCross(p);
      break;
    case kImagePackageWithUnsupported:
      DrawBox(p, tan, QColor(170, 40, 40));
      DrawWarning(p);
      break;
    case kImageSubprogram:
      DrawCall(p, QColor(40, 160, 70));
      break;
    case kImageUnsupportedSubprogram:
      DrawCall(p, QColor(170, 170, 170));
      DrawCross(p);
      break;
    case kImageSchema:
      DrawSchema(p);
      break;
    case kStateUnchecked:
    case kStateChecked:
    case kStateDisabled:
    case kStatePartial:
      DrawCheckBox(p, index);
      break;
    // An index outside the enum gives a fully transparent 16 x 16 pixmap.
    default:
      break;
  }
  return pixmap;
}

// The icon is 2 * 16 + 2 = 34 pixels wide: the state box at x 0, a 2-pixel gap, and the image at x
// 18. A negative state leaves the left slot empty, so images keep the same column whether or not a
// node has a check box.
QIcon NodeIcon(int state, int image) {
  QPixmap pixmap(2 * kSize + 2, kSize);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  if (state >= 0) {
    p.drawPixmap(0, 0, TreeImagePixmap(state));
    p.drawPixmap(kSize + 2, 0, TreeImagePixmap(image));
  } else {
    p.drawPixmap(kSize + 2, 0, TreeImagePixmap(image));
  }
  return QIcon(pixmap);
}

QPixmap SidePicture(int width, int height) {
  // Not filled transparent, because the gradient below covers every pixel.
  QPixmap pixmap(width, height);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient sky(0, 0, 0, height);
  sky.setColorAt(0, QColor(18, 52, 86));
  sky.setColorAt(1, QColor(40, 120, 150));
  p.fillRect(pixmap.rect(), sky);

  // Stacked packages, each tied with a ribbon: what the wizard wraps.
  const int cx = width / 2;
  // The first box's bottom starts 40 pixels above the foot, clear of the name text at height - 32.
  // For height 283, the bottoms are 243, 177 and 121; each step of s + 10 leaves room for the
  // 10-pixel lid of the box below.
  const int sizes[] = {56, 46, 36};
  int bottom = height - 40;
  for (int i = 0; i < 3; ++i) {
    const int s = sizes[i];
    // Box plus side face spans s + 12, so shifting left by 6 centres the whole shape on cx.
    const QRectF front(cx - s / 2.0 - 6, bottom - s, s, s);
    // Each higher box is a little yellower and darker: hue 30, 38, 46 and value 220, 205, 190.
    const QColor body = QColor::fromHsv(30 + 8 * i, 120, 220 - 15 * i);
    QPainterPath top;
    top.moveTo(front.topLeft());
    top.lineTo(front.left() + 12, front.top() - 10);
    top.lineTo(front.right() + 12, front.top() - 10);
    top.lineTo(front.topRight());
    top.closeSubpath();
    QPainterPath side;
    side.moveTo(front.topRight());
    side.lineTo(front.right() + 12, front.top() - 10);
    side.lineTo(front.right() + 12, front.bottom() - 10);
    side.lineTo(front.bottomRight());
    side.closeSubpath();
    p.setPen(QPen(body.darker(180), 1));
    p.setBrush(body);
    p.drawRect(front);
    p.setBrush(body.lighter(120));
    p.drawPath(top);
    p.setBrush(body.darker(125));
    p.drawPath(side);
    p.setPen(QPen(QColor(190, 30, 40), 4));
    p.drawLine(QPointF(front.center().x(), front.top()), QPointF(front.center().x(), front.bottom()));
    p.drawLine(QPointF(front.left(), front.center().y()), QPointF(front.right(), front.center().y()));
    bottom -= s + 10;
  }

  // A few brackets of code drifting up, the wrappers being made.
  p.setPen(QPen(QColor(255, 255, 255, 70), 2));
  QFont code("Monospace");
  code.setStyleHint(QFont::TypeWriter);
  code.setPixelSize(15);
  code.setBold(true);
  p.setFont(code);
  p.drawText(QRectF(6, 12, width - 12, 24), Qt::AlignLeft, "begin");
  p.drawText(QRectF(6, 34, width - 12, 24), Qt::AlignRight, "end;");

  QFont name;
  name.setPixelSize(15);
  name.setBold(true);
  p.setFont(name);
  p.setPen(QColor(235, 240, 245));
  p.drawText(QRectF(0, height - 32, width, 24), Qt::AlignHCenter | Qt::AlignVCenter, "Wrapsmith");
  return pixmap;
}

}  // namespace wrapsmith::ui
