#pragma once
// What the tray icon and the desktop notifications show: the tray state of
// the call list and the answering machine, its image, and the notice of a
// new message.

#include <QIcon>
#include <QString>

#include "engine/answer.h"

namespace parlavo::ui {

class CallListModel;

enum TrayState : int {
  kTrayNoCalls = 0,
  kTrayCalls = 1,        // calls, none with a message still unplayed
  kTrayNewMessage = 2,   // at least one row shows the new-message image
  kTrayInactive = 3,     // the answering machine is off, whatever the calls
};

TrayState TrayStateOf(const CallListModel& calls, bool active);

// The resource path of the image of `state`.
QString TrayImagePath(TrayState state);
// The icon of `state`: the installed theme icon by its name, the built-in
// image where the theme lacks it.
QIcon TrayIcon(TrayState state);

// The text of the desktop notification for a stored call: the caller and the
// message length as the call list shows it; empty when the call left no message.
QString NewMessageNotice(const engine::CallRecord& record);

// Why the tray commands are unavailable: the desktop has no notification area.
QString NoTrayText();

}  // namespace parlavo::ui
