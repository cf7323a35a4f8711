#include "ui/settings/settings_answering_page.h"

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

SettingsAnsweringPage::SettingsAnsweringPage(const SettingsServices& services, QWidget* parent)
    : SettingsPage(parent), services_(services) {
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(WelcomeGroup());
  layout->addWidget(RingGroup());
  layout->addWidget(ListsGroup());
  layout->addStretch();
}

//% "Answering Machine"
QString SettingsAnsweringPage::Title() const { return qtTrId("d1002"); }

QWidget* SettingsAnsweringPage::WelcomeGroup() {
  //% "Welcome text"
  auto* group = new QGroupBox(qtTrId("d1002_welcome"));
  auto* column = new QVBoxLayout(group);
  QLineEdit* welcome = fields_.AddText(keys::kFilenameWelcomeWave, "2010");
  //% "Use the following file as &welcome text:"
  auto* label = new QLabel(qtTrId("d1002_2010"));
  label->setBuddy(welcome);
  column->addWidget(label);
  //% "Browse ..."
  QPushButton* browse = AddWithBrowse(column, fields_, welcome, qtTrId("d1002_2410"), "2410");
  connect(browse, &QPushButton::clicked, this, [this, welcome] { Browse(welcome, SoundFileKind::Welcome); });
  return group;
}

QWidget* SettingsAnsweringPage::RingGroup() {
  //% "Ring"
  auto* group = new QGroupBox(qtTrId("d1002_ring"));
  auto* column = new QVBoxLayout(group);
  //% "&Play the following wave as 'ringing phone' on incoming calls:"
  AddWithNote(column, fields_, fields_.AddFlag(qtTrId("d1002_2000"), keys::kWavePlayRingring, "2000"));
  QLineEdit* ringing = fields_.AddText(keys::kFilenameRingringWave, "2011");
  //% "Browse ..."
  QPushButton* browse = AddWithBrowse(column, fields_, ringing, qtTrId("d1002_2411"), "2411");
  connect(browse, &QPushButton::clicked, this, [this, ringing] { Browse(ringing, SoundFileKind::Ringing); });
  return group;
}

QWidget* SettingsAnsweringPage::ListsGroup() {
  //% "Ports and callers"
  auto* group = new QGroupBox(qtTrId("d1002_lists"));
  auto* column = new QVBoxLayout(group);
  QPushButton* ports =
      AddListRow(column, QStringLiteral(":/res/icons/list_port_on.svg"),
                 //% "Use the port list to enter your own calling numbers on which the answering machine should react."
                 qtTrId("d1002_ports"),
                 //% "Ports ..."
                 qtTrId("d1002_2800"), "2800");
  QPushButton* callers =
      AddListRow(column, QStringLiteral(":/res/icons/list_caller_on.svg"),
                 //% "The Callers list contains peoply with kown phone numbers, so Parlavo can show you their names."
                 qtTrId("d1002_callers"),
                 //% "Known callers ..."
                 qtTrId("d1002_2801"), "2801");
  connect(ports, &QPushButton::clicked, this, [this] { services_.openList(kCmdPorts, this); });
  connect(callers, &QPushButton::clicked, this, [this] { services_.openList(kCmdCallers, this); });
  return group;
}

void SettingsAnsweringPage::Browse(QLineEdit* edit, SoundFileKind kind) {
  const QString chosen = BrowseSoundFile(this, kind, edit->text(), services_.openFileName);
  if (!chosen.isEmpty()) edit->setText(chosen);
}

}  // namespace parlavo::ui
