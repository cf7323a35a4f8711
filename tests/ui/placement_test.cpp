/*
 * Tests of SavePlacement, RestorePlacement and CentreWindow. FakeMainWindow implements
 * PlacedWindow with plain fields, so the tests can set and read the extra state saved besides
 * geometry. Each test runs in a TempWorkDir, so the config starts empty. Saving writes the normal
 * rectangle, six view flags, the column widths and the frame-controls flag. Restoring reads them
 * back and returns false when no size is stored.
 */
#include "ui/window/placement.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QScreen>
#include <QWidget>

#include "config/config_store.h"
#include "tests/support/temp_dir.h"

namespace parlavo::ui {
namespace {

namespace keys = config::keys;

constexpr int kDefaultColumns[] = {140, 60, 60, 40, 100};

// A top-level window with the main window's extra state, as plain fields.
class FakeMainWindow : public QWidget, public PlacedWindow {
 public:
  QList<int> ColumnWidths() const override { return columns; }
  void SetColumnWidths(const QList<int>& widths) override { columns = widths; }
  bool ShowsStatusInTaskbar() const override { return tray; }
  void SetShowStatusInTaskbar(bool on) override { tray = on; }
  // The icon counts as visible only with both the setting and desktopHasTray, which lets a test
  // stand for a desktop without a tray.
  bool TrayIconVisible() const override { return tray && desktopHasTray; }
  bool HidesWhenMinimized() const override { return hideWhenMinimized; }
  void SetHideWhenMinimized(bool on) override { hideWhenMinimized = on; }
  bool WindowControlsHidden() const override { return controlsHidden; }
  // This only sets the flag; nothing in the fake clears it.
  void HideWindowControls() override { controlsHidden = true; }

  // These defaults are what the tests expect when a restore ignores the saved widths.
  QList<int> columns = QList<int>::fromReadOnlyData(kDefaultColumns);
  bool tray = false;
  bool hideWhenMinimized = false;
  bool controlsHidden = false;
  bool desktopHasTray = true;
};

enum Shown { kNormal, kMaximized, kMinimized, kHidden };

struct WindowCase {
  const char* name;
  Shown shown;
  bool topmost, tray, hideWhenMinimized, controlsHidden;
  bool visibleAfterRestore;
};

// kHidden matches none of the branches, so such a window is never shown.
void ShowAs(QWidget& w, Shown shown) {
  if (shown == kMaximized) w.showMaximized();
  if (shown == kMinimized) w.showMinimized();
  if (shown == kNormal) w.show();
}

// The window ends up invisible only when it was hidden with the tray icon on; hidden without a
// tray it comes back shown. normalGeometry() equals the set rectangle even for the maximised and
// minimised cases, so the normal rectangle is what gets saved.
TEST(PlacementTest, SavedPlacementComesBackWithStateFlagsAndColumns) {
  const WindowCase cases[] = {
      {"normal", kNormal, false, false, false, false, true},
      {"maximised, topmost, tray icon", kMaximized, true, true, false, false, true},
      {"minimised, hide when minimised", kMinimized, false, true, true, false, true},
      {"window controls hidden", kNormal, false, false, false, true, true},
      {"hidden in the tray", kHidden, false, true, true, false, false},
      {"hidden without a tray icon to bring it back", kHidden, false, false, false, false, true},
  };
  const QRect screen = QApplication::primaryScreen()->availableGeometry();
  const QRect normal(screen.x() + 40, screen.y() + 50, 420, 280);
  for (const WindowCase& c : cases) {
    SCOPED_TRACE(c.name);
    test::TempWorkDir dir;
    {
      FakeMainWindow before;
      before.setGeometry(normal);
      before.setWindowFlag(Qt::WindowStaysOnTopHint, c.topmost);
      before.columns = {150, 70, 65, 30, 90};
      before.tray = c.tray;
      before.hideWhenMinimized = c.hideWhenMinimized;
      before.controlsHidden = c.controlsHidden;
      ShowAs(before, c.shown);
      SavePlacement(&before);
    }
    FakeMainWindow after;
    ASSERT_TRUE(RestorePlacement(&after));
    EXPECT_EQ(after.normalGeometry(), normal);
    EXPECT_EQ(after.isVisible(), c.visibleAfterRestore);
    EXPECT_EQ(after.isMaximized(), c.shown == kMaximized);
    EXPECT_EQ(after.isMinimized(), c.shown == kMinimized);
    EXPECT_EQ((after.windowFlags() & Qt::WindowStaysOnTopHint) != 0, c.topmost);
    EXPECT_EQ(after.columns, QList<int>({150, 70, 65, 30, 90}));
    EXPECT_EQ(after.tray, c.tray);
    EXPECT_EQ(after.hideWhenMinimized, c.hideWhenMinimized);
    EXPECT_EQ(after.controlsHidden, c.controlsHidden);
  }
}

// A maximised window still saves its normal rectangle 30,40,400,300. The flags read "0,1,0,0,1,0":
// the second comes from the maximised state and the fifth from the tray setting.
TEST(PlacementTest, WhatIsWrittenIsTheNormalRectangleAndTheSixFlags) {
  test::TempWorkDir dir;
  FakeMainWindow w;
  w.setGeometry(30, 40, 400, 300);
  w.tray = true;
  w.showMaximized();
  SavePlacement(&w);
  EXPECT_EQ(config::CfgRead(keys::kWindowXpos), 30);
  EXPECT_EQ(config::CfgRead(keys::kWindowYpos), 40);
  EXPECT_EQ(config::CfgRead(keys::kWindowXsize), 400);
  EXPECT_EQ(config::CfgRead(keys::kWindowYsize), 300);
  EXPECT_EQ(config::CfgRead(keys::kWindowViewFlags), "0,1,0,0,1,0");
  EXPECT_EQ(config::CfgRead(keys::kWindowColSize), "140,60,60,40,100");
  EXPECT_EQ(config::CfgRead(keys::kWindowFrameControlsHidden), 0);
}

// Each position lies off the primary screen's available area; the last is one row below its
// bottom. The window is moved inside the area and keeps its 300x200 size.
TEST(PlacementTest, APositionOutsideEveryScreenIsBroughtOntoThePrimaryScreen) {
  const QRect screen = QApplication::primaryScreen()->availableGeometry();
  const QPoint far[] = {
      {screen.right() + 500, screen.y() + 10}, {-3000, -2000}, {screen.x() + 10, screen.bottom() + 1}};
  for (const QPoint& at : far) {
    SCOPED_TRACE(testing::Message() << at.x() << "," << at.y());
    test::TempWorkDir dir;
    config::CfgWrite(keys::kWindowXpos, at.x());
    config::CfgWrite(keys::kWindowYpos, at.y());
    config::CfgWrite(keys::kWindowXsize, 300);
    config::CfgWrite(keys::kWindowYsize, 200);
    FakeMainWindow w;
    ASSERT_TRUE(RestorePlacement(&w));
    EXPECT_TRUE(screen.contains(w.geometry())) << w.geometry().x() << "," << w.geometry().y();
    EXPECT_EQ(w.size(), QSize(300, 200));
  }
}

// With no size stored, the restore returns false and leaves the window hidden. With only a width
// stored, it still returns false.
TEST(PlacementTest, NothingSavedOrDamagedValuesLeaveDefaults) {
  test::TempWorkDir dir;
  FakeMainWindow w;
  EXPECT_FALSE(RestorePlacement(&w));
  EXPECT_FALSE(w.isVisible());
  config::CfgWrite(keys::kWindowXsize, 300);
  EXPECT_FALSE(RestorePlacement(&w)) << "a height of 0 means nothing saved";

  config::CfgWrite(keys::kWindowYsize, 200);
  config::CfgWrite(keys::kWindowColSize, "10,20,30,40");
  // The empty and non-numeric fields read as off, and the third field set to 1 is the hidden flag.
  config::CfgWrite(keys::kWindowViewFlags, "x,,1");
  ASSERT_TRUE(RestorePlacement(&w));
  EXPECT_EQ(w.columns, QList<int>({140, 60, 60, 40, 100})) << "four widths are ignored";
  EXPECT_TRUE(w.isVisible()) << "the hidden flag without a tray icon";
  EXPECT_FALSE(w.isMaximized());
  EXPECT_FALSE(w.tray);
}

// With flags "0,0,1,0,1,1", the hidden flag and the tray flag are set. With no tray on the
// desktop, the window is shown anyway so that it can be reached.
TEST(PlacementTest, AWindowHiddenInTheTrayIsShownOnADesktopWithoutATray) {
  test::TempWorkDir dir;
  config::CfgWrite(keys::kWindowXsize, 300);
  config::CfgWrite(keys::kWindowYsize, 200);
  config::CfgWrite(keys::kWindowViewFlags, "0,0,1,0,1,1");
  FakeMainWindow w;
  w.desktopHasTray = false;
  ASSERT_TRUE(RestorePlacement(&w));
  EXPECT_TRUE(w.isVisible());
  EXPECT_TRUE(w.tray) << "the flag itself is kept for the next desktop";
}

// The window is centred on the reference and then moved back inside the area. For a 400x300
// reference at +100,+100, a 200x150 window goes to +100+(400-200)/2 = +200 and +100+(300-150)/2 =
// +175. An overhang at the top left is pulled to the area's corner, and one at the bottom right is
// pulled to right()+1-200 and bottom()+1-150.
TEST(CentreWindowTest, CentredOverTheReferenceButInsideTheAvailableArea) {
  const QRect area = QApplication::primaryScreen()->availableGeometry();
  const struct {
    QRect reference;
    QPoint expected;
  } cases[] = {
      {QRect(area.x() + 100, area.y() + 100, 400, 300), QPoint(area.x() + 200, area.y() + 175)},
      {QRect(area.x() - 150, area.y() - 100, 300, 200), QPoint(area.x(), area.y())},
      {QRect(area.right() - 100, area.bottom() - 50, 400, 300),
       QPoint(area.right() + 1 - 200, area.bottom() + 1 - 150)},
      {area, QPoint(area.x() + (area.width() - 200) / 2, area.y() + (area.height() - 150) / 2)},
  };
  for (const auto& c : cases) {
    QWidget w;
    w.resize(200, 150);
    CentreWindow(&w, c.reference);
    EXPECT_EQ(w.pos(), c.expected) << c.reference.x() << "," << c.reference.y();
  }
}

}  // namespace
}  // namespace parlavo::ui
