#pragma once
// The SIP account on the Line page (the sip_* keys): registrar, user and
// password (kept in sip.pwd, like the mail password), transport, ports and
// the rules for incoming INVITEs. Values that are not valid are named by
// Problems and not written.

#include <QGroupBox>
#include <QStringList>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QSpinBox;

namespace parlavo::ui {

class PasswordField;

class SipSettingsGroup : public QGroupBox {
  Q_OBJECT

 public:
  explicit SipSettingsGroup(QWidget* parent);

  void Fill();
  // What is not valid; `chosen` adds what the SIP line needs to start.
  QStringList Problems(bool chosen) const;
  // True when the account can register: a registrar and a user.
  bool Complete() const;
  // Writes the valid values and a typed password; the problems of the
  // password file, if any.
  QStringList Apply();

 signals:
  void Edited();

 private:
  void ShowPassword();

  QLineEdit* registrar_;
  QLineEdit* user_;
  QLineEdit* authUser_;
  PasswordField* password_;
  QLineEdit* displayName_;
  QComboBox* transport_;
  QCheckBox* tlsVerify_;
  QLineEdit* outboundProxy_;
  QSpinBox* expiry_;
  QLineEdit* countryCode_;
  QLineEdit* localAddress_;
  QSpinBox* localPort_;
  QSpinBox* rtpMin_;
  QSpinBox* rtpMax_;
  QSpinBox* mediaTimeout_;
  QCheckBox* allowDirect_;
};

}  // namespace parlavo::ui
