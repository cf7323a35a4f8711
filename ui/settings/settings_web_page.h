#pragma once
// The Web Page page: the web_* keys and the owner's web password, which is
// kept only as a hash in WEB.PWD.

#include "ui/settings/product_page_parts.h"
#include "ui/settings/settings_page.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QSpinBox;

namespace parlavo::ui {

class SettingsWebPage : public SettingsPage {
  Q_OBJECT

 public:
  SettingsWebPage(const ProductPageServices& services, QWidget* parent = nullptr);

  QString Title() const override;
  void Fill() override;
  void Apply() override;

 private:
  QStringList Problems() const;
  bool PlainHttpRefused() const;
  bool CertificatePairIncomplete() const;
  void ShowPassword();

  ProductPageServices services_;
  QCheckBox* enabled_;
  QLineEdit* address_;
  QSpinBox* port_;
  QCheckBox* tls_;
  FileField* certFile_;
  FileField* keyFile_;
  PasswordField* password_;
  QLabel* problems_;
};

}  // namespace parlavo::ui
