// The Port, Caller and Action entry dialogs on their own: what they show for
// new and existing entries, what OK stores and when it refuses.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "tests/support/temp_dir.h"
#include "tests/ui/dialog_driver.h"
#include "ui/lists/action_entry_dialog.h"
#include "ui/lists/list_entry_dialog.h"
#include "ui/common/message_box.h"

namespace parlavo::ui {
namespace {

using config::ActionEntry;
using config::ListEntry;
using config::NumberList;

// Builds dialog services that record each message box and each browse; the open-file service
// answers with whatever chosen holds, so an empty chosen acts as a cancelled browse.
class EntryDialogTest : public ::testing::Test {
 protected:
  WindowServices Services() {
    WindowServices services;
    services.messageBox = RecordMessages(shown);
    // Joins title and initial path with a bar, so a test can tell which button asked and where the
    // browse started.
    services.openFileName = [this](QWidget*, const QString& title, const QString& initial, const QString&) {
      browsed.push_back(title + "|" + initial);
      return chosen;
    };
    return services;
  }

  static void SetText(const QDialog& dialog, const char* name, const QString& text) {
    Child<QLineEdit>(dialog, name)->setText(text);
  }
  static QString TextOf(const QDialog& dialog, const char* name) { return Child<QLineEdit>(dialog, name)->text(); }

  // A member, so it exists before the test body builds its dialogs and lasts until they are gone;
  // the browse test builds its paths from QDir::current().
  test::TempWorkDir dir_;
  std::vector<ShownMessage> shown;
  std::vector<QString> browsed;
  QString chosen;
};

TEST_F(EntryDialogTest, NewPortOrCallerIsEnabledWithTheFirstReaction) {
  const struct {
    NumberList list;
    const char* title;
    QStringList reactions;
  } cases[] = {
      {NumberList::Ports, "Port", {"Normal", "Busy", "Refuse", "Unavailable"}},
      {NumberList::Callers, "Caller", {"Port setting", "Normal", "Busy", "Refuse", "Unavailable"}},
  };
  for (const auto& c : cases) {
    ListEntryDialog dialog(c.list, nullptr, Services(), nullptr);
    EXPECT_EQ(dialog.windowTitle(), c.title);
    EXPECT_TRUE(Child<QCheckBox>(dialog, "check2409")->isChecked());
    auto* reaction = Child<QComboBox>(dialog, "combo2406");
    QStringList items;
    for (int i = 0; i < reaction->count(); ++i) items << reaction->itemText(i);
    EXPECT_EQ(items, c.reactions);
    EXPECT_EQ(reaction->currentIndex(), 0);

    SetText(dialog, "edit2401", "0891");
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // The first combo item is index 0 in both lists, but a caller's first item is Port setting,
    // stored as -1, while a port stores index 0 as reaction 0.
    EXPECT_EQ(dialog.Entry().reaction, c.list == NumberList::Callers ? -1 : 0);
    EXPECT_EQ(dialog.Entry().enabled, 1);
  }
}

// A reaction kept as text matches no combo item, so the combo shows index -1; accepting without a
// choice keeps kReactionAsText and writes its text abc, while picking item 1 writes 1.
TEST_F(EntryDialogTest, ExistingEntryShowsItsFieldsAndKeepsAReactionKeptAsText) {
  ListEntry entry;
  entry.enabled = 0;
  entry.number = "1234567";
  entry.description = "Office";
  entry.reaction = config::kReactionAsText;
  entry.reactionText = "abc";
  entry.answerDelay = "5";
  entry.recordLimit = "60";
  entry.welcomeFile = "w.alw";
  entry.ringingFile = "r.wav";
  entry.callbackNumber = "0170";
  ListEntryDialog dialog(NumberList::Ports, &entry, Services(), nullptr);
  EXPECT_FALSE(Child<QCheckBox>(dialog, "check2409")->isChecked());
  EXPECT_EQ(Child<QComboBox>(dialog, "combo2406")->currentIndex(), -1) << "no reaction selected";
  const std::pair<const char*, const char*> fields[] = {
      {"edit2400", "Office"}, {"edit2401", "1234567"}, {"edit2407", "5"},   {"edit2408", "60"},
      {"edit2404", "w.alw"},  {"edit2405", "r.wav"},   {"edit2412", "0170"}};
  for (const auto& [name, text] : fields) EXPECT_EQ(TextOf(dialog, name), text) << name;

  // Clearing the description makes the line show ? in its place, and the 90 typed here appears in
  // the fifth field, between the reaction and the answer delay of 5.
  SetText(dialog, "edit2400", "");
  SetText(dialog, "edit2408", "90");
  dialog.accept();
  ASSERT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(dialog.Entry().reaction, config::kReactionAsText);
  EXPECT_EQ(FormatListEntry(dialog.Entry(), NumberList::Ports), "1234567|?|w.alw|abc|90|5|0|r.wav|0170\n");

  // A second dialog on the same entry still shows Office and 60, so the first dialog's edits went
  // into its own Entry() and left the entry passed by pointer unchanged.
  ListEntryDialog picked(NumberList::Ports, &entry, Services(), nullptr);
  Child<QComboBox>(picked, "combo2406")->setCurrentIndex(1);
  picked.accept();
  EXPECT_EQ(FormatListEntry(picked.Entry(), NumberList::Ports), "1234567|Office|w.alw|1|60|5|0|r.wav|0170\n");
}

// Port setting writes * into the reaction and into every field the port would supply, so only the
// number and enabled 1 stay, with ? for the empty description.
TEST_F(EntryDialogTest, CallerWithPortSettingShowsItAndWritesTheStar) {
  ListEntry entry;
  entry.enabled = 1;
  entry.number = "0891";
  entry.reaction = config::kReactionPortSetting;
  ListEntryDialog dialog(NumberList::Callers, &entry, Services(), nullptr);
  EXPECT_EQ(Child<QComboBox>(dialog, "combo2406")->currentText(), "Port setting");
  dialog.accept();
  EXPECT_EQ(FormatListEntry(dialog.Entry(), NumberList::Callers), "0891|?|*|*|*|*|1|*|*\n");
}

// OK (button1) with an empty number or DTMF code shows a warning through the message box service
// and leaves the dialog open; the dialogs are shown first so their visibility can be checked.
TEST_F(EntryDialogTest, EmptyNumberOrCodeIsRefusedWithAWarning) {
  ListEntryDialog port(NumberList::Ports, nullptr, Services(), nullptr);
  SetText(port, "edit2400", "Office");
  port.show();
  Child<QPushButton>(port, "button1")->click();
  ActionEntryDialog action(nullptr, Services(), nullptr);
  action.show();
  Child<QPushButton>(action, "button1")->click();

  // The warnings arrive in click order, port first.
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0].text, "Please enter a phone number!");
  EXPECT_EQ(shown[1].text, "Please enter a DTMF code!");
  for (const ShownMessage& message : shown) {
    EXPECT_EQ(message.title, "Warning");
    EXPECT_EQ(message.type, MB_OK | MB_ICONEXCLAMATION);
  }
  EXPECT_TRUE(port.isVisible()) << "the dialog stays open";
  EXPECT_TRUE(action.isVisible());
  EXPECT_EQ(TextOf(port, "edit2400"), "Office") << "nothing typed is lost";

  // Once a number is there, the same button accepts, and the description typed before the refusal
  // is kept.
  SetText(port, "edit2401", "1234567");
  Child<QPushButton>(port, "button1")->click();
  EXPECT_EQ(port.result(), QDialog::Accepted);
  EXPECT_EQ(port.Entry().description, "Office");
}

// A browsed file inside the working directory is stored relative to it, one outside keeps its
// absolute path, and an empty answer leaves the field as it was.
TEST_F(EntryDialogTest, BrowseStoresNamesInsideTheDataDirectoryRelative) {
  ListEntryDialog dialog(NumberList::Callers, nullptr, Services(), nullptr);
  SetText(dialog, "edit2404", "old.alw");
  chosen = QDir::current().filePath("sounds/hello.wav");
  Child<QPushButton>(dialog, "button2410")->click();
  EXPECT_EQ(TextOf(dialog, "edit2404"), "sounds/hello.wav");
  chosen = "/elsewhere/ring.wav";
  Child<QPushButton>(dialog, "button2411")->click();
  EXPECT_EQ(TextOf(dialog, "edit2405"), "/elsewhere/ring.wav");
  chosen.clear();
  Child<QPushButton>(dialog, "button2411")->click();
  EXPECT_EQ(TextOf(dialog, "edit2405"), "/elsewhere/ring.wav") << "a cancelled dialog changes nothing";
  ASSERT_EQ(browsed.size(), 3u);
  // The welcome browse starts at the field's current value resolved against the working directory.
  EXPECT_EQ(browsed[0], "Select Welcome Text|" + QDir::current().filePath("old.alw"));
  EXPECT_TRUE(browsed[1].startsWith("Select Ringing|"));
}

// Each radio button gives its type; only "Start an external program" takes
// (and keeps) the program and its arguments.
TEST_F(EntryDialogTest, ActionTypeFollowsTheCheckedRadioButton) {
  // For the program type the line puts the path where the type name stands, followed by its
  // arguments; every other type writes its name and blanks, although program and arguments were
  // typed for every case.
  const struct {
    const char* radio;
    int type;
    const char* line;
  } cases[] = {
      {"radio2501", config::kActionRemoteControl, "1234|REMOTECONTROL| | | |1\n"},
      {"radio2502", config::kActionSetCallback, "1234|SETCALLBACK| | | |1\n"},
      {"radio2503", config::kActionReboot, "1234|REBOOT| | | |1\n"},
      {"radio2504", config::kActionDeactivate, "1234|DEACTIVATE| | | |1\n"},
      {"radio2505", config::kActionQuit, "1234|QUIT| | | |1\n"},
      {"radio2506", config::kActionProgram, "1234|/bin/prog|-x| | |1\n"},
  };
  for (const auto& c : cases) {
    ActionEntryDialog dialog(nullptr, Services(), nullptr);
    // Every new action dialog starts on the first radio button; clicking another enables the
    // program and argument edits only for the program type.
    EXPECT_TRUE(Child<QRadioButton>(dialog, "radio2501")->isChecked());
    Child<QRadioButton>(dialog, c.radio)->click();
    const bool program = c.type == config::kActionProgram;
    EXPECT_EQ(Child<QLineEdit>(dialog, "edit2507")->isEnabled(), program) << c.radio;
    EXPECT_EQ(Child<QLineEdit>(dialog, "edit2508")->isEnabled(), program) << c.radio;
    SetText(dialog, "edit2500", "1234");
    SetText(dialog, "edit2507", "/bin/prog");
    SetText(dialog, "edit2508", "-x");
    dialog.accept();
    EXPECT_EQ(dialog.Entry().type, c.type) << c.radio;
    EXPECT_EQ(dialog.Entry().program, program ? "/bin/prog" : "") << c.radio;
    EXPECT_EQ(FormatActionEntry(dialog.Entry()), c.line);
  }
}

// The stored program type checks radio2506 and fills program and arguments; the same entry with
// the quit type leaves the program edit empty and disabled, and enabled 0 unticks the box.
TEST_F(EntryDialogTest, ExistingActionShowsItsTypeAndProgram) {
  ActionEntry entry;
  entry.code = "77";
  entry.type = config::kActionProgram;
  entry.program = "/usr/bin/notify";
  entry.arguments = "hello";
  entry.enabled = 0;
  ActionEntryDialog dialog(&entry, Services(), nullptr);
  EXPECT_FALSE(Child<QCheckBox>(dialog, "check2409")->isChecked());
  EXPECT_TRUE(Child<QRadioButton>(dialog, "radio2506")->isChecked());
  EXPECT_EQ(TextOf(dialog, "edit2500"), "77");
  EXPECT_EQ(TextOf(dialog, "edit2507"), "/usr/bin/notify");
  EXPECT_EQ(TextOf(dialog, "edit2508"), "hello");
  EXPECT_TRUE(Child<QLineEdit>(dialog, "edit2507")->isEnabled());

  entry.type = config::kActionQuit;
  ActionEntryDialog quit(&entry, Services(), nullptr);
  EXPECT_TRUE(Child<QRadioButton>(quit, "radio2505")->isChecked());
  EXPECT_EQ(TextOf(quit, "edit2507"), "") << "a program shows only for its own type";
  EXPECT_FALSE(Child<QLineEdit>(quit, "edit2507")->isEnabled());
}

}  // namespace
}  // namespace parlavo::ui
