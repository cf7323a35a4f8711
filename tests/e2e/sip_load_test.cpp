// A load of callers with audio at the SIP line (tests/e2e/sipp/calls_with_rtp.xml):
// SIPp places calls through kamailio at a rate, each answered call sends
// RTP for a few seconds and hangs up. The line takes up to sip_max_calls at
// once and answers the rest 486; every answered call is stored once with
// its audio, none is left half open, and the memory stays put.

#include <algorithm>
#include <set>

#include "tests/e2e/sipp_harness.h"

namespace parlavo::e2e {
namespace {

class SipLoadTest : public SipE2eTest {
 protected:
  static constexpr int kLimit = 4;
  static constexpr int kHoldMs = 3000;

  void SetUp() override {
    SipE2eTest::SetUp();
    if (IsSkipped()) return;
    if (Which("sipp").empty()) GTEST_SKIP() << "sipp is not installed (scripts/install-deps.sh installs sip-tester)";
    Config({{"sip_max_calls", std::to_string(kLimit)}, {"default_max_silence_time", "0"}});
    StartRegistered();
  }

  // `invites` calls at `rate` a second from callers 0892000001, ...
  SippResult Load(int invites, double rate, const std::string& name) {
    // SIPp reads the voice from its working directory, the run's own.
    const fs::path dir = root_.path() / name;
    fs::create_directories(dir);
    std::string payload = Voice();  // as PCMA: line bytes have the bit order mirrored
    for (char& b : payload) b = static_cast<char>(audio::ReverseBits(static_cast<uint8_t>(b)));
    std::ofstream(dir / "voice.alw", std::ios::binary) << payload;
    SippOptions options;
    options.scenario = SippScenarios() / "calls_with_rtp.xml";
    options.target = "127.0.0.1:" + std::to_string(proxy_->Port());
    options.service = "1234567";
    options.calls = invites;
    options.rate = rate;
    options.keys = {{"caller", "089200"}};
    options.extraArgs = {"-d", std::to_string(kHoldMs)};
    Sipp sipp(dir, options);
    EXPECT_TRUE(sipp.Start());
    return sipp.Wait(std::chrono::milliseconds(static_cast<long>(invites / rate * 1000)) + 60s);
  }

  // One second of the callers' voice, which SIPp sends over and over.
  static std::string Voice() { return NoiseBytes(1, 77); }

  // "answered|ended CALLER TICK" lines: the caller's time of each.
  static std::map<std::string, long> Ticks(const SippResult& result, const std::string& what) {
    std::map<std::string, long> ticks;
    for (const auto& line : result.logLines) {
      std::istringstream in(line);
      std::string word, caller;
      long tick = 0;
      if (in >> word >> caller >> tick && word == what) ticks[caller] = tick;
    }
    return ticks;
  }

  std::multiset<std::string> StoredCallers() const {
    std::multiset<std::string> callers;
    for (const auto& entry : fs::directory_iterator(Data("")))
      if (entry.path().extension() == ".IDX" && entry.path().filename().string().starts_with("CALL")) {
        const auto idx = Lines(ReadFile(entry.path()));
        callers.insert(idx.size() > 8 ? idx[8] : "");
      }
    return callers;
  }
  // Whether every stored recording begins with a packet of the callers' voice.
  bool RecordingsHoldTheVoice() const {
    const std::string voice = Voice() + Voice();
    for (const auto& entry : fs::directory_iterator(Data("")))
      if (entry.path().extension() == ".ALW" && entry.path().filename().string().starts_with("CALL")) {
        const std::string recorded = ReadFile(entry.path());
        if (recorded.size() < 160 || voice.find(recorded.substr(0, 160)) == std::string::npos) return false;
      }
    return true;
  }
};

TEST_F(SipLoadTest, UpToTheLimitAnsweredAndStoredOnceTheRestBusyAndNoneLeftOpen) {
  constexpr int kInvites = 40;
  const long residentBefore = ResidentKb(daemon_.Pid());
  const SippResult result = Load(kInvites, 10, "sipp-load");
  EXPECT_EQ(kInvites, result.Stat("SuccessfulCall(C)")) << result.errors;
  EXPECT_EQ(0, result.Stat("FailedCall(C)")) << result.errors;

  const auto answered = Ticks(result, "answered");
  const auto ended = Ticks(result, "ended");
  const long busy = result.CountEnding("_486_Recv");
  EXPECT_EQ(kInvites, static_cast<long>(answered.size()) + busy) << "answered or busy, nothing else";
  EXPECT_GE(answered.size(), static_cast<size_t>(kLimit));
  EXPECT_GE(busy, kInvites / 2) << "at 10 a second, holding 3 s, most callers find the line full";
  // At no moment more than the limit: count the calls up at each answer.
  for (const auto& [caller, at] : answered) {
    int up = 0;
    for (const auto& [other, from] : answered)
      if (from <= at && (!ended.contains(other) || ended.at(other) > at)) ++up;
    EXPECT_LE(up, kLimit) << "calls up when " << caller << " was answered";
  }

  // Each answered call is stored once, with a message; no refused one is.
  ASSERT_TRUE(WaitUntil([&] { return StoredCallers().size() >= answered.size(); }, 30s)) << Output("parlavod.err");
  const auto stored = StoredCallers();
  EXPECT_EQ(stored.size(), answered.size());
  for (const auto& [caller, at] : answered) EXPECT_EQ(1u, stored.count(caller)) << caller;
  EXPECT_TRUE(RecordingsHoldTheVoice()) << "the RTP the callers sent was not recorded";

  // None left half open: as many calls at once as the limit are taken again.
  const SippResult again = Load(kLimit, 50, "sipp-again");
  EXPECT_EQ(static_cast<size_t>(kLimit), Ticks(again, "answered").size()) << again.errors << Output("parlavod.err");
  const long residentAfter = ResidentKb(daemon_.Pid());
  EXPECT_LT(residentAfter - residentBefore, 8 * 1024) << "resident kB before " << residentBefore << ", after "
                                                      << residentAfter;
}

}  // namespace
}  // namespace parlavo::e2e
