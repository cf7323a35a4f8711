// The commands of the main window: the answering machine on and off, playing,
// deleting and saving calls, the welcome text, selection, the view and help.

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QTreeView>

#include "audio/wav_writer.h"
#include "config/config_store.h"
#include "config/list_files.h"
#include "engine/beep_block.h"
#include "engine/call_store.h"
#include "ui/window/about_box.h"
#include "ui/calls/call_list_model.h"
#include "ui/calls/call_rules.h"
#include "ui/lists/list_editor_dialog.h"
#include "ui/lists/list_entry_dialog.h"
#include "ui/window/main_window.h"
#include "ui/common/message_box.h"
#include "ui/settings/product_settings_pages.h"
#include "ui/settings/settings_sheet.h"
#include "ui/common/sound_player.h"
#include "ui/notices/tray_status.h"

namespace parlavo::ui {
namespace keys = config::keys;

namespace {

constexpr const char* kHomePage = "https://parlavo.example.org/";
constexpr qint64 kCopyBlockBytes = 10240;

// The saved WAV is 8-bit unless the 16-bit wave setting is nonzero.
bool EightBitWav() { return config::CfgRead(keys::kWave16bit) == 0; }

// An empty file of the temporary directory whose name begins with `prefix`;
// empty when none can be made.
QString MakeTempFile(const QString& prefix, const QString& suffix) {
  // QTemporaryFile replaces the XXXXXX with unique characters. Turning off auto-removal keeps the
  // file after this object is destroyed at return, so the caller has to delete it.
  QTemporaryFile file(QDir::temp().filePath(prefix + QStringLiteral("XXXXXX") + suffix));
  file.setAutoRemove(false);
  // Opening creates the file; a failure yields an empty name that callers check.
  return file.open() ? file.fileName() : QString();
}

// Appends the file from `fraction` (0 to 1) of it on.
void AppendFile(QFile& target, const std::string& sourceName, double fraction = 0) {
  QFile source(QString::fromStdString(sourceName));
  if (!source.open(QIODevice::ReadOnly)) return;
  // Example: a 8000-byte recording with fraction 0.25 is read from byte 2000 on. A source that
  // cannot be opened adds nothing and reports nothing.
  source.seek(static_cast<qint64>(fraction * double(source.size())));
  while (!source.atEnd()) target.write(source.read(kCopyBlockBytes));
}

// Writes the heard flag into the call's index file, keeping what the file
// holds otherwise (the row's caller text may be a name from the caller list).
void WriteHeard(const engine::CallRecord& row) {
  engine::CallRecord stored;
  // If the index cannot be read, the row's own record is written instead, including whatever
  // caller text the row shows.
  if (!engine::ReadCallRecord(stored, row.idxName)) stored = row;
  stored.heard = 1;
  engine::WriteCallRecord(stored);
}

// A call's raw recording and index go to the trash when they hold anything;
// an empty or missing file is deleted outright. Failures leave the file.
void DisposeOfFile(const std::string& name) {
  // Names are taken relative to the current directory. A missing file has size 0, so it takes the
  // remove branch, which fails without effect.
  const QString path = QDir::current().absoluteFilePath(QString::fromStdString(name));
  if (QFileInfo(path).size() > 0)
    QFile::moveToTrash(path);
  else
    QFile::remove(path);
}

// The settings sheet over `window`; a confirmed sheet lets the engine take
// calls with the new settings.
void OpenSettings(MainWindow* window, const WindowServices& services) {
  SettingsServices settings;
  settings.openFileName = services.openFileName;
  // The list dialogs open over the page whose button asked for them.
  settings.openList = [services](int command, QWidget* owner) { ShowListEditor(command, owner, services); };
  ProductPageServices product{services.messageBox, services.openFileName, MatchDesktopLanguage(QLocale())};
  settings.addMorePages = [product](SettingsSheet& sheet) {
    for (SettingsPage* page : ProductSettingsPages(&sheet, product)) sheet.AddPage(page);
  };
  // The engine is told to listen again only when the sheet was confirmed; a cancelled sheet
  // changes nothing.
  if (ShowSettings(window, settings)) engine::AnswerListen();
}

// Shows the wait cursor for its own scope and restores it on every exit from that scope, early
// returns included.
class WaitCursor {
 public:
  WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~WaitCursor() { QApplication::restoreOverrideCursor(); }
};

}  // namespace

// Runs one numbered command; unknown ids are ignored.
void MainWindow::RunCommand(int id) {
  switch (id) {
    case kCmdActive:
      return ToggleActive();
    case kCmdHideControls:
      return SetControlsHidden(!controlsHidden_);
    case kCmdProperties:
      return OpenSettings(this, services_);
    case kCmdExit:
      // Exit goes through close(), so closeEvent and its exit question still apply, unlike
      // CloseWithoutAsking.
      close();
      return;
    case kCmdPlay:
    case kCmdPlayAll:
      // Playing and deleting both reset the engine's count of new calls before acting.
      engine::AnswerResetNewCalls();
      return PlayCalls(id == kCmdPlayAll);
    case kCmdDelete:
      engine::AnswerResetNewCalls();
      return DeleteSelectedCalls();
    case kCmdPorts:
    case kCmdCallers:
    case kCmdActions:
      ShowListEditor(id, this, services_);
      return;
    case kCmdSaveAs:
      return SaveSelectedCall();
    case kCmdAddCaller:
      return AddSelectedCaller();
    case kCmdRecordWelcome:
      return RecordWelcomeText();
    case kCmdAbout:
      return ShowAboutBox(this);
    case kCmdHomePage:
      return services_.openUrl(QUrl(QString::fromLatin1(kHomePage)));
    case kCmdReadMe:
      return OpenHelpText(qtTrId("s561"), "readme.txt");
    case kCmdLicence:
      return OpenHelpText(qtTrId("s568"), "licence.txt");
    case kCmdWhatsNew:
      return OpenHelpText(qtTrId("s569"), "whatsnew.txt");
    case kCmdTopmost:
      return ToggleTopmost();
    case kCmdStatusInTaskbar:
    case kCmdHideWhenMinimized:
      // The tray icon is refreshed only when a flag really changed; without a tray nothing is
      // toggled.
      if (ToggleTrayFlag(id)) RefreshTrayIcon();
      return;
    case kCmdShowWindow:
      return ShowAndActivate();
    case kCmdSelectAll:
      return list_->selectAll();
    case kCmdInvertSelection:
      return InvertSelection();
    default:
      return;
  }
}

void MainWindow::ToggleActive() {
  // The setting is flipped: a stored 0 becomes 1 and the window reports active, any other value
  // becomes 0 and it reports disabled.
  const bool nowActive = config::CfgRead(keys::kParlavoActive) == 0;
  config::CfgWrite(keys::kParlavoActive, nowActive ? 1 : 0);
  Notify(nowActive ? frontend::kStatusActive : frontend::kStatusDisabled);
}

void MainWindow::PlayCalls(bool all) {
  std::vector<int> taken;
  const std::vector<int> selected = SelectedRows();
  for (int row = 0; row < model_->rowCount(); ++row) {
    const engine::CallRecord& record = model_->Record(row);
    // Play All takes every row the search filter shows, Play only the selected ones. binary_search
    // needs SelectedRows in ascending order.
    const bool wanted = all ? RowShown(row) : std::binary_search(selected.begin(), selected.end(), row);
    // Digital calls and calls with no message length are skipped in both cases.
    if (wanted && !record.digital && record.length) taken.push_back(row);
  }
  PlayRows(taken, 0);
}

void MainWindow::PlayFrom(int row, double fraction) {
  const engine::CallRecord& record = model_->Record(row);
  // The same rule as PlayCalls, so a call with nothing to play does not reset the new-calls count.
  if (record.digital || !record.length) return;
  engine::AnswerResetNewCalls();
  PlayRows({row}, fraction);
}

// Joins the messages into one raw file, converts it to a WAV and plays that. The rows are marked
// heard only after playback has started.
void MainWindow::PlayRows(const std::vector<int>& taken, double fraction) {
  const QString alwPath = MakeTempFile(QStringLiteral("alw"), QString());
  const QString wavPath = MakeTempFile(QStringLiteral("wav"), QStringLiteral(".wav"));
  QFile alw(alwPath);
  // If either temporary file is missing, both are removed; removing an empty path does nothing.
  if (alwPath.isEmpty() || wavPath.isEmpty() || !alw.open(QIODevice::WriteOnly)) {
    QFile::remove(alwPath);
    QFile::remove(wavPath);
    return;
  }
  {
    WaitCursor wait;
    for (const int row : taken) {
      // A beep block is written only when something is already in the file, so it goes between
      // messages. Example: rows 3 and 5 give message 3, beep, message 5. A first message that adds
      // nothing means no beep before the next one.
      if (alw.size() > 0) alw.write(reinterpret_cast<const char*>(engine::BeepBlock().data()), engine::kBeepBlockBytes);
      // Only the first row starts at `fraction`; every later message is played from its start.
      AppendFile(alw, model_->Record(row).alwName, row == taken.front() ? fraction : 0);
    }
    alw.close();
    audio::ConvertAlwToWav(alwPath.toStdString(), wavPath.toStdString(), EightBitWav());
    QFile::remove(alwPath);
  }
  // On failure the WAV is removed, the previous playback file is kept, and nothing is marked
  // heard.
  if (!services_.sound->Play(wavPath)) {
    QFile::remove(wavPath);
    return;
  }
  // The old file has to be deleted before its name in playbackFile_ is overwritten, or its path
  // would be lost.
  DeletePlaybackFile();
  playbackFile_ = wavPath;
  for (const int row : taken) {
    // Each row is marked heard in three places: the model's row, the index file on disk, and the
    // shared call index, through Refresh.
    model_->SetHeard(row);
    WriteHeard(model_->Record(row));
    calls_->Refresh(model_->Record(row).idxName);
  }
}

void MainWindow::DeletePlaybackFile() {
  if (playbackFile_.isEmpty()) return;
  QFile::remove(playbackFile_);
  playbackFile_.clear();
}

void MainWindow::DeleteSelectedCalls() {
  const std::vector<int> rows = SelectedRows();
  if (rows.empty()) return;
  // Only calls that have a message count as unheard here; calls with no length never trigger the
  // warning.
  const bool unheard = std::any_of(
      rows.begin(), rows.end(), [this](int row) { return model_->Record(row).length && !model_->Record(row).heard; });
  if (unheard) {
    // Unheard messages always get the warning question, whatever the confirm-delete setting says.
    if (services_.messageBox(this, qtTrId("s563"), qtTrId("s510"), MB_YESNO | MB_ICONWARNING) != IDYES) return;
  } else if (config::CfgRead(keys::kWindowConfirmDelete)) {
    if (services_.messageBox(this, qtTrId("s562"), qtTrId("s510"), MB_YESNO | MB_ICONQUESTION) != IDYES) return;
  }
  // Rows are removed from last to first so earlier indexes stay valid. Example: with rows 2 and 5,
  // removing 2 first would move row 5 to 4.
  for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
    // The record is copied, not referenced, because RemoveCall drops the row before Refresh needs
    // its idxName.
    const engine::CallRecord record = model_->Record(*row);
    // The converted WAV is deleted outright; the raw recording and the index go through
    // DisposeOfFile.
    QFile::remove(QString::fromStdString(record.wavName));
    DisposeOfFile(record.alwName);
    DisposeOfFile(record.idxName);
    model_->RemoveCall(*row);
    calls_->Refresh(record.idxName);
  }
}

void MainWindow::SaveSelectedCall() {
  const std::vector<int> rows = SelectedRows();
  if (rows.empty()) return;
  // Only the first selected call is saved.
  const engine::CallRecord record = model_->Record(rows.front());
  const QString suggested = QString::fromStdString(SuggestedCallFileName(qtTrId("s551").toStdString(), record.caller));
  QString folder = QString::fromStdString(config::CfgRead(keys::kWindowSavecallasPath));
  // With no saved folder, the user's documents folder is offered.
  if (folder.isEmpty()) folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  //% "Wave file"
  const QString filters = qtTrId("x_filter_wave") + QStringLiteral(" (*.wav *.WAV);;") +
                          //% "All files"
                          qtTrId("x_filter_all") + QStringLiteral(" (*)");
  const QString path = services_.saveFileName(this, qtTrId("s549"), QDir(folder).filePath(suggested), filters);
  if (path.isEmpty()) return;
  bool saved = false;
  {
    WaitCursor wait;
    // The chosen folder becomes the next default even when the conversion below fails.
    config::CfgWrite(keys::kWindowSavecallasPath, QFileInfo(path).absolutePath().toStdString());
    saved = audio::ConvertAlwToWav(record.alwName, path.toStdString(), EightBitWav());
  }
  //% "The call could not be saved as %s."
  if (!saved)
    services_.messageBox(this, qtTrId("x_save_failed").replace(QStringLiteral("%s"), path), qtTrId("s510"),
                         MB_OK | MB_ICONERROR);
}

void MainWindow::AddSelectedCaller() {
  const std::vector<int> rows = SelectedRows();
  if (rows.empty()) return;
  const std::string caller = model_->Record(rows.front()).caller;
  // Only caller texts that hold a number can be added; anything else leaves silently.
  if (!IsCallerNumber(caller)) return;
  config::ListEntry entry;
  entry.enabled = 1;
  entry.number = NumberOfCallerText(caller);
  // The entry is added to the caller list only when the dialog was confirmed, and with what the
  // dialog returned rather than the prefilled entry.
  const auto confirmed = EditListEntry(this, config::NumberList::Callers, &entry, services_);
  if (confirmed && !config::AppendListEntry(config::kCallerList, *confirmed, config::NumberList::Callers)) {
    //% "The caller could not be added to %s."
    const QString path = QDir::current().absoluteFilePath(QString::fromLatin1(config::kCallerList));
    services_.messageBox(this, qtTrId("x_caller_not_added").replace(QStringLiteral("%s"), path), qtTrId("s510"),
                         MB_OK | MB_ICONERROR);
  }
  // The list is reloaded even when the dialog was cancelled.
  Notify(frontend::kReloadList);
}

void MainWindow::RecordWelcomeText() {
  //% "Welcome text"
  const QString filters =
      qtTrId("x_filter_welcome") + QStringLiteral(" (*.alw *.ALW);;") + qtTrId("x_filter_all") + QStringLiteral(" (*)");
  const QString path =
      services_.saveFileName(this, qtTrId("s547"), QDir::current().filePath(QStringLiteral("WELCOME.ALW")), filters);
  if (path.isEmpty()) return;
  // The status is shown before the engine is asked to record into the chosen file.
  Notify(frontend::kStatusRecordingWelcome);
  engine::AnswerRecordWelcome(path.toStdString());
}

void MainWindow::OpenHelpText(const QString& name, const char* englishName) {
  const QDir programDir(QCoreApplication::applicationDirPath());
  QString path = programDir.filePath(name);
  // The translated file name is tried first in the program's folder; if it is missing, the English
  // file is opened whether or not it exists.
  if (!QFileInfo::exists(path)) path = programDir.filePath(QString::fromLatin1(englishName));
  services_.openUrl(QUrl::fromLocalFile(path));
}

void MainWindow::ToggleTopmost() {
  const bool visible = isVisible();
  // Changing window flags hides a visible window, so it is shown again only when it was visible
  // before the change.
  setWindowFlag(Qt::WindowStaysOnTopHint, !windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  if (visible) show();
}

bool MainWindow::ToggleTrayFlag(int id) {
  if (!TrayAvailable()) {
    ShowStatus(NoTrayText());
    return false;
  }
  // The two flags keep a rule: Hide When Minimized is only on while Show Status in Taskbar is on.
  // Turning the status off clears hiding, and turning hiding on turns the status on.
  if (id == kCmdStatusInTaskbar) {
    showStatusInTaskbar_ = !showStatusInTaskbar_;
    if (!showStatusInTaskbar_) hideWhenMinimized_ = false;
  } else {
    hideWhenMinimized_ = !hideWhenMinimized_;
    if (hideWhenMinimized_) showStatusInTaskbar_ = true;
  }
  return true;
}

void MainWindow::ShowAndActivate() {
  // showNormal brings a minimised window back; show also covers a window hidden to the tray. raise
  // and activateWindow then put it in front.
  if (isMinimized()) showNormal();
  show();
  raise();
  activateWindow();
}

void MainWindow::InvertSelection() {
  // An empty model has no valid indexes to select from, so the selection is left alone.
  if (model_->rowCount() == 0) return;
  // The range covers every row and every shown column, and Toggle flips each cell's state, so
  // selected rows become unselected and the rest selected.
  const QItemSelection all(model_->index(0, 0), model_->index(model_->rowCount() - 1, kShownColumns - 1));
  list_->selectionModel()->select(all, QItemSelectionModel::Toggle);
}

}  // namespace parlavo::ui
