#pragma once
// The settings page Remote Control: DTMF recognition, the number called back
// when messages arrive, and the way to the list of remote actions.

#include "ui/settings/settings_fields.h"
#include "ui/settings/settings_page.h"
#include "ui/settings/settings_sheet.h"

namespace parlavo::ui {

class SettingsRemotePage : public SettingsPage {
  Q_OBJECT

 public:
  explicit SettingsRemotePage(const SettingsServices& services, QWidget* parent = nullptr);

  QString Title() const override;
  void Fill() override { fields_.Fill(); }
  void Apply() override { fields_.Apply(); }

 private:
  QWidget* RemoteControlGroup();
  QWidget* ActionsGroup();

  SettingsServices services_;
  SettingsFields fields_{this};
};

}  // namespace parlavo::ui
