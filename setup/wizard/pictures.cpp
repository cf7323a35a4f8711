/*
 * Supplies the wizard's fonts, icons and pictures. SVG resources are rendered at fixed bitmap
 * sizes, then scaled or placed on a window-coloured square depending on the wizard style number.
 * Component and hint icons come from the program icon or the application style's standard icons.
 */
#include "setup/wizard/pictures.h"

#include <QApplication>
#include <QPainter>
#include <QPalette>
#include <QStyle>
#include <QSvgRenderer>

namespace parlavo::setup {

namespace {

// Draws the SVG over a transparent pixmap of exactly `size`, so whatever the drawing leaves blank
// stays see-through.
QPixmap Render(const QString& resource, QSize size) {
  QPixmap pixmap(size);
  pixmap.fill(Qt::transparent);
  QSvgRenderer renderer(resource);
  QPainter painter(&pixmap);
  renderer.render(&painter);
  return pixmap;
}

QPixmap OnWindowColour(const QPixmap& picture, QSize size, QPoint at) {
  QPixmap canvas(size);
  canvas.fill(QApplication::palette().color(QPalette::Window));
  QPainter painter(&canvas);
  painter.drawPixmap(at, picture);
  return canvas;
}

}  // namespace

QFont TitleFont() {
  QFont font = QApplication::font();
  font.setPointSize(12);
  font.setBold(true);
  return font;
}

QFont HeaderFont() {
  QFont font = QApplication::font();
  font.setPointSize(8);
  font.setBold(true);
  return font;
}

QIcon ProgramIcon() { return QIcon(":/setup/parlavo.svg"); }

QPixmap SidePicture() {
  // Rendered at 164 x 628 and then halved to 314 pixels high, so smooth scaling gives a width of
  // 82.
  return Render(":/setup/watermark.svg", QSize(164, 628)).scaledToHeight(314, Qt::SmoothTransformation);
}

QPixmap WatermarkPicture(int style) {
  QPixmap picture = Render(":/setup/watermark.svg", QSize(164, 628));
  return style == 1 ? picture.scaledToHeight(394, Qt::SmoothTransformation) : picture;
}

QPixmap HeaderPicture(int style) {
  QPixmap picture = Render(":/setup/header.svg", QSize(49, 49));
  // The 49-pixel picture sits at (5, 5) on a 58-pixel square, leaving 4 pixels of window colour to
  // its right and below.
  return style == 1 ? OnWindowColour(picture, QSize(58, 58), QPoint(5, 5)) : picture;
}

QIcon ComponentIcon(int image, bool faded) {
  QIcon icon;
  switch (image) {
    case 0: break;
    case 1: icon = ProgramIcon(); break;
    case 2: icon = QApplication::style()->standardIcon(QStyle::SP_ComputerIcon); break;
    case 3: icon = QApplication::style()->standardIcon(QStyle::SP_MediaVolume); break;
    default: icon = QApplication::style()->standardIcon(QStyle::SP_FileIcon); break;
  }
  // Image 0 yields a null icon, which is returned unfaded. A faded icon keeps only one 16 x 16
  // disabled pixmap.
  if (!faded || icon.isNull()) return icon;
  return QIcon(icon.pixmap(16, 16, QIcon::Disabled));
}

QPixmap HintIcon() { return QApplication::style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32); }

}  // namespace parlavo::setup
