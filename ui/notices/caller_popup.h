#pragma once
// The caller popup: a small frameless window that says who is calling whom
// while a call rings. It stays on top and never takes the focus, so typing in
// another program goes on undisturbed. Its texts are fixed when it is made.

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QWidget>

#include "engine/answer.h"

namespace parlavo::ui {

// Values of show_popup_window: where the popup goes while the main window is
// not shown.
enum PopupCorner : int {
  kPopupNever = 0,
  kPopupTopLeft = 1,
  kPopupTopRight = 2,
  kPopupBottomLeft = 3,
  kPopupBottomRight = 4,  // also any value not listed
};

// The top left point of a popup of `size` in the corner `corner` of `area`
// (the screen's available area).
QPoint PopupCornerPosition(int corner, QSize size, const QRect& area);

class CallerPopup : public QWidget {
  Q_OBJECT

 public:
  CallerPopup(const engine::CallRecord& record, QWidget* owner);
};

// Shows the popup for `record` as show_popup_window says: centred over
// `owner` while that is visible and not minimised, else in the chosen corner
// of the screen; `below` popups of other calls already open there, it goes
// past them (up from a bottom corner, else down), so each stays readable.
// Returns nullptr (and shows nothing) when the setting is 0.
CallerPopup* ShowCallerPopup(const engine::CallRecord& record, QWidget* owner, int below = 0);

}  // namespace parlavo::ui
