/*
 * Implements the main window: a filterable call list over a CallListModel, with a menu bar, tool
 * bar, status bar labels, caller popups and a tray icon. Requests arrive on the window's thread
 * through Handle. Handle passes them to Notify, the sound player or closing, and Notify adds or
 * reloads calls, opens and closes popups and updates status texts. Changes in the shared call
 * index are merged by the syncQueued_ flag into one queued SyncCalls. Every row change in the
 * model reapplies the search to the affected rows and refreshes the tool bar and tray icon. An
 * application-wide event filter handles keys and context menus for this window only.
 */
#include "ui/window/main_window.h"

#include <algorithm>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QColor>
#include <QContextMenuEvent>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPalette>
#include <QStatusBar>
#include <QStyle>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QToolBar>
#include <QTreeView>
#include <QVBoxLayout>

#include "config/config_store.h"
#include "platform/clock.h"
#include "ui/calls/call_list_model.h"
#include "ui/notices/caller_popup.h"
#include "ui/calls/call_rules.h"
#include "ui/notices/desktop_notification.h"
#include "ui/window/line_indicator.h"
#include "ui/common/message_box.h"
#include "ui/window/placement.h"
#include "ui/common/sound_player.h"
#include "ui/calls/stored_calls.h"
#include "ui/calls/strip_delegate.h"
#include "ui/notices/tray_status.h"

namespace parlavo::ui {
namespace keys = config::keys;
using namespace frontend;

namespace {

// Column widths in dialog units: a quarter of the dialog base unit.
constexpr int kColumnDialogUnits[kColumnCount] = {70, 30, 30, 20, 50};
// Added to the measured width of the sample date or time, so the cell holds the text plus its
// margins.
constexpr int kCellPaddingPixels = 12;
// About one pixel for each point of a strip at the usual font size.
constexpr int kStripDialogUnits = 90;

// A red that stands out from the window's background, light or dark.
QColor WarningColour(const QPalette& palette) {
  // Lightness runs from 0 to 255. Below 128 the background counts as dark and the lighter red is
  // used; otherwise the darker red is used.
  return palette.color(QPalette::Window).lightness() < 128 ? QColor(0xff, 0x8a, 0x80) : QColor(0xb3, 0x26, 0x1e);
}

}  // namespace

// Without a call index in services, one is made on the directory "."; the calls_ initialiser reads
// services_, so services_ must be initialised first.
MainWindow::MainWindow(WindowServices services, QWidget* parent)
    : QMainWindow(parent),
      services_(std::move(services)),
      calls_(services_.calls ? services_.calls : std::make_shared<engine::CallIndex>(".")) {
  setWindowTitle(qtTrId("s510"));
  setWindowIcon(QIcon::fromTheme(QStringLiteral("parlavo"), QIcon(QStringLiteral(":/res/icons/parlavo.svg"))));
  // The call list is built first, because the tray and status code below connect to model_, which
  // BuildCallList creates.
  BuildCallList();
  BuildMenuBar();
  BuildToolBar();
  BuildContextMenus();
  tray_ = new QSystemTrayIcon(windowIcon(), this);
  tray_->setToolTip(qtTrId("s510"));
  tray_->setContextMenu(trayMenu_);
  // Trays of the StatusNotifierItem kind report a single click as Trigger and
  // know no double click, so both bring the window; the right button opens
  // the tray menu by itself.
  connect(tray_, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
    if (reason == QSystemTrayIcon::Trigger || reason == QSystemTrayIcon::DoubleClick) RunCommand(kCmdShowWindow);
  });
  UpdateTrayCommands();
  // Any change to rows or data can change the tray state, which RefreshTrayIcon recomputes from
  // the whole model.
  for (const auto rowsChanged : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
    connect(model_, rowsChanged, this, &MainWindow::RefreshTrayIcon);
  connect(model_, &QAbstractItemModel::modelReset, this, &MainWindow::RefreshTrayIcon);
  connect(model_, &QAbstractItemModel::dataChanged, this, &MainWindow::RefreshTrayIcon);
  statusLabel_ = new QLabel(this);
  statusBar()->addWidget(statusLabel_, 1);
  callsLabel_ = new QLabel(this);
  callsLabel_->setObjectName("callsInProgress");
  // Stays hidden until ShowCallsInProgress reports a count above zero.
  callsLabel_->hide();
  statusBar()->addPermanentWidget(callsLabel_);
  lineLabel_ = new QLabel(this);
  lineLabel_->setObjectName("lineState");
  statusBar()->addPermanentWidget(lineLabel_);
  lineRefresh_ = new QTimer(this);
  lineRefresh_->setObjectName("lineRefresh");
  // Once started by the first ShowLineState, the timer redraws the last state every minute. That
  // way a "since" moment shown by its time alone gains its date after the day changes.
  lineRefresh_->setInterval(60'000);
  connect(lineRefresh_, &QTimer::timeout, this, [this] { ShowLineState(lineState_); });
  // Status text, the Active check and the tray icon follow the stored active flag before the tool
  // bar is first updated.
  Notify(config::CfgRead(keys::kParlavoActive) ? kStatusActive : kStatusDisabled);
  UpdateToolBar();
  const int runCount = config::CfgRead(keys::kParlavoRunCnt);
  // A count of zero marks the first start. The properties dialog then opens once the event loop
  // runs, after construction has finished; the count is written back one higher on every start.
  if (runCount == 0) QTimer::singleShot(0, this, [this] { RunCommand(kCmdProperties); });
  config::CfgWrite(keys::kParlavoRunCnt, runCount + 1);
  // The filter sees every widget's events; eventFilter passes on those of widgets outside this
  // window.
  qApp->installEventFilter(this);
  // Changes come on the index's threads, often several at once: one sync follows them on the window's thread.
  callsSubscription_ = calls_->Subscribe([this] {
    // exchange(true) returns the old flag, so only the first change after a sync queues one.
    // SyncCalls clears the flag before it reads the snapshot, so a change during the sync queues
    // another.
    if (!syncQueued_.exchange(true)) QMetaObject::invokeMethod(this, &MainWindow::SyncCalls, Qt::QueuedConnection);
  });
}

MainWindow::~MainWindow() {
  // The subscription's callback captures this, so it is removed before the window is gone.
  calls_->Unsubscribe(callsSubscription_);
  qApp->removeEventFilter(this);
}

// Example: column widths summing 400 plus a strip of 135 give 535; a tool bar hint of 600 raises
// this to 600. After the frames are added, a width of 610 gives a height of 610 * 2 / 3 = 406.
QSize MainWindow::DefaultSize() const {
  int width = 0;
  for (const int columnWidth : ColumnWidths()) width += columnWidth;
  // Never narrower than the toolbar, whose images are larger than the classic 20 x 18.
  width += list_->columnWidth(kColumnStrip);
  width = std::max(width, toolBar_->sizeHint().width());
  width += 2 * style()->pixelMetric(QStyle::PM_DefaultFrameWidth) + 2 * list_->frameWidth();
  return {width, width * 2 / 3};
}

void MainWindow::BuildCallList() {
  model_ = new CallListModel(this);
  list_ = new QTreeView(this);
  list_->setObjectName("callList");
  list_->setModel(model_);
  list_->setRootIsDecorated(false);
  list_->setUniformRowHeights(true);
  list_->setAllColumnsShowFocus(true);
  list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  list_->setSelectionBehavior(QAbstractItemView::SelectRows);
  list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  list_->setIconSize(QSize(16, 16));
  list_->header()->setSectionsClickable(true);
  list_->header()->setSortIndicatorShown(false);
  list_->header()->setStretchLastSection(false);
  for (int column = 0; column < kColumnCount; ++column)
    list_->setColumnWidth(column, DialogUnitsToPixels(kColumnDialogUnits[column], fontMetrics()));
  // Dates and times of the locale always fit.
  engine::CallRecord sample;
  sample.when = {2026, 12, 0, 28, 23, 59, 59, 0};
  for (const int column : {kColumnDate, kColumnTime}) {
    const int needed = list_->fontMetrics().horizontalAdvance(CallListModel::CellText(sample, column));
    // A column only grows here: the sample's text plus padding replaces the dialog-unit width only
    // when it is wider.
    list_->setColumnWidth(column, std::max(list_->columnWidth(column), needed + kCellPaddingPixels));
  }
  list_->setColumnWidth(kColumnStrip, DialogUnitsToPixels(kStripDialogUnits, fontMetrics()));
  auto* strips = new StripDelegate(list_);
  list_->setItemDelegateForColumn(kColumnStrip, strips);
  // A click on a point inside a strip starts playback from that point.
  connect(strips, &StripDelegate::PointClicked, this, &MainWindow::PlayFrom);

  filter_ = new QLineEdit(this);
  filter_->setObjectName("callFilter");
  filter_->setClearButtonEnabled(true);
  //% "Search: name, number, place, port, date (17.12. or 2026-12), new, heard"
  filter_->setPlaceholderText(qtTrId("x_search_hint"));
  // Any edit of the search reapplies it to every row; with no rows, last is -1 and nothing is
  // checked.
  connect(filter_, &QLineEdit::textChanged, this, [this] { ApplyFilter(0, model_->rowCount() - 1); });
  auto* central = new QWidget(this);
  auto* layout = new QVBoxLayout(central);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(2);
  layout->addWidget(filter_);
  layout->addWidget(list_);
  setCentralWidget(central);

  // A header click asks the model to sort by that column; the sort indicator stays hidden.
  connect(list_->header(), &QHeaderView::sectionClicked, this, [this](int column) { model_->sort(column); });
  connect(list_, &QAbstractItemView::doubleClicked, this, [this] { RunCommand(kCmdPlay); });
  connect(list_->selectionModel(), &QItemSelectionModel::selectionChanged, this, &MainWindow::UpdateToolBar);
  connect(model_, &QAbstractItemModel::rowsInserted, this, &MainWindow::UpdateToolBar);
  connect(model_, &QAbstractItemModel::modelReset, this, [this] { ApplyFilter(0, model_->rowCount() - 1); });
  connect(model_, &QAbstractItemModel::rowsInserted, this,
          [this](const QModelIndex&, int first, int last) { ApplyFilter(first, last); });
  connect(model_, &QAbstractItemModel::dataChanged, this,
          [this](const QModelIndex& topLeft, const QModelIndex& bottomRight) {
            ApplyFilter(topLeft.row(), bottomRight.row());
          });
  connect(model_, &QAbstractItemModel::modelReset, this, &MainWindow::UpdateToolBar);
  // After removals only Play All is updated here; the tray is refreshed through the constructor's
  // connection.
  connect(model_, &QAbstractItemModel::rowsRemoved, this,
          [this] { SetCommandEnabled(kCmdPlayAll, model_->rowCount() > 0); });
}

void MainWindow::Handle(const WindowRequest& request) {
  switch (request.kind) {
    case WindowRequest::Kind::Post:
      Notify(request.code, QString::fromStdString(request.text), request.record, request.count);
      break;
    case WindowRequest::Kind::PlaySound:
      // The ringing file is named relative to the data directory.
      services_.sound->Play(QFileInfo(QString::fromStdString(request.text)).absoluteFilePath());
      break;
    case WindowRequest::Kind::Close:
      CloseWithoutAsking();
      break;
  }
}

QWidget* MainWindow::Popup() const {
  const std::vector<QWidget*> open = Popups();
  // The entry added most recently that is still open, or null when none is open.
  return open.empty() ? nullptr : open.back();
}

std::vector<QWidget*> MainWindow::Popups() const {
  std::vector<QWidget*> open;
  // Entries whose widget has been destroyed hold null and are skipped.
  for (const auto& [number, popup] : popups_)
    if (popup) open.push_back(popup);
  return open;
}

// One popup for each ringing call, stacked beside those still open; an
// announcement of a call that has one already changes nothing.
void MainWindow::ShowPopup(const engine::CallRecord& record) {
  // Closed popups are dropped first, so the count passed as the stacking position equals the
  // number still open.
  std::erase_if(popups_, [](const auto& entry) { return entry.second.isNull(); });
  for (const auto& [number, popup] : popups_)
    if (number == record.number && number != 0) return;
  // When ShowCallerPopup returns null, nothing is recorded.
  if (QWidget* popup = ShowCallerPopup(record, this, static_cast<int>(popups_.size())))
    popups_.emplace_back(record.number, popup);
}

// Closes the oldest popup of the call `number`; the others stay where they are.
void MainWindow::ClosePopup(int number) {
  const auto found = std::find_if(popups_.begin(), popups_.end(), [number](const auto& e) { return e.first == number; });
  if (found == popups_.end()) return;
  delete found->second;
  // The entry is erased, so the next ClosePopup for the same number reaches the next oldest popup.
  popups_.erase(found);
}

void MainWindow::ShowCallsInProgress(int count) {
  callsLabel_->setText(qtTrId("x_calls_in_progress").arg(count));
  callsLabel_->setVisible(count > 0);
}

void MainWindow::Notify(int code, const QString& text, const engine::CallRecord& record, int count) {
  switch (code) {
    case kShowWarning:
      services_.messageBox(this, text, qtTrId("s510"), MB_OK | MB_ICONWARNING);
      break;
    case kShowError:
    case kShowFatal:
      services_.messageBox(this, text, qtTrId("s510"), MB_OK | MB_ICONERROR);
      break;
    case kAddCall:
      AddCall(record);
      // The notice is shown only when NewMessageNotice gives text and the new-message setting is
      // on.
      if (const QString notice = NewMessageNotice(record);
          !notice.isEmpty() && config::CfgRead(keys::kWindowNotifyNewMessage))
        ShowNotification(notice);
      break;
    case kReloadList:
      ReloadCalls();
      break;
    case kShowPopup:
      ShowPopup(record);
      break;
    case kClosePopup:
      ClosePopup(record.number);
      break;
    case kCallsOpen:
      ShowCallsInProgress(count);
      break;
    case kStatusActive:
      ShowStatus(qtTrId("s510") + QStringLiteral(" v") + QStringLiteral(PARLAVO_VERSION));
      SetCommandChecked(kCmdActive, true);
      // active_ is set before RefreshTrayIcon, because the tray state is computed from it.
      active_ = true;
      RefreshTrayIcon();
      break;
    case kStatusDisabled:
      ShowStatus(qtTrId("s514"));
      SetCommandChecked(kCmdActive, false);
      active_ = false;
      RefreshTrayIcon();
      break;
    case kStatusConverting:
      ShowStatus(qtTrId("s515"));
      break;
    case kStatusRecordingWelcome:
      ShowStatus(qtTrId("s516"));
      break;
    default:
      break;
  }
}

void MainWindow::ShowStatus(const QString& text) { statusLabel_->setText(text); }

void MainWindow::ShowLineState(const engine::LineState& state) {
  lineState_ = state;
  // Only the first call starts the timer; later calls leave its running interval alone.
  if (!lineRefresh_->isActive()) lineRefresh_->start();
  const os::LocalTime now = os::GetClock().LocalNow();
  // Today's date comes from the platform clock, so moments of today show their time alone.
  const LineStateText text = DescribeLineState(state, QDate(now.year, now.month, now.day));
  lineLabel_->setText(text.label);
  lineLabel_->setToolTip(text.toolTip);
  QPalette palette = statusBar()->palette();
  // Only a lost line gets the warning colour; otherwise the status bar's own palette replaces any
  // earlier red.
  if (text.lost) palette.setColor(QPalette::WindowText, WarningColour(palette));
  lineLabel_->setPalette(palette);
}

// Replaces every row from a fresh snapshot, unlike SyncCalls, which brings the model in line with
// the current snapshot.
void MainWindow::ReloadCalls() { model_->ResetCalls(StoredCalls(*calls_->FreshSnapshot())); }

void MainWindow::SyncCalls() {
  syncQueued_ = false;
  CallRowMaker make;
  model_->SyncCalls(*calls_->Snapshot(), make);
}

void MainWindow::ApplyFilter(int first, int last) {
  engine::StateWords words;
  //% "new"
  words.isNew.push_back(qtTrId("x_search_new").toStdString());
  //% "heard"
  words.heard.push_back(qtTrId("x_search_heard").toStdString());
  // The search text is parsed together with the translated words, so "new" and "heard" match call
  // states.
  const engine::CallQuery query(filter_->text().toStdString(), words);
  QItemSelection hiddenSelected;
  // first is clamped to 0 and last to the model's last row. Example: dataChanged on rows 3 to 5
  // retests only those three.
  for (int row = std::max(first, 0); row <= last && row < model_->rowCount(); ++row) {
    // An empty query shows every row.
    const bool hide = !query.empty() && !query.Matches(model_->Row(row).search);
    // setRowHidden runs only when the row's state actually changes.
    if (list_->isRowHidden(row, {}) != hide) list_->setRowHidden(row, {}, hide);
    if (hide && list_->selectionModel()->isRowSelected(row, {}))
      hiddenSelected.select(model_->index(row, 0), model_->index(row, kShownColumns - 1));
  }
  // What the owner cannot see is not acted on: hidden rows leave the selection.
  if (!hiddenSelected.isEmpty()) list_->selectionModel()->select(hiddenSelected, QItemSelectionModel::Deselect);
  // The counts behind the tool bar depend on which rows are shown, so it is updated after every
  // filtering.
  UpdateToolBar();
}

bool MainWindow::RowShown(int row) const { return !list_->isRowHidden(row, {}); }

void MainWindow::AddCall(const engine::CallRecord& record) {
  // InsertCall returns the new row's position, which is used to select it, make it current and
  // scroll to it.
  const QModelIndex index = model_->index(model_->InsertCall(record), kColumnCaller);
  // Select adds to the existing selection, so rows selected earlier stay selected.
  list_->selectionModel()->select(index, QItemSelectionModel::Select | QItemSelectionModel::Rows);
  list_->selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
  list_->scrollTo(index);
  // With the restore setting off, a new call leaves the window as it is.
  if (!config::CfgRead(keys::kWindowRestore)) return;
  if (isMinimized()) showNormal();
  if (isHidden()) RunCommand(kCmdShowWindow);
}

std::vector<int> MainWindow::SelectedRows() const {
  std::vector<int> rows;
  for (const QModelIndex& index : list_->selectionModel()->selectedRows())
    if (RowShown(index.row())) rows.push_back(index.row());
  // Only shown rows count, sorted ascending whatever the order of selection.
  std::sort(rows.begin(), rows.end());
  return rows;
}

SelectionCounts MainWindow::Counts() const {
  SelectionCounts counts;
  for (int row = 0; row < model_->rowCount(); ++row)
    if (model_->Record(row).length && RowShown(row)) ++counts.withMessage;
  for (const int row : SelectedRows()) {
    ++counts.selected;
    if (model_->Record(row).length) ++counts.selectedWithMessage;
  }
  return counts;
}

QList<int> MainWindow::ColumnWidths() const {
  QList<int> widths;
  for (int column = 0; column < kColumnCount; ++column) widths.append(list_->columnWidth(column));
  return widths;
}

void MainWindow::SetColumnWidths(const QList<int>& widths) {
  // A list of the wrong length is ignored whole, and the current widths stay.
  if (widths.size() != kColumnCount) return;
  for (int column = 0; column < kColumnCount; ++column) list_->setColumnWidth(column, widths[column]);
}

void MainWindow::SetControlsHidden(bool hidden) {
  controlsHidden_ = hidden;
  menuBar()->setVisible(!hidden);
  toolBar_->setVisible(!hidden);
  statusBar()->setVisible(!hidden);
  SetCommandChecked(kCmdHideControls, hidden);
}

void MainWindow::SetShowStatusInTaskbar(bool on) {
  showStatusInTaskbar_ = on;
  RefreshTrayIcon();
}

void MainWindow::RefreshTrayIcon() {
  if (!showStatusInTaskbar_) {
    // -1 matches no tray state, so the icon is set again the next time the tray is shown.
    trayState_ = -1;
    tray_->hide();
    return;
  }
  const TrayState state = TrayStateOf(*model_, active_);
  // The icon is rebuilt only when the state differs from the last one shown.
  if (state != trayState_) tray_->setIcon(TrayIcon(state));
  trayState_ = state;
  tray_->show();
}

bool MainWindow::TrayAvailable() const {
  // A check provided in services takes the place of Qt's own.
  return services_.trayAvailable ? services_.trayAvailable() : QSystemTrayIcon::isSystemTrayAvailable();
}

// The desktop's notification service shows the notice as the user set it up
// (and keeps it in its history); the tray's balloon stands in only where
// there is no such service, and the status bar where there is neither.
void MainWindow::ShowNotification(const QString& text) {
  if (services_.notify) return services_.notify(qtTrId("s510"), text);
  if (SendDesktopNotification(qtTrId("s510"), text, QStringLiteral("parlavo"))) return;
  if (tray_->isVisible() && TrayAvailable()) return tray_->showMessage(qtTrId("s510"), text, tray_->icon());
  // A multi-line notice is joined with ", " to fit the one-line status label.
  ShowStatus(QString(text).replace(QLatin1Char('\n'), QStringLiteral(", ")));
}

void MainWindow::CloseWithoutAsking() {
  // The flag makes closeEvent skip the exit question.
  closeWithoutAsking_ = true;
  close();
}

void MainWindow::closeEvent(QCloseEvent* event) {
  // The question can be suppressed through the exit-confirm key; any answer other than Yes keeps
  // the window open.
  if (!closeWithoutAsking_ && services_.askOnce(this, qtTrId("s564"), keys::kWindowConfirmExit.name.data(),
                                                MB_YESNO | MB_ICONQUESTION) != IDYES) {
    event->ignore();
    return;
  }
  // Placement is saved, the tray is hidden and CloseAccepted is emitted only once the close is
  // accepted.
  SavePlacement(this);
  tray_->hide();
  event->accept();
  emit CloseAccepted();
}

void MainWindow::changeEvent(QEvent* event) {
  // Each activation gives the call list the keyboard focus.
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) list_->setFocus();
  // Hidden only while a tray icon can bring the window back; else minimised.
  if (event->type() == QEvent::WindowStateChange && isMinimized() && hideWhenMinimized_ && showStatusInTaskbar_ &&
      TrayAvailable())
    QTimer::singleShot(0, this, &QWidget::hide);
  QMainWindow::changeEvent(event);
}

void MainWindow::ShowContextMenu(const QPoint& globalPos) {
  UpdateMenus();
  contextMenu_->popup(globalPos);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  const auto* widget = qobject_cast<QWidget*>(watched);
  if (!widget || widget->window() != this) return false;
  if (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    // The keypad modifier is masked out, so Ctrl with a keypad key still counts, while
    // Ctrl+Shift+F does not.
    const bool control = (key->modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier;
    // Ctrl+F goes to the search field; there Ctrl+A selects its text, not the calls.
    if (control && key->key() == Qt::Key_F) {
      // Both event types are consumed so no shortcut takes Ctrl+F, but the focus moves only on the
      // KeyPress.
      if (event->type() == QEvent::KeyPress) {
        filter_->setFocus(Qt::ShortcutFocusReason);
        filter_->selectAll();
      }
      event->accept();
      return true;
    }
    // Returning false lets the search field handle Ctrl+A itself.
    if (watched == filter_ && control && key->key() == Qt::Key_A) return false;
    // The accelerators win over the menu bar's mnemonics (Alt+C is also "&Call").
    const int accelerator = AcceleratorCommand(*key);
    if (event->type() == QEvent::ShortcutOverride) {
      // Accepting the ShortcutOverride delivers the key as a KeyPress instead of to menu
      // mnemonics; the command then runs on that KeyPress.
      if (accelerator) event->accept();
      return accelerator != 0;
    }
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    // Enter plays and Delete deletes only when the key reaches the list itself.
    const int command = accelerator                                        ? accelerator
                        : watched == list_ && enter                        ? int(kCmdPlay)
                        : watched == list_ && key->key() == Qt::Key_Delete ? int(kCmdDelete)
                                                                           : 0;
    if (command) RunCommand(command);
    return command != 0;
  }
  if (event->type() == QEvent::ContextMenu && (watched == list_ || watched == list_->viewport())) {
    auto* menuEvent = static_cast<QContextMenuEvent*>(event);
    QPoint at = menuEvent->globalPos();
    // A menu opened from the keyboard appears at the centre of the first selected row's caller
    // cell, or at the viewport's top left when nothing is selected.
    if (menuEvent->reason() == QContextMenuEvent::Keyboard) {
      const std::vector<int> rows = SelectedRows();
      const QRect rect = rows.empty() ? QRect() : list_->visualRect(model_->index(rows.front(), kColumnCaller));
      at = list_->viewport()->mapToGlobal(rows.empty() ? QPoint(0, 0) : rect.center());
    }
    ShowContextMenu(at);
    return true;
  }
  return false;
}

}  // namespace parlavo::ui
