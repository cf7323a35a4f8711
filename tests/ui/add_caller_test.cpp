// Add As New Caller (command 211): when it is offered, what the Caller
// dialog proposes, and the one line it adds to the caller list.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include "tests/ui/dialog_driver.h"
#include "tests/ui/window_fixture.h"

namespace parlavo::ui {
namespace {

using frontend::kReloadList;

// The first row shows a number with a place name, the second a name, the third is empty and the
// fourth a bare number.
TEST_F(WindowTest, AddAsNewCallerIsOfferedForOneCallFromANumber) {
  StoreCall(1, "0301234567 (Berlin)", 2);
  StoreCall(2, "Anna Schmidt", 2);
  StoreCall(3, "", 0);
  StoreCall(4, "0401112223", 0);
  Window().Notify(kReloadList);
  const struct {
    std::initializer_list<int> rows;
    bool enabled;
  } cases[] = {{{0}, true}, {{1}, false}, {{2}, true}, {{3}, true}, {{0, 3}, false}, {{}, false}};
  for (const auto& c : cases) {
    Select(c.rows);
    EXPECT_EQ(Enabled(kCmdAddCaller), c.enabled) << "first row " << (c.rows.size() ? *c.rows.begin() : -1);
  }
  // The other commands stay enabled whatever the selection.
  for (const int command : {kCmdPorts, kCmdCallers, kCmdActions}) EXPECT_TRUE(Enabled(command));
}

TEST_F(WindowTest, AddAsNewCallerAppendsOneLineAndTheListShowsTheName) {
  // An existing file with a comment line; the new line must be appended after it unchanged.
  const std::string before = "# callers\n0891|Anna|*|*|*|*|1|*|*\n";
  dir_.Write("PARLAVO.NAM", before);
  StoreCall(1, "0301234567 (Berlin)", 2);
  Window().Notify(kReloadList);
  Select({0});
  QString proposed;
  // Runs on the next modal dialog. It records what the dialog proposes, types a name and accepts.
  NextModal dialog([&](QDialog& entry) {
    proposed = entry.windowTitle() + ": " + Child<QLineEdit>(entry, "edit2401")->text() + ", " +
               Child<QComboBox>(entry, "combo2406")->currentText() + ", " +
               (Child<QCheckBox>(entry, "check2409")->isChecked() ? "enabled" : "off");
    Child<QLineEdit>(entry, "edit2400")->setText("Berlin office");
    entry.accept();
  });
  Window().RunCommand(kCmdAddCaller);
  // The proposed number drops the " (Berlin)" place name shown in the list.
  EXPECT_EQ(proposed, "Caller: 0301234567, Normal, enabled");
  // The name entered goes into the second field of the appended line.
  EXPECT_EQ(dir_.Read("PARLAVO.NAM"), before + "0301234567|Berlin office|*|0|*|*|1|*|*\n");
  // The listed row shows the new name without another reload.
  EXPECT_EQ(Calls().Record(0).caller, "Berlin office");
}

TEST_F(WindowTest, AddAsNewCallerCancelledOrRefusedWritesNothing) {
  StoreCall(1, "Anna Schmidt", 2);
  StoreCall(2, "0891", 2);
  Window().Notify(kReloadList);
  Select({0});
  Window().RunCommand(kCmdAddCaller);  // a name: no dialog at all
  Select({1});
  // Rejects the dialog offered for the number row, so nothing is written.
  NextModal cancel([](QDialog& entry) { entry.reject(); });
  Window().RunCommand(kCmdAddCaller);
  EXPECT_TRUE(cancel.shown());
  EXPECT_FALSE(std::filesystem::exists(dir_.path() / "PARLAVO.NAM"));
}

TEST_F(WindowTest, AddAsNewCallerThatCannotBeWrittenSaysSo) {
  // A directory under the list's name makes the write fail.
  std::filesystem::create_directory(dir_.path() / "PARLAVO.NAM");
  StoreCall(1, "0891", 2);
  Window().Notify(kReloadList);
  Select({0});
  NextModal ok([](QDialog& entry) { entry.accept(); });
  Window().RunCommand(kCmdAddCaller);
  // Exactly one message is shown, and it names the file.
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_TRUE(asked[0].contains("PARLAVO.NAM")) << asked[0].toStdString();
}

}  // namespace
}  // namespace parlavo::ui
