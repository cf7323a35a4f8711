/*
 * Builds the caller popup and places it on screen. The constructor fills a frameless,
 * always-on-top tool window with three translated lines and sizes it with adjustSize, so
 * ShowCallerPopup can use its final height when stacking. ShowCallerPopup reads show_popup_window,
 * then either centres the popup over a visible owner or puts it in a screen corner through
 * PopupCornerPosition, shifted past `below` earlier popups.
 */
#include "ui/notices/caller_popup.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

#include "config/config_store.h"
#include "ui/window/placement.h"

namespace parlavo::ui {
namespace {

constexpr int kPopupGap = 4;  // pixels between stacked popups

}  // namespace

// Example: an area at 0,0 of 1920x1040 and a size of 300x100 give right 1620 and bottom 940, so
// bottom right is (1620, 940); any corner value other than 1 to 3 lands there.
QPoint PopupCornerPosition(int corner, QSize size, const QRect& area) {
  const int left = area.left();
  const int top = area.top();
  const int right = area.left() + area.width() - size.width();
  const int bottom = area.top() + area.height() - size.height();
  switch (corner) {
    case kPopupTopLeft:
      return {left, top};
    case kPopupTopRight:
      return {right, top};
    case kPopupBottomLeft:
      return {left, bottom};
    default:
      return {right, bottom};
  }
}

CallerPopup::CallerPopup(const engine::CallRecord& record, QWidget* owner)
    : QWidget(owner, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus) {
  setObjectName("callerPopup");
  setAttribute(Qt::WA_ShowWithoutActivating);
  // Closing the popup deletes it, so the pointer ShowCallerPopup returns is valid only until then.
  setAttribute(Qt::WA_DeleteOnClose);
  setFocusPolicy(Qt::NoFocus);
  // The thin frame of the classic popup.
  setStyleSheet(QStringLiteral("#callerPopup { border: 1px solid palette(dark); background: palette(window); }"));
  // Needed so the style sheet's border and background paint on a plain QWidget.
  setAttribute(Qt::WA_StyledBackground);
  auto* lines = new QVBoxLayout(this);
  lines->addWidget(new QLabel(qtTrId("s552")));
  lines->addWidget(new QLabel(qtTrId("s553").replace(QStringLiteral("%s"), QString::fromStdString(record.caller))));
  lines->addWidget(new QLabel(qtTrId("s554").replace(QStringLiteral("%s"), QString::fromStdString(record.port))));
  adjustSize();
}

CallerPopup* ShowCallerPopup(const engine::CallRecord& record, QWidget* owner, int below) {
  const int corner = config::CfgRead(config::keys::kShowPopupWindow);
  if (corner == kPopupNever) return nullptr;
  auto* popup = new CallerPopup(record, owner);
  // Example: below 2 and a height of 100 give a step of 2 × (100 + 4) = 208 pixels.
  const int step = below * (popup->height() + kPopupGap);
  if (owner && owner->isVisible() && !owner->isMinimized()) {
    CentreWindow(popup, owner->frameGeometry());
    popup->move(popup->pos() + QPoint(0, step));
  } else {
    QScreen* screen = owner && owner->screen() ? owner->screen() : QGuiApplication::primaryScreen();
    // Unknown corner values count as bottom, as in PopupCornerPosition, so their popups stack
    // upwards.
    const bool bottom = corner != kPopupTopLeft && corner != kPopupTopRight;
    popup->move(PopupCornerPosition(corner, popup->size(), screen->availableGeometry()) +
                QPoint(0, bottom ? -step : step));
  }
  popup->show();
  return popup;
}

}  // namespace parlavo::ui
