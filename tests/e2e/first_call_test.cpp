// A new user's first call: a fresh data directory gets the delivered welcome
// text and ringing sound, and the first caller hears the welcome text.

#include "tests/e2e/e2e_harness.h"

namespace parlavo::e2e {
namespace {

TEST_F(E2eTest, FreshDataDirectoryGreetsTheFirstCaller) {
  fs::remove(Data("welcome.wav"));
  Start();
  const auto report = Wait(Call({"--from", "0891234567", "--hangup-after", "8"}));
  ASSERT_EQ(0, StopDaemon());

  for (const char* name : {"welcome.wav", "ringing.wav", "PARLAVO.NUM"})
    EXPECT_TRUE(ReadFile(Data(name)) == ReadFile(fs::path(bin_) / name)) << name;
  const std::string welcome = ReadFile(Data("welcome.ALW"));
  EXPECT_GT(welcome.size(), 8000u * 4) << "seconds of speech";
  // The caller, on the line for 8 s, hears the whole welcome text from its first byte.
  const std::string heard = ReadFile(report.at("file"));
  ASSERT_GE(heard.size(), welcome.size());
  EXPECT_TRUE(heard.compare(0, welcome.size(), welcome) == 0);
  const std::string errors = Output("parlavod.err");
  EXPECT_EQ(std::string::npos, errors.find("not found")) << errors;
}

}  // namespace
}  // namespace parlavo::e2e
