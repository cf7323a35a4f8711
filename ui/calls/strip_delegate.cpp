/*
 * Paints the level strip over the item's normal background and turns left-button releases on it
 * into PointClicked signals. Painting and hit-testing both go through StripRect, which is the cell
 * less a two-pixel margin on every side. FractionAt therefore maps a click onto the same span
 * where the bars were drawn.
 */
#include "ui/calls/strip_delegate.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "ui/calls/call_list_model.h"

namespace parlavo::ui {
namespace {

constexpr int kMarginPixels = 2;

QRect StripRect(const QRect& cell) { return cell.adjusted(kMarginPixels, kMarginPixels, -kMarginPixels, -kMarginPixels); }

}  // namespace

double StripDelegate::FractionAt(const QRect& rect, int x) {
  const QRect strip = StripRect(rect);
  // A strip one pixel wide or less leaves no room to place a point, so the click maps to the
  // start.
  if (strip.width() <= 1) return 0;
  return std::clamp(double(x - strip.left()) / double(strip.width()), 0.0, 1.0);
}

void StripDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  QStyleOptionViewItem background = option;
  initStyleOption(&background, index);
  QApplication::style()->drawControl(QStyle::CE_ItemViewItem, &background, painter, option.widget);
  const QByteArray points = index.data(kStripRole).toByteArray();
  if (points.isEmpty()) return;
  const QRect strip = StripRect(option.rect);
  const bool selected = option.state & QStyle::State_Selected;
  const QPalette& palette = option.palette;
  const QColor speech = selected ? palette.color(QPalette::HighlightedText) : palette.color(QPalette::Highlight);
  QColor quiet = selected ? palette.color(QPalette::HighlightedText) : palette.color(QPalette::Text);
  quiet.setAlpha(70);
  painter->save();
  const int middle = strip.center().y();
  // The points spread evenly over the width. With 100 points over 50 pixels the step is 0.5, so
  // neighbouring bars share a pixel, and each bar is widened to at least one pixel.
  const double step = double(strip.width()) / points.size();
  for (int p = 0; p < points.size(); ++p) {
    const int level = static_cast<unsigned char>(points[p]);
    const int left = strip.left() + int(p * step);
    const int width = std::max(1, int((p + 1) * step) - int(p * step));
    if (level <= kStripSilenceLevel) {
      painter->fillRect(left, middle, width, 1, quiet);
      continue;
    }
    // Bars grow from the middle both ways, loudest filling the cell's height.
    const int half = std::max(1, (level - kStripSilenceLevel) * strip.height() / 2 / (255 - kStripSilenceLevel));
    painter->fillRect(left, middle - half, width, 2 * half, speech);
  }
  painter->restore();
}

bool StripDelegate::editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                                const QModelIndex& index) {
  // Only cells that have a strip take the click, and returning true consumes it; every other event
  // goes to the default handling.
  if (event->type() == QEvent::MouseButtonRelease && !index.data(kStripRole).toByteArray().isEmpty()) {
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() == Qt::LeftButton) {
      emit PointClicked(index.row(), FractionAt(option.rect, int(mouse->position().x())));
      return true;
    }
  }
  return QStyledItemDelegate::editorEvent(event, model, option, index);
}

}  // namespace parlavo::ui
