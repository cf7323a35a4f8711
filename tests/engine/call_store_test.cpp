// The call store: numbering, the record file, conversion jobs.

#include "engine/call_store.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <thread>

#include "config/config_store.h"
#include "tests/support/temp_dir.h"

namespace parlavo::test {
namespace {
using namespace engine;

// Keeps every signal the store sends, with a value: the call number from the uint16_t payload of
// SIG_NEW_CALL, the CallResult number for done or discarded calls, and 0 otherwise. The returned
// lambda captures this, so a Reports must outlive every SigFunc it hands out.
struct Reports {
  std::vector<std::pair<uint16_t, int>> sigs;
  SigFunc Func() {
    return [this](uint16_t code, const void* payload) {
      int value = 0;
      if (code == SIG_NEW_CALL) value = *static_cast<const uint16_t*>(payload);
      if (code == SIG_CALL_DONE || code == SIG_CALL_DISCARDED) value = static_cast<const CallResult*>(payload)->number;
      sigs.emplace_back(code, value);
    };
  }
};

TEST(CallNumberTest, NextCallNeverReusesANumberWhoseFilesExist) {
  struct Case {
    std::vector<std::string> files;
    std::string expected;
  };
  // The next number is one above the highest taken by a WAV, IDX or ALW file, in either letter
  // case. Past 9999 it wraps to the lowest free number: with 9999, 0001 and 0002 taken, the result
  // is 0003. Only the four digits after CALL count, so CALL12345 is read as 1234 and gives 1235.
  const Case cases[] = {
      {{}, "CALL0001.WAV"},
      {{"CALL0003.WAV", "CALL0010.WAV"}, "CALL0011.WAV"},
      {{"CALL0003.WAV"}, "CALL0004.WAV"},  // the newest call was deleted: its number comes back
      {{"call0007.wav"}, "CALL0008.WAV"},
      {{"CALL0004.WAV", "CALL0005.IDX", "CALL0006.ALW"}, "CALL0007.WAV"},
      {{"CALL9999.WAV"}, "CALL0001.WAV"},
      {{"CALL9999.WAV", "CALL0001.WAV", "CALL0002.IDX"}, "CALL0003.WAV"},
      {{"CALL12345.WAV"}, "CALL1235.WAV"},
  };
  for (const Case& c : cases) {
    TempWorkDir dir;
    for (const auto& name : c.files) dir.Write(name, "x");
    CallStore store;
    Reports reports;
    EXPECT_EQ(store.NextCallFile(false, reports.Func()), c.expected) << ::testing::PrintToString(c.files);
    ASSERT_EQ(reports.sigs.size(), 1u);
    // Each call sends exactly one SIG_NEW_CALL, whose value is the number in the returned name
    // (characters 4 to 7).
    EXPECT_EQ(reports.sigs[0], (std::pair<uint16_t, int>{SIG_NEW_CALL, std::stoi(c.expected.substr(4, 4))}));
  }
}

TEST(CallNumberTest, FullStoreStoresNothingAndWelcomeRecordingUsesWelcomeNext) {
  TempWorkDir dir;
  // Fills every number from 1 to kMaxCallNumber with an empty record.
  for (int n = 1; n <= kMaxCallNumber; ++n) dir.Write(CallFileName(n, ".IDX"), "");
  CallStore store;
  Reports reports;
  // A full store gives a normal call no file, while a welcome recording gets kWelcomeNext. Both
  // still send SIG_NEW_CALL, with 0 as the number.
  EXPECT_EQ(store.NextCallFile(false, reports.Func()), "");
  EXPECT_EQ(store.NextCallFile(true, reports.Func()), kWelcomeNext);
  EXPECT_EQ(reports.sigs, (std::vector<std::pair<uint16_t, int>>{{SIG_NEW_CALL, 0}, {SIG_NEW_CALL, 0}}));
}

TEST(CallRecordTest, WritesNineLinesAndReadsThemBack) {
  TempWorkDir dir;
  CallRecord record;
  record.number = 12;
  record.heard = 1;
  record.length = 42;
  record.digital = 1;
  record.when = {2001, 3, 3, 7, 9, 5, 31, 500};
  record.caller = "Anna (Berlin)";
  record.callerNumber = "0301234";
  record.port = "Office";
  record.wavName = "CALL0012.WAV";
  record.idxName = "CALL0012.IDX";
  ASSERT_EQ(WriteCallRecord(record), 1);
  // The file holds nine lines: caller, date as dd.mm.yyyy, time as hh:mm:ss, length, port, wav
  // name, heard, digital and caller number. The third and last fields of when are not written, so
  // the check below leaves them out.
  EXPECT_EQ(dir.Read("CALL0012.IDX"), "Anna (Berlin)\n07.03.2001\n09:05:31\n42\nOffice\nCALL0012.WAV\n1\n1\n0301234\n");

  CallRecord back;
  // Number, alwName and idxName come from the file name passed in, not from the file's content.
  ASSERT_EQ(ReadCallRecord(back, "CALL0012.IDX"), 1);
  EXPECT_EQ(back.number, 12);
  EXPECT_EQ(back.alwName, "CALL0012.ALW");
  EXPECT_EQ(back.idxName, "CALL0012.IDX");
  EXPECT_EQ(back.caller, record.caller);
  EXPECT_EQ(back.callerNumber, record.callerNumber);
  EXPECT_EQ(back.port, record.port);
  EXPECT_EQ(back.wavName, record.wavName);
  EXPECT_EQ(std::tie(back.heard, back.length, back.digital), std::tie(record.heard, record.length, record.digital));
  EXPECT_EQ(
      std::tie(back.when.day, back.when.month, back.when.year, back.when.hour, back.when.minute, back.when.second),
      std::tie(record.when.day, record.when.month, record.when.year, record.when.hour, record.when.minute,
               record.when.second));

  // Both functions return 0 when the record file can't be written or can't be opened.
  record.idxName = "no/such/dir/CALL0001.IDX";
  EXPECT_EQ(WriteCallRecord(record), 0);
  EXPECT_EQ(ReadCallRecord(back, "CALL0099.IDX"), 0);
}

TEST(CallRecordTest, ReadsShortAndUntidyFiles) {
  TempWorkDir dir;
  // Trailing spaces, tabs and CR are trimmed, one-digit date and time parts are accepted, and
  // missing seconds become 0. A non-numeric length reads as 0, and lines that are missing leave
  // empty texts.
  dir.Write("CALL0007.IDX", "Bob  \t\r\n7.3.2001\n9:5\nabc\n");
  CallRecord record;
  ASSERT_EQ(ReadCallRecord(record, "CALL0007.IDX"), 1);
  EXPECT_EQ(record.number, 7);
  EXPECT_EQ(record.caller, "Bob");
  EXPECT_EQ(std::tie(record.when.day, record.when.month, record.when.year), std::make_tuple(7, 3, 2001));
  EXPECT_EQ(std::tie(record.when.hour, record.when.minute, record.when.second), std::make_tuple(9, 5, 0));
  EXPECT_EQ(record.length, 0);
  EXPECT_EQ(record.port, "");
  EXPECT_EQ(record.callerNumber, "");

  dir.Write("CALL0008.IDX", std::string(400, 'x') + "\n");
  ASSERT_EQ(ReadCallRecord(record, "CALL0008.IDX"), 1);
  // A caller line longer than kRecordTextChars is cut to that length.
  EXPECT_EQ(record.caller.size(), kRecordTextChars);

  // The first line is longer than one read, but the date is still found on the next line: the rest
  // of an overlong line is skipped, not taken as the following field.
  dir.Write("CALL0009.IDX", std::string(9000, 'y') + "\n01.02.2003\n");  // longer than one read
  ASSERT_EQ(ReadCallRecord(record, "CALL0009.IDX"), 1);
  EXPECT_EQ(record.caller, std::string(kRecordTextChars, 'y'));
  EXPECT_EQ(std::tie(record.when.day, record.when.month, record.when.year), std::make_tuple(1, 2, 2003));
}

TEST(CallRecordTest, MarkHeardChangesOnlyTheHeardLineOfTheCallsNamed) {
  TempWorkDir dir;
  const std::string unheard = "A\n01.01.2020\n10:00:00\n5\nP\nCALL0001.WAV\n0\n0\n123\n";
  dir.Write("CALL0001.IDX", unheard);
  dir.Write("CALL0002.IDX", "");
  dir.Write("CALL0003.IDX", unheard);
  // Only the seventh line (heard) of each named record changes. An empty file stays empty, a
  // missing one is not created, and no kRecordTemp file is left behind.
  MarkHeard({"CALL0001.IDX", "CALL0002.IDX", "CALL0009.IDX"});
  EXPECT_EQ(dir.Read("CALL0001.IDX"), "A\n01.01.2020\n10:00:00\n5\nP\nCALL0001.WAV\n1\n0\n123\n");
  EXPECT_EQ(dir.Read("CALL0002.IDX"), "");
  EXPECT_EQ(dir.Read("CALL0003.IDX"), unheard);
  EXPECT_FALSE(std::filesystem::exists("CALL0009.IDX"));
  EXPECT_FALSE(std::filesystem::exists(kRecordTemp));
}

class ConvertCallsTest : public ::testing::Test {
 protected:
  // A ticket is queued right before each ConvertCalls, so every conversion runs as its own job.
  void Convert(const FinishedCall& call) { store_.ConvertCalls(store_.QueueJob(), call, reports_.Func()); }

  TempWorkDir dir_;
  CallStore store_;
  Reports reports_;
};

// Several calls record at once: each gets its own number before any of them
// has written a byte, and a job converts none of those still in progress.
TEST_F(ConvertCallsTest, ConvertsFinishedRecordingsButNeverThoseInProgress) {
  // This file has no number reserved by NextCallFile, so it counts as finished, and the next
  // numbers start above it.
  dir_.Write("CALL0001.WAV", std::string(9000, '\x55'));  // left over from an earlier run
  const std::string first = store_.NextCallFile(false, reports_.Func());
  const std::string second = store_.NextCallFile(false, reports_.Func());
  ASSERT_EQ(first, "CALL0002.WAV");
  ASSERT_EQ(second, "CALL0003.WAV");
  dir_.Write(first, std::string(5000, '\x2a'));
  dir_.Write(second, std::string(4000, '\x2b'));
  // Conversion moves the raw bytes into the .ALW file and rewrites the WAV with a RIFF header.
  // Numbers handed out by NextCallFile stay untouched until EndRecording releases them.
  Convert({"CALL0001.WAV", 1, 1, false, {}});
  EXPECT_EQ(dir_.Read("CALL0001.ALW"), std::string(9000, '\x55'));
  EXPECT_EQ(dir_.Read("CALL0001.WAV").substr(0, 4), "RIFF");
  EXPECT_EQ(dir_.Read(first), std::string(5000, '\x2a'));
  EXPECT_EQ(dir_.Read(second), std::string(4000, '\x2b'));

  // Only the released recording converts; the first one is still in progress and stays raw.
  store_.EndRecording(second);
  Convert({second, 3, 0, false, {}});
  EXPECT_EQ(dir_.Read("CALL0003.ALW"), std::string(4000, '\x2b'));
  EXPECT_EQ(dir_.Read(first), std::string(5000, '\x2a')) << "still in progress";
  EXPECT_FALSE(std::filesystem::exists("CALL0002.ALW"));
  // SIG_CALL_DONE carries the number given in the FinishedCall.
  EXPECT_EQ(reports_.sigs.back(), (std::pair<uint16_t, int>{SIG_CALL_DONE, 3}));

  store_.EndRecording(first);
  Convert({first, 2, 0, false, {}});
  EXPECT_EQ(dir_.Read("CALL0002.ALW"), std::string(5000, '\x2a'));
  EXPECT_EQ(dir_.Read(first).substr(0, 4), "RIFF");
  // The conversion's temporary file is gone once the job ends.
  EXPECT_FALSE(std::filesystem::exists(kConvTemp));
  EXPECT_EQ(reports_.sigs.back(), (std::pair<uint16_t, int>{SIG_CALL_DONE, 2}));
}

// Deletion by remote control takes the messages its playback held: a call
// stored after the playback began (CALL0004) stays.
TEST_F(ConvertCallsTest, DiscardedCallLeavesNoFilesAndDeletionKeepsCallsWithoutMessage) {
  // The fourth record line is the length: CALL0001 holds a message of length 3, CALL0002 one of
  // length 0, and CALL0004 is not in the deletion list.
  dir_.Write("CALL0001.IDX", "A\n\n\n3\n");
  dir_.Write("CALL0001.ALW", "a");
  dir_.Write("CALL0001.WAV", "RIFFa");
  dir_.Write("CALL0002.IDX", "B\n\n\n0\n");
  dir_.Write("CALL0002.WAV", "");
  dir_.Write("CALL0003.WAV", std::string(3000, 'c'));
  dir_.Write("CALL0004.IDX", "D\n\n\n5\n");
  dir_.Write("CALL0004.ALW", "d");
  // With the fourth field true, call 3 is discarded: its WAV goes and no ALW is made. Of the
  // listed records, only those with a nonzero length are deleted, together with all their files.
  // SIG_CALL_DISCARDED comes first, then SIG_RELOAD.
  Convert({"CALL0003.WAV", 3, 0, true, {"CALL0001.IDX", "CALL0002.IDX"}});
  for (const char* gone : {"CALL0001.IDX", "CALL0001.ALW", "CALL0001.WAV", "CALL0003.WAV", "CALL0003.ALW"})
    EXPECT_FALSE(std::filesystem::exists(gone)) << gone;
  for (const char* kept : {"CALL0002.IDX", "CALL0002.WAV", "CALL0004.IDX", "CALL0004.ALW"})
    EXPECT_TRUE(std::filesystem::exists(kept)) << kept;
  EXPECT_EQ(reports_.sigs, (std::vector<std::pair<uint16_t, int>>{{SIG_CALL_DISCARDED, 3}, {SIG_RELOAD, 0}}));
}

TEST_F(ConvertCallsTest, JobsReportTheirCallsInTheOrderTheyWereQueued) {
  // Report order follows the tickets, not the start order of the threads: the job holding the
  // later ticket starts first, yet reports after the earlier one.
  const uint64_t first = store_.QueueJob();
  const uint64_t second = store_.QueueJob();
  std::mutex mutex;
  std::vector<int> order;
  auto job = [&](uint64_t ticket, int length) {
    // The length in the FinishedCall comes back in the CallResult, which shows which job reported.
    store_.ConvertCalls(ticket, {"", 0, length, false, {}}, [&](uint16_t, const void* payload) {
      std::lock_guard lock(mutex);
      order.push_back(static_cast<const CallResult*>(payload)->length);
    });
  };
  std::thread later(job, second, 2);
  // IsConverting is already true once tickets are queued and a job has started, and false only
  // after both jobs end.
  EXPECT_TRUE(store_.IsConverting());
  std::thread earlier(job, first, 1);
  later.join();
  earlier.join();
  EXPECT_EQ(order, (std::vector<int>{1, 2}));
  EXPECT_FALSE(store_.IsConverting());
}

}  // namespace
}  // namespace parlavo::test
