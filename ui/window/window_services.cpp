/*
 * Builds the WindowServices the program uses outside tests: message boxes, Qt's save and open
 * dialogs and QDesktopServices stand behind the callbacks, and the given sound player is stored as
 * it is. notify, trayAvailable and calls are left empty here.
 */
#include "ui/window/window_services.h"

#include <QDesktopServices>
#include <QFileDialog>

#include "ui/common/message_box.h"

namespace parlavo::ui {

WindowServices DesktopServices(SoundPlayer* sound) {
  WindowServices services;
  services.messageBox = &ShowMessageBox;
  services.askOnce = &AskOnceBox;
  services.saveFileName = [](QWidget* owner, const QString& title, const QString& suggestedPath,
                             const QString& filters) {
    // DontConfirmOverwrite: the dialog itself does not ask before an existing file is chosen as
    // the target.
    return QFileDialog::getSaveFileName(owner, title, suggestedPath, filters, nullptr,
                                        QFileDialog::DontConfirmOverwrite);
  };
  services.openFileName = [](QWidget* owner, const QString& title, const QString& initialPath,
                             const QString& filters) {
    // HideNameFilterDetails shows each filter by its name, without its patterns.
    return QFileDialog::getOpenFileName(owner, title, initialPath, filters, nullptr, QFileDialog::HideNameFilterDetails);
  };
  services.openUrl = [](const QUrl& url) { QDesktopServices::openUrl(url); };
  services.sound = sound;
  return services;
}

}  // namespace parlavo::ui
