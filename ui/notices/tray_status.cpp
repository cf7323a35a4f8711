/*
 * Derives the tray state from the call list and whether the machine is active, maps each state to
 * an icon, and words the notice for a stored call.
 */
#include "ui/notices/tray_status.h"

#include "ui/calls/call_list_model.h"
#include "ui/calls/call_rules.h"

namespace parlavo::ui {

TrayState TrayStateOf(const CallListModel& calls, bool active) {
  if (!active) return kTrayInactive;
  // The first row showing the new-message image decides; an empty list ends as kTrayNoCalls.
  for (int row = 0; row < calls.rowCount(); ++row)
    if (RowImageOf(calls.Record(row)) == kImageNewMessage) return kTrayNewMessage;
  return calls.rowCount() > 0 ? kTrayCalls : kTrayNoCalls;
}

// Example: kTrayNewMessage gives ":/res/icons/tray_2.svg", and TrayIcon looks for the theme name
// parlavo-tray-2.
QString TrayImagePath(TrayState state) { return QStringLiteral(":/res/icons/tray_%1.svg").arg(int(state)); }

QIcon TrayIcon(TrayState state) {
  return QIcon::fromTheme(QStringLiteral("parlavo-tray-%1").arg(int(state)), QIcon(TrayImagePath(state)));
}

QString NewMessageNotice(const engine::CallRecord& record) {
  // A length of zero or less means the caller left no message, so no notice is made.
  if (record.length <= 0) return {};
  const QString length = CallListModel::CellText(record, kColumnLength) + QLatin1Char(' ') + qtTrId("s520");
  //% "New message from %s"
  return qtTrId("x_new_message").replace(QStringLiteral("%s"), QString::fromStdString(record.caller)) +
         QLatin1Char('\n') +
         //% "Length: %s"
         qtTrId("x_message_length").replace(QStringLiteral("%s"), length);
}

//% "No notification area on this desktop"
QString NoTrayText() { return qtTrId("x_no_tray"); }

}  // namespace parlavo::ui
