// The SIP line under a flood (tests/e2e/sip_flood_fixture.h): parlavod
// registered at kamailio, SIPp placing 2,000 calls at 100 a second through
// it amid a stranger's scan. Prints the time from each INVITE to its final
// answer (p50, p99, max), the final answers by code, the calls answered,
// the line's renewals meanwhile and its resident memory before and after.
// Needs kamailio, sipp and the built parlavod; asserts nothing.

#include <cstdio>

#include "tests/e2e/sip_flood_fixture.h"

namespace {

using parlavo::e2e::SippResult;

double Percentile(std::vector<double> values, double p) {
  std::sort(values.begin(), values.end());
  return values.empty() ? 0 : values[static_cast<size_t>(p * static_cast<double>(values.size() - 1))];
}

// Per call, in ms, by the final answer's code: from the first sending of
// its INVITE to the first final answer to it (SIPp's own response times are
// whole milliseconds).
std::map<int, std::vector<double>> InviteToFinalAnswer(const std::string& trace) {
  std::map<std::string, double> invited;
  std::map<std::string, std::pair<double, int>> answered;
  for (const auto& message : parlavo::e2e::TracedMessages(trace)) {
    const std::string callId = message.Header("Call-ID");
    if (message.sent && message.FirstLine().starts_with("INVITE ")) {
      invited.emplace(callId, message.at);
    } else if (!message.sent && message.FirstLine().starts_with("SIP/2.0 ") &&
               message.Header("CSeq").ends_with("INVITE") && std::atoi(message.FirstLine().c_str() + 8) >= 200) {
      answered.emplace(callId, std::pair(message.at, std::atoi(message.FirstLine().c_str() + 8)));
    }
  }
  std::map<int, std::vector<double>> delays;
  for (const auto& [callId, answer] : answered)
    if (invited.contains(callId)) delays[answer.second].push_back((answer.first - invited[callId]) * 1000);
  return delays;
}

void PrintTimes(const char* what, const std::vector<double>& delays) {
  std::printf("%s: %zu, p50 %.3f ms, p99 %.3f ms, max %.3f ms\n", what, delays.size(), Percentile(delays, 0.5),
              Percentile(delays, 0.99), Percentile(delays, 1));
}

class Bench : public parlavo::e2e::SipFloodTest {
 public:
  void TestBody() override {}
  bool Ready() {
    SetUp();
    return !IsSkipped() && !HasFatalFailure();
  }
  void Run(int invites, double rate) {
    const Flood flood = RunFlood(invites, rate, {"-trace_msg"});
    const SippResult& calls = flood.calls;
    const auto byCode = InviteToFinalAnswer(flood.callTrace);
    std::vector<double> all;
    for (const auto& [code, delays] : byCode) all.insert(all.end(), delays.begin(), delays.end());
    std::printf("INVITE to final answer at %.0f INVITEs a second through kamailio\n", rate);
    PrintTimes("  all INVITEs", all);
    for (const auto& [code, delays] : byCode) PrintTimes(("  answered " + std::to_string(code)).c_str(), delays);
    // A 200 answers the INVITE or the BYE of an answered call: the answered calls are counted from SIPp's log.
    std::printf("final answers: 200 x%zu", Answered(calls).size());
    for (const char* code : {"403", "404", "408", "480", "486", "487", "488", "500", "503"})
      if (const long n = calls.CountEnding(std::string("_") + code + "_Recv")) std::printf(", %s x%ld", code, n);
    std::printf("\ncalls answered and stored: %zu; SIPp successful %ld, failed %ld\n", Answered(calls).size(),
                calls.Stat("SuccessfulCall(C)"), calls.Stat("FailedCall(C)"));
    std::printf("stranger's requests: %ld sent, %ld refused with 403 (the rest dropped)\n",
                flood.scan.CountEnding("_OPTIONS_Sent") + flood.scan.CountEnding("_REGISTER_Sent"),
                flood.scan.CountEnding("_403_Recv"));
    std::printf("registration renewals during the flood: %zu\n", flood.registrations);
    std::printf("resident memory of parlavod: %ld kB before, %ld kB after (%+ld kB)\n", flood.residentBeforeKb,
                flood.residentAfterKb, flood.residentAfterKb - flood.residentBeforeKb);
  }
  void Close() { TearDown(); }
};

}  // namespace

int main() {
  setenv("PARLAVO_BIN", PARLAVO_BIN_DIR, 0);
  setenv("PARLAVO_SOURCE", PARLAVO_SOURCE_DIR, 0);
  Bench bench;
  if (!bench.Ready()) {
    std::fprintf(stderr, "the flood cannot run here: kamailio, baresip, sipp and a built parlavod are needed\n");
    return 1;
  }
  bench.Run(2000, 100);
  bench.Close();
  return 0;
}
