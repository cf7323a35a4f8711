// The three list editors over real list files: what they show, how their
// commands change the entries, and that the file changes only at OK.
#include "ui/lists/list_editor_dialog.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTreeWidget>
#include <filesystem>

#include "tests/support/temp_dir.h"
#include "tests/ui/dialog_driver.h"
#include "ui/common/message_box.h"

namespace parlavo::ui {
namespace {

// Fixture for the list editor tests: each test writes its list files into `dir_`, and the dialog
// finds them there by bare name, as the relative paths and QDir::current() in the unwritable-file
// test show; message boxes go into `shown` instead of the screen.
class ListEditorTest : public ::testing::Test {
 protected:
  // Every dialog gets these services, so a message box is appended to `shown` rather than
  // displayed; a test that expects no question checks that `shown` stays empty.
  WindowServices Services() {
    WindowServices services;
    services.messageBox = RecordMessages(shown);
    return services;
  }

  // The rows as "column 0 / column 1", joined by "; ".
  static std::string Rows(const ListEditorDialog& dialog) {
    // Top-level items are read in view order, so the string shows the dialog's sort; for example
    // Alpha with 1 and beta with 2 give "Alpha / 1; beta / 2".
    QStringList rows;
    QTreeWidget* list = dialog.List();
    for (int i = 0; i < list->topLevelItemCount(); ++i)
      rows << list->topLevelItem(i)->text(0) + " / " + list->topLevelItem(i)->text(1);
    return rows.join("; ").toStdString();
  }

  // Making a row current selects it as a click would, which is what enables the row buttons and
  // the row commands.
  static void Select(const ListEditorDialog& dialog, int row) {
    dialog.List()->setCurrentItem(dialog.List()->topLevelItem(row));
  }

  static bool ButtonEnabled(const ListEditorDialog& dialog, const char* name) {
    return Child<QPushButton>(dialog, name)->isEnabled();
  }

  // The pop-up menu as a right click at the dialog's button `on` opens it:
  // each action's text, marked when it is disabled or checked.
  static std::string ContextMenuAt(ListEditorDialog& dialog, QWidget* on) {
    // The click is placed 2 pixels inside `on`, with the global position mapped from the same
    // point. sendEvent delivers it synchronously, and the menu is expected to be visible right
    // afterwards, so it must pop up without blocking.
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(2, 2), on->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(on, &event);
    QMenu* menu = dialog.ContextMenu();
    EXPECT_TRUE(menu->isVisible());
    QStringList items;
    // Separators are skipped. A disabled Edit reads "&Edit (off)" and a checked Active reads
    // "&Active (checked)".
    for (QAction* action : menu->actions()) {
      if (action->isSeparator()) continue;
      items << action->text() + (action->isEnabled() ? "" : " (off)") + (action->isChecked() ? " (checked)" : "");
    }
    // Hiding the menu before returning lets the next call open it afresh and read its new state.
    menu->hide();
    return items.join(", ").toStdString();
  }

  test::TempWorkDir dir_;
  std::vector<ShownMessage> shown;
};

// Sorting ignores case, so "Alpha, beta, zeta" and "Anna, anton". Action codes sort as text, so
// 1234, 42, 5, 9. A caller line with no name shows its number as the name and sorts first.
// Keywords such as REBOOT are shown as readable text.
TEST_F(ListEditorTest, EachListShowsItsEntriesSortedWithoutRegardToCase) {
  dir_.Write("PARLAVO.PRT", "# ports\n3|zeta|*|0|*|*|1|*|*\n1|Alpha\n2|beta|*|0|*|*|0|*|*\n");
  dir_.Write("PARLAVO.NAM", "0891|Anna\n0892|anton\n0893\n");
  dir_.Write("PARLAVO.ACT", "9|REBOOT\n1234|remotecontrol\n5|/usr/bin/notify|-u\n42|SetCallback\n");
  const struct {
    ListKind kind;
    const char* caption;
    const char* column0;
    const char* column1;
    const char* rows;
  } cases[] = {
      {ListKind::Ports, "Ports", "Description", "Calling number (MSN)", "Alpha / 1; beta / 2; zeta / 3"},
      {ListKind::Callers, "Known Callers", "Name", "Calling number", "0893 / 0893; Anna / 0891; anton / 0892"},
      {ListKind::Actions, "Remote Control Actions", "DTMF code", "Action",
       "1234 / Remote control; 42 / Change callback number; 5 / /usr/bin/notify; 9 / Reboot computer"},
  };
  // Each kind gets a fresh dialog over the same files; none is accepted, so nothing is written
  // back.
  for (const auto& c : cases) {
    ListEditorDialog dialog(c.kind, Services(), nullptr);
    EXPECT_EQ(dialog.windowTitle(), c.caption);
    EXPECT_EQ(dialog.List()->headerItem()->text(0), c.column0);
    EXPECT_EQ(dialog.List()->headerItem()->text(1), c.column1);
    EXPECT_EQ(Rows(dialog), c.rows) << c.caption;
    // Both buttons follow the current row: off with none, on once row 1 is selected.
    EXPECT_FALSE(ButtonEnabled(dialog, "button215")) << "nothing selected yet";
    EXPECT_FALSE(ButtonEnabled(dialog, "button209"));
    Select(dialog, 1);
    EXPECT_TRUE(ButtonEnabled(dialog, "button215"));
    EXPECT_TRUE(ButtonEnabled(dialog, "button209"));
  }
}

// The original has a comment line, a blank line, a CRLF ending and empty fields, and it is
// compared byte for byte. Rejecting after an add, an edit, an Active toggle and a delete must
// leave the file untouched.
TEST_F(ListEditorTest, CancelAfterAddingEditingAndDeletingLeavesTheFileAsItWas) {
  const std::string original = "# my ports\n1234567|Office|*|abc|*|*|1\n\n7654321||Fax|||*|2\r\n";
  dir_.Write("PARLAVO.PRT", original);
  ListEditorDialog dialog(ListKind::Ports, Services(), nullptr);
  // The handler must be set before RunCommand; shown() is checked right after it, so the entry
  // dialog runs and closes inside that call. In the port entry dialog edit2401 holds the number
  // and edit2400 the description.
  NextModal add([](QDialog& entry) {
    Child<QLineEdit>(entry, "edit2401")->setText("555");
    entry.accept();
  });
  dialog.RunCommand(kListNew);
  ASSERT_TRUE(add.shown());
  Select(dialog, 0);
  NextModal edit([](QDialog& entry) {
    Child<QLineEdit>(entry, "edit2400")->setText("Changed");
    entry.accept();
  });
  dialog.RunCommand(kListEdit);
  ASSERT_TRUE(edit.shown());
  Select(dialog, 1);
  dialog.RunCommand(kListActive);
  dialog.RunCommand(kListDelete);
  // Two entries read in, plus 555, minus the deleted one, leaves 2.
  EXPECT_EQ(dialog.List()->topLevelItemCount(), 2);
  dialog.reject();
  EXPECT_EQ(dir_.Read("PARLAVO.PRT"), original);
}

// Archive is removed, Fax becomes "zz Fax" and moves to the end, and 999 is added with no
// description. The file is then written in list order. Every line is padded to nine fields with
// "*", an empty description is written as "?", and unrecognised values such as "abc" and
// "ring.wav" are kept where they were.
TEST_F(ListEditorTest, OkWritesTheWholeListInItsSortedOrder) {
  dir_.Write("PARLAVO.PRT", "1234567|Office|*|abc|*|*|1\n7654321|Fax|*|2|*|*|1|ring.wav\n1111|Archive\n");
  ListEditorDialog dialog(ListKind::Ports, Services(), nullptr);
  ASSERT_EQ(Rows(dialog), "Archive / 1111; Fax / 7654321; Office / 1234567");

  // The Delete key removes the selected entry without a question.
  Select(dialog, 0);
  // The key goes to the list itself; row 0 is Archive at this point.
  QTest::keyClick(dialog.List(), Qt::Key_Delete);
  EXPECT_TRUE(shown.empty());
  // Editing renames the fax port so that it sorts last, and switches it off.
  Select(dialog, 0);
  NextModal edit([](QDialog& entry) {
    Child<QLineEdit>(entry, "edit2400")->setText("zz Fax");
    entry.accept();
  });
  dialog.RunCommand(kListEdit);
  ASSERT_TRUE(edit.shown());
  EXPECT_EQ(dialog.List()->currentItem()->text(0), "zz Fax") << "the edited entry stays selected";
  // The seventh field of the edited entry goes from 1 to 0, as the expected file shows.
  dialog.RunCommand(kListActive);
  // A new entry without description.
  NextModal add([](QDialog& entry) {
    Child<QLineEdit>(entry, "edit2401")->setText("999");
    entry.accept();
  });
  dialog.RunCommand(kListNew);
  // The file is written here only; every change before this stays in the dialog.
  dialog.accept();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(dir_.Read("PARLAVO.PRT"),
            "999|?|*|0|*|*|1|*|*\n"
            "1234567|Office|*|abc|*|*|1|*|*\n"
            "7654321|zz Fax|*|2|*|*|0|ring.wav|*\n");
}

// The read line keeps its code and last field. Its keyword is written in upper case, and the three
// fields between become single blanks. The new action 55 gets the same layout and sorts before 9
// as text.
TEST_F(ListEditorTest, ActionsAreWrittenWithKeywordsAndBlanks) {
  dir_.Write("PARLAVO.ACT", "9|reboot|-f now|x|y|1\n");
  ListEditorDialog dialog(ListKind::Actions, Services(), nullptr);
  NextModal add([](QDialog& entry) {
    Child<QLineEdit>(entry, "edit2500")->setText("55");
    // This radio button selects a program action, whose path goes into edit2507.
    Child<QRadioButton>(entry, "radio2506")->click();
    Child<QLineEdit>(entry, "edit2507")->setText("/usr/bin/logger");
    entry.accept();
  });
  dialog.RunCommand(kListNew);
  dialog.accept();
  EXPECT_EQ(dir_.Read("PARLAVO.ACT"), "55|/usr/bin/logger| | | |1\n9|REBOOT| | | |1\n");
}

// The new caller's combo starts at "Port setting". Anna's fourth field 2 appears as "Refuse" in
// the edit dialog titled "Caller".
TEST_F(ListEditorTest, NewCallerProposesPortSettingAndDoubleClickEdits) {
  dir_.Write("PARLAVO.NAM", "0891|Anna|*|2\n");
  ListEditorDialog dialog(ListKind::Callers, Services(), nullptr);
  dialog.show();
  QString proposed;
  NextModal add([&](QDialog& entry) {
    proposed = Child<QComboBox>(entry, "combo2406")->currentText();
    entry.reject();
  });
  // A real click on button214 opens the entry dialog for a new caller, as kListNew does.
  QTest::mouseClick(Child<QPushButton>(dialog, "button214"), Qt::LeftButton);
  EXPECT_EQ(proposed, "Port setting");

  QString title;
  NextModal edit([&](QDialog& entry) {
    title = entry.windowTitle() + ": " + Child<QLineEdit>(entry, "edit2400")->text() + ", " +
            Child<QComboBox>(entry, "combo2406")->currentText();
    entry.reject();
  });
  QTreeWidget* list = dialog.List();
  const QPoint row = list->visualItemRect(list->topLevelItem(0)).center();
  // The single click first makes the row current, so the double click that follows edits that row.
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row);
  QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, row);
  EXPECT_EQ(title, "Caller: Anna, Refuse");
}

// The context menu is the same whether it opens over the list or over the OK button. Its Active
// mark mirrors the seventh field of the selected entry: Anna's 0 shows unchecked and Bert's 1
// shows checked.
TEST_F(ListEditorTest, ContextMenuNeedsARowAndShowsWhetherItsEntryIsActive) {
  dir_.Write("PARLAVO.NAM", "1|Anna|*|*|*|*|0\n2|Bert|*|*|*|*|1\n");
  ListEditorDialog dialog(ListKind::Callers, Services(), nullptr);
  dialog.show();
  QWidget* okButton = Child<QPushButton>(dialog, "button1");
  EXPECT_EQ(ContextMenuAt(dialog, dialog.List()->viewport()), "&New.., &Edit (off), &Delete (off), &Active (off)");
  Select(dialog, 0);
  EXPECT_EQ(ContextMenuAt(dialog, okButton), "&New.., &Edit, &Delete, &Active");
  Select(dialog, 1);
  EXPECT_EQ(ContextMenuAt(dialog, dialog.List()->viewport()), "&New.., &Edit, &Delete, &Active (checked)");

  // Active from the menu flips the selected entry.
  for (QAction* action : dialog.ContextMenu()->actions())
    if (action->data().toInt() == kListActive) action->trigger();
  EXPECT_EQ(ContextMenuAt(dialog, okButton), "&New.., &Edit, &Delete, &Active");
  dialog.accept();
  EXPECT_EQ(dir_.Read("PARLAVO.NAM"), "1|Anna|*|*|*|*|0|*|*\n2|Bert|*|*|*|*|0|*|*\n");
}

TEST_F(ListEditorTest, AListThatCannotBeWrittenIsReportedAndTheEditsStay) {
  // A directory where the file should be: it reads as an empty list and cannot be replaced.
  std::filesystem::create_directories("PARLAVO.PRT/in-the-way");
  ListEditorDialog dialog(ListKind::Ports, Services(), nullptr);
  dialog.show();
  NextModal add([](QDialog& entry) {
    Child<QLineEdit>(entry, "edit2401")->setText("1234567");
    entry.accept();
  });
  dialog.RunCommand(kListNew);
  // The OK button tries to write. The first attempt fails, shows one error naming the absolute
  // path and keeps the dialog open with the new row; once the directory is gone, a second OK
  // writes and accepts.
  Child<QPushButton>(dialog, "button1")->click();

  ASSERT_EQ(shown.size(), 1u);
  EXPECT_TRUE(shown[0].text.contains(QDir::current().absoluteFilePath("PARLAVO.PRT"))) << shown[0].text.toStdString();
  EXPECT_EQ(shown[0].type, MB_OK | MB_ICONERROR);
  EXPECT_TRUE(dialog.isVisible()) << "the dialog stays open with the changes";
  EXPECT_EQ(Rows(dialog), " / 1234567");

  // With the obstacle removed, the same dialog can write its unchanged edits.
  std::filesystem::remove_all("PARLAVO.PRT");
  Child<QPushButton>(dialog, "button1")->click();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(dir_.Read("PARLAVO.PRT"), "1234567|?|*|0|*|*|1|*|*\n");
}

// Commands 203, 204 and 205 open the three list editors and return true once the dialog is closed.
// Command 202 returns false.
TEST_F(ListEditorTest, ShowListEditorOpensTheListOfTheCommand) {
  const struct {
    int command;
    const char* caption;
  } cases[] = {{203, "Ports"}, {204, "Known Callers"}, {205, "Remote Control Actions"}};
  for (const auto& c : cases) {
    QString caption;
    NextModal close([&](QDialog& dialog) {
      caption = dialog.windowTitle();
      dialog.accept();
    });
    EXPECT_TRUE(ShowListEditor(c.command, nullptr, Services()));
    EXPECT_EQ(caption, c.caption);
  }
  EXPECT_FALSE(ShowListEditor(202, nullptr, Services()));
}

}  // namespace
}  // namespace parlavo::ui
