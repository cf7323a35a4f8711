// A flood at the SIP line (tests/e2e/sip_flood_fixture.h): 2,000 INVITEs at
// 100 a second through kamailio amid a stranger's scan of OPTIONS and
// REGISTERs and the line's own renewals. Every INVITE ends in one final
// answer, each answered call is stored once, the resident memory stays
// put, and an ordinary call afterwards is taken with its words.

#include "tests/e2e/sip_flood_fixture.h"

namespace parlavo::e2e {
namespace {

TEST_F(SipFloodTest, EveryInviteGetsOneAnswerAnsweredCallsAreStoredOnceAndTheLineStaysUsable) {
  constexpr int kInvites = 2000;
  const Flood flood = RunFlood(kInvites, 100);
  const SippResult& calls = flood.calls;

  // SIPp counts a call as successful only when its INVITE got a final
  // answer and nothing unexpected followed (a second, different one fails it).
  EXPECT_EQ(0, calls.exitCode) << calls.errors;
  EXPECT_EQ(kInvites, calls.Stat("SuccessfulCall(C)")) << calls.errors;
  EXPECT_EQ(0, calls.Stat("FailedCall(C)")) << calls.errors;
  EXPECT_EQ(static_cast<size_t>(kInvites), calls.responseTimesMs.size()) << "one final answer timed per INVITE";

  // Each answered caller is stored exactly once; no call is stored twice.
  const auto answered = Answered(calls);
  EXPECT_GE(answered.size(), 1u) << "the line took none of the calls";
  ASSERT_TRUE(WaitUntil([&] { return StoredCalls().size() >= answered.size(); }, 20s)) << Output("parlavod.err");
  const auto stored = StoredCalls();
  std::multiset<std::string> storedCallers;
  for (const auto& [recording, caller] : stored) storedCallers.insert(caller);
  for (const auto& caller : storedCallers) EXPECT_EQ(1u, storedCallers.count(caller)) << caller << " stored twice";
  for (const auto& caller : answered) EXPECT_EQ(1u, storedCallers.count(caller)) << caller << " answered, not stored";

  // The stranger got no more answers than the rate limit grants; the line
  // kept renewing its registration.
  const long scanRequests = flood.scan.CountEnding("_OPTIONS_Sent") + flood.scan.CountEnding("_REGISTER_Sent");
  EXPECT_GE(scanRequests, kInvites) << flood.scan.errors;
  EXPECT_LT(flood.scan.CountEnding("_403_Recv"), scanRequests / 4) << "refusals to a stranger are rate limited";
  EXPECT_GE(flood.registrations, 2u) << "no renewal of the registration during the flood\n" << proxy_->Log();
  EXPECT_EQ(std::string::npos, Output("parlavod.err").find("cannot be reached")) << Output("parlavod.err");

  EXPECT_LT(flood.residentAfterKb - flood.residentBeforeKb, 8 * 1024)
      << "resident kB before " << flood.residentBeforeKb << ", after " << flood.residentAfterKb;

  // An ordinary call afterwards is answered and its words are recorded.
  const std::string voice = NoiseBytes(4, 31);
  Baresip& caller = Agent("0301234", voice);
  caller.Dial(At("1234567"));
  ASSERT_TRUE(caller.WaitEvent("CALL_ESTABLISHED", 10s)) << Output("parlavod.err") << proxy_->Log();
  ASSERT_TRUE(caller.WaitEvent("CALL_CLOSED", 15s));
  ASSERT_TRUE(WaitUntil([&] { return StoredCalls().size() == stored.size() + 1; }, 10s)) << Output("parlavod.err");
  for (const auto& [recording, storedCaller] : StoredCalls())
    if (storedCaller == "0301234") {
      EXPECT_TRUE(IsStretchOf(voice, ReadFile(recording))) << "the caller's words were not recorded";
      return;
    }
  ADD_FAILURE() << "the ordinary call was not stored";
}

}  // namespace
}  // namespace parlavo::e2e
