/*
 * Drives the main window's playback, delete, Save As and help commands over calls stored by the
 * fixture. Each test checks both the window's model and the files on disk. Playback is judged from
 * the WAV bytes the sound service received. Delete is judged from the questions asked and from
 * what lands in the fixture's own trash. Save As is judged from the suggested paths and the stored
 * folder setting.
 */
#include <QDir>
#include <QtEndian>

#include "config/config_store.h"
#include "engine/beep_block.h"
#include "tests/ui/window_fixture.h"

namespace parlavo::ui {
namespace {

using frontend::kReloadList;

// The number of samples in a WAV file's data chunk (16-bit samples).
int WavSamples(const QByteArray& wav) {
  const int at = wav.indexOf("data");
  if (at < 0 || at + 8 > wav.size()) return -1;
  // Reads the little-endian 32-bit size after the first "data" tag and halves it for two-byte
  // samples, so a size of 196608 gives 98304 samples; it returns -1 when the tag or its size field
  // is missing.
  return static_cast<int>(qFromLittleEndian<quint32>(wav.constData() + at + 4) / 2);
}

int HeardOnDisk(const std::string& idxName) {
  engine::CallRecord record;
  // -1 tells an unreadable index file apart from a heard flag of 0 or 1.
  return engine::ReadCallRecord(record, idxName) ? record.heard : -1;
}

bool InTrash(const test::TempWorkDir& dir, const std::string& name) {
  // The trash lives under the fixture's XDG_DATA_HOME, so each test sees only its own.
  return std::filesystem::exists(dir.path() / "home/.local/share/Trash/files" / name);
}

TEST_F(WindowTest, PlaySelectedTakesOnlyCallsWithAMessageAndMarksThem) {
  StoreCall(1, "a", 12);
  StoreCall(2, "b", 0);
  StoreCall(3, "c", 2);
  Window().Notify(kReloadList);
  Select({0, 1});
  // Of the two selected rows only the one with a message plays; call 3 is not selected and stays
  // unheard on disk.
  Window().RunCommand(kCmdPlay);

  ASSERT_EQ(sound.played.size(), 1u);
  EXPECT_EQ(WavSamples(sound.played[0]), 12 * 8192) << "one call, no separator tone";
  EXPECT_EQ(Calls().Record(0).heard, 1);
  EXPECT_EQ(HeardOnDisk("CALL0001.IDX"), 1);
  EXPECT_EQ(HeardOnDisk("CALL0003.IDX"), 0);
}

TEST_F(WindowTest, PlayAllJoinsTheCallsWithTheSeparatorTone) {
  dir_.Write("PARLAVO.NAM", "0891|Anna\n");
  StoreCall(1, "0891", 1, 0, 0, 1000);
  StoreCall(2, "b", 1, 1, 0, 2000);
  StoreCall(3, "c", 3, 0, 1);  // digital: never played
  StoreCall(4, "d", 1, 0, 0, 3000);
  Window().Notify(kReloadList);
  Window().RunCommand(kCmdPlayAll);

  ASSERT_EQ(sound.played.size(), 1u);
  // Each played call gives one sample per recording byte, and two separator blocks join the three
  // calls. Call 2 plays even though it is already heard, while the digital call 3 is skipped.
  EXPECT_EQ(WavSamples(sound.played[0]), 1000 + 2000 + 3000 + 2 * int(engine::kBeepBlockBytes));
  EXPECT_EQ(HeardOnDisk("CALL0004.IDX"), 1);
  EXPECT_EQ(HeardOnDisk("CALL0003.IDX"), 0);
  engine::CallRecord stored;
  engine::ReadCallRecord(stored, "CALL0001.IDX");
  EXPECT_EQ(stored.caller, "0891") << "the name shown is not written into the index file";

  const QString first = sound.paths[0];
  Window().RunCommand(kCmdPlayAll);
  // Each playback writes a new file whose path the sound service records; starting the next
  // removes the previous file, and DeletePlaybackFile removes the current one.
  EXPECT_FALSE(QFile::exists(first)) << "the previous playback's file goes at the next one";
  Window().DeletePlaybackFile();
  EXPECT_FALSE(QFile::exists(sound.paths[1]));
}

TEST_F(WindowTest, SoundThatCannotStartMarksNothingAndLeavesNoFile) {
  StoreCall(1, "a", 2);
  Window().Notify(kReloadList);
  // With a failing sound service, the joined file is still written and handed over once, then
  // removed, and no call is marked heard.
  sound.works = false;
  Window().RunCommand(kCmdPlayAll);
  EXPECT_EQ(HeardOnDisk("CALL0001.IDX"), 0);
  EXPECT_EQ(Calls().Record(0).heard, 0);
  ASSERT_EQ(sound.paths.size(), 1u);
  EXPECT_FALSE(QFile::exists(sound.paths[0]));
}

TEST_F(WindowTest, DeleteAsksTheRightQuestion) {
  const QString unheard = qtTrId("s563");
  const QString confirm = qtTrId("s562");
  struct Case {
    int heard;
    int confirmDelete;
    int answer;
    std::vector<QString> questions;
    bool deleted;
  } cases[] = {
      {0, 0, IDYES, {unheard}, true}, {0, 1, IDNO, {unheard}, false}, {1, 1, IDYES, {confirm}, true},
      {1, 1, IDNO, {confirm}, false}, {1, 0, IDNO, {}, true},
  };
  // An unheard call is always asked about, even with confirmation off. A heard call is asked about
  // only when confirmation is on, and is deleted silently when it is off.
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "heard " << c.heard << " confirm " << c.confirmDelete);
    StoreCall(1, "a", 4, c.heard);
    config::CfgWrite(config::keys::kWindowConfirmDelete, c.confirmDelete);
    Window().Notify(kReloadList);
    Select({0});
    asked.clear();
    answer = c.answer;
    Window().RunCommand(kCmdDelete);
    EXPECT_EQ(asked, c.questions);
    EXPECT_EQ(Calls().rowCount(), c.deleted ? 0 : 1);
    EXPECT_EQ(std::filesystem::exists(dir_.path() / "CALL0001.IDX"), !c.deleted);
    std::filesystem::remove_all(dir_.path() / "home/.local/share/Trash");
  }
}

TEST_F(WindowTest, DeletedRecordingsGoToTheTrashUnlessEmpty) {
  StoreCall(1, "a", 4, 1);
  // Length 0 makes StoreCall write an empty recording.
  StoreCall(2, "b", 0, 1);  // empty recording
  StoreCall(3, "c", 2, 1);  // stays
  config::CfgWrite(config::keys::kWindowConfirmDelete, 0);
  Window().Notify(kReloadList);
  Select({0, 1});
  Window().RunCommand(kCmdDelete);

  ASSERT_EQ(Calls().rowCount(), 1);
  EXPECT_EQ(Calls().Record(0).number, 3);
  EXPECT_TRUE(InTrash(dir_, "CALL0001.ALW"));
  EXPECT_TRUE(InTrash(dir_, "CALL0001.IDX"));
  EXPECT_FALSE(InTrash(dir_, "CALL0001.WAV")) << "the WAV copy is deleted outright";
  EXPECT_FALSE(InTrash(dir_, "CALL0002.ALW")) << "an empty recording is deleted outright";
  for (const char* name : {"CALL0001.ALW", "CALL0001.WAV", "CALL0001.IDX", "CALL0002.ALW", "CALL0002.IDX"})
    EXPECT_FALSE(std::filesystem::exists(dir_.path() / name)) << name;
  EXPECT_TRUE(std::filesystem::exists(dir_.path() / "CALL0003.ALW"));
  EXPECT_TRUE(Enabled(kCmdPlayAll));
}

TEST_F(WindowTest, SaveAsSuggestsACleanNameAndRemembersTheFolder) {
  // The suggested name drops the colon and the slashes but keeps the space, giving "Anna
  // homeoffice".
  StoreCall(1, "Anna: home//office", 2);
  Window().Notify(kReloadList);
  Select({0});
  const QString documents = QDir(QString::fromStdString((dir_.path() / "home/Documents").string())).absolutePath();
  QDir().mkpath(documents);
  const QString folder = QString::fromStdString((dir_.path() / "saved").string());
  QDir().mkpath(folder);

  // An empty chosen path acts as a cancelled dialog.
  chosenPath.clear();
  Window().RunCommand(kCmdSaveAs);
  ASSERT_EQ(suggestedPaths.size(), 1u);
  EXPECT_EQ(suggestedPaths[0], documents + "/" + qtTrId("s551").replace("%s", "Anna homeoffice"));
  EXPECT_EQ(config::CfgRead(config::keys::kWindowSavecallasPath), "") << "a cancelled dialog changes nothing";

  chosenPath = folder + "/anna.wav";
  Window().RunCommand(kCmdSaveAs);
  EXPECT_EQ(config::CfgRead(config::keys::kWindowSavecallasPath), folder.toStdString());
  QFile saved(chosenPath);
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
  EXPECT_EQ(WavSamples(saved.readAll()), 2 * 8192);
  EXPECT_TRUE(asked.empty());

  Window().RunCommand(kCmdSaveAs);
  // suggestedPaths[2] comes from the third dialog, after the cancelled one and the saved one.
  EXPECT_TRUE(suggestedPaths[2].startsWith(folder + "/")) << "the next Save As starts in that folder";

  std::filesystem::remove(dir_.path() / "CALL0001.ALW");
  Window().RunCommand(kCmdSaveAs);
  // Removing the raw recording makes the conversion fail, and that failure is reported through one
  // message box.
  EXPECT_EQ(asked.size(), 1u) << "a call that cannot be converted is reported";
}

TEST_F(WindowTest, HelpTextsAndHomePageOpenWithTheDesktop) {
  Window().RunCommand(kCmdReadMe);
  Window().RunCommand(kCmdLicence);
  Window().RunCommand(kCmdWhatsNew);
  Window().RunCommand(kCmdHomePage);
  // The three texts open as local files and the home page as an https link, each through the
  // openUrl service.
  ASSERT_EQ(opened.size(), 4u);
  EXPECT_TRUE(opened[0].toLocalFile().endsWith("readme.txt"));
  EXPECT_TRUE(opened[1].toLocalFile().endsWith("licence.txt"));
  EXPECT_TRUE(opened[2].toLocalFile().endsWith("whatsnew.txt"));
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(QFile::exists(opened[i].toLocalFile())) << "shipped beside the program";
  EXPECT_EQ(opened[3].scheme(), "https");
}

}  // namespace
}  // namespace parlavo::ui
