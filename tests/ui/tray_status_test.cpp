// The tray state of the call list and the answering machine, as the window
// shows it, the tray commands and clicks, and the desktop notification of new messages.
#include "ui/notices/tray_status.h"

#include <QApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QSystemTrayIcon>
#include <QTest>
#include <QToolTip>

#include "config/config_store.h"
#include "tests/ui/window_fixture.h"

namespace parlavo::ui {
namespace {

using frontend::kAddCall;
using frontend::kStatusActive;
using frontend::kStatusDisabled;

// Builds a row for one caller; length is the message length in seconds (Call(12) becomes "Length:
// 12 Sec." below), and a length of 0 means no message.
engine::CallRecord Call(int length, int heard = 0, int digital = 0) {
  engine::CallRecord record;
  record.caller = "Anna Schmidt";
  record.length = length;
  record.heard = heard;
  record.digital = digital;
  return record;
}

TEST(TrayStatusTest, StateOfEachMixOfRowsAndOfDeactivation) {
  // Only a row with a length above zero that is neither heard nor digital counts as a new message;
  // when deactivated, every mix of rows shows the inactive state.
  const engine::CallRecord noMessage = Call(0), fresh = Call(12), heard = Call(12, 1), digital = Call(3, 0, 1);
  struct Case {
    const char* name;
    std::vector<engine::CallRecord> rows;
    TrayState active, inactive;
  } cases[] = {
      {"empty list", {}, kTrayNoCalls, kTrayInactive},
      {"a call without a message", {noMessage}, kTrayCalls, kTrayInactive},
      {"heard messages only", {heard, heard}, kTrayCalls, kTrayInactive},
      {"an unheard digital call is no new message", {digital}, kTrayCalls, kTrayInactive},
      {"one new message among others", {noMessage, heard, fresh, digital}, kTrayNewMessage, kTrayInactive},
  };
  // A fresh model per case keeps one case's rows out of the next.
  for (const Case& c : cases) {
    CallListModel calls;
    for (const engine::CallRecord& row : c.rows) calls.InsertCall(row);
    EXPECT_EQ(TrayStateOf(calls, true), c.active) << c.name;
    EXPECT_EQ(TrayStateOf(calls, false), c.inactive) << c.name;
  }
}

TEST(TrayStatusTest, EveryStateHasItsImage) {
  for (const TrayState state : {kTrayNoCalls, kTrayCalls, kTrayNewMessage, kTrayInactive}) {
    const QIcon icon(TrayImagePath(state));
    // A null pixmap at either size means the path gave no usable image for that state.
    EXPECT_FALSE(icon.pixmap(16, 16).isNull()) << state;
    EXPECT_FALSE(icon.pixmap(40, 40).isNull()) << state;
  }
}

// The shown state follows each change: a new call, marking heard, activation and removal;
// ShownTrayState is -1 while no icon is in the tray.
TEST_F(WindowTest, TrayIconFollowsTheCallsAndTheActivation) {
  Window().SetShowStatusInTaskbar(true);
  EXPECT_EQ(Window().ShownTrayState(), kTrayNoCalls);
  Window().Notify(kAddCall, {}, Call(0));
  EXPECT_EQ(Window().ShownTrayState(), kTrayCalls);
  Window().Notify(kAddCall, {}, Call(12));
  EXPECT_EQ(Window().ShownTrayState(), kTrayNewMessage);
  Calls().SetHeard(1);
  EXPECT_EQ(Window().ShownTrayState(), kTrayCalls) << "playing the message";
  Window().Notify(kStatusDisabled);
  EXPECT_EQ(Window().ShownTrayState(), kTrayInactive);
  Window().Notify(kStatusActive);
  EXPECT_EQ(Window().ShownTrayState(), kTrayCalls);
  Calls().RemoveCall(1);
  Calls().RemoveCall(0);
  EXPECT_EQ(Window().ShownTrayState(), kTrayNoCalls) << "the last call deleted";
  // Turning the taskbar option off removes the icon. Hiding when minimised brings it back, and it
  // shows the inactive state that was set while it was away.
  Window().RunCommand(kCmdStatusInTaskbar);
  EXPECT_EQ(Window().ShownTrayState(), -1) << "the icon left the tray";
  Window().Notify(kStatusDisabled);
  Window().RunCommand(kCmdHideWhenMinimized);
  EXPECT_EQ(Window().ShownTrayState(), kTrayInactive) << "hiding brings the icon back";
}

TEST_F(WindowTest, OneNotificationPerNewMessageWithItsLengthUnlessSwitchedOff) {
  engine::CallRecord second = Call(75);
  second.caller = "0891";
  Window().Notify(kAddCall, {}, Call(12));
  Window().Notify(kAddCall, {}, Call(0));
  // Only the two calls with a length above zero notify, and the zero-length one between them adds
  // nothing; the caller text is shown as given, even when it is a number.
  Window().Notify(kAddCall, {}, second);
  EXPECT_EQ(notices, (std::vector<QString>{"New message from Anna Schmidt\nLength: 12 Sec.",
                                           "New message from 0891\nLength: 75 Sec."}));
  // The setting is read at each new call, so switching it off takes effect without rebuilding the
  // window.
  config::CfgWrite(config::keys::kWindowNotifyNewMessage, 0);
  Window().Notify(kAddCall, {}, Call(12));
  EXPECT_EQ(notices.size(), 2u) << "switched off";
}

TEST_F(WindowTest, WithoutANotificationAreaTheTrayCommandsSayWhyAndMinimisingNeverHides) {
  // The fixture's trayAvailable answers the window's tray query, so false here acts as a desktop
  // without a notification area.
  trayAvailable = false;
  Window().SetShowStatusInTaskbar(true);  // as a placement saved on a desktop with a tray
  Window().SetHideWhenMinimized(true);
  for (const int command : {kCmdStatusInTaskbar, kCmdHideWhenMinimized}) {
    QAction* item = Window().CommandActions(command).front();
    EXPECT_FALSE(item->isEnabled()) << command;
    EXPECT_EQ(item->statusTip(), NoTrayText()) << command;
    EXPECT_EQ(item->toolTip(), NoTrayText()) << command;
  }
  // Disabled items never become current, so the reason shows as the item's tip.
  QMenu* view = Window().menuBar()->actions()[2]->menu();
  view->popup({0, 0});
  const QPoint at = view->actionGeometry(Window().CommandActions(kCmdHideWhenMinimized).front()).center();
  // A tool-tip help event at the item's centre asks the open menu for its tip as a resting mouse
  // would.
  QHelpEvent help(QEvent::ToolTip, at, view->mapToGlobal(at));
  QApplication::sendEvent(view, &help);
  EXPECT_EQ(QToolTip::text(), NoTrayText());
  view->hide();

  Window().RunCommand(kCmdStatusInTaskbar);
  // The refused command leaves the stored setting on, and the status bar label gives the reason
  // instead.
  EXPECT_TRUE(Window().ShowsStatusInTaskbar()) << "the command cannot run";
  EXPECT_EQ(Window().statusBar()->findChild<QLabel*>()->text(), NoTrayText());

  Window().show();
  Window().showMinimized();
  // The short wait lets any hide caused by the minimise run before the check.
  QTest::qWait(100);
  EXPECT_TRUE(Window().isVisible()) << "minimised, not hidden";

  trayAvailable = true;  // a panel with a tray started later
  // Emitting aboutToShow runs the menu's refresh without opening it; the refresh reads tray
  // availability again and restores the enabled item with its plain tips.
  emit view->aboutToShow();
  QAction* item = Window().CommandActions(kCmdHideWhenMinimized).front();
  EXPECT_TRUE(item->isEnabled());
  EXPECT_NE(item->statusTip(), NoTrayText());
  EXPECT_EQ(item->toolTip(), item->text().remove(QLatin1Char('&'))) << "the plain tip again";
}

TEST_F(WindowTest, TrayClicksBringTheHiddenWindowBack) {
  auto* tray = Window().findChild<QSystemTrayIcon*>();
  ASSERT_NE(tray, nullptr);
  const struct {
    QSystemTrayIcon::ActivationReason reason;
    bool shows;
  } cases[] = {{QSystemTrayIcon::DoubleClick, true},
               {QSystemTrayIcon::Trigger, true},
               {QSystemTrayIcon::Context, false},
               {QSystemTrayIcon::MiddleClick, false}};
  // A double click or single click (Trigger) shows the window again, while the context and middle
  // buttons leave it hidden.
  for (const auto& c : cases) {
    Window().hide();
    emit tray->activated(c.reason);
    EXPECT_EQ(Window().isVisible(), c.shows) << c.reason;
  }
  EXPECT_EQ(tray->contextMenu(), Window().TrayMenu()) << "the right button opens the tray menu";
}

}  // namespace
}  // namespace parlavo::ui
