// The pages of the program's own keys: what they show and write, the
// passwords that are never shown and stored only when typed, values that are
// not valid and so not written, the modem's ports with their devices, the SIP
// account, and the test mail against a real mail server.
#include "ui/settings/product_settings_pages.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <memory>

#include "config/config_store.h"
#include "mail/password_file.h"
#include "platform/clock.h"
#include "platform/secret_file.h"
#include "sip/sip_settings.h"
#include "tests/mail/smtp_fixture.h"
#include "tests/support/temp_dir.h"
#include "ui/common/message_box.h"
#include "ui/settings/settings_line_page.h"
#include "web/password.h"

namespace parlavo::ui {
namespace {

class ProductPagesTest : public ::testing::Test {
 protected:
  ProductPagesTest() {
    services_.messageBox = [this](QWidget*, const QString& text, const QString&, int) {
      shown.push_back(text);
      return IDOK;
    };
    for (SettingsPage* page : ProductSettingsPages(nullptr, services_)) pages_.emplace_back(page);
  }

  // The page that holds the control of `key`.
  SettingsPage& PageOf(const QString& key) {
    for (auto& page : pages_)
      if (page->findChild<QWidget*>(key)) return *page;
    ADD_FAILURE() << "no page shows " << key.toStdString();
    return *pages_.front();
  }
  void FillAll() {
    for (auto& page : pages_) page->Fill();
  }
  void ApplyAll() {
    for (auto& page : pages_) page->Apply();
  }

  // The control of `key` as text, and typing or choosing a value in it.
  QString Shown(const QString& key) {
    QWidget* control = PageOf(key).findChild<QWidget*>(key);
    if (auto* box = qobject_cast<QCheckBox*>(control)) return box->isChecked() ? "1" : "0";
    if (auto* spin = qobject_cast<QSpinBox*>(control)) return QString::number(spin->value());
    if (auto* combo = qobject_cast<QComboBox*>(control)) return combo->currentData().toString();
    if (auto* edit = qobject_cast<QLineEdit*>(control)) return edit->text();
    return control->findChild<QLineEdit*>()->text();  // a file field
  }
  void Set(const QString& key, const QString& value) {
    QWidget* control = PageOf(key).findChild<QWidget*>(key);
    if (auto* box = qobject_cast<QCheckBox*>(control)) return box->setChecked(value == "1");
    if (auto* spin = qobject_cast<QSpinBox*>(control)) return spin->setValue(value.toInt());
    if (auto* combo = qobject_cast<QComboBox*>(control)) {
      const int text = combo->findData(value);  // a choice held as text (sip_transport)
      return combo->setCurrentIndex(text >= 0 ? text : combo->findData(value.toInt()));
    }
    auto* edit = qobject_cast<QLineEdit*>(control);
    (edit ? edit : control->findChild<QLineEdit*>())->setText(value);
  }
  // The inputs of a password field (the second one repeats it) and its status line.
  QList<QLineEdit*> PasswordInputs(const char* file) {
    return PageOf(file).findChild<QWidget*>(file)->findChildren<QLineEdit*>();
  }
  QString PasswordStatus(const char* file) {
    return PageOf(file).findChild<QWidget*>(file)->findChild<QLabel*>("status")->text();
  }
  std::string Key(const char* key) { return config::CfgReadStored(config::kConfigFile, key).value_or("(missing)"); }

  test::TempWorkDir dir_;
  ProductPageServices services_;
  std::vector<std::unique_ptr<SettingsPage>> pages_;
  std::vector<QString> shown;  // message boxes
};

// Every key of the three pages with a value other than its default.
const std::vector<std::pair<const char*, const char*>> kStoredKeys = {
    {"mail_enabled", "1"},
    {"mail_server", "smtps://mail.example.com:465"},
    {"mail_user", "anna"},
    {"mail_from", "machine@example.com"},
    {"mail_to", "anna@example.com, ben@example.com"},
    {"mail_min_length", "7"},
    {"mail_calls_without_message", "1"},
    {"mail_opus", "1"},
    {"mail_ca_file", "/etc/ssl/extra.pem"},
    {"mail_require_tls", "0"},
    {"mail_insecure", "1"},
    {"web_enabled", "1"},
    {"web_address", "0.0.0.0"},
    {"web_port", "9443"},
    {"web_tls", "1"},
    {"web_cert_file", "own.crt"},
    {"web_key_file", "own.key"},
    {"com_device", "3"},
    {"modem_search_from_com", "9"},
    {"modem_search_to_com", "10"},
    {"parlavo_com_devices", "/dev/ttyACM0,/dev/ttyUSB0"},
    {"modem_bitrate", "57600"},
    {"modem_init_string", "ATZ"},
    {"modem_ring_string", "RINGING"},
    {"dtmf_detector", "1"},
    {"parlavo_remote_control", "0"},
    {"parlavo_remote_failures_per_call", "0"},
    {"parlavo_remote_failures_per_day", "25"},
    {"sip_registrar", "sip:192.168.1.1:5070"},
    {"sip_user", "620"},
    {"sip_auth_user", "anna620"},
    {"sip_display_name", "Anna"},
    {"sip_transport", "tcp"},
    {"sip_tls_verify", "0"},
    {"sip_local_address", "192.168.178.20"},
    {"sip_local_port", "5070"},
    {"sip_rtp_port_min", "12000"},
    {"sip_rtp_port_max", "12100"},
    {"sip_outbound_proxy", "sip:proxy.example.com;lr"},
    {"sip_expiry", "300"},
    {"sip_country_code", "43"},
    {"sip_allow_direct_calls", "1"},
    {"sip_media_timeout", "30"},
};

TEST_F(ProductPagesTest, ShowEveryStoredValueAndWriteItBackUnchanged) {
  std::string file;
  for (const auto& [key, value] : kStoredKeys) file += std::string(key) + "=" + value + "\n";
  dir_.Write("PARLAVO.CFG", file);
  FillAll();
  for (const auto& [key, value] : kStoredKeys) EXPECT_EQ(Shown(key).toStdString(), value) << key;
  ApplyAll();
  for (const auto& [key, value] : kStoredKeys) EXPECT_EQ(Key(key), value) << key;
  EXPECT_TRUE(shown.empty()) << shown.front().toStdString();
}

// Filling reads without writing, so a sheet cancelled after its pages were
// shown leaves the file as it was; a value with weekday/time alternatives
// shows the one in force, with the note that saving replaces the others.
TEST_F(ProductPagesTest, FillWritesNothingAndShowsTimedValuesWithTheirNote) {
  os::TestClock clock;
  os::SetClock(&clock);
  clock.SetLocalTime({.year = 2026, .month = 12, .day = 15, .weekday = 2, .hour = 9});  // Tuesday 09:00
  const std::string file =
      "parlavo_run_cnt=3\n"
      "mail_min_length=5~MO-FR,08:00-17:59,30\n"
      "mail_server=smtp://day.example:587~SA-SU,0:00-23:59,smtp://weekend.example:587\n"
      "mail_to=anna@example.com\n"
      "web_port=8443~MO-FR,08:00-17:59,9443\n"
      "modem_search_to_com=4~MO-FR,08:00-17:59,6\n"
      "dtmf_detector=1~TU-TU,09:00-09:59,2\n";
  dir_.Write("PARLAVO.CFG", file);
  FillAll();
  const struct {
    const char* key;
    const char* shown;
    bool timed;
  } cases[] = {
      {"mail_min_length", "30", true},     {"mail_server", "smtp://day.example:587", true},
      {"web_port", "9443", true},          {"modem_search_to_com", "6", true},
      {"dtmf_detector", "2", true},        {"mail_to", "anna@example.com", false},
      {"web_address", "127.0.0.1", false},  // missing: its default
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Shown(c.key).toStdString(), c.shown) << c.key;
    SettingsPage& page = PageOf(c.key);
    auto* note = page.findChild<QLabel*>(QString(c.key) + "_timed");
    if (!note) {
      ADD_FAILURE() << "no note for " << c.key;
      continue;
    }
    EXPECT_EQ(note->isVisibleTo(&page), c.timed) << c.key;
    if (c.timed) {
      EXPECT_EQ(note->text(), "Value in force now; saving replaces its weekday/time alternatives.");
    }
  }
  EXPECT_EQ(dir_.Read("PARLAVO.CFG"), file);
  os::SetClock(nullptr);
}

// The standard detector unless the file names the original one.
TEST_F(ProductPagesTest, DtmfDetectorShowsTheStandardOneUnlessTheOriginalIsStored) {
  const struct {
    const char* file;
    const char* shown;
  } cases[] = {{"", "2"}, {"dtmf_detector=\n", "2"}, {"dtmf_detector=1\n", "1"}, {"dtmf_detector=2\n", "2"}};
  for (const auto& c : cases) {
    dir_.Write("PARLAVO.CFG", c.file);
    PageOf("dtmf_detector").Fill();
    EXPECT_EQ(Shown("dtmf_detector").toStdString(), c.shown) << c.file;
  }
}

TEST_F(ProductPagesTest, WriteWhatTheUserChanged) {
  FillAll();
  const std::vector<std::pair<const char*, const char*>> edits = {
      {"mail_enabled", "1"},      {"mail_server", " smtp://127.0.0.1:2525 "},
      {"mail_to", "a@b.example"}, {"mail_from", ""},
      {"web_port", "8080"},       {"web_tls", "0"},  // on the loopback address of the default
      {"com_device", "1"},        {"modem_search_to_com", "3"},
      {"dtmf_detector", "1"},     {"parlavo_remote_failures_per_day", "0"},
      {"sip_registrar", "sips:[2001:db8::1]:5061"}, {"sip_transport", "tls"},
      {"sip_local_port", "0"},    {"sip_outbound_proxy", ""},
  };
  for (const auto& [key, value] : edits) Set(key, value);
  ApplyAll();
  for (const auto& [key, value] : edits) EXPECT_EQ(Key(key), QString(value).trimmed().toStdString()) << key;
  EXPECT_EQ(Key("modem_search_from_com"), "1");
  EXPECT_TRUE(shown.empty()) << shown.front().toStdString();
}

// SIP is written only with an account it can register (registrar and user).
TEST_F(ProductPagesTest, LineDriverKeepsItsStoredValueWhileItsKindStaysChosen) {
  struct Case {
    int stored;
    int shown;   // the choice shown
    int chosen;  // the choice the user leaves
    int written;
    const char* account = "";
  } cases[] = {{0, 0, 0, 0},
               {2, 0, 0, 2},
               {2, 0, 3, 3},
               {7, 1, 1, 7},
               {7, 1, 0, 0},
               {3, 3, 1, 1},
               {3, 3, 4, 3},
               {3, 3, 4, 4, "sip_registrar=sip:192.168.1.1\nsip_user=620\n"},
               {4, 4, 4, 4, "sip_registrar=sip:192.168.1.1\nsip_user=620\n"},
               {4, 4, 0, 0}};
  for (const Case& c : cases) {
    dir_.Write("PARLAVO.CFG", "com_device=" + std::to_string(c.stored) + "\n" + c.account);
    SettingsPage& page = PageOf("com_device");
    page.Fill();
    EXPECT_EQ(Shown("com_device").toInt(), c.shown) << c.stored;
    EXPECT_EQ(page.findChild<QWidget*>("parlavo_com_devices")->isEnabledTo(&page), c.shown == 3)
        << "the modem's settings only for the modem";
    EXPECT_EQ(page.findChild<QWidget*>("sip_registrar")->isEnabledTo(&page), c.shown == 4)
        << "the SIP account only for SIP";
    Set("com_device", QString::number(c.chosen));
    shown.clear();
    page.Apply();
    EXPECT_EQ(Key("com_device"), std::to_string(c.written)) << c.stored << " -> " << c.chosen;
    EXPECT_EQ(shown.size(), c.chosen == 4 && c.written != 4 ? 1u : 0u) << c.stored << " -> " << c.chosen;
  }
}

// A value that is not valid is not written: the key keeps what it held, and
// one message says so when the page is applied.
TEST_F(ProductPagesTest, InvalidValuesAreNotWrittenAndTheUserIsTold) {
  struct Case {
    std::vector<std::pair<const char*, const char*>> typed;
    std::vector<std::pair<const char*, const char*>> kept;  // key and the value it keeps
  } cases[] = {
      {{{"mail_server", "http://mail.example.com"}}, {{"mail_server", "smtp://old.example:587"}}},
      {{{"mail_server", "smtp://"}}, {{"mail_server", "smtp://old.example:587"}}},
      {{{"mail_to", "anna example.com"}}, {{"mail_to", "old@example.com"}}},
      {{{"mail_from", "two@a.example,b@b.example"}}, {{"mail_from", "(missing)"}}},
      {{{"mail_enabled", "1"}, {"mail_to", ""}}, {{"mail_enabled", "0"}}},
      {{{"web_address", "my host"}}, {{"web_address", "127.0.0.1"}}},
      {{{"web_address", "0.0.0.0"}, {"web_tls", "0"}}, {{"web_tls", "1"}}},
      {{{"web_cert_file", "own.crt"}}, {{"web_cert_file", ""}, {"web_key_file", ""}}},
      {{{"parlavo_com_devices", "ttyUSB0"}}, {{"parlavo_com_devices", ""}}},
      {{{"modem_search_from_com", "5"}, {"modem_search_to_com", "2"}},
       {{"modem_search_from_com", "1"}, {"modem_search_to_com", "8"}}},
      {{{"sip_registrar", "http://192.168.1.1"}}, {{"sip_registrar", "sip:old.example"}}},
      {{{"sip_registrar", "sip:router box"}}, {{"sip_registrar", "sip:old.example"}}},
      {{{"sip_registrar", "sip:192.168.1.1:70000"}}, {{"sip_registrar", "sip:old.example"}}},
      {{{"sip_outbound_proxy", "proxy.example.com"}}, {{"sip_outbound_proxy", "(missing)"}}},
      {{{"sip_local_address", "my host"}}, {{"sip_local_address", "(missing)"}}},
      {{{"sip_country_code", "+49"}}, {{"sip_country_code", "(missing)"}}},
      {{{"sip_rtp_port_min", "20000"}, {"sip_rtp_port_max", "10000"}},
       {{"sip_rtp_port_min", "(missing)"}, {"sip_rtp_port_max", "(missing)"}}},
      {{{"com_device", "4"}, {"sip_registrar", ""}}, {{"com_device", "(missing)"}}},
  };
  for (const Case& c : cases) {
    const std::string before =
        "mail_enabled=0\nmail_server=smtp://old.example:587\nmail_to=old@example.com\nweb_address=127.0.0.1\n"
        "web_tls=1\nweb_cert_file=\nweb_key_file=\nparlavo_com_devices=\nmodem_search_from_com=1\n"
        "modem_search_to_com=8\nsip_registrar=sip:old.example\nsip_user=620\n";
    dir_.Write("PARLAVO.CFG", before);
    SettingsPage& page = PageOf(c.typed.front().first);
    page.Fill();
    for (const auto& [key, value] : c.typed) Set(key, value);
    shown.clear();
    page.Apply();
    for (const auto& [key, value] : c.kept) EXPECT_EQ(Key(key), value) << c.typed.front().second;
    ASSERT_EQ(shown.size(), 1u) << c.typed.front().second;
    EXPECT_TRUE(shown[0].startsWith("These settings were not saved")) << shown[0].toStdString();
  }
}

TEST_F(ProductPagesTest, PasswordsAreStoredOnlyWhenTyped) {
  ASSERT_EQ(mail::WriteMailPassword("old mail"), "");
  ASSERT_EQ(web::SetOwnerPassword("old web"), "");
  ASSERT_EQ(sip::WriteSipPassword("old sip"), "");
  const std::string mailBefore = dir_.Read(mail::kPasswordFile);
  const std::string webBefore = dir_.Read(web::kPasswordFile);
  const std::string sipBefore = dir_.Read(sip::kPasswordFile);
  FillAll();
  for (const char* file : {mail::kPasswordFile, web::kPasswordFile, sip::kPasswordFile}) {
    EXPECT_EQ(PasswordStatus(file), "A password is stored.");
    for (QLineEdit* input : PasswordInputs(file)) {
      EXPECT_EQ(input->text(), "") << "a stored password is never shown";
      EXPECT_EQ(input->echoMode(), QLineEdit::Password);
    }
  }
  ApplyAll();
  EXPECT_EQ(dir_.Read(mail::kPasswordFile), mailBefore);
  EXPECT_EQ(dir_.Read(web::kPasswordFile), webBefore);
  EXPECT_EQ(dir_.Read(sip::kPasswordFile), sipBefore);

  PasswordInputs(mail::kPasswordFile)[0]->setText("new mail");
  PasswordInputs(sip::kPasswordFile)[0]->setText("new sip");
  for (QLineEdit* input : PasswordInputs(web::kPasswordFile)) input->setText("new web");
  ApplyAll();
  EXPECT_EQ(mail::ReadMailPassword().password, "new mail");
  struct stat info {};
  ASSERT_EQ(stat(mail::kPasswordFile, &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  EXPECT_EQ(os::ReadSecretFile(sip::kPasswordFile, sip::kPrefix).secret, "new sip");
  ASSERT_EQ(stat(sip::kPasswordFile, &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  EXPECT_TRUE(web::CheckOwnerPassword("new web"));
  EXPECT_EQ(PasswordInputs(web::kPasswordFile)[0]->text(), "") << "emptied once stored";
  EXPECT_EQ(dir_.Read("PARLAVO.CFG").find("new "), std::string::npos) << "never in the settings file";
  EXPECT_TRUE(shown.empty());
}

TEST_F(ProductPagesTest, WebPasswordThatDiffersFromItsRepeatIsNotStored) {
  FillAll();
  EXPECT_EQ(PasswordStatus(web::kPasswordFile), "No password stored.");
  PasswordInputs(web::kPasswordFile)[0]->setText("one");
  PasswordInputs(web::kPasswordFile)[1]->setText("two");
  PageOf(web::kPasswordFile).Apply();
  EXPECT_FALSE(web::HasOwnerPassword());
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_TRUE(shown[0].contains("the two entries differ")) << shown[0].toStdString();
}

TEST_F(ProductPagesTest, ModemPortsShowTheirDevices) {
  const QString listed = QStringLiteral("/dev/ttyACM0, /dev/ttyUSB0");
  EXPECT_EQ(ComPortText(1, listed), "COM1 (/dev/ttyS0)");
  EXPECT_EQ(ComPortText(8, listed), "COM8 (/dev/ttyS7)");
  EXPECT_EQ(ComPortText(9, listed), "COM9 (/dev/ttyACM0)");
  EXPECT_EQ(ComPortText(10, listed), "COM10 (/dev/ttyUSB0)");
  EXPECT_EQ(ComPortText(9, ""), "COM9 (no device)");

  // Typing the devices lists their ports at once and keeps the ports chosen.
  dir_.Write("PARLAVO.CFG", "modem_search_from_com=2\nmodem_search_to_com=8\n");
  PageOf("modem_search_to_com").Fill();
  auto* to = PageOf("modem_search_to_com").findChild<QComboBox*>("modem_search_to_com");
  EXPECT_EQ(to->count(), 8);
  Set("parlavo_com_devices", listed);
  ASSERT_EQ(to->count(), 10);
  EXPECT_EQ(to->itemText(9), "COM10 (/dev/ttyUSB0)");
  EXPECT_EQ(Shown("modem_search_from_com"), "2");
  EXPECT_EQ(Shown("modem_search_to_com"), "8");
}

class TestMailTest : public ProductPagesTest {
 protected:
  // Clicks "Send Test Mail" and waits for the message it shows.
  QString SendTestMail() {
    auto* button = PageOf("mail_server").findChild<QPushButton*>("mail_test");
    shown.clear();
    button->click();
    EXPECT_FALSE(button->isEnabled()) << "busy while the mail is on its way";
    EXPECT_TRUE(QTest::qWaitFor([&] { return !shown.empty(); }, 60000));
    EXPECT_TRUE(button->isEnabled());
    return shown.empty() ? QString() : shown.back();
  }
};

// The test mail goes out with what the page shows, typed password included,
// and nothing is saved by it.
TEST_F(TestMailTest, ReportsSuccessOrTheServersErrorWithoutSavingAnything) {
  mail::test::SmtpServer server(dir_.path() / "smtp");
  ASSERT_TRUE(server.Listening());
  PageOf("mail_server").Fill();
  Set("mail_server", QString::fromStdString(server.Url()));
  Set("mail_user", "owner");
  Set("mail_to", "owner@home.example");
  Set("mail_ca_file", QString::fromStdString(server.CaFile()));
  PasswordInputs(mail::kPasswordFile)[0]->setText("secret");
  const std::string settings = dir_.Read("PARLAVO.CFG");
  EXPECT_EQ(SendTestMail(), "The test mail was sent to owner@home.example.");
  ASSERT_EQ(server.WaitForMails(1).size(), 1u);
  EXPECT_EQ(server.Mails()[0].subject, "Parlavo test mail");
  EXPECT_EQ(dir_.Read("PARLAVO.CFG"), settings);
  EXPECT_FALSE(std::filesystem::exists(dir_.path() / mail::kPasswordFile));

  Set("mail_server", QString("smtp://127.0.0.1:%1").arg(e2e::FreePort()));
  const QString error = SendTestMail();
  EXPECT_TRUE(error.startsWith("The test mail could not be sent: ")) << error.toStdString();
  EXPECT_GT(error.size(), QString("The test mail could not be sent: ").size());
}

}  // namespace
}  // namespace parlavo::ui
