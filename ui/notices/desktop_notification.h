#pragma once
// Desktop notifications through the freedesktop notification service on the
// session bus, the desktop's own way of showing notices.

#include <QString>

namespace parlavo::ui {

// Sends one notification with the themed icon `iconName`; false when the
// session bus or the notification service is not there.
bool SendDesktopNotification(const QString& title, const QString& text, const QString& iconName);

}  // namespace parlavo::ui
