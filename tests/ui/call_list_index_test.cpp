// The call list over the call index: changes made by others show in the
// list, the search field filters it as the owner types without breaking the
// list's sort and selection rules, and a click on a level strip plays the
// message from that point.
#include <QElapsedTimer>
#include <QHeaderView>
#include <QLineEdit>
#include <QTest>
#include <QtEndian>
#include <fstream>
#include <map>

#include "tests/ui/window_fixture.h"
#include "ui/calls/call_rules.h"

namespace parlavo::ui {
namespace {

namespace fs = std::filesystem;
using frontend::kReloadList;

// Joins the fields that are compared, so rows and files can be matched as plain strings.
std::string Fields(const engine::CallRecord& r) {
  return r.caller + "|" + std::to_string(r.length) + "|" + std::to_string(r.heard) + "|" + r.callerNumber;
}

// Reads every .IDX file from disk. A file that cannot be read is left out, so the list must leave
// it out too.
std::map<std::string, std::string> FreshRead() {
  std::map<std::string, std::string> calls;
  for (const std::string& idx : engine::ListCallFiles(".IDX")) {
    engine::CallRecord record;
    if (engine::ReadCallRecord(record, idx)) calls[idx] = Fields(record);
  }
  return calls;
}

std::map<std::string, std::string> Listed(const CallListModel& model) {
  std::map<std::string, std::string> calls;
  // Keyed by idxName, so equality with FreshRead also needs each row's idxName to match the file
  // name that ListCallFiles gives.
  for (int row = 0; row < model.rowCount(); ++row) calls[model.Record(row).idxName] = Fields(model.Record(row));
  return calls;
}

std::vector<std::string> ShownCallers(QTreeView* list, const CallListModel& model) {
  std::vector<std::string> callers;
  for (int row = 0; row < model.rowCount(); ++row)
    if (!list->isRowHidden(row, {})) callers.push_back(model.Record(row).caller);
  return callers;
}

TEST_F(WindowTest, ListFollowsChangesFromOutside) {
  for (int n = 1; n <= 5; ++n) StoreCall(n, "Caller " + std::to_string(n), 1);
  Window().Notify(kReloadList);
  const fs::path staging = dir_.path() / "staging";
  // Reads a stored record, changes two fields and writes it back in place.
  const auto rewrite = [](int number, const std::string& caller, int heard) {
    engine::CallRecord r;
    ASSERT_TRUE(engine::ReadCallRecord(r, engine::CallFileName(number, ".IDX")));
    r.caller = caller;
    r.heard = heard;
    engine::WriteCallRecord(r);
  };
  const struct {
    const char* what;
    std::function<void()> make;
  } changes[] = {
      {"a record added", [&] { StoreCall(6, "Added", 2); }},
      {"a record rewritten", [&] { rewrite(2, "Rewritten", 1); }},
      {"a record deleted", [] { fs::remove("CALL0004.IDX"); }},
      {"a record renamed", [] { fs::rename("CALL0005.IDX", "CALL0105.IDX"); }},
      {"a burst of 500 copied in",
       [&] {
         fs::create_directories(staging);
         for (int n = 1000; n < 1500; ++n) {
           engine::CallRecord r;
           r.number = n;
           r.caller = "Burst";
           // The records are written into staging, then copied in one go, so the list sees 500 new
           // files at once.
           r.idxName = (staging / engine::CallFileName(n, ".IDX")).string();
           engine::WriteCallRecord(r);
         }
         for (const auto& file : fs::directory_iterator(staging)) fs::copy_file(file.path(), file.path().filename());
       }},
      {"an unreadable record", [] { fs::create_directory("CALL0007.IDX"); }},
  };
  // The changes build on one another. After each one the expected state is read fresh from the
  // files, and the list has 20 s to agree with it.
  for (const auto& change : changes) {
    change.make();
    const auto expected = FreshRead();
    QElapsedTimer took;
    took.start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Listed(Calls()) == expected; }, 20000))
        << change.what << ": the list does not agree with the files";
    // Prints the time in gtest's own format for each change.
    std::printf("[          ] %s: listed after %lld ms\n", change.what, static_cast<long long>(took.elapsed()));
  }
}

TEST_F(WindowTest, SearchFieldFiltersAndKeepsTheSelectionRules) {
  StoreCall(1, "Jürgen Müller", 3);
  StoreCall(2, "Anna", 4);
  StoreCall(3, "MUELLER GmbH", 5, 1);
  StoreCall(4, "Zoe Müller", 0);
  Window().Notify(kReloadList);
  QTreeView* list = Window().CallList();
  Window().RunCommand(kCmdSelectAll);

  // "mueller" matches "Müller" and "MUELLER", so ue stands for ü and case is ignored.
  QTest::keyClicks(Window().Filter(), QStringLiteral("mueller"));  // as typed, ü written as ue
  EXPECT_EQ(ShownCallers(list, Calls()),
            (std::vector<std::string>{"Jürgen Müller", "MUELLER GmbH", "Zoe Müller"}));
  // Select All had picked all four rows, but the hidden Anna row drops out of the selection.
  EXPECT_EQ(Window().Counts().selected, 3) << "what is hidden leaves the selection";
  EXPECT_EQ(Window().Counts().withMessage, 2);

  // Sorting keeps the filter; the rows it hides stay hidden.
  emit list->header()->sectionClicked(kColumnLength);
  // The sort reorders the model rows, and Anna stays hidden.
  EXPECT_EQ(ShownCallers(list, Calls()),
            (std::vector<std::string>{"Zoe Müller", "Jürgen Müller", "MUELLER GmbH"}));

  Window().Filter()->setText(QStringLiteral("müller new"));
  // The second word narrows the three matches to one.
  EXPECT_EQ(ShownCallers(list, Calls()), (std::vector<std::string>{"Jürgen Müller"}));
  Window().RunCommand(kCmdSelectAll);
  // Select All picked only the one shown row, so only its file is deleted.
  Window().RunCommand(kCmdDelete);  // answered yes
  EXPECT_FALSE(fs::exists("CALL0001.IDX"));
  for (const char* kept : {"CALL0002.IDX", "CALL0003.IDX", "CALL0004.IDX"})
    EXPECT_TRUE(fs::exists(kept)) << kept << ": hidden rows are not deleted";

  Window().Filter()->clear();
  // Jürgen's row was deleted, so clearing the filter shows the other three.
  EXPECT_EQ(ShownCallers(list, Calls()).size(), 3u);
}

TEST_F(WindowTest, StripClickPlaysFromThatPoint) {
  StoreCall(1, "Anna", 2, 0, 0, 16000);
  StoreCall(2, "Ben", 0);
  Window().resize(900, 400);
  Window().show();
  Window().Notify(kReloadList);
  const QModelIndex strip = Calls().index(0, kColumnStrip);
  // The level strip is filled in later, so the test waits until it holds its 200 bytes.
  ASSERT_TRUE(QTest::qWaitFor([&] { return Calls().data(strip, kStripRole).toByteArray().size() == 200; }, 20000));
  EXPECT_TRUE(Calls().data(Calls().index(1, kColumnStrip), kStripRole).toByteArray().isEmpty()) << "no message";

  const QRect cell = Window().CallList()->visualRect(strip);
  // Clicking the middle of the strip should play the second half of the message.
  QTest::mouseClick(Window().CallList()->viewport(), Qt::LeftButton, {}, cell.center());
  ASSERT_EQ(sound.played.size(), 1u);
  const QByteArray& wav = sound.played[0];
  const int at = wav.indexOf("data");
  ASSERT_GE(at, 0);
  // The data chunk size follows "data" as 4 little-endian bytes, and halving it counts 16-bit
  // samples.
  const auto samples = static_cast<int>(qFromLittleEndian<quint32>(wav.constData() + at + 4) / 2);
  // Half of a 16000-sample message is 8000, within a tolerance of 320 samples.
  EXPECT_NEAR(samples, 8000, 16000 / 50) << "from the middle of the message";
  // Playing a message marks its call as heard.
  EXPECT_EQ(Calls().Record(0).heard, 1);
}

}  // namespace
}  // namespace parlavo::ui
