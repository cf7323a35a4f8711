#pragma once
// The settings page Other: the µ-law switch, the call log and the desktop
// notification for new messages.

#include "ui/settings/settings_fields.h"
#include "ui/settings/settings_page.h"

namespace parlavo::ui {

class SettingsOtherPage : public SettingsPage {
  Q_OBJECT

 public:
  explicit SettingsOtherPage(QWidget* parent = nullptr);

  QString Title() const override;
  void Fill() override { fields_.Fill(); }
  void Apply() override { fields_.Apply(); }

 private:
  SettingsFields fields_{this};
};

}  // namespace parlavo::ui
