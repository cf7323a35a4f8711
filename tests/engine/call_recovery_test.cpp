// Recordings left without a record by a crash are listed at the next start.

#include <ctime>
#include <filesystem>

#include "engine/call_store.h"
#include "engine/log_time.h"
#include "tests/engine/engine_harness.h"

namespace parlavo::test {
namespace {
using namespace engine;
namespace fs = std::filesystem;

using CallRecoveryTest = EngineTest;

// The local time `offset` seconds from now, as the call log writes it.
std::string LogTimeIn(int offset) {
  const time_t when = std::time(nullptr) + offset;
  tm t{};
  localtime_r(&when, &t);
  return FormatLogTime({t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, 1, t.tm_hour, t.tm_min, t.tm_sec, 0});
}

std::string Today() {
  const time_t now = std::time(nullptr);
  tm t{};
  localtime_r(&now, &t);
  char text[16];
  std::strftime(text, sizeof text, "%d.%m.%Y", &t);
  return text;
}

TEST_F(CallRecoveryTest, RawRecordingIsConvertedAndListedWithItsCallLogLine) {
  const std::string listed = "Y\n01.01.2020\n10:00:00\n0\nP\nCALL0001.WAV\n1\n0\n5\n";
  dir_.Write("CALL0001.WAV", "");
  dir_.Write("CALL0001.IDX", listed);
  const std::string audio(20000, '\x35');
  dir_.Write("CALL0002.WAV", audio);
  const std::string callTime = LogTimeIn(0);
  dir_.Write("parlavo.log", LogTimeIn(-3600) + ", 0301111, 0301111, 1234567, 1234567, 0, 300, 5\n" + callTime +
                                ", 0891234567, Anna, 1234567, Office, 0, 300, 5\n" + LogTimeIn(3600) +
                                ", 0302222, 0302222, 1234567, 1234567, 0, 300, 5\n");
  ASSERT_EQ(Start(), 0);

  CallRecord record;
  ASSERT_EQ(ReadCallRecord(record, "CALL0002.IDX"), 1);
  EXPECT_EQ(record.caller, "Anna");
  EXPECT_EQ(record.callerNumber, "0891234567");
  EXPECT_EQ(record.port, "Office");
  EXPECT_EQ(record.length, 2);
  EXPECT_EQ(record.heard, 0);
  EXPECT_EQ(dir_.Read("CALL0002.IDX").substr(0, 24), "Anna\n" + callTime.substr(0, 2) + "." + callTime.substr(3, 2) +
                                                         "." + callTime.substr(6, 4) + "\n" + callTime.substr(11, 8));
  EXPECT_EQ(dir_.Read("CALL0002.ALW"), audio);
  EXPECT_TRUE(dir_.Read("CALL0002.WAV").starts_with("RIFF"));
  EXPECT_EQ(dir_.Read("CALL0001.IDX"), listed) << "a listed call is left alone";
  EXPECT_GE(sigs_.Count(SIG_RELOAD), 1u);
}

// Three calls in progress at once (SIP), their log lines and recordings
// made in the same second: each call gets its own line, in the order the
// calls came.
TEST_F(CallRecoveryTest, CallsInProgressAtOnceEachGetTheirOwnLogLine) {
  const std::string now = LogTimeIn(0);
  std::string log;
  int number = 0;
  for (const char* caller : {"0301111", "0302222", "0303333"}) {
    log += now + ", " + caller + ", " + caller + ", 1234567, 1234567, 0, 300, 5\n";
    dir_.Write(CallFileName(++number, ".WAV"), std::string(9000, caller[6]));
  }
  dir_.Write("parlavo.log", log);
  ASSERT_EQ(ListCallFiles(".WAV").size(), 3u);
  ASSERT_EQ(Start(), 0);

  std::vector<std::string> callers;
  for (const std::string& idx : ListCallFiles(".IDX")) {
    CallRecord record;
    ASSERT_EQ(ReadCallRecord(record, idx), 1);
    callers.push_back(record.callerNumber);
    EXPECT_EQ(dir_.Read(record.alwName), std::string(9000, record.callerNumber[6])) << idx;
  }
  EXPECT_EQ(callers, (std::vector<std::string>{"0301111", "0302222", "0303333"}));
}

// Killed before the call's log line, or between the conversion and the
// record: the file's time and the no-number text; nothing is deleted.
TEST_F(CallRecoveryTest, RecordingWithoutLogLineGetsTheFileTimeAndTheUnknownCaller) {
  dir_.Write("parlavo.log", LogTimeIn(-7200) + ", 0301111, 0301111, 1234567, 1234567, 0, 300, 5\n");
  dir_.Write("CALL0003.WAV", "");
  dir_.Write("CALL0004.ALW", std::string(9000, '\x35'));
  dir_.Write("CALL0004.WAV", "RIFF....");
  ASSERT_EQ(Start(), 0);

  for (const auto& [idx, length] : {std::pair{"CALL0003.IDX", 0}, {"CALL0004.IDX", 1}}) {
    CallRecord record;
    ASSERT_EQ(ReadCallRecord(record, idx), 1) << idx;
    EXPECT_EQ(record.caller, "Unknown ISDN");
    EXPECT_EQ(record.callerNumber, "Unknown ISDN");
    EXPECT_EQ(record.length, length);
    EXPECT_EQ(dir_.Read(idx).substr(13, 10), Today());
  }
  EXPECT_EQ(dir_.Read("CALL0004.WAV"), "RIFF....");
  EXPECT_TRUE(fs::exists("CALL0003.WAV"));
}

}  // namespace
}  // namespace parlavo::test
