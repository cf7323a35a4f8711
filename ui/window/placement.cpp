/*
 * Saves the main window's placement in the configuration store, restores it, and centres windows
 * within a screen's available area. SavePlacement writes the normal rectangle, six view flags in
 * ViewFlag order as comma-separated numbers and, for a window that is also a PlacedWindow, its
 * column widths and hidden-controls flag. RestorePlacement reads them back and applies the
 * PlacedWindow extras before setting the geometry and showing the window, so the tray flag is
 * already known when it decides whether a hidden window stays hidden. A saved rectangle with no
 * width or height means nothing was saved.
 */
#include "ui/window/placement.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <QStringList>
#include <QSystemTrayIcon>
#include <QWidget>
#include <algorithm>
#include <string>

#include "config/config_store.h"

namespace parlavo::ui {
namespace cfg = parlavo::config;
namespace keys = parlavo::config::keys;

namespace {

// The positions of the flags in the saved view-flags list, so SavePlacement and RestorePlacement
// must agree on this order; kViewFlagCount is the list's length.
enum ViewFlag { kMinimized, kMaximized, kHidden, kTopmost, kTrayIcon, kHideWhenMinimized, kViewFlagCount };

// At least this much of a restored window must lie on some screen, else the
// window is brought back onto the primary screen.
constexpr int kVisibleEdgePx = 48;

QScreen* ScreenOf(const QWidget* w) {
  // A widget that has no screen yet falls back to the primary screen.
  QScreen* screen = w->screen();
  return screen ? screen : QGuiApplication::primaryScreen();
}

// x of a span of `length` centred over [refStart, refStart + refLength), kept
// within [areaStart, areaStart + areaLength) where it fits.
int CentredStart(int refStart, int refLength, int length, int areaStart, int areaLength) {
  // Example: a reference of 0 and 1000 with a span of 400 gives 300. The left edge is checked
  // first, so a span wider than the area is pinned to areaStart rather than centred.
  const int start = refStart + (refLength - length) / 2;
  if (start < areaStart) return areaStart;
  if (start + length > areaStart + areaLength) return areaStart + areaLength - length;
  return start;
}

// The frame size is only known once the window is shown, so a hidden window uses its own size
// instead.
QSize OuterSize(const QWidget* w) { return w->isVisible() ? w->frameGeometry().size() : w->size(); }

// The comma-separated integers of a setting's text, each parsed like a
// setting: missing or unreadable values count as 0.
QList<int> Numbers(const std::string& text) {
  QList<int> numbers;
  // Example: "1,,x" gives 1, 0, 0; an empty text gives a single 0.
  for (const QString& part : QString::fromStdString(text).split(QLatin1Char(','))) {
    numbers.append(cfg::ParseSettingInt(part.toStdString()));
  }
  return numbers;
}

// Exactly the column widths: five integers, nothing missing or unreadable.
bool ParseColumnWidths(const std::string& text, QList<int>& widths) {
  const QStringList parts = QString::fromStdString(text).split(QLatin1Char(','));
  // Extra parts after the fifth are ignored. On false, `widths` may be cleared or partly filled,
  // so the caller must not use it.
  if (parts.size() < 5) return false;
  widths.clear();
  for (qsizetype i = 0; i < 5; ++i) {
    bool ok = false;
    widths.append(parts[i].trimmed().toInt(&ok));
    if (!ok) return false;
  }
  return true;
}

QString JoinNumbers(const QList<int>& numbers) {
  QStringList texts;
  for (int n : numbers) texts.append(QString::number(n));
  return texts.join(QLatin1Char(','));
}

bool ShownEnough(const QRect& rect) {
  for (const QScreen* screen : QGuiApplication::screens()) {
    // Only the available area counts, so a window that lies under a panel alone is not treated as
    // seen.
    const QRect seen = rect.intersected(screen->availableGeometry());
    if (seen.width() >= kVisibleEdgePx && seen.height() >= kVisibleEdgePx) return true;
  }
  return false;
}

// The rectangle moved (and, if it is larger, shrunk) into the primary screen's available area.
QRect OntoPrimaryScreen(QRect rect) {
  const QScreen* primary = QGuiApplication::primaryScreen();
  if (!primary) return rect;
  const QRect area = primary->availableGeometry();
  // The rectangle is shrunk first so the bounds below are never inverted. Example: area 0,0
  // 1920x1040 and a rect at x 3000, 800 wide gives x = 1920 - 800 = 1120.
  rect.setSize(rect.size().boundedTo(area.size()));
  rect.moveLeft(qBound(area.left(), rect.left(), area.left() + area.width() - rect.width()));
  rect.moveTop(qBound(area.top(), rect.top(), area.top() + area.height() - rect.height()));
  return rect;
}

void RestoreExtras(PlacedWindow* placed, const QList<int>& flags) {
  QList<int> widths;
  // Column widths are applied only when all five are readable; otherwise the list keeps its
  // current widths.
  if (ParseColumnWidths(cfg::CfgRead(keys::kWindowColSize), widths)) placed->SetColumnWidths(widths);
  if (cfg::CfgRead(keys::kWindowFrameControlsHidden) != 0) placed->HideWindowControls();
  if (flags[kTrayIcon] != 0) placed->SetShowStatusInTaskbar(true);
  if (flags[kHideWhenMinimized] != 0) placed->SetHideWhenMinimized(true);
}

void ShowInSavedState(QWidget* w, const QList<int>& flags, const PlacedWindow* placed) {
  // A hidden window comes back only through its tray icon, so without one it is shown.
  if (flags[kHidden] != 0 && placed && placed->TrayIconVisible()) return;
  // Maximised wins over minimised when both flags are set.
  if (flags[kMaximized] != 0) {
    w->showMaximized();
  } else if (flags[kMinimized] != 0) {
    w->showMinimized();
  } else {
    w->show();
  }
}

}  // namespace

bool PlacedWindow::TrayIconVisible() const {
  // Both parts are needed: with the flag set but no tray on the desktop, a hidden window could not
  // be brought back.
  return ShowsStatusInTaskbar() && QSystemTrayIcon::isSystemTrayAvailable();
}

int DialogUnitsToPixels(int units, const QFontMetrics& metrics) {
  constexpr int kDialogUnitsPerBase = 4;
  // Example: an average width of 7 and a height of 16 give max(7, 8) = 8, so 100 units come to 100
  // * 8 / 4 = 200 pixels.
  const int baseUnit = std::max(metrics.averageCharWidth(), metrics.height() / 2);
  return units * baseUnit / kDialogUnitsPerBase;
}

void CentreWindow(QWidget* w, const QRect& reference) {
  const QRect area = ScreenOf(w)->availableGeometry();
  const QSize size = OuterSize(w);
  w->move(CentredStart(reference.x(), reference.width(), size.width(), area.x(), area.width()),
          CentredStart(reference.y(), reference.height(), size.height(), area.y(), area.height()));
}

void CentreWindow(QWidget* w) {
  // The owner is the parent's top-level window, so a dialog whose parent is a child widget is
  // still centred over the whole window.
  const QWidget* owner = w->parentWidget() ? w->parentWidget()->window() : nullptr;
  if (owner && owner->isVisible() && !owner->isMinimized()) {
    CentreWindow(w, owner->frameGeometry());
  } else {
    // Centring uses the whole screen's geometry as the reference, while clamping still uses only
    // its available area.
    CentreWindow(w, ScreenOf(owner ? owner : w)->geometry());
  }
}

void SavePlacement(QWidget* w) {
  // normalGeometry keeps the restored rectangle while the window is maximised or minimised, so the
  // next run restores its normal size.
  const QRect normal = w->normalGeometry();
  cfg::CfgWrite(keys::kWindowXpos, normal.x());
  cfg::CfgWrite(keys::kWindowYpos, normal.y());
  cfg::CfgWrite(keys::kWindowXsize, normal.width());
  cfg::CfgWrite(keys::kWindowYsize, normal.height());
  const auto* placed = dynamic_cast<const PlacedWindow*>(w);
  QList<int> flags(kViewFlagCount, 0);
  flags[kMinimized] = w->isMinimized();
  flags[kMaximized] = w->isMaximized();
  // A window that is not visible is saved as hidden, whatever the reason it is not shown.
  flags[kHidden] = !w->isVisible();
  flags[kTopmost] = (w->windowFlags() & Qt::WindowStaysOnTopHint) != 0;
  if (placed) {
    flags[kTrayIcon] = placed->ShowsStatusInTaskbar();
    flags[kHideWhenMinimized] = placed->HidesWhenMinimized();
  }
  cfg::CfgWrite(keys::kWindowViewFlags, JoinNumbers(flags).toStdString());
  // Windows that are not PlacedWindow keep their flags but write no column widths or controls
  // flag; their tray flags stay 0.
  if (!placed) return;
  cfg::CfgWrite(keys::kWindowColSize, JoinNumbers(placed->ColumnWidths()).toStdString());
  cfg::CfgWrite(keys::kWindowFrameControlsHidden, placed->WindowControlsHidden() ? 1 : 0);
}

bool RestorePlacement(QWidget* w) {
  QRect rect(cfg::CfgRead(keys::kWindowXpos), cfg::CfgRead(keys::kWindowYpos), cfg::CfgRead(keys::kWindowXsize),
             cfg::CfgRead(keys::kWindowYsize));
  // Position settings that are missing read as 0 here, so a zero width or height means no
  // placement; the window is then neither moved nor shown.
  if (rect.width() <= 0 || rect.height() <= 0) return false;
  QList<int> flags = Numbers(cfg::CfgRead(keys::kWindowViewFlags));
  // Missing trailing flags are padded with 0, so lists saved with fewer flags still index safely.
  flags.resize(kViewFlagCount, 0);
  auto* placed = dynamic_cast<PlacedWindow*>(w);
  if (placed) RestoreExtras(placed, flags);
  w->setGeometry(ShownEnough(rect) ? rect : OntoPrimaryScreen(rect));
  // The topmost hint is set before the window is shown, because changing window flags on a visible
  // widget hides it again.
  if (flags[kTopmost] != 0) w->setWindowFlag(Qt::WindowStaysOnTopHint, true);
  ShowInSavedState(w, flags, placed);
  return true;
}

}  // namespace parlavo::ui
