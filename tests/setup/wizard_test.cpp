/*
 * Drives SetupWizard on a WizardFixture under Qt's offscreen platform. The tests cover page order,
 * button states, component choices, prompts about newer installed versions, quiet and keyed runs,
 * and failure followed by retry. A last test checks that every text id has a translation. Modal
 * message boxes are answered by timers armed before the action that opens them, because the box's
 * own event loop blocks that action until it is answered. main loads English texts first so that
 * English message text can be compared literally.
 */
#include <QAbstractButton>
#include <QDirIterator>
#include <QRegularExpression>
#include <QTranslator>
#include <set>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "setup/wizard/translation.h"
#include "tests/setup/wizard_fixture.h"

namespace parlavo::setup {
namespace {

bool Enabled(SetupWizard& wizard, QWizard::WizardButton which) {
  QAbstractButton* button = wizard.button(which);
  // QWizard can hide buttons a page does not offer, so visibility is checked as well as the
  // enabled state.
  return button && button->isVisible() && button->isEnabled();
}

// Answers the next modal message box with `answer` and tells whether one came.
std::shared_ptr<bool> AnswerNextBox(QMessageBox::StandardButton answer) {
  // The flag is shared so that it outlives this call, and the timer lambda holds its own copy of
  // the pointer.
  auto seen = std::make_shared<bool>(false);
  // The timer fires inside the modal box's event loop 50 ms after arming; if no box is open by
  // then, the flag stays false.
  QTimer::singleShot(50, [=] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      *seen = true;
      box->done(answer);
    }
  });
  return seen;
}

class WizardTest : public ::testing::TestWithParam<int> {};

TEST_P(WizardTest, InstallsAndFinishesWithTheChosenComponents) {
  test::WizardFixture fixture;
  SetupWizard& wizard = fixture.Wizard({}, GetParam());
  wizard.show();
  EXPECT_EQ(wizard.currentId(), kWelcomePage);
  wizard.next();
  ASSERT_EQ(wizard.currentId(), kComponentsPage);
  // The components page holds one list with one row per product, in description order.
  auto* list = wizard.currentPage()->findChild<QListWidget*>();
  ASSERT_EQ(list->count(), 2);
  EXPECT_TRUE(Enabled(wizard, QWizard::NextButton));
  list->item(0)->setCheckState(Qt::Unchecked);
  list->item(1)->setCheckState(Qt::Unchecked);
  EXPECT_FALSE(Enabled(wizard, QWizard::NextButton)) << "nothing checked offers only Back";
  EXPECT_TRUE(Enabled(wizard, QWizard::BackButton));
  list->item(0)->setCheckState(Qt::Checked);
  wizard.next();

  ASSERT_EQ(wizard.currentId(), kTargetPage);
  auto* edit = wizard.currentPage()->findChild<QLineEdit*>();
  // The default target is .local/opt/parlavo under the fixture's home.
  EXPECT_EQ(edit->text().toStdString(), (fixture.home() / ".local/opt/parlavo").string());
  edit->setText("relative/path");
  EXPECT_FALSE(Enabled(wizard, QWizard::NextButton)) << "a refused folder offers only Back";
  const std::string target = (fixture.home() / "apps/parlavo").string();
  edit->setText(QString::fromStdString(target));
  EXPECT_TRUE(Enabled(wizard, QWizard::NextButton));
  wizard.next();

  ASSERT_EQ(wizard.currentId(), kInstallPage);
  // The page changes only after the job has ended, so the test waits for it.
  wizard.next();
  ASSERT_TRUE(QTest::qWaitFor([&] { return wizard.currentId() == kInstallDonePage; }, 10000));
  EXPECT_TRUE(std::filesystem::exists(target + "/readme.txt"));
  EXPECT_TRUE(fixture.store().KeyExists(UninstallKey("PARLAVO")));
  // Only PARLAVO stayed checked, so PARLAVOD gets no uninstall key.
  EXPECT_FALSE(fixture.store().KeyExists(UninstallKey("PARLAVOD")));
  EXPECT_TRUE(Enabled(wizard, QWizard::FinishButton));
  EXPECT_FALSE(Enabled(wizard, QWizard::CancelButton));
}

INSTANTIATE_TEST_SUITE_P(Styles, WizardTest, ::testing::Values(0, 1));

TEST(Wizard, NewerInstalledVersionAsksBeforeItIsChecked) {
  test::WizardFixture fixture;
  fixture.Installed("PARLAVOD", "3.51");
  SetupWizard& wizard = fixture.Wizard({}, 1);
  wizard.show();
  wizard.next();
  auto* list = wizard.currentPage()->findChild<QListWidget*>();
  EXPECT_EQ(list->item(1)->checkState(), Qt::Unchecked) << "not preselected when a newer one is installed";
  // Armed before the click, because changing the check state opens the box modally and returns
  // only once it is answered.
  auto seen = AnswerNextBox(QMessageBox::No);
  list->item(1)->setCheckState(Qt::Checked);
  EXPECT_TRUE(*seen);
  // Answering No puts the row back to unchecked.
  EXPECT_EQ(list->item(1)->checkState(), Qt::Unchecked);
  seen = AnswerNextBox(QMessageBox::Yes);
  list->item(1)->setCheckState(Qt::Checked);
  EXPECT_TRUE(*seen);
  EXPECT_EQ(list->item(1)->checkState(), Qt::Checked);
}

TEST(Wizard, QuietInstallLeavesOutTheComponentWithANewerVersion) {
  test::WizardFixture fixture;
  fixture.Installed("PARLAVOD", "3.51");
  SetupWizard& wizard = fixture.Wizard({"/quiet"}, 0);
  // With /quiet, exec() runs to the end with no page clicked. The component whose installed
  // version is newer is left out, and its stored version stays untouched.
  EXPECT_EQ(wizard.exec(), QDialog::Accepted);
  EXPECT_EQ(wizard.options().productList, std::vector<std::string>{"PARLAVO"});
  EXPECT_TRUE(std::filesystem::exists(fixture.home() / ".local/opt/parlavo/setup"));
  EXPECT_EQ(fixture.store().GetString(UninstallKey("PARLAVOD"), "ProductVersion"), "3.51");
}

TEST(Wizard, InstallWithAKeySkipsTheComponentPage) {
  test::WizardFixture fixture;
  SetupWizard& wizard = fixture.Wizard({"/install:PARLAVOD"}, 1);
  wizard.show();
  wizard.next();
  EXPECT_EQ(wizard.currentId(), kTargetPage);
}

TEST(Wizard, RemoveWithAKeyStartsAtTheRemovalPageWithoutBack) {
  test::WizardFixture fixture;
  // Installs first through the engine so the removal run has files to delete; starting at the
  // removal page leaves nothing to go back to.
  fixture.engine().SetTargetDir(fixture.home() / "apps/parlavo");
  ASSERT_TRUE(fixture.engine().InstallWorker({"PARLAVO"}, {}));
  SetupWizard& wizard = fixture.Wizard({"/remove:PARLAVO"}, 0);
  wizard.show();
  EXPECT_EQ(wizard.currentId(), kRemovePage);
  EXPECT_FALSE(Enabled(wizard, QWizard::BackButton));
  wizard.next();
  ASSERT_TRUE(QTest::qWaitFor([&] { return wizard.currentId() == kRemoveDonePage; }, 10000));
  EXPECT_FALSE(std::filesystem::exists(fixture.home() / "apps/parlavo"));
}

TEST(Wizard, FailedJobShowsTheReasonAndCanBeRetried) {
  test::WizardFixture fixture;
  SetupWizard& wizard = fixture.Wizard({"/install:PARLAVO"}, 1);
  wizard.show();
  wizard.next();
  auto* edit = wizard.currentPage()->findChild<QLineEdit*>();
  const auto target = fixture.home() / "apps/parlavo";
  edit->setText(QString::fromStdString(target.string()));
  wizard.next();
  ASSERT_EQ(wizard.currentId(), kInstallPage);
  // A file where the folder should be makes the copy fail.
  test::TempTree::Write(target, "in the way");
  QString text;
  // 300 ms leaves time for the job to fail and its box to open; the text is captured and the box
  // accepted.
  QTimer::singleShot(300, [&] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      text = box->text();
      box->accept();
    }
  });
  wizard.next();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !text.isEmpty(); }, 10000));
  // The literal English text matches because main loads the English translation.
  EXPECT_TRUE(text.startsWith("The installation did not complete successfully.\n\n")) << text.toStdString();
  // After the failure the wizard stays on the install page and offers its commit button again for
  // a retry.
  ASSERT_TRUE(QTest::qWaitFor([&] { return Enabled(wizard, QWizard::CommitButton); }, 5000));
  EXPECT_EQ(wizard.currentId(), kInstallPage);
  // Removing the blocking file lets the retry succeed.
  std::filesystem::remove(target);
  wizard.next();
  ASSERT_TRUE(QTest::qWaitFor([&] { return wizard.currentId() == kInstallDonePage; }, 10000));
}

// Every text id the sources use, found by its "setup-" prefix.
std::set<QString> IdsInSources() {
  std::set<QString> ids;
  // The tree is found through PARLAVO_SOURCE; unset, the path is just "/setup" and few ids turn
  // up, which the size check in the test catches.
  QDirIterator files(QString::fromLocal8Bit(qgetenv("PARLAVO_SOURCE")) + "/setup", {"*.cpp"}, QDir::Files,
                     QDirIterator::Subdirectories);
  // Only whole quoted literals made of "setup-" followed by lower-case letters, digits and hyphens
  // count as ids.
  QRegularExpression literal(QStringLiteral("\"(setup-[a-z0-9-]+)\""));
  while (files.hasNext()) {
    QFile file(files.next());
    file.open(QIODevice::ReadOnly);
    auto matches = literal.globalMatch(QString::fromUtf8(file.readAll()));
    while (matches.hasNext()) ids.insert(matches.next().captured(1));
  }
  return ids;
}

std::set<QString> Placeholders(const QString& text) {
  std::set<QString> found;
  // Collected as a set, so order and repetition of placeholders such as %1 do not matter.
  auto matches = QRegularExpression("%[0-9]").globalMatch(text);
  while (matches.hasNext()) found.insert(matches.next().captured());
  return found;
}

TEST(Translations, EveryIdHasItsTextWithTheSamePlaceholdersInEveryLanguage) {
  std::set<QString> ids = IdsInSources();
  ASSERT_GT(ids.size(), 40u) << "PARLAVO_SOURCE must name the source tree";
  QTranslator english;
  ASSERT_TRUE(english.load(TranslationResource(1033)));
  for (const Language& language : Languages()) {
    QTranslator translator;
    ASSERT_TRUE(translator.load(TranslationResource(language.id))) << language.code;
    for (const QString& id : ids) {
      // Looked up with no context; QTranslator yields an empty string for an id it lacks.
      QString text = translator.translate(nullptr, id.toUtf8().constData());
      EXPECT_FALSE(text.isEmpty()) << language.code << " lacks " << id.toStdString();
      // Each language must use the same placeholders as English, though it may place them in
      // another order.
      EXPECT_EQ(Placeholders(text), Placeholders(english.translate(nullptr, id.toUtf8().constData())))
          << language.code << " " << id.toStdString();
    }
  }
}

}  // namespace
}  // namespace parlavo::setup

int main(int argc, char** argv) {
  // Set before QApplication exists so that it takes effect and the tests need no display.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  parlavo::setup::LoadTranslation(app, 1033);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
