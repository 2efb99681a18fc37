/*
 * Paints the wizard's side picture into a 120×260 pixmap and sets it as the wizard form's Image1.
 * The picture shows two database drums with an arrow between them, over a gradient and a grid.
 * DrawDrum and DrawArrow change the painter's pen and brush, so each call sets what it needs
 * itself.
 */
#include "shiftwell/ui/tarn_wizard.h"

#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace shiftwell::ui {
namespace {

// A database drum: a cylinder seen slightly from above, its top at `top`.
void DrawDrum(QPainter& p, const QRectF& body, const QColor& side, const QColor& lid) {
  // The lid ellipse is the drum's width divided by 3.5 in height, about 18.3 pixels for the
  // 64-wide drums.
  const qreal lid_height = body.width() / 3.5;
  QPainterPath shape;
  // The side outline starts half a lid below the top, runs down the left edge, along the bottom
  // half-ellipse and up the right edge.
  shape.moveTo(body.left(), body.top() + lid_height / 2);
  shape.lineTo(body.left(), body.bottom() - lid_height / 2);
  // arcTo takes degrees; starting at 180 and sweeping 180 traces the lower half of the bottom
  // ellipse.
  shape.arcTo(QRectF(body.left(), body.bottom() - lid_height, body.width(), lid_height), 180, 180);
  shape.lineTo(body.right(), body.top() + lid_height / 2);
  shape.closeSubpath();
  QLinearGradient shade(body.topLeft(), body.topRight());
  // The shade is darker at both edges and brightest just left of centre, so the side looks round.
  shade.setColorAt(0, side.darker(130));
  shade.setColorAt(0.45, side.lighter(125));
  shade.setColorAt(1, side.darker(160));
  p.setPen(QPen(side.darker(200), 1));
  p.setBrush(shade);
  p.drawPath(shape);
  // Two bands that make the drum read as stacked disks.
  p.setBrush(Qt::NoBrush);
  for (const qreal at : {0.38, 0.68}) {
    const qreal y = body.top() + body.height() * at;
    // drawArc, unlike arcTo, takes sixteenths of a degree. The bands sit at 38% and 68% of the
    // body's height.
    p.drawArc(QRectF(body.left(), y - lid_height / 2, body.width(), lid_height), 180 * 16, 180 * 16);
  }
  p.setBrush(lid);
  // Drawn last, so the lid covers the top of the side outline.
  p.drawEllipse(QRectF(body.left(), body.top(), body.width(), lid_height));
}

void DrawArrow(QPainter& p, QPointF from, QPointF to, const QColor& color) {
  p.setPen(QPen(color, 5, Qt::SolidLine, Qt::RoundCap));
  // The shaft stops 10 pixels above the tip, so its round cap ends inside the head, which is 22
  // wide and 14 tall.
  p.drawLine(from, QPointF(to.x(), to.y() - 10));
  QPainterPath head;
  head.moveTo(to);
  head.lineTo(to.x() - 11, to.y() - 14);
  head.lineTo(to.x() + 11, to.y() - 14);
  head.closeSubpath();
  p.setPen(Qt::NoPen);
  p.setBrush(color);
  p.drawPath(head);
}

}  // namespace

QPixmap DrawWizardPicture() {
  QPixmap picture(120, 260);
  QPainter p(&picture);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient sky(0, 0, 0, 260);
  sky.setColorAt(0, QColor(18, 38, 74));
  sky.setColorAt(1, QColor(36, 104, 128));
  p.fillRect(picture.rect(), sky);
  // A faint grid, like a schema sheet behind the drums.
  p.setPen(QPen(QColor(255, 255, 255, 22), 1));
  // Lines every 20 pixels, starting at 10, in white at low alpha.
  for (int x = 10; x < 120; x += 20) p.drawLine(x, 0, x, 260);
  for (int y = 10; y < 260; y += 20) p.drawLine(0, y, 120, y);

  // The upper drum spans y 22 to 96, the arrow 108 to 150 and the lower drum 160 to 234. All are
  // centred on x 60 (28 + 64/2).
  DrawDrum(p, QRectF(28, 22, 64, 74), QColor(150, 150, 160), QColor(200, 200, 210));
  DrawArrow(p, QPointF(60, 108), QPointF(60, 150), QColor(240, 184, 64));
  DrawDrum(p, QRectF(28, 160, 64, 74), QColor(40, 170, 160), QColor(120, 220, 205));

  QFont font = p.font();
  font.setPixelSize(12);
  font.setBold(true);
  p.setFont(font);
  p.setPen(QColor(30, 30, 40));
  // Each label box is 30 high in the middle of its drum, for example y 52 to 82 in the drum from
  // 22 to 96.
  p.drawText(QRectF(28, 52, 64, 30), Qt::AlignCenter, "BDE");
  p.setPen(QColor(10, 50, 50));
  p.drawText(QRectF(28, 190, 64, 30), Qt::AlignCenter, "Tarnkit");
  // Painting ends before the pixmap is returned.
  p.end();
  return picture;
}

TTarnWizardForm::TTarnWizardForm(rtl::Prompter& prompter, QWidget* parent) : TWizardDialog(prompter, parent) {
  setObjectName("TarnWizardForm");
  // The picture is drawn anew for each wizard form.
  Image1()->setPixmap(DrawWizardPicture());
  Image1()->setAlignment(Qt::AlignCenter);
}

}  // namespace shiftwell::ui
