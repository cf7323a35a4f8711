// The message lamp's count of the call store: new and heard voice
// messages, followed through every way a record changes, and the body of
// its NOTIFY.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/call_store.h"
#include "sip/message_count.h"
#include "tests/support/temp_dir.h"

namespace parlavo::sip {
namespace {

namespace fs = std::filesystem;

void Store(int number, int length, int heard, int digital = 0) {
  engine::CallRecord record;
  record.caller = record.callerNumber = "0301234";
  record.length = length;
  record.heard = heard;
  record.digital = digital;
  record.wavName = engine::CallFileName(number, ".WAV");
  record.idxName = engine::CallFileName(number, ".IDX");
  ASSERT_EQ(1, engine::WriteCallRecord(record));
}

TEST(MessageCountTest, FollowsEveryChangeOfTheStore) {
  test::TempWorkDir dir;
  Store(1, 3, 1);     // a heard message
  Store(2, 0, 0);     // a call without a message
  Store(3, 5, 0, 1);  // a fax: no voice message
  MessageCount count;
  ASSERT_TRUE(count.Watch());
  // Counts gives new first, heard second: record 1 is heard, record 2 has length zero and record 3
  // is digital, so neither of the last two counts, which gives {0, 1}.
  EXPECT_EQ((MessageCounts{0, 1}), count.Counts());

  // Each step makes one change to the store, says whether TakeChanges must report it, and gives
  // the counts that must follow.
  struct Step {
    const char* what;
    void (*change)();
    bool changed;
    MessageCounts after;
  };
  // The steps build on each other. Records 4 and 6 bring {2, 1}, and rewriting 6 as heard gives
  // {1, 2}. MarkHeard over all six gives {0, 3}, since 2, 3 and 5 never count. Each later removal
  // then takes one record away.
  const Step steps[] = {
      {"a new message stored", [] { Store(4, 2, 0); }, true, {1, 1}},
      {"a call without a message stored", [] { Store(5, 0, 0); }, false, {1, 1}},
      {"another new message", [] { Store(6, 7, 0); }, true, {2, 1}},
      {"one marked heard", [] { Store(6, 7, 1); }, true, {1, 2}},
      {"all marked heard (remote control)",
       [] { engine::MarkHeard({"CALL0001.IDX", "CALL0002.IDX", "CALL0003.IDX", "CALL0004.IDX", "CALL0005.IDX", "CALL0006.IDX"}); },
       true,
       {0, 3}},
      {"a recording written", [] { std::ofstream("CALL0006.ALW") << "x"; }, false, {0, 3}},
      {"a record moved to the trash",
       [] {
         // A record moved into the trash directory counts as gone from the store.
         fs::create_directory("trash");
         fs::rename("CALL0001.IDX", "trash/CALL0001.IDX");
       },
       true,
       {0, 2}},
      {"a record deleted", [] { fs::remove("CALL0004.IDX"); }, true, {0, 1}},
      {"a record deleted in lower case", [] { fs::rename("CALL0006.IDX", "call0006.idx"); }, false, {0, 1}},
      {"and then removed", [] { fs::remove("call0006.idx"); }, true, {0, 0}},
  };
  // TakeChanges is read after every change, so each flag covers only that step's change.
  for (const Step& step : steps) {
    step.change();
    EXPECT_EQ(step.changed, count.TakeChanges()) << step.what;
    EXPECT_EQ(step.after, count.Counts()) << step.what;
  }
}

// Messages-Waiting is yes only when the new count is nonzero. Voice-Message carries new/heard, as
// in 2/1.
TEST(MessageCountTest, SummaryBodyOfRfc3842) {
  EXPECT_EQ("Messages-Waiting: yes\r\nMessage-Account: sip:parlavo@example.net\r\nVoice-Message: 2/1\r\n",
            MessageSummary({2, 1}, "sip:parlavo@example.net"));
  EXPECT_EQ("Messages-Waiting: no\r\nMessage-Account: sip:parlavo@example.net\r\nVoice-Message: 0/4\r\n",
            MessageSummary({0, 4}, "sip:parlavo@example.net"));
}

}  // namespace
}  // namespace parlavo::sip
