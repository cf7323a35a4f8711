/*
 * Builds the Mail settings page: a switch for mailing each new message, the server and login, a
 * password kept outside the configuration, the recipient, sender and length options, and a button
 * that sends a test mail. Fill loads the controls and whether a password is stored. Problems
 * validates the server URL and the addresses, and it reruns whenever the server, recipients,
 * sender or switch change. Apply writes each key, leaving a key untouched when its text fails its
 * check, then stores a typed password and passes all problems to ReportUnsaved. SendTestMail
 * copies the shown values and sends them on a worker QThread, disabling the test button until the
 * thread finishes; Sending reports that state.
 */
#include "ui/settings/settings_mail_page.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QThread>
#include <QVBoxLayout>
#include <memory>

#include "config/config_store.h"
#include "mail/mail_commands.h"
#include "mail/mail_settings.h"
#include "mail/password_file.h"
#include "ui/common/message_box.h"
#include "ui/settings/settings_fields.h"

namespace parlavo::ui {
namespace keys = config::keys;
using config::CfgWrite;

namespace {

// Upper bound of the shortest-message box, so it accepts 0 to 3600 seconds.
constexpr int kLongestMinLength = 3600;

}  // namespace

SettingsMailPage::SettingsMailPage(const ProductPageServices& services, QWidget* parent)
    : SettingsPage(parent), services_(services) {
  auto* page = new QVBoxLayout(this);
  //% "Mail every new message"
  enabled_ = ForKey(keys::kMailEnabled.name, new QCheckBox(qtTrId("x_mail_enabled"), this));
  page->addWidget(enabled_);
  page->addWidget(NewTimedNote(enabled_, this));

  //% "Mail server"
  auto* serverGroup = new QGroupBox(qtTrId("x_mail_group_server"), this);
  auto* serverForm = new QFormLayout(serverGroup);
  server_ = ForKey(keys::kMailServer.name, new QLineEdit(serverGroup));
  server_->setPlaceholderText(QStringLiteral("smtp://mail.example.com:587"));
  //% "Server:"
  AddKeyRow(serverForm, qtTrId("x_mail_server"), server_);
  user_ = ForKey(keys::kMailUser.name, new QLineEdit(serverGroup));
  //% "Login name:"
  AddKeyRow(serverForm, qtTrId("x_mail_user"), user_);
  // Keyed to the password file rather than a configuration key: Apply stores it through
  // WriteMailPassword, never CfgWrite, and Fill shows only whether a password is stored.
  password_ = ForKey(mail::kPasswordFile, new PasswordField(false, serverGroup));
  //% "Password:"
  serverForm->addRow(qtTrId("x_pwd_label"), password_);
  //% "Require encryption (STARTTLS) for smtp://"
  requireTls_ = ForKey(keys::kMailRequireTls.name, new QCheckBox(qtTrId("x_mail_require_tls"), serverGroup));
  AddKeyRow(serverForm, requireTls_);
  //% "Select CA Certificates"
  caFile_ =
      ForKey(keys::kMailCaFile.name, new FileField(qtTrId("x_mail_ca_title"), services_.openFileName, serverGroup));
  //% "Further CA certificates:"
  AddKeyRow(serverForm, qtTrId("x_mail_ca_file"), caFile_);
  //% "Do not check the server's certificate (unsafe)"
  insecure_ = ForKey(keys::kMailInsecure.name, new QCheckBox(qtTrId("x_mail_insecure"), serverGroup));
  AddKeyRow(serverForm, insecure_);
  page->addWidget(serverGroup);

  //% "Mails"
  auto* mailGroup = new QGroupBox(qtTrId("x_mail_group_mails"), this);
  auto* mailForm = new QFormLayout(mailGroup);
  to_ = ForKey(keys::kMailTo.name, new QLineEdit(mailGroup));
  to_->setPlaceholderText(QStringLiteral("me@example.com, you@example.com"));
  //% "Recipients:"
  AddKeyRow(mailForm, qtTrId("x_mail_to"), to_);
  from_ = ForKey(keys::kMailFrom.name, new QLineEdit(mailGroup));
  //% "Sender:"
  AddKeyRow(mailForm, qtTrId("x_mail_from"), from_);
  minLength_ = ForKey(keys::kMailMinLength.name, new QSpinBox(mailGroup));
  minLength_->setRange(0, kLongestMinLength);
  // The unit's symbol, so that "1 s" reads right in every language.
  //% "s"
  minLength_->setSuffix(QLatin1Char(' ') + qtTrId("x_mail_seconds"));
  //% "Shortest message mailed:"
  AddKeyRow(mailForm, qtTrId("x_mail_min_length"), minLength_);
  //% "Mail calls without a message too"
  withoutMessage_ =
      ForKey(keys::kMailCallsWithoutMessage.name, new QCheckBox(qtTrId("x_mail_without_message"), mailGroup));
  AddKeyRow(mailForm, withoutMessage_);
  //% "Attach the recording as Opus (smaller) instead of WAV"
  opus_ = ForKey(keys::kMailOpus.name, new QCheckBox(qtTrId("x_mail_opus"), mailGroup));
  AddKeyRow(mailForm, opus_);
  page->addWidget(mailGroup);

  auto* testRow = new QHBoxLayout;
  //% "Send Test Mail"
  test_ = new QPushButton(qtTrId("x_mail_test"), this);
  test_->setObjectName(QStringLiteral("mail_test"));
  busy_ = new QProgressBar(this);
  // A range of 0 to 0 makes QProgressBar show a busy indicator instead of a percentage; it stays
  // hidden until a send starts.
  busy_->setRange(0, 0);
  //% "Sending the test mail ..."
  busy_->setFormat(qtTrId("x_mail_sending"));
  busy_->setTextVisible(true);
  busy_->hide();
  testRow->addWidget(test_);
  testRow->addWidget(busy_, 1);
  testRow->addStretch();
  page->addLayout(testRow);
  problems_ = NewProblemsLabel(this);
  page->addWidget(problems_);
  page->addStretch();

  connect(test_, &QPushButton::clicked, this, &SettingsMailPage::SendTestMail);
  // Only the server, recipients, sender and the switch feed Problems, so only their edits recheck;
  // the other controls cannot change the list.
  const auto recheck = [this] { ShowProblems(problems_, Problems()); };
  for (QLineEdit* edit : {server_, to_, from_}) connect(edit, &QLineEdit::textChanged, this, recheck);
  connect(enabled_, &QCheckBox::toggled, this, recheck);
}

//% "Mail"
QString SettingsMailPage::Title() const { return qtTrId("x_mail_title"); }

// The test button is disabled from the start of a send until the worker's finished handler runs,
// so its state doubles as the sending flag.
bool SettingsMailPage::Sending() const { return !test_->isEnabled(); }

// setText and setChecked emit their change signals only when the value really changes, so the
// closing ShowProblems call makes sure the label matches the filled values even when no signal
// fired. Checkbox keys are stored as integers, and any nonzero value counts as checked.
void SettingsMailPage::Fill() {
  const auto text = [this](const config::TextKey& key) { return QString::fromStdString(ShownText(this, key)); };
  enabled_->setChecked(ShownInt(this, keys::kMailEnabled) != 0);
  server_->setText(text(keys::kMailServer));
  user_->setText(text(keys::kMailUser));
  from_->setText(text(keys::kMailFrom));
  to_->setText(text(keys::kMailTo));
  minLength_->setValue(ShownInt(this, keys::kMailMinLength));
  withoutMessage_->setChecked(ShownInt(this, keys::kMailCallsWithoutMessage) != 0);
  opus_->setChecked(ShownInt(this, keys::kMailOpus) != 0);
  caFile_->SetText(text(keys::kMailCaFile));
  requireTls_->setChecked(ShownInt(this, keys::kMailRequireTls) != 0);
  insecure_->setChecked(ShownInt(this, keys::kMailInsecure) != 0);
  ShowPassword();
  ShowProblems(problems_, Problems());
}

void SettingsMailPage::ShowPassword() {
  const mail::PasswordRead stored = mail::ReadMailPassword();
  password_->ShowStored(stored.password.has_value(), QString::fromStdString(stored.error));
}

// The first three checks skip empty fields. The last one does not, so with mailing switched on,
// both the server and the recipients must pass. An invalid server with mailing on yields two
// messages: the bad-server one and the needs one.
QStringList SettingsMailPage::Problems() const {
  QStringList problems;
  const QString server = server_->text().trimmed();
  const QString to = to_->text().trimmed();
  if (!server.isEmpty() && !IsMailServerUrl(server))
    //% "Server: write smtp://host:587 (STARTTLS) or smtps://host:465."
    problems << qtTrId("x_mail_bad_server");
  if (!to.isEmpty() && !IsMailAddressList(to))
    //% "Recipients: write mail addresses separated by commas."
    problems << qtTrId("x_mail_bad_to");
  if (!from_->text().trimmed().isEmpty() && !IsMailAddress(from_->text().trimmed()))
    //% "Sender: write one mail address, or leave it empty."
    problems << qtTrId("x_mail_bad_from");
  if (enabled_->isChecked() && (!IsMailServerUrl(server) || !IsMailAddressList(to)))
    //% "Mail every new message: needs a server and at least one recipient."
    problems << qtTrId("x_mail_needs");
  return problems;
}

// Server, recipients and sender are written only when empty or valid; otherwise the stored value
// stays and the problem is reported instead. The switch is stored as on only while server and
// recipients both validate, so this page never saves mailing as enabled with an unusable server.
// Every other key is written unconditionally.
void SettingsMailPage::Apply() {
  const QString server = server_->text().trimmed();
  const QString to = to_->text().trimmed();
  const QString from = from_->text().trimmed();
  const bool serverValid = server.isEmpty() || IsMailServerUrl(server);
  const bool toValid = to.isEmpty() || IsMailAddressList(to);
  if (serverValid) CfgWrite(keys::kMailServer, server.toStdString());
  if (toValid) CfgWrite(keys::kMailTo, to.toStdString());
  if (from.isEmpty() || IsMailAddress(from)) CfgWrite(keys::kMailFrom, from.toStdString());
  if (!enabled_->isChecked() || (IsMailServerUrl(server) && IsMailAddressList(to)))
    CfgWrite(keys::kMailEnabled, enabled_->isChecked() ? 1 : 0);
  CfgWrite(keys::kMailUser, user_->text().trimmed().toStdString());
  CfgWrite(keys::kMailMinLength, minLength_->value());
  CfgWrite(keys::kMailCallsWithoutMessage, withoutMessage_->isChecked() ? 1 : 0);
  CfgWrite(keys::kMailOpus, opus_->isChecked() ? 1 : 0);
  CfgWrite(keys::kMailCaFile, caFile_->Text().toStdString());
  CfgWrite(keys::kMailRequireTls, requireTls_->isChecked() ? 1 : 0);
  CfgWrite(keys::kMailInsecure, insecure_->isChecked() ? 1 : 0);

  QStringList problems = Problems();
  // An empty password field means keep the stored password. After a write attempt, ShowPassword
  // refreshes the stored state whether the write succeeded or failed.
  if (!password_->Typed().isEmpty()) {
    const std::string error = mail::WriteMailPassword(password_->Typed().toStdString());
    if (error.empty())
      password_->Clear();
    else
      problems << QString::fromStdString(error);
    ShowPassword();
  }
  ReportUnsaved(services_, this, problems);
}

// The recipients are split from the untrimmed text. An empty sender falls back to the first
// address that SplitAddresses returns, for example the first of "a@x, b@y". If the recipient list
// is also empty, the sender stays empty.
mail::MailSettings SettingsMailPage::ShownSettings() const {
  mail::MailSettings settings;
  settings.server = server_->text().trimmed().toStdString();
  settings.user = user_->text().trimmed().toStdString();
  settings.to = mail::SplitAddresses(to_->text().toStdString());
  const QString from = from_->text().trimmed();
  settings.from = from.isEmpty() && !settings.to.empty() ? settings.to.front() : from.toStdString();
  settings.caFile = caFile_->Text().toStdString();
  settings.requireTls = requireTls_->isChecked();
  settings.insecure = insecure_->isChecked();
  return settings;
}

// Sends the test mail with the values the page shows (the typed password, else
// the stored one) on a thread of its own, so the window stays responsive; the
// configuration is not touched, so Cancel still leaves everything as it was.
void SettingsMailPage::SendTestMail() {
  //% "Test Mail"
  const QString caption = qtTrId("x_mail_test_title");
  // Any problem, even an unrelated one, blocks the test. The server and recipients are checked
  // again because, with mailing off, Problems does not require them: with the switch off and an
  // empty server, the list can be empty and only the generic needs message is shown.
  const QStringList problems = Problems();
  const QString server = server_->text().trimmed();
  const QString to = to_->text().trimmed();
  if (!problems.isEmpty() || !IsMailServerUrl(server) || !IsMailAddressList(to)) {
    QStringList shown = problems;
    //% "A test mail needs a server and at least one recipient."
    if (shown.isEmpty()) shown << qtTrId("x_mail_test_needs");
    services_.messageBox(this, shown.join(QLatin1Char('\n')), caption, MB_OK | MB_ICONEXCLAMATION);
    return;
  }
  // A typed password takes precedence over the stored one. A read error aborts the test, while
  // having no stored password passes an empty optional on to the send.
  std::optional<std::string> password;
  if (!password_->Typed().isEmpty()) {
    password = password_->Typed().toStdString();
  } else {
    mail::PasswordRead stored = mail::ReadMailPassword();
    if (!stored.error.empty()) {
      services_.messageBox(this, QString::fromStdString(stored.error), caption, MB_OK | MB_ICONEXCLAMATION);
      return;
    }
    password = std::move(stored.password);
  }
  // All values are copied out of the widgets here, because the worker thread must not touch them.
  const mail::MailSettings settings = ShownSettings();

  test_->setEnabled(false);
  busy_->show();
  // The worker writes the shared string and the finished handler reads it after the thread has
  // ended. An empty string means the mail was sent; otherwise it holds the error text.
  auto result = std::make_shared<std::string>();
  const int lcid = services_.lcid;
  QThread* worker =
      QThread::create([result, lcid, settings, password] { *result = mail::SendTestMail(lcid, settings, password); });
  // deleteLater frees the QThread object once it finishes, since nothing else keeps it.
  connect(worker, &QThread::finished, worker, &QObject::deleteLater);
  // QThread::finished is emitted from the worker thread, and because the receiver is this page,
  // the handler is queued onto the page's thread, where touching widgets is allowed.
  connect(worker, &QThread::finished, this, [this, result, caption, to] {
    busy_->hide();
    test_->setEnabled(true);
    if (result->empty())
      //% "The test mail was sent to %s."
      services_.messageBox(this, qtTrId("x_mail_test_sent").replace(QStringLiteral("%s"), to), caption,
                           MB_OK | MB_ICONINFORMATION);
    else
      //% "The test mail could not be sent: %s"
      services_.messageBox(this,
                           qtTrId("x_mail_test_failed").replace(QStringLiteral("%s"), QString::fromStdString(*result)),
                           caption, MB_OK | MB_ICONEXCLAMATION);
  });
  // The thread starts only after both connections exist, so finished cannot be missed.
  worker->start();
}

}  // namespace parlavo::ui
