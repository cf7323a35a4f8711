#pragma once
// Window centring and the main window's placement between runs: its normal
// rectangle, view flags, column widths and whether the window controls were
// hidden, kept in the window_... settings of PARLAVO.CFG.

#include <QList>
#include <QRect>

class QFontMetrics;
class QWidget;

namespace parlavo::ui {

// What the main window keeps besides its geometry. The main window implements
// it; SavePlacement and RestorePlacement find it by dynamic_cast, so any
// other window is placed by its geometry and view flags alone.
class PlacedWindow {
 public:
  virtual ~PlacedWindow() = default;
  virtual QList<int> ColumnWidths() const = 0;  // the five columns of the call list, in pixels
  virtual void SetColumnWidths(const QList<int>& widths) = 0;
  // The Show Status in Taskbar flag. Setting it refreshes the tray icon.
  virtual bool ShowsStatusInTaskbar() const = 0;
  virtual void SetShowStatusInTaskbar(bool on) = 0;
  // Whether the user can see the tray icon (and so bring a hidden window back):
  // the flag is set and the desktop has a tray.
  virtual bool TrayIconVisible() const;
  virtual bool HidesWhenMinimized() const = 0;
  virtual void SetHideWhenMinimized(bool on) = 0;
  virtual bool WindowControlsHidden() const = 0;
  virtual void HideWindowControls() = 0;  // the menu bar, toolbar and status bar go
};

// Horizontal dialog units in pixels: a quarter of the dialog base unit of
// the font, which is like the classic system font's cell (8 x 16 pixels) half
// the line height, or the average character width when that is wider.
int DialogUnitsToPixels(int units, const QFontMetrics& metrics);

// Moves `w`, keeping its size, so that it is centred over `reference` but
// stays inside the available area (the screen without panels) of the screen
// `w` is on.
void CentreWindow(QWidget* w, const QRect& reference);
// Centred over its parent's window while that is visible and not minimised,
// else over the whole screen.
void CentreWindow(QWidget* w);

// Writes the placement of `w`: the normal rectangle whatever its state, the
// view flags "minimised,maximised,hidden,topmost,tray icon,hide when
// minimised", the column widths and the hidden window controls.
void SavePlacement(QWidget* w);

// Applies the saved placement and shows the window in its saved state (a
// window that was hidden stays hidden when its tray icon is visible). False when
// no placement was saved; the window is then neither moved nor shown. A saved
// rectangle that no screen shows any more is moved into the primary screen.
bool RestorePlacement(QWidget* w);

}  // namespace parlavo::ui
