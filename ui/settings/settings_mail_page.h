#pragma once
// The Mail page: every new message mailed (the mail_* keys), the password
// kept in mail.pwd, and a test mail sent with what the page shows.

#include "mail/mail_settings.h"
#include "ui/settings/product_page_parts.h"
#include "ui/settings/settings_page.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QSpinBox;

namespace parlavo::ui {

class SettingsMailPage : public SettingsPage {
  Q_OBJECT

 public:
  SettingsMailPage(const ProductPageServices& services, QWidget* parent = nullptr);

  QString Title() const override;
  void Fill() override;
  void Apply() override;

  // True while a test mail is on its way.
  bool Sending() const;

 private:
  QStringList Problems() const;
  // The server settings as the page shows them, for the test mail.
  mail::MailSettings ShownSettings() const;
  void SendTestMail();
  void ShowPassword();

  ProductPageServices services_;
  QCheckBox* enabled_;
  QLineEdit* server_;
  QLineEdit* user_;
  PasswordField* password_;
  QLineEdit* from_;
  QLineEdit* to_;
  QSpinBox* minLength_;
  QCheckBox* withoutMessage_;
  QCheckBox* opus_;
  FileField* caFile_;
  QCheckBox* requireTls_;
  QCheckBox* insecure_;
  QPushButton* test_;
  QProgressBar* busy_;
  QLabel* problems_;
};

}  // namespace parlavo::ui
