// parlavod is killed in the middle of a call; the next start lists the call.

#include "tests/e2e/e2e_harness.h"

namespace parlavo::e2e {
namespace {

TEST_F(E2eTest, CallInterruptedByKillIsListedAfterTheRestart) {
  Start();
  const std::string id = Call({"--from", "0891234567", "--to", "1234567", "--voice", ToneFile(20), "--speed", "1"});
  for (int i = 0; i < 100 && ParseReport(Control({"report", id})).at("connected") != "1"; ++i)
    std::this_thread::sleep_for(50ms);
  std::this_thread::sleep_for(2500ms);
  daemon_.Kill(SIGKILL);
  daemon_.WaitExit(5s);
  ASSERT_FALSE(fs::exists(Data("CALL0001.IDX")));
  const std::string raw = ReadFile(Data("CALL0001.WAV"));
  ASSERT_GT(raw.size(), 8192u) << "the recording so far";

  // The exchange may still hold the killed program's listen: wait for the new one's start.
  StartDaemon();
  for (int i = 0; i < 300 && Count(Output("parlavod.out"), "parlavod: answering") < 2; ++i)
    std::this_thread::sleep_for(50ms);
  ASSERT_EQ(Count(Output("parlavod.out"), "parlavod: answering"), 2u) << Output("parlavod.err");
  const auto record = Lines(ReadFile(Data("CALL0001.IDX")));
  const auto log = Lines(ReadFile(Data("parlavo.log")));
  ASSERT_EQ(record.size(), 9u);
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(record[0], "0891234567");
  EXPECT_EQ(record[8], "0891234567");
  // The call log's "DD/MM/YYYY HH:MM:SS" as the record's date and time.
  const std::string& t = log[0];
  EXPECT_EQ(record[1], t.substr(0, 2) + "." + t.substr(3, 2) + "." + t.substr(6, 4));
  EXPECT_EQ(record[2], t.substr(11, 8));
  EXPECT_EQ(record[3], std::to_string(raw.size() / 8192));
  EXPECT_EQ(record[6], "0") << "not heard";
  EXPECT_EQ(ReadFile(Data("CALL0001.ALW")), raw);
  EXPECT_TRUE(ReadFile(Data("CALL0001.WAV")).starts_with("RIFF"));
}

}  // namespace
}  // namespace parlavo::e2e
