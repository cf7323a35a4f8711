#include "ui/settings/settings_web_page.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QVBoxLayout>

#include "config/config_store.h"
#include "ui/settings/settings_fields.h"
#include "web/password.h"
#include "web/server.h"

namespace parlavo::ui {
namespace keys = config::keys;
using config::CfgWrite;

namespace {

QLabel* NewHint(const QString& text, QWidget* parent) {
  auto* hint = new QLabel(text, parent);
  hint->setWordWrap(true);
  return hint;
}

}  // namespace

SettingsWebPage::SettingsWebPage(const ProductPageServices& services, QWidget* parent)
    : SettingsPage(parent), services_(services) {
  auto* page = new QVBoxLayout(this);
  //% "Serve the call list as a web page"
  enabled_ = ForKey(keys::kWebEnabled.name, new QCheckBox(qtTrId("x_web_enabled"), this));
  page->addWidget(enabled_);
  page->addWidget(NewTimedNote(enabled_, this));

  //% "Server"
  auto* serverGroup = new QGroupBox(qtTrId("x_web_group_server"), this);
  auto* form = new QFormLayout(serverGroup);
  address_ = ForKey(keys::kWebAddress.name, new QLineEdit(serverGroup));
  //% "Address:"
  AddKeyRow(form, qtTrId("x_web_address"), address_);
  //% "127.0.0.1: this computer only; 0.0.0.0: every network, to be reached from a phone."
  form->addRow(NewHint(qtTrId("x_web_address_hint"), serverGroup));
  port_ = ForKey(keys::kWebPort.name, new QSpinBox(serverGroup));
  port_->setRange(1, 65535);
  //% "Port:"
  AddKeyRow(form, qtTrId("x_web_port"), port_);
  //% "Use HTTPS (plain HTTP only on 127.0.0.1)"
  tls_ = ForKey(keys::kWebTls.name, new QCheckBox(qtTrId("x_web_tls"), serverGroup));
  AddKeyRow(form, tls_);
  //% "Select a Certificate File"
  const QString browseTitle = qtTrId("x_web_cert_title");
  certFile_ = ForKey(keys::kWebCertFile.name, new FileField(browseTitle, services_.openFileName, serverGroup));
  //% "Certificate:"
  AddKeyRow(form, qtTrId("x_web_cert"), certFile_);
  keyFile_ = ForKey(keys::kWebKeyFile.name, new FileField(browseTitle, services_.openFileName, serverGroup));
  //% "Private key:"
  AddKeyRow(form, qtTrId("x_web_key"), keyFile_);
  //% "Both empty: the program makes a certificate of its own."
  form->addRow(NewHint(qtTrId("x_web_cert_hint"), serverGroup));
  page->addWidget(serverGroup);

  //% "Login"
  auto* loginGroup = new QGroupBox(qtTrId("x_web_group_login"), this);
  auto* login = new QFormLayout(loginGroup);
  password_ = ForKey(web::kPasswordFile, new PasswordField(true, loginGroup));
  //% "Password:"
  login->addRow(qtTrId("x_pwd_label"), password_);
  page->addWidget(loginGroup);

  //% "The web page takes these settings when the program starts next."
  page->addWidget(NewHint(qtTrId("x_web_next_start"), this));
  problems_ = NewProblemsLabel(this);
  page->addWidget(problems_);
  page->addStretch();

  const auto recheck = [this] { ShowProblems(problems_, Problems()); };
  connect(tls_, &QCheckBox::toggled, this, recheck);
  // The address, both file fields and both password inputs.
  for (QLineEdit* edit : findChildren<QLineEdit*>()) connect(edit, &QLineEdit::textChanged, this, recheck);
}

//% "Web Page"
QString SettingsWebPage::Title() const { return qtTrId("x_web_title"); }

void SettingsWebPage::Fill() {
  enabled_->setChecked(ShownInt(this, keys::kWebEnabled) != 0);
  address_->setText(QString::fromStdString(ShownText(this, keys::kWebAddress)));
  port_->setValue(ShownInt(this, keys::kWebPort));
  tls_->setChecked(ShownInt(this, keys::kWebTls) != 0);
  certFile_->SetText(QString::fromStdString(ShownText(this, keys::kWebCertFile)));
  keyFile_->SetText(QString::fromStdString(ShownText(this, keys::kWebKeyFile)));
  ShowPassword();
  ShowProblems(problems_, Problems());
}

void SettingsWebPage::ShowPassword() { password_->ShowStored(web::HasOwnerPassword()); }

bool SettingsWebPage::PlainHttpRefused() const {
  return !tls_->isChecked() && !web::IsLoopbackAddress(address_->text().trimmed().toStdString());
}

bool SettingsWebPage::CertificatePairIncomplete() const {
  return certFile_->Text().isEmpty() != keyFile_->Text().isEmpty();
}

QStringList SettingsWebPage::Problems() const {
  QStringList problems;
  if (!IsListenAddress(address_->text().trimmed()))
    //% "Address: write an IP address such as 127.0.0.1 or 0.0.0.0, or a host name."
    problems << qtTrId("x_web_bad_address");
  if (PlainHttpRefused())
    //% "HTTPS: plain HTTP works only on a loopback address such as 127.0.0.1."
    problems << qtTrId("x_web_plain_http");
  if (CertificatePairIncomplete())
    //% "Certificate and private key: give both files, or neither."
    problems << qtTrId("x_web_cert_pair");
  if (!password_->Matches())
    //% "Password: the two entries differ."
    problems << qtTrId("x_pwd_differ");
  return problems;
}

void SettingsWebPage::Apply() {
  const QString address = address_->text().trimmed();
  CfgWrite(keys::kWebEnabled, enabled_->isChecked() ? 1 : 0);
  if (IsListenAddress(address)) CfgWrite(keys::kWebAddress, address.toStdString());
  CfgWrite(keys::kWebPort, port_->value());
  if (!PlainHttpRefused()) CfgWrite(keys::kWebTls, tls_->isChecked() ? 1 : 0);
  if (!CertificatePairIncomplete()) {
    CfgWrite(keys::kWebCertFile, certFile_->Text().toStdString());
    CfgWrite(keys::kWebKeyFile, keyFile_->Text().toStdString());
  }
  QStringList problems = Problems();
  if (!password_->Typed().isEmpty() && password_->Matches()) {
    const std::string error = web::SetOwnerPassword(password_->Typed().toStdString());
    if (error.empty())
      password_->Clear();
    else
      problems << qtTrId("x_pwd_label") + QLatin1Char(' ') + QString::fromStdString(error);
    ShowPassword();
  }
  ReportUnsaved(services_, this, problems);
}

}  // namespace parlavo::ui
