#pragma once
// Draws a call's level strip in its list cell: one bar per point, as tall as
// the point is loud, in the highlight colour where there is speech and in a
// faint line where there is silence. A click on the strip asks to play the
// message from the point under the pointer.

#include <QStyledItemDelegate>

namespace parlavo::ui {

// Points at or below this level (-45 dB) count as silence.
inline constexpr int kStripSilenceLevel = 64;

class StripDelegate : public QStyledItemDelegate {
  Q_OBJECT

 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

  // Where in the message (0 to 1) the point at x lies in a strip drawn in `rect`.
  static double FractionAt(const QRect& rect, int x);

 signals:
  // The strip of row `row` was clicked at `fraction` (0 to 1) of the message.
  void PointClicked(int row, double fraction);
};

}  // namespace parlavo::ui
