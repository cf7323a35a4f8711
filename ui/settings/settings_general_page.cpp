#include "ui/settings/settings_general_page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "ui/settings/settings_layout.h"

namespace parlavo::ui {
namespace keys = config::keys;

SettingsGeneralPage::SettingsGeneralPage(QWidget* parent) : SettingsPage(parent) {
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(CallAcceptingGroup());
  layout->addWidget(DisplayGroup());
  layout->addStretch();
}

//% "General"
QString SettingsGeneralPage::Title() const { return qtTrId("d1001"); }

QWidget* SettingsGeneralPage::CallAcceptingGroup() {
  //% "Call accepting"
  auto* group = new QGroupBox(qtTrId("d1001_calls"));
  auto* grid = new QGridLayout(group);
  struct Row {
    const config::TextKey& key;
    const char* name;
    QString label;
    QString unit;
  };
  const Row rows[] = {
      //% "&Pick up phone after"
      {keys::kDefaultAnswerDelayText, "2007", qtTrId("d1001_2007"),
       //% "seconds"
       qtTrId("d1001_2007_unit")},
      //% "&Limit record time to"
      {keys::kDefaultMaxRecordTimeText, "2008", qtTrId("d1001_2008"),
       //% "seconds"
       qtTrId("d1001_2008_unit")},
      //% "&Stop recording after"
      {keys::kDefaultMaxSilenceTimeText, "2009", qtTrId("d1001_2009"),
       //% "seconds of silence"
       qtTrId("d1001_2009_unit")},
  };
  int line = 0;
  for (const Row& row : rows) {
    QLineEdit* edit = fields_.AddNumber(row.key, row.name);
    edit->setMaximumWidth(NumberFieldWidth(*edit));
    auto* label = new QLabel(row.label);
    label->setBuddy(edit);
    grid->addWidget(label, line, 0);
    grid->addWidget(edit, line, 1);
    grid->addWidget(new QLabel(row.unit), line, 2);
    grid->addWidget(fields_.TimedNote(edit), ++line, 0, 1, 4);
    ++line;
  }
  grid->setColumnStretch(3, 1);
  return group;
}

QWidget* SettingsGeneralPage::DisplayGroup() {
  //% "Display"
  auto* group = new QGroupBox(qtTrId("d1001_display"));
  auto* column = new QVBoxLayout(group);
  struct Flag {
    const config::IntKey& key;
    const char* name;
    QString label;
  };
  const Flag flags[] = {
      //% "&Restore minimized window on new calls"
      {keys::kWindowRestore, "2002", qtTrId("d1001_2002")},
      //% "Show &only those calls where the caller has left a message on the answering machine"
      {keys::kWindowIgnoreEmpty, "2004", qtTrId("d1001_2004")},
      //% "&If the caller is unknown, display the area indicated by the transmitted area code (works only in Germany)"
      {keys::kExpandCallerId, "2005", qtTrId("d1001_2005")},
      //% "Show also &digital calls (Fax, Data)"
      {keys::kParlavoIsCallerId, "2014", qtTrId("d1001_2014")},
      //% "&Confirm delete of a call from the list"
      {keys::kWindowConfirmDelete, "2003", qtTrId("d1001_2003")},
  };
  for (const Flag& flag : flags) AddWithNote(column, fields_, fields_.AddFlag(flag.label, flag.key, flag.name));

  //% "If the main window is minimized and a call comes in, a popup window can be displayed."
  column->addWidget(WrappedLabel(qtTrId("d1001_popup")));
  const QStringList positions = {
      //% "Never"
      qtTrId("s533"),
      //% "Top left"
      qtTrId("s534"),
      //% "Top right"
      qtTrId("s535"),
      //% "Bottom left"
      qtTrId("s536"),
      //% "Bottom right"
      qtTrId("s537"),
  };
  QComboBox* popup = fields_.AddChoice(positions, keys::kShowPopupWindow, "2015");
  auto* row = new QHBoxLayout;
  //% "Show popup window:"
  auto* label = new QLabel(qtTrId("d1001_2015"));
  label->setBuddy(popup);
  row->addWidget(label);
  row->addWidget(popup);
  row->addStretch();
  column->addLayout(row);
  column->addWidget(fields_.TimedNote(popup));
  return group;
}

}  // namespace parlavo::ui
