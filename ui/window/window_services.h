#pragma once
// What the main window asks of the desktop: message boxes, the save dialog,
// opening documents and addresses, and the sound player. The program passes
// the real ones; tests pass their own to answer questions and record what
// would have happened.

#include <QString>
#include <QUrl>
#include <functional>
#include <memory>

#include "ui/settings/sound_file_browse.h"

class QWidget;

namespace parlavo::engine {
class CallIndex;
}

namespace parlavo::ui {

class SoundPlayer;

struct WindowServices {
  // ShowMessageBox: text, caption, type flags -> button id.
  std::function<int(QWidget* owner, const QString& text, const QString& title, int type)> messageBox;
  // AskOnceBox: text, configuration key, type flags -> button id.
  std::function<int(QWidget* owner, const QString& text, const char* cfgKey, int type)> askOnce;
  // The save dialog: the chosen path, or empty when cancelled.
  std::function<QString(QWidget* owner, const QString& title, const QString& suggestedPath, const QString& filters)>
      saveFileName;
  // The open dialog: the chosen existing file, or empty when cancelled.
  OpenFileName openFileName;
  std::function<void(const QUrl& url)> openUrl;
  SoundPlayer* sound = nullptr;
  // A desktop notification (title, text); when empty, the tray icon shows it.
  std::function<void(const QString& title, const QString& text)> notify;
  // Whether the desktop has a notification area; when empty, Qt tells.
  std::function<bool()> trayAvailable;
  // The program's index of the stored calls; when empty, the window makes its own of the working directory.
  std::shared_ptr<engine::CallIndex> calls;
};

// The desktop's own services around `sound` (not owned).
WindowServices DesktopServices(SoundPlayer* sound);

}  // namespace parlavo::ui
