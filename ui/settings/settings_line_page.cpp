#include "ui/settings/settings_line_page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>

#include "config/config_store.h"
#include "modem/com_ports.h"
#include "ui/settings/settings_fields.h"
#include "ui/settings/settings_sip_group.h"

namespace parlavo::ui {
namespace keys = config::keys;
using config::CfgWrite;

namespace {

// com_device values.
constexpr int kDriverCapi = 0;
constexpr int kDriverNone = 1;
constexpr int kDriverCapiToo = 2;
constexpr int kDriverModem = 3;
constexpr int kDriverSip = 4;

constexpr int kDetectorOriginal = 1;
constexpr int kDetectorStandard = 2;

constexpr int kHighestPort = 99;

QLabel* NewHint(const QString& text, QWidget* parent) {
  auto* hint = new QLabel(text, parent);
  hint->setWordWrap(true);
  return hint;
}

QSpinBox* NewLimitBox(int highest, QWidget* parent) {
  auto* box = new QSpinBox(parent);
  box->setRange(0, highest);
  //% "No limit"
  box->setSpecialValueText(qtTrId("x_guard_no_limit"));
  return box;
}

// The number of devices the typed list names (ports 9, 10, ...).
int ListedPorts(const QString& devices) {
  return devices.trimmed().isEmpty() ? 0 : static_cast<int>(devices.split(QLatin1Char(',')).size());
}

// The choice a com_device value stands for: both CAPI values, the modem, SIP,
// and none for every other value.
int DriverKind(int comDevice) {
  if (comDevice == kDriverCapi || comDevice == kDriverCapiToo) return kDriverCapi;
  return comDevice == kDriverModem || comDevice == kDriverSip ? comDevice : kDriverNone;
}

void SelectPort(QComboBox* box, int number) { box->setCurrentIndex(box->findData(number)); }

}  // namespace

QString ComPortText(int number, const QString& listedDevices) {
  const std::string device = modem::ComPortDevice(number, listedDevices.toStdString());
  //% "no device"
  const QString shown = device.empty() ? qtTrId("x_com_no_device") : QString::fromStdString(device);
  return QStringLiteral("COM%1 (%2)").arg(number).arg(shown);
}

SettingsLinePage::SettingsLinePage(const ProductPageServices& services, QWidget* parent)
    : SettingsPage(parent), services_(services) {
  auto* page = new QVBoxLayout(this);
  auto* driverForm = new QFormLayout;
  driver_ = ForKey(keys::kComDevice.name, new QComboBox(this));
  //% "ISDN card (CAPI)"
  driver_->addItem(qtTrId("x_line_capi"), kDriverCapi);
  //% "Voice modem or ISDN terminal adapter"
  driver_->addItem(qtTrId("x_line_modem"), kDriverModem);
  //% "Internet telephony (SIP)"
  driver_->addItem(qtTrId("x_line_sip"), kDriverSip);
  //% "None (no line)"
  driver_->addItem(qtTrId("x_line_none"), kDriverNone);
  //% "Line driver:"
  AddKeyRow(driverForm, qtTrId("x_line_driver"), driver_);
  //% "The line driver is chosen when the program starts."
  driverForm->addRow(NewHint(qtTrId("x_line_next_start"), this));
  page->addLayout(driverForm);

  //% "Modem"
  modemGroup_ = new QGroupBox(qtTrId("x_modem_group"), this);
  auto* modem = new QFormLayout(modemGroup_);
  searchFrom_ = ForKey(keys::kModemSearchFromCom.name, new QComboBox(modemGroup_));
  searchTo_ = ForKey(keys::kModemSearchToCom.name, new QComboBox(modemGroup_));
  auto* range = new QHBoxLayout;
  range->addWidget(searchFrom_, 1);
  //% "to"
  range->addWidget(new QLabel(qtTrId("x_modem_to"), modemGroup_));
  range->addWidget(searchTo_, 1);
  //% "Search ports from:"
  modem->addRow(qtTrId("x_modem_from"), range);
  modem->addRow(NewTimedNote(searchFrom_, modemGroup_));
  modem->addRow(NewTimedNote(searchTo_, modemGroup_));
  devices_ = ForKey(keys::kParlavoComDevices.name, new QLineEdit(modemGroup_));
  devices_->setPlaceholderText(QStringLiteral("/dev/ttyACM0,/dev/ttyUSB0"));
  //% "Devices of COM9 and up, separated by commas:"
  modem->addRow(NewHint(qtTrId("x_modem_devices"), modemGroup_));
  AddKeyRow(modem, devices_);
  bitrate_ = ForKey(keys::kModemBitrate.name, new QSpinBox(modemGroup_));
  bitrate_->setRange(300, 921600);
  //% "Bit rate:"
  AddKeyRow(modem, qtTrId("x_modem_bitrate"), bitrate_);
  initString_ = ForKey(keys::kModemInitString.name, new QLineEdit(modemGroup_));
  //% "Initialisation command:"
  AddKeyRow(modem, qtTrId("x_modem_init"), initString_);
  ringString_ = ForKey(keys::kModemRingString.name, new QLineEdit(modemGroup_));
  //% "Ring text:"
  AddKeyRow(modem, qtTrId("x_modem_ring"), ringString_);
  page->addWidget(modemGroup_);
  sipGroup_ = new SipSettingsGroup(this);
  page->addWidget(sipGroup_);

  //% "DTMF keys"
  auto* keysGroup = new QGroupBox(qtTrId("x_keys_group"), this);
  auto* keysForm = new QFormLayout(keysGroup);
  detector_ = ForKey(keys::kDtmfDetector.name, new QComboBox(keysGroup));
  //% "Original (tuned by the two thresholds)"
  detector_->addItem(qtTrId("x_dtmf_original"), kDetectorOriginal);
  //% "Standard (finds soft and loud keys)"
  detector_->addItem(qtTrId("x_dtmf_standard"), kDetectorStandard);
  //% "Detector:"
  AddKeyRow(keysForm, qtTrId("x_dtmf_detector"), detector_);
  //% "Accept remote control codes"
  remoteControl_ = ForKey(keys::kParlavoRemoteControl.name, new QCheckBox(qtTrId("x_guard_enabled"), keysGroup));
  AddKeyRow(keysForm, remoteControl_);
  //% "The program switches this off after too many wrong codes within 24 hours."
  keysForm->addRow(NewHint(qtTrId("x_guard_hint"), keysGroup));
  failuresPerCall_ = ForKey(keys::kParlavoRemoteFailuresPerCall.name, NewLimitBox(99, keysGroup));
  //% "Wrong codes that end a call:"
  AddKeyRow(keysForm, qtTrId("x_guard_per_call"), failuresPerCall_);
  failuresPerDay_ = ForKey(keys::kParlavoRemoteFailuresPerDay.name, NewLimitBox(999, keysGroup));
  //% "Wrong codes in 24 hours that switch remote control off:"
  AddKeyRow(keysForm, qtTrId("x_guard_per_day"), failuresPerDay_);
  page->addWidget(keysGroup);

  problems_ = NewProblemsLabel(this);
  page->addWidget(problems_);
  page->addStretch();

  // The modem's and the SIP account's settings matter only with their driver chosen.
  const auto recheck = [this] { ShowProblems(problems_, Problems()); };
  connect(driver_, &QComboBox::currentIndexChanged, this, [this, recheck] {
    ShowDriverGroups();
    recheck();
  });
  connect(sipGroup_, &SipSettingsGroup::Edited, this, recheck);
  connect(devices_, &QLineEdit::textChanged, this, [this, recheck] {
    ListPorts(searchFrom_->currentData().toInt(), searchTo_->currentData().toInt());
    recheck();
  });
  connect(searchFrom_, &QComboBox::currentIndexChanged, this, recheck);
  connect(searchTo_, &QComboBox::currentIndexChanged, this, recheck);
}

//% "Line"
QString SettingsLinePage::Title() const { return qtTrId("x_line_title"); }

void SettingsLinePage::ShowDriverGroups() {
  modemGroup_->setEnabled(driver_->currentData().toInt() == kDriverModem);
  sipGroup_->setEnabled(driver_->currentData().toInt() == kDriverSip);
}

void SettingsLinePage::ListPorts(int from, int to) {
  const int last = std::max({modem::kBuiltInPorts + ListedPorts(devices_->text()), from, to});
  for (QComboBox* box : {searchFrom_, searchTo_}) {
    const QSignalBlocker quiet(box);
    box->clear();
    for (int number = 1; number <= last; ++number) box->addItem(ComPortText(number, devices_->text()), number);
  }
  SelectPort(searchFrom_, from);
  SelectPort(searchTo_, to);
}

void SettingsLinePage::Fill() {
  storedDriver_ = ShownInt(this, keys::kComDevice);
  driver_->setCurrentIndex(driver_->findData(DriverKind(storedDriver_)));
  ShowDriverGroups();
  devices_->setText(QString::fromStdString(ShownText(this, keys::kParlavoComDevices)));
  const int from = std::clamp(ShownInt(this, keys::kModemSearchFromCom), 1, kHighestPort);
  const int to = std::clamp(ShownInt(this, keys::kModemSearchToCom), 1, kHighestPort);
  ListPorts(from, to);
  bitrate_->setValue(ShownInt(this, keys::kModemBitrate));
  initString_->setText(QString::fromStdString(ShownText(this, keys::kModemInitString)));
  ringString_->setText(QString::fromStdString(ShownText(this, keys::kModemRingString)));
  sipGroup_->Fill();
  detector_->setCurrentIndex(ShownInt(this, keys::kDtmfDetector) == kDetectorOriginal ? 0 : 1);
  remoteControl_->setChecked(ShownInt(this, keys::kParlavoRemoteControl) != 0);
  failuresPerCall_->setValue(ShownInt(this, keys::kParlavoRemoteFailuresPerCall));
  failuresPerDay_->setValue(ShownInt(this, keys::kParlavoRemoteFailuresPerDay));
  ShowProblems(problems_, Problems());
}

bool SettingsLinePage::DevicesValid() const {
  for (const QString& entry : devices_->text().split(QLatin1Char(','))) {
    const QString device = entry.trimmed();
    if (!device.isEmpty() && !device.startsWith(QLatin1Char('/'))) return false;
  }
  return true;
}

QStringList SettingsLinePage::Problems() const {
  QStringList problems;
  if (searchFrom_->currentData().toInt() > searchTo_->currentData().toInt())
    //% "Search ports: the first port comes after the last one."
    problems << qtTrId("x_modem_bad_range");
  if (!DevicesValid())
    //% "Devices: write full paths such as /dev/ttyACM0, separated by commas."
    problems << qtTrId("x_modem_bad_devices");
  problems << sipGroup_->Problems(driver_->currentData().toInt() == kDriverSip);
  return problems;
}

void SettingsLinePage::Apply() {
  // The stored value stays when its kind is still chosen (2 for CAPI, 7 for
  // none), and when SIP is chosen without an account it could register.
  const int driver = driver_->currentData().toInt();
  if (driver != kDriverSip || sipGroup_->Complete())
    CfgWrite(keys::kComDevice, driver == DriverKind(storedDriver_) ? storedDriver_ : driver);
  const int from = searchFrom_->currentData().toInt();
  const int to = searchTo_->currentData().toInt();
  if (from <= to) {
    CfgWrite(keys::kModemSearchFromCom, from);
    CfgWrite(keys::kModemSearchToCom, to);
  }
  if (DevicesValid()) CfgWrite(keys::kParlavoComDevices, devices_->text().trimmed().toStdString());
  CfgWrite(keys::kModemBitrate, bitrate_->value());
  CfgWrite(keys::kModemInitString, initString_->text().trimmed().toStdString());
  CfgWrite(keys::kModemRingString, ringString_->text().trimmed().toStdString());
  CfgWrite(keys::kDtmfDetector, detector_->currentData().toInt());
  CfgWrite(keys::kParlavoRemoteControl, remoteControl_->isChecked() ? 1 : 0);
  CfgWrite(keys::kParlavoRemoteFailuresPerCall, failuresPerCall_->value());
  CfgWrite(keys::kParlavoRemoteFailuresPerDay, failuresPerDay_->value());
  ReportUnsaved(services_, this, Problems() + sipGroup_->Apply());
}

}  // namespace parlavo::ui
