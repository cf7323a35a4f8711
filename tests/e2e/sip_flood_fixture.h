#pragma once
// The flood at the SIP line, shared by its test and its benchmark: parlavod
// registered at kamailio with short registrations (it renews every few
// seconds), SIPp placing calls through kamailio at a rate
// (sipp/invite_flood.xml) while a stranger scans the line's own port with
// OPTIONS and REGISTERs from another address (sipp/stranger_scan.xml).

#include <set>

#include "tests/e2e/sipp_harness.h"

namespace parlavo::e2e {

class SipFloodTest : public SipE2eTest {
 protected:
  static constexpr const char* kFloodCallers = "089100";  // 0891001, 0891002, ...
  static constexpr int kHoldMs = 300;  // an answered call lasts this long, then SIPp hangs up

  struct Flood {
    SippResult calls;
    SippResult scan;
    std::string callTrace;  // SIPp's message trace of the calls, when asked for with -trace_msg
    long residentBeforeKb = 0;
    long residentAfterKb = 0;
    size_t registrations = 0;  // the line's renewals during the flood
  };

  void SetUp() override {
    SipE2eTest::SetUp();
    if (IsSkipped()) return;
    if (Which("sipp").empty()) GTEST_SKIP() << "sipp is not installed (scripts/install-deps.sh installs sip-tester)";
    proxy_->Stop();
    ASSERT_TRUE(proxy_->Start(kSipPassword, proxy_->Port(), 10));
    linePort_ = FreePort();
    // One call at a time, as the flood was written for; calls at once under
    // load are the subject of sip_load_test.cpp.
    Config({{"sip_local_port", std::to_string(linePort_)}, {"sip_max_calls", "1"}});
    StartRegistered();
  }

  // `floodOptions`: further options of the SIPp that places the calls.
  Flood RunFlood(int invites, double rate, const std::vector<std::string>& floodOptions = {}) {
    Flood flood;
    const std::string registrations = "REGISTER user=" + std::string(kAccount);
    const size_t registrationsBefore = proxy_->Events(registrations).size();
    flood.residentBeforeKb = ResidentKb(daemon_.Pid());
    SippOptions scanning;
    scanning.scenario = SippScenarios() / "stranger_scan.xml";
    scanning.target = "127.0.0.1:" + std::to_string(linePort_);
    scanning.service = kAccount;
    scanning.calls = invites / 2;  // an OPTIONS and a REGISTER each
    scanning.rate = rate / 2;
    scanning.localAddress = "127.0.0.3";
    SippOptions calling;
    calling.scenario = SippScenarios() / "invite_flood.xml";
    calling.target = "127.0.0.1:" + std::to_string(proxy_->Port());
    calling.service = "1234567";
    calling.calls = invites;
    calling.rate = rate;
    calling.keys = {{"caller", kFloodCallers}};
    calling.extraArgs = {"-d", std::to_string(kHoldMs)};
    calling.extraArgs.insert(calling.extraArgs.end(), floodOptions.begin(), floodOptions.end());
    Sipp scan(root_.path() / "sipp-scan", scanning);
    Sipp calls(root_.path() / "sipp-flood", calling);
    EXPECT_TRUE(scan.Start());
    EXPECT_TRUE(calls.Start());
    const auto limit = std::chrono::milliseconds(static_cast<long>(invites / rate * 1000)) + 60s;
    flood.calls = calls.Wait(limit);
    flood.scan = scan.Wait(limit);
    flood.callTrace = calls.RecordText("_messages.log");
    flood.registrations = proxy_->Events(registrations).size() - registrationsBefore;
    flood.residentAfterKb = ResidentKb(daemon_.Pid());
    return flood;
  }

  // The callers SIPp logged as answered.
  static std::multiset<std::string> Answered(const SippResult& calls) {
    std::multiset<std::string> answered;
    for (const auto& line : calls.logLines)
      if (line.starts_with("answered ")) answered.insert(line.substr(9));
    return answered;
  }

  // The caller of each stored call (line 9 of its CALLnnnn.IDX) by the call's recording.
  std::map<fs::path, std::string> StoredCalls() const {
    std::map<fs::path, std::string> calls;
    for (const auto& entry : fs::directory_iterator(Data("")))
      if (entry.path().extension() == ".IDX" && entry.path().filename().string().starts_with("CALL")) {
        const auto idx = Lines(ReadFile(entry.path()));
        calls[fs::path(entry.path()).replace_extension(".ALW")] = idx.size() > 8 ? idx[8] : "";
      }
    return calls;
  }

  int linePort_ = 0;
};

}  // namespace parlavo::e2e
