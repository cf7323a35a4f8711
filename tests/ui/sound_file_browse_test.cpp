// The Browse buttons store a file inside the data directory by its relative
// name and any other file by its full path; the comparison keeps letter case.
#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "ui/settings/sound_file_browse.h"

namespace parlavo::ui {
namespace {

// The third and fourth cases pin the prefix rule: a directory that differs only in letter case, or
// whose name merely begins with the directory's name, is not inside it, so the full path is kept.
TEST(SoundFileBrowseTest, StoresNamesInsideTheProgramDirectoryRelatively) {
  struct Case {
    const char* chosen;
    const char* stored;
  } cases[] = {
      {"/opt/parlavo/welcome.wav", "welcome.wav"},
      {"/opt/parlavo/sounds/ring.wav", "sounds/ring.wav"},
      {"/opt/Parlavo/welcome.wav", "/opt/Parlavo/welcome.wav"},      // other letter case
      {"/opt/parlavo2/welcome.wav", "/opt/parlavo2/welcome.wav"},    // a longer sibling name
      {"/home/anna/welcome.wav", "/home/anna/welcome.wav"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ProgramRelativePath(QString::fromUtf8(c.chosen), QStringLiteral("/opt/parlavo")).toStdString(), c.stored);
  // A trailing slash on the directory gives the same relative name as without one.
  EXPECT_EQ(ProgramRelativePath(QStringLiteral("/opt/parlavo/a.wav"), QStringLiteral("/opt/parlavo/")), "a.wav");
}

TEST(SoundFileBrowseTest, AsksWithTheFieldTextAndReturnsTheStoredName) {
  QTemporaryDir dir;
  const QString previous = QDir::currentPath();
  // A relative field text is resolved against the current directory, as the first check of initial
  // shows, so the test moves into a temporary one and restores the old one at the end.
  ASSERT_TRUE(QDir::setCurrent(dir.path()));
  QString title, initial, filters;
  // pick makes a dialog function that records the title, start path and filters it is given and
  // returns the fixed answer.
  const auto pick = [&](const QString& answer) {
    return [&, answer](QWidget*, const QString& t, const QString& i, const QString& f) {
      title = t;
      initial = i;
      filters = f;
      return answer;
    };
  };
  EXPECT_EQ(BrowseSoundFile(nullptr, SoundFileKind::Welcome, "welcome.wav", pick(dir.filePath("greeting.alw"))),
            "greeting.alw");
  EXPECT_EQ(title, "Select Welcome Text");
  EXPECT_EQ(initial, dir.filePath("welcome.wav"));
  // Only the Welcome kind offers .ALW recordings among its filters; the Ringing check below
  // confirms they are absent there.
  EXPECT_TRUE(filters.contains("*.ALW"));
  EXPECT_EQ(BrowseSoundFile(nullptr, SoundFileKind::Ringing, "/tmp/ring.wav", pick("/tmp/other.wav")), "/tmp/other.wav");
  EXPECT_EQ(title, "Select Ringing");
  EXPECT_EQ(initial, "/tmp/ring.wav");
  EXPECT_FALSE(filters.contains("*.ALW"));
  // An empty answer, as a cancelled dialog gives, yields an empty stored name.
  EXPECT_EQ(BrowseSoundFile(nullptr, SoundFileKind::Ringing, "x.wav", pick(QString())), QString());
  QDir::setCurrent(previous);
}

}  // namespace
}  // namespace parlavo::ui
