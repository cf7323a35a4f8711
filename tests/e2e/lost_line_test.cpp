// The CAPI peer goes away in the middle of a call and comes back.

#include "tests/e2e/e2e_harness.h"

namespace parlavo::e2e {
namespace {

TEST_F(E2eTest, LostLineIsReportedOnceAndListenedOnAgain) {
  Start();
  const std::string id = Call({"--from", "0891234567", "--voice", ToneFile(20), "--speed", "1"});
  for (int i = 0; i < 100 && ParseReport(Control({"report", id})).at("connected") != "1"; ++i)
    std::this_thread::sleep_for(50ms);
  std::this_thread::sleep_for(1500ms);
  exchange_.Kill(SIGKILL);
  exchange_.WaitExit(5s);
  std::this_thread::sleep_for(1s);
  StartExchange();
  EXPECT_EQ("OK", Control({"wait-listen", "20000"})) << Output("parlavod.err");
  EXPECT_EQ(1u, Count(Output("parlavod.err"), "error: ")) << Output("parlavod.err");
  EXPECT_TRUE(WaitForFile("CALL0001.IDX")) << "the interrupted call keeps its recording";
  EXPECT_GT(fs::file_size(Data("CALL0001.ALW")), 0u);
  // The line works again.
  EXPECT_EQ("0", Wait(Call({"--from", "111", "--voice", ToneFile(0.5)})).at("reject"));
}

}  // namespace
}  // namespace parlavo::e2e
