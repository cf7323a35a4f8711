// Two parlavod instances share one SIP account behind kamailio
// (docs/kamailio.cfg, docs/scale.md): simultaneous calls are answered one
// per instance, and a busy instance answers 486 so that the proxy tries the
// next one.

#include "tests/e2e/sip_harness.h"

namespace parlavo::e2e {
namespace {

using SipTwoInstancesTest = SipE2eTest;

TEST_F(SipTwoInstancesTest, SimultaneousCallsAreAnsweredOnePerInstanceAndABusyOnePassesTheCallOn) {
  // The second instance: the same settings and password in a data directory of its own.
  Config({{"sip_max_calls", "1"}});  // one call per instance, as before calls at once
  const fs::path second = root_.path() / "data2";
  fs::create_directories(second);
  fs::copy_file(Data("PARLAVO.CFG"), second / "PARLAVO.CFG");
  fs::copy_file(Data("welcome.wav"), second / "welcome.wav");
  ASSERT_EQ(0, SetSipPassword(kSipPassword, second));
  StartRegistered();
  Child other({bin_ + "/parlavod", "--data-dir", second.string()}, root_.path() / "parlavod2", Home());
  ASSERT_TRUE(proxy_->WaitForEvents("REGISTER user=" + std::string(kAccount), 2, 15s)) << proxy_->Log();

  const std::string annaVoice = NoiseBytes(4, 21);
  const std::string benVoice = NoiseBytes(4, 22);
  Baresip& anna = Agent("0891111111", annaVoice);
  Baresip& ben = Agent("0302222222", benVoice);
  anna.Dial(At("1234567"));
  ben.Dial(At("1234567"));
  EXPECT_TRUE(anna.WaitEvent("CALL_ESTABLISHED", 10s)) << Output("parlavod.err") << proxy_->Log();
  EXPECT_TRUE(ben.WaitEvent("CALL_ESTABLISHED", 10s)) << Output("parlavod2.err") << proxy_->Log();

  // Both instances busy: the first one tried answers 486, the proxy tries
  // the other, which is busy too.
  const size_t failovers = proxy_->Events("FAILOVER").size();
  Baresip& carla = Agent("0403333333", NoiseBytes(2, 23));
  carla.Dial(At("1234567"));
  const auto refused = carla.WaitEvent("CALL_CLOSED", 10s);
  ASSERT_TRUE(refused);
  EXPECT_NE(std::string::npos, refused->find("486")) << *refused;
  const auto after = proxy_->Events("FAILOVER");
  ASSERT_EQ(failovers + 1, after.size()) << proxy_->Log();
  EXPECT_EQ("486", Field(after.back(), "after"));

  // Each instance stored one of the two calls, with that caller's audio.
  ASSERT_TRUE(anna.WaitEvent("CALL_CLOSED", 15s));
  ASSERT_TRUE(ben.WaitEvent("CALL_CLOSED", 15s));
  const fs::path firstCall = Data("CALL0001.IDX");
  const fs::path secondCall = second / "CALL0001.IDX";
  ASSERT_TRUE(WaitUntil([&] { return fs::exists(firstCall) && fs::exists(secondCall); }, 10s));
  const std::string callerOne = Lines(ReadFile(firstCall)).at(8);
  const std::string callerTwo = Lines(ReadFile(secondCall)).at(8);
  EXPECT_NE(callerOne, callerTwo);
  const std::string& voiceOne = callerOne == "0891111111" ? annaVoice : benVoice;
  const std::string& voiceTwo = callerTwo == "0891111111" ? annaVoice : benVoice;
  EXPECT_TRUE(IsStretchOf(voiceOne, ReadFile(Data("CALL0001.ALW"))));
  EXPECT_TRUE(IsStretchOf(voiceTwo, ReadFile(second / "CALL0001.ALW")));

  other.Kill(SIGTERM);
  EXPECT_EQ(0, other.WaitExit(15s));
}

}  // namespace
}  // namespace parlavo::e2e
