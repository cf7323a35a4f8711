// The settings sheet: every control of the four pages against its key, the
// leading-digit rule for numbers, the drop-down without a choice, pages never
// shown and Cancel leaving the file as it was, values with weekday/time
// alternatives, the Browse and list buttons, and command 202 of the window
// with all seven pages.
#include "ui/settings/settings_sheet.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <memory>
#include <optional>
#include <vector>

#include "config/config_store.h"
#include "platform/clock.h"
#include "tests/support/temp_dir.h"
#include "tests/ui/window_fixture.h"

namespace parlavo::ui {
namespace {

enum Page { kGeneral, kAnswering, kRemote, kOther };

// A control of a page and its key. Check boxes read and take "1"/"0", the
// drop-down the index of its choice; text fields their text.
struct Field {
  Page page;
  const char* control;
  const char* key;
  const char* shownByDefault;
  const char* stored;
  const char* shownStored;
  const char* entered;
  const char* written;
};

const Field kFields[] = {
    {kGeneral, "2007", "default_answer_delay", "5", "7", "7", "12abc", "12"},
    {kGeneral, "2008", "default_max_record_time", "300", "120", "120", "abc", "0"},
    {kGeneral, "2009", "default_max_silence_time", "10", "4", "4", " -3x", "-3"},
    {kGeneral, "2002", "window_restore", "1", "0", "0", "1", "1"},
    {kGeneral, "2004", "window_ignore_empty", "0", "2", "1", "0", "0"},
    {kGeneral, "2005", "expand_caller_id", "1", "0", "0", "1", "1"},
    {kGeneral, "2014", "parlavo_is_caller_id", "1", "0", "0", "1", "1"},
    {kGeneral, "2003", "window_confirm_delete", "1", "0", "0", "1", "1"},
    {kGeneral, "2015", "show_popup_window", "4", "2", "2", "0", "0"},
    {kAnswering, "2010", "filename_welcome_wave", "welcome.wav", "greeting.alw", "greeting.alw", "hello.wav",
     "hello.wav"},
    {kAnswering, "2000", "wave_play_ringring", "1", "0", "0", "1", "1"},
    {kAnswering, "2011", "filename_ringring_wave", "ringing.wav", "bell.wav", "bell.wav", "/usr/share/ring.wav",
     "/usr/share/ring.wav"},
    {kRemote, "2006", "dtmf_support", "1", "0", "0", "1", "1"},
    {kRemote, "2412", "call_back_number", "", "0891234", "0891234", "0171 555 12", "0171 555 12"},
    {kOther, "2013", "parlavo_codec_ulaw", "0", "1", "1", "0", "0"},
    {kOther, "2012", "filename_log", "parlavo.log", "calls.log", "calls.log", "", ""},
    {kOther, "notify", "window_notify_new_message", "1", "0", "0", "1", "1"},
};

std::string Shown(const QWidget* control) {
  if (auto* edit = qobject_cast<const QLineEdit*>(control)) return edit->text().toStdString();
  if (auto* box = qobject_cast<const QCheckBox*>(control)) return box->isChecked() ? "1" : "0";
  if (auto* list = qobject_cast<const QComboBox*>(control)) return std::to_string(list->currentIndex());
  return "<no control>";
}

void Enter(QWidget* control, const char* value) {
  if (auto* edit = qobject_cast<QLineEdit*>(control)) edit->setText(QString::fromUtf8(value));
  if (auto* box = qobject_cast<QCheckBox*>(control)) box->setChecked(std::string(value) == "1");
  if (auto* list = qobject_cast<QComboBox*>(control)) list->setCurrentIndex(std::stoi(value));
}

std::string Stored(const char* key) { return config::CfgReadStored(config::kConfigFile, key).value_or("<missing>"); }

class SettingsSheetTest : public ::testing::Test {
 protected:
  SettingsSheetTest() {
    os::SetClock(&clock_);
    clock_.SetLocalTime({.year = 2026, .month = 12, .day = 15, .weekday = 2, .hour = 9});
  }
  ~SettingsSheetTest() override { os::SetClock(nullptr); }

  SettingsSheet& Sheet() {
    if (!sheet_) {
      SettingsServices services;
      services.openFileName = [this](QWidget*, const QString& title, const QString&, const QString&) {
        titles.push_back(title);
        return chosenFile;
      };
      services.openList = [this](int command, QWidget* owner) { lists.push_back({command, owner}); };
      sheet_ = std::make_unique<SettingsSheet>(nullptr);
      AddSettingsPages(*sheet_, services);
      sheet_->show();
    }
    return *sheet_;
  }
  // Shows `page` and returns it.
  QWidget* ShowPage(Page page) {
    Sheet().Tabs()->setCurrentIndex(page);
    return Sheet().Tabs()->widget(page);
  }
  template <class T = QWidget>
  T* Control(Page page, const char* name) {
    T* control = ShowPage(page)->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(control, nullptr) << name;
    return control;
  }
  void ShowEveryPage() {
    for (const Page page : {kGeneral, kAnswering, kRemote, kOther}) ShowPage(page);
  }

  test::TempWorkDir dir_;
  os::TestClock clock_;
  QString chosenFile;
  std::vector<QString> titles;
  std::vector<std::pair<int, QWidget*>> lists;

 private:
  std::unique_ptr<SettingsSheet> sheet_;
};

TEST_F(SettingsSheetTest, AnEmptyFileShowsTheDefaultsAndOkWritesThem) {
  EXPECT_EQ(Sheet().Tabs()->count(), 4);
  EXPECT_EQ(Sheet().Tabs()->currentIndex(), kGeneral);
  for (const Field& field : kFields)
    EXPECT_EQ(Shown(Control(field.page, field.control)), field.shownByDefault) << field.control;
  Sheet().accept();
  for (const Field& field : kFields) EXPECT_EQ(Stored(field.key), field.shownByDefault) << field.key;
}

TEST_F(SettingsSheetTest, EveryControlShowsItsStoredValueAndWritesWhatWasEntered) {
  std::string file;
  for (const Field& field : kFields) file += std::string(field.key) + "=" + field.stored + "\n";
  dir_.Write("PARLAVO.CFG", file);
  for (const Field& field : kFields) {
    QWidget* control = Control(field.page, field.control);
    EXPECT_EQ(Shown(control), field.shownStored) << field.control;
    Enter(control, field.entered);
  }
  Sheet().accept();
  for (const Field& field : kFields) EXPECT_EQ(Stored(field.key), field.written) << field.key;
}

TEST_F(SettingsSheetTest, TheDropDownShowsNoChoiceForAStoredValueOutsideItsItemsAndWritesMinusOne) {
  for (const char* stored : {"7", "-1", "5"}) {
    dir_.Write("PARLAVO.CFG", std::string("show_popup_window=") + stored + "\n");
    SettingsSheet sheet(nullptr);
    AddSettingsPages(sheet, {});
    sheet.show();
    EXPECT_EQ(sheet.findChild<QComboBox*>("2015")->currentIndex(), -1) << stored;
    sheet.accept();
    EXPECT_EQ(Stored("show_popup_window"), "-1");
  }
}

TEST_F(SettingsSheetTest, PagesNeverShownWriteNothing) {
  // The General keys as OK writes them, and keys of other pages in forms a
  // rewrite would change; some keys are missing altogether.
  const std::string file =
      "# settings\n"
      "default_answer_delay=5\ndefault_max_record_time=300\ndefault_max_silence_time=10\n"
      "window_restore=1\nwindow_ignore_empty=0\nexpand_caller_id=1\nparlavo_is_caller_id=1\n"
      "window_confirm_delete=1\nshow_popup_window=4\n"
      "DTMF_Support=01   \nfilename_welcome_wave=hello.wav~SA-SU,0:00-23:59,weekend.wav\n";
  dir_.Write("PARLAVO.CFG", file);
  Sheet().accept();
  EXPECT_EQ(dir_.Read("PARLAVO.CFG"), file);
}

TEST_F(SettingsSheetTest, CancelWritesNothingEvenForMissingKeys) {
  const std::string file = "parlavo_run_cnt=3\ndefault_answer_delay = 5\nfilename_log=x.log\n";
  dir_.Write("PARLAVO.CFG", file);
  for (const Field& field : kFields) Enter(Control(field.page, field.control), field.entered);
  Sheet().reject();
  EXPECT_EQ(dir_.Read("PARLAVO.CFG"), file);
}

TEST_F(SettingsSheetTest, AValueWithWeekdayAlternativesShowsTheOneInForceAndOkReplacesThem) {
  // Tuesday 09:00.
  dir_.Write("PARLAVO.CFG",
             "default_answer_delay=5~MO-FR,08:00-17:59,2~SA-SU,0:00-23:59,999\n"
             "default_max_record_time=300\n"
             "filename_log=day.log~MO-FR,0:00-08:00,night.log\n");
  EXPECT_EQ(Shown(Control(kGeneral, "2007")), "2");
  EXPECT_TRUE(Control<QLabel>(kGeneral, "2007_timed")->isVisibleTo(Sheet().Tabs()->widget(kGeneral)));
  EXPECT_FALSE(Control<QLabel>(kGeneral, "2008_timed")->isVisibleTo(Sheet().Tabs()->widget(kGeneral)));
  EXPECT_EQ(Shown(Control(kOther, "2012")), "day.log");
  EXPECT_TRUE(Control<QLabel>(kOther, "2012_timed")->isVisibleTo(Sheet().Tabs()->widget(kOther)));
  Sheet().accept();
  EXPECT_EQ(Stored("default_answer_delay"), "2");
  EXPECT_EQ(Stored("filename_log"), "day.log");
}

TEST_F(SettingsSheetTest, BrowseButtonsPutTheChosenFileIntoTheirFieldOnly) {
  struct Case {
    const char* button;
    const char* field;
    const char* title;
    QString chosen;
    const char* shown;
  } cases[] = {
      {"2410", "2010", "Select Welcome Text", QDir::current().filePath("sounds/greeting.wav"), "sounds/greeting.wav"},
      {"2411", "2011", "Select Ringing", "/usr/share/sounds/bell.wav", "/usr/share/sounds/bell.wav"},
      {"2410", "2010", "Select Welcome Text", QString(), "sounds/greeting.wav"},  // cancelled: unchanged
  };
  for (const Case& c : cases) {
    chosenFile = c.chosen;
    titles.clear();
    QTest::mouseClick(Control<QPushButton>(kAnswering, c.button), Qt::LeftButton);
    ASSERT_EQ(titles.size(), 1u);
    EXPECT_EQ(titles.front(), c.title);
    EXPECT_EQ(Shown(Control(kAnswering, c.field)), c.shown);
  }
  EXPECT_EQ(Stored("filename_welcome_wave"), "<missing>") << "nothing written before OK";
  Sheet().accept();
  EXPECT_EQ(Stored("filename_welcome_wave"), "sounds/greeting.wav");
  EXPECT_EQ(Stored("filename_ringring_wave"), "/usr/share/sounds/bell.wav");
}

TEST_F(SettingsSheetTest, ListButtonsOpenTheirListsOverThePage) {
  const struct {
    Page page;
    const char* button;
    int command;
  } cases[] = {{kAnswering, "2800", kCmdPorts}, {kAnswering, "2801", kCmdCallers}, {kRemote, "2802", kCmdActions}};
  for (const auto& c : cases) {
    lists.clear();
    QTest::mouseClick(Control<QPushButton>(c.page, c.button), Qt::LeftButton);
    ASSERT_EQ(lists.size(), 1u) << c.button;
    EXPECT_EQ(lists.front().first, c.command);
    EXPECT_EQ(lists.front().second, Sheet().Tabs()->widget(c.page));
  }
}

// Runs `act` on the settings sheet as soon as it is open.
void WhenSheetOpens(std::function<void(SettingsSheet&)> act) {
  auto* timer = new QTimer;
  QObject::connect(timer, &QTimer::timeout, [timer, act] {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      auto* sheet = qobject_cast<SettingsSheet*>(widget);
      if (!sheet || !sheet->isVisible()) continue;
      timer->stop();
      timer->deleteLater();
      act(*sheet);
      return;
    }
  });
  timer->start(10);
}

// The sheet of the window holds the program's own pages too; every page
// shown and then Cancel leaves a file that lacks most keys as it was.
TEST_F(WindowTest, CommandPropertiesOpensTheSevenPagesOverTheWindowAndCancelWritesNothing) {
  EXPECT_TRUE(Enabled(kCmdProperties));
  const std::string before = dir_.Read("PARLAVO.CFG");
  ASSERT_EQ(before.find("mail_"), std::string::npos);
  QWidget* owner = nullptr;
  QStringList titles;
  WhenSheetOpens([&](SettingsSheet& sheet) {
    owner = sheet.parentWidget();
    EXPECT_EQ(sheet.windowTitle(), "Parlavo Properties");
    for (int page = 0; page < sheet.Tabs()->count(); ++page) {
      sheet.Tabs()->setCurrentIndex(page);
      titles << sheet.Tabs()->tabText(page);
    }
    EXPECT_EQ(sheet.findChild<QLineEdit*>("web_address")->text(), "127.0.0.1") << "the Web Page was filled";
    sheet.reject();
  });
  Window().RunCommand(kCmdProperties);
  EXPECT_EQ(owner, &Window());
  EXPECT_EQ(titles,
            QStringList({"General", "Answering Machine", "Remote Control", "Other", "Mail", "Web Page", "Line"}));
  EXPECT_EQ(dir_.Read("PARLAVO.CFG"), before);

  WhenSheetOpens([](SettingsSheet& sheet) {
    sheet.findChild<QLineEdit*>("2007")->setText("9");
    sheet.accept();
  });
  Window().RunCommand(kCmdProperties);
  EXPECT_EQ(config::CfgRead(config::keys::kDefaultAnswerDelay), 9);
}

TEST_F(WindowTest, TheFirstStartOpensTheSettings) {
  dir_.Write("PARLAVO.CFG", "");
  int opened = 0;
  WhenSheetOpens([&](SettingsSheet& sheet) {
    ++opened;
    sheet.reject();
  });
  Window();
  for (int wait = 0; wait < 500 && opened == 0; ++wait) QTest::qWait(10);
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(config::CfgRead(config::keys::kParlavoRunCnt), 1);
}

}  // namespace
}  // namespace parlavo::ui
