#pragma once
// The settings page Answering Machine: the welcome text, the ringing sound
// played on the PC, and the way to the port and caller lists.

#include "ui/settings/settings_fields.h"
#include "ui/settings/settings_page.h"
#include "ui/settings/settings_sheet.h"

namespace parlavo::ui {

class SettingsAnsweringPage : public SettingsPage {
  Q_OBJECT

 public:
  explicit SettingsAnsweringPage(const SettingsServices& services, QWidget* parent = nullptr);

  QString Title() const override;
  void Fill() override { fields_.Fill(); }
  void Apply() override { fields_.Apply(); }

 private:
  QWidget* WelcomeGroup();
  QWidget* RingGroup();
  QWidget* ListsGroup();
  // Lets the user pick a sound for `edit`; the field changes only when a file was chosen.
  void Browse(QLineEdit* edit, SoundFileKind kind);

  SettingsServices services_;
  SettingsFields fields_{this};
};

}  // namespace parlavo::ui
