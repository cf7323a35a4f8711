#pragma once
// The Line page: the line driver, the modem's ports (each COM number shown
// with its device) and commands, the SIP account, the DTMF detector, and the
// guard against guessed remote-control codes.

#include "ui/settings/product_page_parts.h"
#include "ui/settings/settings_page.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QSpinBox;

namespace parlavo::ui {

class SipSettingsGroup;

// "COM9 (/dev/ttyACM0)" for port `number` with `listedDevices` as the
// devices of ports 9 and up.
QString ComPortText(int number, const QString& listedDevices);

class SettingsLinePage : public SettingsPage {
  Q_OBJECT

 public:
  SettingsLinePage(const ProductPageServices& services, QWidget* parent = nullptr);

  QString Title() const override;
  void Fill() override;
  void Apply() override;

 private:
  QStringList Problems() const;
  bool DevicesValid() const;
  // Lists the ports in both search combos for the devices typed and selects `from` and `to`.
  void ListPorts(int from, int to);
  // The modem's and the SIP account's settings are enabled only while their
  // driver is the chosen one.
  void ShowDriverGroups();

  ProductPageServices services_;
  int storedDriver_ = 0;
  QComboBox* driver_;
  QGroupBox* modemGroup_;
  QComboBox* searchFrom_;
  QComboBox* searchTo_;
  QLineEdit* devices_;
  QSpinBox* bitrate_;
  QLineEdit* initString_;
  QLineEdit* ringString_;
  SipSettingsGroup* sipGroup_;
  QComboBox* detector_;
  QCheckBox* remoteControl_;
  QSpinBox* failuresPerCall_;
  QSpinBox* failuresPerDay_;
  QLabel* problems_;
};

}  // namespace parlavo::ui
