#pragma once
// The main window: toolbar, call list and status bar. It observes the engine
// only through what the engine bridge delivers on its thread (the window
// codes 1-11, sounds, the close request and the line's state) and carries
// out the numbered commands 200-229 of its menus, toolbar and keys.

#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <atomic>
#include <map>
#include <memory>
#include <vector>

#include "engine/answer.h"
#include "engine/call_index.h"
#include "engine/line_state.h"
#include "frontend/call_record_keeper.h"
#include "ui/window/placement.h"
#include "ui/window/window_services.h"

class QAction;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QMenu;
class QSystemTrayIcon;
class QTimer;
class QToolBar;
class QTreeView;

namespace parlavo::ui {

class CallListModel;

// Command ids of the menus, toolbar and keys.
enum Command : int {
  kCmdActive = 200,
  kCmdHideControls = 201,
  kCmdProperties = 202,
  kCmdPorts = 203,
  kCmdCallers = 204,
  kCmdActions = 205,
  kCmdExit = 206,
  kCmdPlay = 207,
  kCmdPlayAll = 208,
  kCmdDelete = 209,
  kCmdSaveAs = 210,
  kCmdAddCaller = 211,
  kCmdRecordWelcome = 212,
  kCmdAbout = 213,
  kCmdHomePage = 218,
  kCmdReadMe = 219,
  kCmdLicence = 222,
  kCmdWhatsNew = 223,
  kCmdTopmost = 224,
  kCmdStatusInTaskbar = 225,
  kCmdHideWhenMinimized = 226,
  kCmdShowWindow = 227,
  kCmdSelectAll = 228,
  kCmdInvertSelection = 229,
};

// Counts over the call list that decide which commands are enabled.
struct SelectionCounts {
  int withMessage = 0;          // M: rows with a message
  int selected = 0;             // S
  int selectedWithMessage = 0;  // SM
};

class MainWindow : public QMainWindow, public PlacedWindow {
  Q_OBJECT

 public:
  explicit MainWindow(WindowServices services, QWidget* parent = nullptr);
  ~MainWindow() override;

  // The default outer size: the five columns' widths (at least the
  // toolbar's) plus the frame, and two thirds of that as height.
  QSize DefaultSize() const;

  // A request of the engine, on the window's thread.
  void Handle(const frontend::WindowRequest& request);
  // The window codes 1-11; `text` for 1-3, `record` for 4 and 6.
  void Notify(int code, const QString& text = {}, const engine::CallRecord& record = {}, int count = 0);
  // The line's state in the status bar's right corner (after each SIG_LINE_STATE).
  void ShowLineState(const engine::LineState& state);
  void RunCommand(int id);
  // Closes without the exit question (the engine's QUIT action, session end).
  void CloseWithoutAsking();
  // Deletes the temporary file of the last playback, if any.
  void DeletePlaybackFile();

  QTreeView* CallList() const { return list_; }
  // The search field above the list.
  QLineEdit* Filter() const { return filter_; }
  CallListModel* Calls() const { return model_; }
  SelectionCounts Counts() const;
  // The actions of command `id`: toolbar button and menu items.
  std::vector<QAction*> CommandActions(int id) const;
  QMenu* ContextMenu() const { return contextMenu_; }
  QMenu* TrayMenu() const { return trayMenu_; }
  // The tray state last shown (TrayState), -1 while the icon is not in the tray.
  int ShownTrayState() const { return trayState_; }
  // The caller popup of the newest call that rings, else nullptr.
  QWidget* Popup() const;
  // The caller popups open, oldest first: one for each call that rings.
  std::vector<QWidget*> Popups() const;
  // How many calls are in progress, as the status bar shows it (hidden at 0).
  QLabel* CallsLabel() const { return callsLabel_; }

  // The view state that the saved placement keeps.
  QList<int> ColumnWidths() const override;
  void SetColumnWidths(const QList<int>& widths) override;
  bool ShowsStatusInTaskbar() const override { return showStatusInTaskbar_; }
  void SetShowStatusInTaskbar(bool on) override;
  bool TrayIconVisible() const override { return showStatusInTaskbar_ && TrayAvailable(); }
  bool HidesWhenMinimized() const override { return hideWhenMinimized_; }
  void SetHideWhenMinimized(bool on) override { hideWhenMinimized_ = on; }
  bool WindowControlsHidden() const override { return controlsHidden_; }
  void HideWindowControls() override { SetControlsHidden(true); }

 signals:
  // The close request was granted and the placement saved.
  void CloseAccepted();

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  // The caller popups and the count of calls in progress (main_window.cpp).
  void ShowPopup(const engine::CallRecord& record);
  void ClosePopup(int number);
  void ShowCallsInProgress(int count);

  // Building (window_menus.cpp).
  void BuildMenuBar();
  void BuildContextMenus();
  void BuildToolBar();
  QAction* AddCommand(QMenu* menu, int id, const QString& text);
  void SetCommandEnabled(int id, bool enabled);
  void SetCommandChecked(int id, bool checked);
  void UpdateMenus();
  void UpdateToolBar();
  // Show Status in Taskbar and Hide When Minimized need a notification area;
  // without one they are disabled and say why.
  void UpdateTrayCommands();
  // The command of an accelerator key, else 0.
  static int AcceleratorCommand(const QKeyEvent& key);

  // The call list (main_window.cpp).
  void BuildCallList();
  void ReloadCalls();
  // Brings the list in line with the call index (after a change the index reported).
  void SyncCalls();
  // Hides the rows first..last that the search field's query does not match, and unselects them.
  void ApplyFilter(int first, int last);
  bool RowShown(int row) const;
  void AddCall(const engine::CallRecord& record);
  void ShowStatus(const QString& text);
  // The tray icon is shown while Show Status in Taskbar is on.
  void RefreshTrayIcon();
  bool TrayAvailable() const;
  // One desktop notification: through the services when they bring their own,
  // else the tray icon, else the desktop's notification service, else the status bar.
  void ShowNotification(const QString& text);
  void SetControlsHidden(bool hidden);
  void ShowContextMenu(const QPoint& globalPos);
  std::vector<int> SelectedRows() const;

  // Commands on calls (window_commands.cpp).
  void ToggleActive();
  void PlayCalls(bool all);
  // Plays the call of `row` from `fraction` (0 to 1) of its message on.
  void PlayFrom(int row, double fraction);
  // Plays the messages of `rows` one after the other, the first from `fraction` of it on.
  void PlayRows(const std::vector<int>& rows, double fraction);
  void DeleteSelectedCalls();
  void SaveSelectedCall();
  void AddSelectedCaller();
  void RecordWelcomeText();
  void OpenHelpText(const QString& name, const char* englishName);
  void ToggleTopmost();
  // Commands 225 and 226; false when the desktop has no notification area.
  bool ToggleTrayFlag(int id);
  void ShowAndActivate();
  void InvertSelection();

  WindowServices services_;
  std::shared_ptr<engine::CallIndex> calls_;
  int callsSubscription_ = 0;
  std::atomic<bool> syncQueued_{false};
  CallListModel* model_ = nullptr;
  QTreeView* list_ = nullptr;
  QLineEdit* filter_ = nullptr;
  QToolBar* toolBar_ = nullptr;
  QLabel* statusLabel_ = nullptr;
  QLabel* lineLabel_ = nullptr;
  // The last state, shown again each minute so that "today" turns into a date at midnight.
  engine::LineState lineState_;
  QTimer* lineRefresh_ = nullptr;
  QMenu* contextMenu_ = nullptr;
  QMenu* trayMenu_ = nullptr;
  QSystemTrayIcon* tray_ = nullptr;
  std::multimap<int, QAction*> actions_;
  QString playbackFile_;
  bool controlsHidden_ = false;
  bool showStatusInTaskbar_ = false;
  bool hideWhenMinimized_ = false;
  bool closeWithoutAsking_ = false;
  bool active_ = true;  // as the engine last reported it (window codes 8 and 9)
  int trayState_ = -1;
  // The caller popups by call number, oldest first.
  std::vector<std::pair<int, QPointer<QWidget>>> popups_;
  QLabel* callsLabel_ = nullptr;
};

}  // namespace parlavo::ui
