#include "ui/settings/settings_remote_page.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/window/main_window.h"
#include "ui/settings/settings_layout.h"

namespace parlavo::ui {
namespace keys = config::keys;

SettingsRemotePage::SettingsRemotePage(const SettingsServices& services, QWidget* parent)
    : SettingsPage(parent), services_(services) {
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(RemoteControlGroup());
  layout->addWidget(ActionsGroup());
  layout->addStretch();
}

//% "Remote Control"
QString SettingsRemotePage::Title() const { return qtTrId("d1003"); }

QWidget* SettingsRemotePage::RemoteControlGroup() {
  //% "Remote control"
  auto* group = new QGroupBox(qtTrId("d1003_remote"));
  auto* column = new QVBoxLayout(group);
  //% "Enable &DTMF tone recognition"
  AddWithNote(column, fields_, fields_.AddFlag(qtTrId("d1003_2006"), keys::kDtmfSupport, "2006"));
  column->addWidget(WrappedLabel(
      //% "Remote control allows you to call your answering machine and hear your messages from anywhere. "
      //% "Additionally, Parlavo can call you automatically when new messages are on the answering machine."
      qtTrId("d1003_about")));
  //% "Automatically call me at the following phone number:"
  column->addWidget(new QLabel(qtTrId("d1003_2412")));
  AddWithNote(column, fields_, fields_.AddText(keys::kCallBackNumber, "2412"));
  return group;
}

QWidget* SettingsRemotePage::ActionsGroup() {
  //% "Remote actions"
  auto* group = new QGroupBox(qtTrId("d1003_actions"));
  auto* column = new QVBoxLayout(group);
  QPushButton* actions =
      AddListRow(column, QStringLiteral(":/res/icons/list_action_on.svg"),
                 //% "This list contains actions, which can be activated by entering the corresponding DTMF codes."
                 qtTrId("d1003_list"),
                 //% "Remote control actions ..."
                 qtTrId("d1003_2802"), "2802");
  connect(actions, &QPushButton::clicked, this, [this] { services_.openList(kCmdActions, this); });
  return group;
}

}  // namespace parlavo::ui
