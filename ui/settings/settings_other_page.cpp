#include "ui/settings/settings_other_page.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "ui/settings/settings_layout.h"

namespace parlavo::ui {
namespace keys = config::keys;

namespace {

QVBoxLayout* AddGroup(QVBoxLayout* page, const QString& title) {
  auto* group = new QGroupBox(title);
  page->addWidget(group);
  return new QVBoxLayout(group);
}

}  // namespace

SettingsOtherPage::SettingsOtherPage(QWidget* parent) : SettingsPage(parent) {
  auto* layout = new QVBoxLayout(this);
  //% "Options"
  QVBoxLayout* options = AddGroup(layout, qtTrId("d1004_options"));
  //% "Sp&eech data is µLaw coded (only in the USA)"
  AddWithNote(options, fields_, fields_.AddFlag(qtTrId("d1004_2013"), keys::kParlavoCodecUlaw, "2013"));

  //% "Logging"
  QVBoxLayout* logging = AddGroup(layout, qtTrId("d1004_logging"));
  //% "All calls will be written to the following file:"
  logging->addWidget(new QLabel(qtTrId("d1004_2012")));
  AddWithNote(logging, fields_, fields_.AddText(keys::kFilenameLog, "2012"));

  //% "Desktop"
  QVBoxLayout* desktop = AddGroup(layout, qtTrId("x_settings_desktop"));
  //% "Show a desktop &notification for each new message"
  AddWithNote(desktop, fields_, fields_.AddFlag(qtTrId("x_settings_notify"), keys::kWindowNotifyNewMessage, "notify"));
  layout->addStretch();
}

//% "Other"
QString SettingsOtherPage::Title() const { return qtTrId("d1004"); }

}  // namespace parlavo::ui
