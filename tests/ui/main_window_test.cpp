/*
 * Tests of the main window, driven through the WindowTest fixture. Calls stored as index files
 * enter the call list model through kReloadList, which rebuilds every row, or through kAddCall,
 * which appends one row. The tests then read cells back by row and column, and check which
 * commands a selection enables, the status bar text and the message boxes recorded in `asked`.
 * They also cover closing, view flags and column widths that go through SavePlacement and
 * RestorePlacement, and engine callbacks from another thread that reach the window once the event
 * loop runs.
 */
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>
#include <thread>

#include "config/config_store.h"
#include "tests/ui/window_fixture.h"
#include "ui/calls/call_rules.h"
#include "ui/window/engine_bridge.h"

namespace parlavo::ui {
namespace {

using frontend::kAddCall;
using frontend::kReloadList;

// Reads through the model's data(), so it returns what the view shows, or the tooltip with
// Qt::ToolTipRole; in the caller column the name is shown and the number is the tooltip.
QString Cell(CallListModel& calls, int row, int column, int role = Qt::DisplayRole) {
  return calls.data(calls.index(row, column), role).toString();
}

// The status text is the first QLabel found under the status bar.
QString StatusText(MainWindow& window) { return window.statusBar()->findChild<QLabel*>()->text(); }

// Caller names are looked up in PARLAVO.NAM. 0891 shows "Anna Schmidt" with the number as its
// tooltip, and a caller text not in the list is shown as stored. The third StoreCall argument
// comes back as the length cell.
TEST_F(WindowTest, ListRebuiltFromIndexFilesWithNamesFromTheCallerList) {
  dir_.Write("PARLAVO.NAM", "0891|Anna Schmidt\n0892|*\n");
  StoreCall(1, "0891", 12);
  StoreCall(2, "0892", 0);
  StoreCall(3, "Unknown ISDN", 3, 0, 1);
  Window().Notify(kReloadList);

  ASSERT_EQ(Calls().rowCount(), 3);
  EXPECT_EQ(Cell(Calls(), 0, kColumnCaller), "Anna Schmidt");
  EXPECT_EQ(Cell(Calls(), 0, kColumnLength), "12");
  EXPECT_EQ(Cell(Calls(), 0, kColumnPort), "1234567");
  EXPECT_EQ(Cell(Calls(), 0, kColumnCaller, Qt::ToolTipRole), "0891");
  EXPECT_EQ(Cell(Calls(), 1, kColumnCaller), "0892") << "a name field beginning with * keeps the caller text";
  EXPECT_EQ(Cell(Calls(), 2, kColumnCaller), "Unknown ISDN");
  EXPECT_FALSE(Cell(Calls(), 0, kColumnDate).isEmpty());
  EXPECT_TRUE(Cell(Calls(), 0, kColumnTime).contains("30"));

  Window().Notify(kReloadList);
  EXPECT_EQ(Calls().rowCount(), 3) << "a rebuild replaces the rows instead of adding to them";
}

// The American date is read after the default locale changes, with no reload in between, so dates
// are formatted when the cell is read and not when the list is built. The previous default is
// restored before the checks so that a failure cannot leak the locale into later tests.
TEST_F(WindowTest, DatesAndTimesFollowTheLocale) {
  StoreCall(1, "0891", 5);
  const QLocale previous;
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  Window().Notify(kReloadList);
  const QString germanDate = Cell(Calls(), 0, kColumnDate);
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  const QString americanDate = Cell(Calls(), 0, kColumnDate);
  QLocale::setDefault(previous);
  // The short date format for each locale: day.month.year in German and month/day/year in
  // American, each with a two-digit year.
  EXPECT_EQ(germanDate, "02.12.26");
  EXPECT_EQ(americanDate, "12/2/26");
}

TEST_F(WindowTest, NewCallIsAppendedAddedToTheSelectionAndShownWhenAllowed) {
  // kAddCall shows a hidden window only when kWindowRestore is 1; the round with 0 leaves it
  // hidden.
  for (const int restore : {1, 0}) {
    SCOPED_TRACE(restore);
    config::CfgWrite(config::keys::kWindowRestore, restore);
    Window().hide();
    Window().Notify(kReloadList);
    // Each round starts from a reload with an empty selection, so the previous round's call and
    // selection do not carry over.
    Select({});
    StoreCall(1, "0891", 5);
    Window().Notify(kReloadList);
    Window().CallList()->sortByColumn(kColumnCaller, Qt::AscendingOrder);
    Select({0});
    engine::CallRecord record = StoreCall(7, "0000 first by name", 9);
    // After sorting by caller, this name would come first, yet it is appended at row 1. It becomes
    // the current row, and row 0 stays selected.
    Window().Notify(kAddCall, {}, record);

    ASSERT_EQ(Calls().rowCount(), 2);
    EXPECT_EQ(Cell(Calls(), 1, kColumnCaller), "0000 first by name") << "appended at the bottom, out of order";
    const auto selected = Window().CallList()->selectionModel()->selectedRows();
    EXPECT_EQ(selected.size(), 2) << "added to the selection";
    EXPECT_EQ(Window().CallList()->currentIndex().row(), 1);
    EXPECT_EQ(Window().isVisible(), restore == 1);
    // The new call's index file is removed so that the next round's reload finds only call 1.
    std::filesystem::remove(dir_.path() / "CALL0007.IDX");
  }
}

// Clicking the Length header sorts ascending on every click instead of toggling. Lengths 4 and 30
// come first, and Zoe's digital call comes last despite a length of 0. Sorting by caller
// afterwards keeps Mia selected at her new row.
TEST_F(WindowTest, HeaderClickSortsAscendingEveryTime) {
  StoreCall(1, "Zoe", 0, 0, 1);
  StoreCall(2, "Anna", 30);
  StoreCall(3, "Mia", 4);
  Window().Notify(kReloadList);
  Select({2});  // Mia
  QHeaderView* header = Window().CallList()->header();
  for (int click = 0; click < 2; ++click) {
    // Emitting the header signal runs the window's sort handler just as a real click would.
    emit header->sectionClicked(kColumnLength);
    EXPECT_EQ(Cell(Calls(), 0, kColumnCaller), "Mia");
    EXPECT_EQ(Cell(Calls(), 1, kColumnCaller), "Anna");
    EXPECT_EQ(Cell(Calls(), 2, kColumnCaller), "Zoe") << "the digital call last";
  }
  emit header->sectionClicked(kColumnCaller);
  EXPECT_EQ(Cell(Calls(), 0, kColumnCaller), "Anna");
  const auto selected = Window().CallList()->selectionModel()->selectedRows();
  ASSERT_EQ(selected.size(), 1);
  EXPECT_EQ(Cell(Calls(), selected[0].row(), kColumnCaller), "Mia") << "the selection follows its call";
}

// In these cases Play needs at least one selected call with a message, and Save As exactly one
// selected call that has a message. Delete needs any selection. Play All stays on whenever the
// list has calls.
TEST_F(WindowTest, CommandsEnabledByMessagesAndSelection) {
  // Rows: 0 message, 1 no message, 2 message, 3 digital without message.
  StoreCall(1, "a", 12);
  StoreCall(2, "b", 0);
  StoreCall(3, "c", 4);
  StoreCall(4, "d", 0, 0, 1);
  struct Case {
    std::initializer_list<int> selected;
    bool play, playAll, saveAs, del;
  } cases[] = {
      {{}, false, true, false, false},   {{1}, false, true, false, true},   {{0}, true, true, true, true},
      {{0, 1}, true, true, false, true}, {{0, 2}, true, true, false, true}, {{1, 3}, false, true, false, true},
  };
  Window().Notify(kReloadList);
  for (const Case& c : cases) {
    Select(c.selected);
    SCOPED_TRACE(testing::PrintToString(std::vector<int>(c.selected)));
    EXPECT_EQ(Enabled(kCmdPlay), c.play);
    EXPECT_EQ(Enabled(kCmdPlayAll), c.playAll);
    EXPECT_EQ(Enabled(kCmdSaveAs), c.saveAs);
    EXPECT_EQ(Enabled(kCmdDelete), c.del);
    EXPECT_FALSE(Enabled(kCmdAddCaller)) << "its dialog is not part of the program yet";
  }
}

// With no calls at all, Play All is off as well, unlike the empty selection case above.
TEST_F(WindowTest, EmptyStoreDisablesTheCallCommands) {
  Window().Notify(kReloadList);
  for (const int command : {kCmdPlay, kCmdPlayAll, kCmdSaveAs, kCmdDelete}) EXPECT_FALSE(Enabled(command)) << command;
}

// kStatusActive shows the s510 text plus " v3.50" and checks Active. The other three codes show
// their text alone and clear the check.
TEST_F(WindowTest, StatusTextsAndTheActiveCheckMark) {
  QAction* active = Window().CommandActions(kCmdActive).front();
  Window().Notify(frontend::kStatusActive);
  EXPECT_EQ(StatusText(Window()), qtTrId("s510") + " v3.50");
  EXPECT_TRUE(active->isChecked());
  for (const auto& [code, id] : {std::pair{frontend::kStatusDisabled, "s514"},
                                 {frontend::kStatusConverting, "s515"},
                                 {frontend::kStatusRecordingWelcome, "s516"}}) {
    Window().Notify(code);
    EXPECT_EQ(StatusText(Window()), qtTrId(id));
  }
  EXPECT_FALSE(active->isChecked());

  // Command 200 twice restores the setting and the status.
  const int before = config::CfgRead(config::keys::kParlavoActive);
  Window().RunCommand(kCmdActive);
  EXPECT_EQ(config::CfgRead(config::keys::kParlavoActive), before ? 0 : 1);
  EXPECT_EQ(active->isChecked(), !before);
  Window().RunCommand(kCmdActive);
  EXPECT_EQ(config::CfgRead(config::keys::kParlavoActive), before);
  EXPECT_EQ(StatusText(Window()), before ? qtTrId("s510") + " v3.50" : qtTrId("s514"));
}

TEST_F(WindowTest, EngineTextsBecomeMessageBoxes) {
  // Warnings and fatal texts reach the message box unchanged, in the order they were sent.
  Window().Notify(frontend::kShowWarning, "ANSWER: warning");
  Window().Notify(frontend::kShowFatal, "ISDNAPI: no CAPI");
  EXPECT_EQ(asked, (std::vector<QString>{"ANSWER: warning", "ISDNAPI: no CAPI"}));
}

// The bridge's SigFunc is called only from the other thread. The window sees the call once
// processEvents runs after the join: its port, number, name and length 3 are shown, and an index
// file is written for it.
TEST_F(WindowTest, EngineEventsFromAnotherThreadAddTheCall) {
  EngineBridge bridge(&Window());
  const engine::SigFunc sigFunc = bridge.SigFunc();
  std::thread engineThread([&] {
    const uint16_t number = 1;
    sigFunc(engine::SIG_NEW_CALL, &number);
    engine::CallDisplay display{number, "Office", "0891234567", "Anna Schmidt", 0};
    sigFunc(engine::SIG_CALL_INFO, &display);
    dir_.Write("CALL0001.ALW", std::string(8192 * 3, '\x55'));
    const engine::CallResult result{number, 3};
    sigFunc(engine::SIG_CALL_DONE, &result);
  });
  engineThread.join();
  QCoreApplication::processEvents();
  ASSERT_EQ(Calls().rowCount(), 1);
  EXPECT_EQ(Cell(Calls(), 0, kColumnCaller), "Anna Schmidt");
  EXPECT_EQ(Cell(Calls(), 0, kColumnCaller, Qt::ToolTipRole), "0891234567");
  EXPECT_EQ(Cell(Calls(), 0, kColumnPort), "Office");
  EXPECT_EQ(Cell(Calls(), 0, kColumnLength), "3");
  EXPECT_TRUE(std::filesystem::exists(dir_.path() / "CALL0001.IDX"));
}

// Alt+C toggles hiding the window controls instead of opening a menu by its mnemonic; a second
// press shows the menu bar again.
TEST_F(WindowTest, AcceleratorsWinOverMenuMnemonics) {
  Window().show();
  QTest::keyClick(Window().CallList(), Qt::Key_C, Qt::AltModifier);
  EXPECT_TRUE(Window().WindowControlsHidden());
  EXPECT_FALSE(Window().menuBar()->isVisible());
  EXPECT_FALSE(Window().findChild<QToolBar*>()->isVisible());
  QTest::keyClick(Window().CallList(), Qt::Key_C, Qt::AltModifier);
  EXPECT_FALSE(Window().WindowControlsHidden());
  EXPECT_TRUE(Window().menuBar()->isVisible());
}

// Inverting a selection of row 1 leaves only row 0, which has a message; selecting all (2) and
// inverting then leaves 0.
TEST_F(WindowTest, SelectAllThenInvertLeavesNothingSelected) {
  StoreCall(1, "a", 1);
  StoreCall(2, "b", 0);
  Window().Notify(kReloadList);
  Select({1});
  Window().RunCommand(kCmdInvertSelection);
  EXPECT_EQ(Window().Counts().selected, 1);
  EXPECT_EQ(Window().Counts().selectedWithMessage, 1);
  Window().RunCommand(kCmdSelectAll);
  EXPECT_EQ(Window().Counts().selected, 2);
  Window().RunCommand(kCmdInvertSelection);
  EXPECT_EQ(Window().Counts().selected, 0);
}

// Exit asks with s564. IDNO keeps the window and emits nothing, while IDYES emits CloseAccepted
// and saves the window size. A Close request from the engine closes without asking.
TEST_F(WindowTest, CloseAsksUnlessTheEngineQuits) {
  bool closed = false;
  QObject::connect(&Window(), &MainWindow::CloseAccepted, [&] { closed = true; });
  Window().show();
  answer = IDNO;
  Window().RunCommand(kCmdExit);
  EXPECT_FALSE(closed);
  EXPECT_EQ(asked, (std::vector<QString>{qtTrId("s564")}));
  answer = IDYES;
  Window().RunCommand(kCmdExit);
  EXPECT_TRUE(closed);
  EXPECT_GT(config::CfgRead(config::keys::kWindowXsize), 0) << "placement saved";

  closed = false;
  asked.clear();
  Window().show();
  Window().Handle({frontend::WindowRequest::Kind::Close, 0, {}, {}});
  EXPECT_TRUE(closed);
  EXPECT_TRUE(asked.empty());
}

}  // namespace
}  // namespace parlavo::ui

namespace parlavo::ui {
namespace {

TEST_F(WindowTest, ViewCommandsKeepTrayAndHideFlagsTogether) {
  // The check marks are refreshed when the View menu, the third in the menu bar, is about to show,
  // so the lambda emits that first and then reads the action.
  auto checked = [&](int command) {
    QMenu* view = Window().menuBar()->actions()[2]->menu();
    emit view->aboutToShow();
    return Window().CommandActions(command).front()->isChecked();
  };
  Window().RunCommand(kCmdHideWhenMinimized);
  EXPECT_TRUE(Window().HidesWhenMinimized());
  EXPECT_TRUE(Window().ShowsStatusInTaskbar()) << "hiding needs the tray icon to come back";
  EXPECT_TRUE(checked(kCmdStatusInTaskbar));
  EXPECT_TRUE(checked(kCmdHideWhenMinimized));

  Window().show();
  Window().showMinimized();
  // Minimising with hide-when-minimised set hides the window; QTRY waits up to 2000 ms for that to
  // happen.
  QTRY_VERIFY_WITH_TIMEOUT(!Window().isVisible(), 2000);
  Window().RunCommand(kCmdShowWindow);
  EXPECT_TRUE(Window().isVisible());
  EXPECT_FALSE(Window().isMinimized());

  Window().RunCommand(kCmdStatusInTaskbar);
  EXPECT_FALSE(Window().ShowsStatusInTaskbar());
  EXPECT_FALSE(Window().HidesWhenMinimized()) << "no hiding without the tray icon";
  EXPECT_FALSE(checked(kCmdHideWhenMinimized));

  // Topmost toggles: one run checks it and the next run clears it.
  Window().RunCommand(kCmdTopmost);
  EXPECT_TRUE(checked(kCmdTopmost));
  Window().RunCommand(kCmdTopmost);
  EXPECT_FALSE(checked(kCmdTopmost));
}

}  // namespace
}  // namespace parlavo::ui

namespace parlavo::ui {
namespace {

// The first window saves its widths, hidden controls and tray flag, and is destroyed before the
// second is built. The second restores all of them, including the hidden menu bar and the
// HideControls check.
TEST_F(WindowTest, ViewStateSurvivesARestartThroughThePlacement) {
  {
    MainWindow first(Services());
    first.resize(first.DefaultSize());
    first.show();
    first.SetColumnWidths({210, 80, 90, 40, 120});
    first.RunCommand(kCmdHideControls);
    first.RunCommand(kCmdStatusInTaskbar);
    SavePlacement(&first);
  }
  MainWindow second(Services());
  ASSERT_TRUE(RestorePlacement(&second));
  EXPECT_EQ(second.ColumnWidths(), (QList<int>{210, 80, 90, 40, 120}));
  EXPECT_TRUE(second.WindowControlsHidden());
  EXPECT_FALSE(second.menuBar()->isVisible());
  EXPECT_TRUE(second.ShowsStatusInTaskbar());
  EXPECT_TRUE(second.CommandActions(kCmdHideControls).front()->isChecked());
}

}  // namespace
}  // namespace parlavo::ui
