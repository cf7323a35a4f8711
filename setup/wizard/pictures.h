#pragma once
// Pictures and fonts of the wizard, drawn for this program (SVG resources).

#include <QFont>
#include <QIcon>
#include <QPixmap>

namespace parlavo::setup {

QFont TitleFont();   // bold, 12 points
QFont HeaderFont();  // bold, 8 points
QIcon ProgramIcon();
// The tall picture at the left edge (bitmap 4, 164 x 628, shown scaled).
QPixmap SidePicture();
// Watermark of the pages without header: style 1 the side picture scaled to
// the page, style 2 bitmap 4 as drawn.
QPixmap WatermarkPicture(int style);
// Style 1: bitmap 5 on a window-coloured square of the header's height; style 2: bitmap 5 as drawn.
QPixmap HeaderPicture(int style);
// The icon of a component by its image number; faded when a newer version is installed.
QIcon ComponentIcon(int image, bool faded);
QPixmap HintIcon();

}  // namespace parlavo::setup
