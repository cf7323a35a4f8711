/*
 * A group box of SIP account and network settings in two form columns. Fill loads the controls
 * from the configuration and reads whether a password is stored. Problems lists the entries
 * failing their checks, adding the registrar/user requirement when the SIP driver is the chosen
 * one. Each edit of the checked texts, the user and the RTP ports is forwarded to Edited. Apply
 * writes the keys that pass their checks and stores a typed password, returning only the password
 * error.
 */
#include "ui/settings/settings_sip_group.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSpinBox>

#include "config/config_store.h"
#include "platform/secret_file.h"
#include "sip/sip_settings.h"
#include "ui/settings/product_page_parts.h"
#include "ui/settings/settings_fields.h"

namespace parlavo::ui {
namespace keys = config::keys;
using config::CfgWrite;

namespace {

// Lower bound of the RTP port boxes; the local SIP port box starts at 0 instead.
constexpr int kLowestPort = 1024;
// The highest TCP/UDP port number.
constexpr int kHighestPort = 65535;
// Upper bound, in seconds, of the registration box, whose lower bound is 60.
constexpr int kLongestExpiry = 86400;
constexpr int kLongestMediaTimeout = 3600;

// Builds a port box from `lowest` up to 65535.
QSpinBox* NewPortBox(int lowest, QWidget* parent) {
  auto* box = new QSpinBox(parent);
  box->setRange(lowest, kHighestPort);
  return box;
}

// Reuses the Mail page's seconds symbol, so both pages show the same unit.
QSpinBox* NewSecondsBox(int lowest, int highest, QWidget* parent) {
  auto* box = new QSpinBox(parent);
  box->setRange(lowest, highest);
  //% "s"
  box->setSuffix(QLatin1Char(' ') + qtTrId("x_mail_seconds"));
  return box;
}

// Accepts one to four digits with no leading zero: "49" passes, while "049", "+49", "12345" and ""
// fail. An empty country code is therefore always reported and never written.
bool IsCountryCode(const QString& text) {
  static const QRegularExpression digits(QStringLiteral("^[1-9][0-9]{0,3}$"));
  return digits.match(text).hasMatch();
}

}  // namespace

SipSettingsGroup::SipSettingsGroup(QWidget* parent) : QGroupBox(parent) {
  //% "SIP account"
  setTitle(qtTrId("x_sip_group"));
  // Two columns: the account on the left, the network on the right.
  auto* columns = new QHBoxLayout(this);
  auto* account = new QFormLayout;
  auto* network = new QFormLayout;
  columns->addLayout(account, 1);
  columns->addLayout(network, 1);

  registrar_ = ForKey(keys::kSipRegistrar.name, new QLineEdit(this));
  registrar_->setPlaceholderText(QStringLiteral("sip:192.168.1.1"));
  //% "Registrar:"
  AddKeyRow(account, qtTrId("x_sip_registrar"), registrar_);
  user_ = ForKey(keys::kSipUser.name, new QLineEdit(this));
  //% "User:"
  AddKeyRow(account, qtTrId("x_sip_user"), user_);
  // Stored outside the configuration: Apply writes it through WriteSipPassword, and ShowPassword
  // reads it back with ReadSecretFile and sip::kPrefix.
  password_ = ForKey(sip::kPasswordFile, new PasswordField(false, this));
  //% "Password:"
  account->addRow(qtTrId("x_pwd_label"), password_);
  authUser_ = ForKey(keys::kSipAuthUser.name, new QLineEdit(this));
  //% "As the user"
  authUser_->setPlaceholderText(qtTrId("x_sip_auth_same"));
  //% "Login name:"
  AddKeyRow(account, qtTrId("x_sip_auth_user"), authUser_);
  displayName_ = ForKey(keys::kSipDisplayName.name, new QLineEdit(this));
  //% "Display name:"
  AddKeyRow(account, qtTrId("x_sip_display_name"), displayName_);
  expiry_ = ForKey(keys::kSipExpiry.name, NewSecondsBox(60, kLongestExpiry, this));
  //% "Registration lasts:"
  AddKeyRow(account, qtTrId("x_sip_expiry"), expiry_);
  //% "Check the server's certificate (TLS)"
  tlsVerify_ = ForKey(keys::kSipTlsVerify.name, new QCheckBox(qtTrId("x_sip_tls_verify"), this));
  AddKeyRow(account, tlsVerify_);

  transport_ = ForKey(keys::kSipTransport.name, new QComboBox(this));
  // Each item shows the upper-case name but carries the lower-case one as data, which Fill matches
  // and Apply writes.
  for (const char* name : {"udp", "tcp", "tls"}) transport_->addItem(QString(name).toUpper(), QString(name));
  //% "Transport:"
  AddKeyRow(network, qtTrId("x_sip_transport"), transport_);
  outboundProxy_ = ForKey(keys::kSipOutboundProxy.name, new QLineEdit(this));
  //% "None"
  outboundProxy_->setPlaceholderText(qtTrId("x_sip_none"));
  //% "Outbound proxy:"
  AddKeyRow(network, qtTrId("x_sip_outbound_proxy"), outboundProxy_);
  localAddress_ = ForKey(keys::kSipLocalAddress.name, new QLineEdit(this));
  //% "Any"
  localAddress_->setPlaceholderText(qtTrId("x_sip_any_address"));
  //% "Local address:"
  AddKeyRow(network, qtTrId("x_sip_local_address"), localAddress_);
  // At 0, the box shows the special text instead of the number.
  localPort_ = ForKey(keys::kSipLocalPort.name, NewPortBox(0, this));
  //% "Any free port"
  localPort_->setSpecialValueText(qtTrId("x_sip_any_port"));
  //% "Local SIP port:"
  AddKeyRow(network, qtTrId("x_sip_local_port"), localPort_);
  rtpMin_ = ForKey(keys::kSipRtpPortMin.name, NewPortBox(kLowestPort, this));
  rtpMax_ = ForKey(keys::kSipRtpPortMax.name, NewPortBox(kLowestPort, this));
  auto* rtp = new QHBoxLayout;
  rtp->addWidget(rtpMin_, 1);
  //% "to"
  rtp->addWidget(new QLabel(qtTrId("x_modem_to"), this));
  rtp->addWidget(rtpMax_, 1);
  //% "Audio (RTP) ports:"
  network->addRow(qtTrId("x_sip_rtp_ports"), rtp);
  network->addRow(NewTimedNote(rtpMin_, this));
  network->addRow(NewTimedNote(rtpMax_, this));
  mediaTimeout_ = ForKey(keys::kSipMediaTimeout.name, NewSecondsBox(1, kLongestMediaTimeout, this));
  //% "End a call without audio after:"
  AddKeyRow(network, qtTrId("x_sip_media_timeout"), mediaTimeout_);
  countryCode_ = ForKey(keys::kSipCountryCode.name, new QLineEdit(this));
  //% "Country code:"
  AddKeyRow(network, qtTrId("x_sip_country_code"), countryCode_);
  //% "Take calls that do not come through the registrar"
  allowDirect_ = ForKey(keys::kSipAllowDirectCalls.name, new QCheckBox(qtTrId("x_sip_allow_direct"), this));
  AddKeyRow(network, allowDirect_);

  // These are exactly the inputs that Problems and Complete read, so other edits never need a
  // recheck.
  for (QLineEdit* edit : {registrar_, user_, outboundProxy_, countryCode_, localAddress_})
    connect(edit, &QLineEdit::textChanged, this, &SipSettingsGroup::Edited);
  for (QSpinBox* box : {rtpMin_, rtpMax_}) connect(box, &QSpinBox::valueChanged, this, &SipSettingsGroup::Edited);
}

void SipSettingsGroup::Fill() {
  const auto text = [this](const config::TextKey& key) { return QString::fromStdString(ShownText(this, key)); };
  registrar_->setText(text(keys::kSipRegistrar));
  user_->setText(text(keys::kSipUser));
  authUser_->setText(text(keys::kSipAuthUser));
  displayName_->setText(text(keys::kSipDisplayName));
  countryCode_->setText(text(keys::kSipCountryCode));
  // The stored transport is trimmed and lowercased before matching, so "TLS " selects index 2. An
  // unknown or empty value falls back to index 0, UDP.
  const int transport = transport_->findData(text(keys::kSipTransport).trimmed().toLower());
  transport_->setCurrentIndex(transport < 0 ? 0 : transport);
  tlsVerify_->setChecked(ShownInt(this, keys::kSipTlsVerify) != 0);
  outboundProxy_->setText(text(keys::kSipOutboundProxy));
  expiry_->setValue(ShownInt(this, keys::kSipExpiry));
  localAddress_->setText(text(keys::kSipLocalAddress));
  // QSpinBox::setValue clamps to the box range, so, for example, a stored RTP port of 80 shows as
  // 1024.
  localPort_->setValue(ShownInt(this, keys::kSipLocalPort));
  rtpMin_->setValue(ShownInt(this, keys::kSipRtpPortMin));
  rtpMax_->setValue(ShownInt(this, keys::kSipRtpPortMax));
  mediaTimeout_->setValue(ShownInt(this, keys::kSipMediaTimeout));
  allowDirect_->setChecked(ShownInt(this, keys::kSipAllowDirectCalls) != 0);
  ShowPassword();
}

void SipSettingsGroup::ShowPassword() {
  const os::SecretRead stored = os::ReadSecretFile(sip::kPasswordFile, sip::kPrefix);
  password_->ShowStored(stored.secret.has_value(), QString::fromStdString(stored.error));
}

// Only the registrar URI and a non-empty user are required; the other fields may stay empty.
bool SipSettingsGroup::Complete() const {
  return IsSipUri(registrar_->text().trimmed()) && !user_->text().trimmed().isEmpty();
}

// Without `chosen`, empty registrar and user are fine and only malformed entries count. The RTP
// check rejects equal ports: 10000 to 10000 is reported.
QStringList SipSettingsGroup::Problems(bool chosen) const {
  QStringList problems;
  const QString registrar = registrar_->text().trimmed();
  const QString proxy = outboundProxy_->text().trimmed();
  if (!registrar.isEmpty() && !IsSipUri(registrar))
    //% "Registrar: write sip:host or sip:host:port, e.g. sip:192.168.1.1."
    problems << qtTrId("x_sip_bad_registrar");
  if (!proxy.isEmpty() && !IsSipUri(proxy))
    //% "Outbound proxy: write sip:host or sip:host:port, or leave it empty."
    problems << qtTrId("x_sip_bad_proxy");
  if (!localAddress_->text().trimmed().isEmpty() && !IsListenAddress(localAddress_->text().trimmed()))
    //% "Local address: write an address of this computer, or leave it empty."
    problems << qtTrId("x_sip_bad_address");
  if (!IsCountryCode(countryCode_->text().trimmed()))
    //% "Country code: write the digits without + or 00, e.g. 49."
    problems << qtTrId("x_sip_bad_country");
  if (rtpMin_->value() >= rtpMax_->value())
    //% "Audio ports: the first port must lie below the last one."
    problems << qtTrId("x_sip_bad_rtp");
  if (chosen && !Complete())
    //% "SIP line: needs a registrar and a user."
    problems << qtTrId("x_sip_needs");
  return problems;
}

// Checked fields are written only when they pass, so a bad entry leaves its stored value alone.
// The RTP pair is written both or neither, so this page never stores a minimum at or above the
// maximum.
QStringList SipSettingsGroup::Apply() {
  const QString registrar = registrar_->text().trimmed();
  const QString proxy = outboundProxy_->text().trimmed();
  const QString address = localAddress_->text().trimmed();
  const QString country = countryCode_->text().trimmed();
  if (registrar.isEmpty() || IsSipUri(registrar)) CfgWrite(keys::kSipRegistrar, registrar.toStdString());
  if (proxy.isEmpty() || IsSipUri(proxy)) CfgWrite(keys::kSipOutboundProxy, proxy.toStdString());
  if (address.isEmpty() || IsListenAddress(address)) CfgWrite(keys::kSipLocalAddress, address.toStdString());
  if (IsCountryCode(country)) CfgWrite(keys::kSipCountryCode, country.toStdString());
  if (rtpMin_->value() < rtpMax_->value()) {
    CfgWrite(keys::kSipRtpPortMin, rtpMin_->value());
    CfgWrite(keys::kSipRtpPortMax, rtpMax_->value());
  }
  CfgWrite(keys::kSipUser, user_->text().trimmed().toStdString());
  CfgWrite(keys::kSipAuthUser, authUser_->text().trimmed().toStdString());
  CfgWrite(keys::kSipDisplayName, displayName_->text().trimmed().toStdString());
  CfgWrite(keys::kSipTransport, transport_->currentData().toString().toStdString());
  CfgWrite(keys::kSipTlsVerify, tlsVerify_->isChecked() ? 1 : 0);
  CfgWrite(keys::kSipExpiry, expiry_->value());
  CfgWrite(keys::kSipLocalPort, localPort_->value());
  CfgWrite(keys::kSipMediaTimeout, mediaTimeout_->value());
  CfgWrite(keys::kSipAllowDirectCalls, allowDirect_->isChecked() ? 1 : 0);

  QStringList problems;
  // An empty field keeps the stored password. ShowPassword refreshes the stored state after any
  // write attempt.
  if (!password_->Typed().isEmpty()) {
    const std::string error = sip::WriteSipPassword(password_->Typed().toStdString());
    if (error.empty())
      password_->Clear();
    else
      problems << QString::fromStdString(error);
    ShowPassword();
  }
  return problems;
}

}  // namespace parlavo::ui
