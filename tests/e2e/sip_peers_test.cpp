// The SIP test peers on their own: one baresip calls another through
// kamailio, so a fault of the harness shows here and not as a fault of
// parlavod's SIP line.

#include "tests/e2e/sip_harness.h"

namespace parlavo::e2e {
namespace {

using SipPeersTest = SipE2eTest;

TEST_F(SipPeersTest, BaresipCallsBaresipThroughKamailioWithAudioAndDigitsUnchanged) {
  const std::string voice = NoiseBytes(1.5, 7);
  Baresip& callee = Agent("0301234", NoiseBytes(3, 8), true);
  Baresip& caller = Agent("0891234567", voice);
  caller.Dial(At("0301234"));
  ASSERT_TRUE(caller.WaitEvent("CALL_ESTABLISHED", 10s)) << caller.Output() << proxy_->Log();
  // Digits go the other way, as baresip sends no voice while it sends a digit.
  callee.SendDigits("15#");
  for (const char* key : {"1", "5", "#"}) {
    const auto digit = caller.WaitEvent("CALL_DTMF_START", 5s);
    ASSERT_TRUE(digit) << caller.Output();
    EXPECT_NE(std::string::npos, digit->find(std::string(R"("param":")") + key)) << *digit;
  }
  // The caller hangs up when its voice file ends.
  ASSERT_TRUE(callee.WaitEvent("CALL_CLOSED", 10s)) << callee.Output();
  EXPECT_TRUE(caller.Sent().starts_with(voice));
  const std::string heard = callee.Heard();
  const size_t start = heard.find(voice.substr(0, 400));
  ASSERT_NE(std::string::npos, start) << "the callee did not hear the start of the caller's voice";
  EXPECT_EQ(CommonPrefix(heard.substr(start), voice), std::min(voice.size(), heard.size() - start));
  EXPECT_GE(heard.size() - start, voice.size() * 3 / 4);

  ASSERT_EQ(1u, proxy_->Events("INVITE").size());
  EXPECT_EQ("0891234567", Field(proxy_->Events("INVITE")[0], "from"));
}

// docs/scale.md shows the proxy configuration the tests run, in full.
TEST(SipProxyConfigurationTest, ScaleDocumentShowsTheConfigurationInFull) {
  const std::string config = ReadAll(Kamailio::ConfigFile());
  ASSERT_FALSE(config.empty()) << Kamailio::ConfigFile();
  const char* source = std::getenv("PARLAVO_SOURCE");
  const std::string doc = ReadAll(fs::path(source ? source : ".") / "docs/scale.md");
  EXPECT_NE(std::string::npos, doc.find("```\n" + config + "```")) << "docs/scale.md and docs/kamailio.cfg differ";
}

}  // namespace
}  // namespace parlavo::e2e
