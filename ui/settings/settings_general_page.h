#pragma once
// The settings page General: when calls are answered and how long they are
// recorded, and what the window shows.

#include "ui/settings/settings_fields.h"
#include "ui/settings/settings_page.h"

namespace parlavo::ui {

class SettingsGeneralPage : public SettingsPage {
  Q_OBJECT

 public:
  explicit SettingsGeneralPage(QWidget* parent = nullptr);

  QString Title() const override;
  void Fill() override { fields_.Fill(); }
  void Apply() override { fields_.Apply(); }

 private:
  QWidget* CallAcceptingGroup();
  QWidget* DisplayGroup();

  SettingsFields fields_{this};
};

}  // namespace parlavo::ui
