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

class Bench : public parlavo::e2e::SipFloodTest {
 public:
  void TestBody() override {}
  bool Ready() {
    SetUp();
    return !IsSkipped() && !HasFatalFailure();
  }
  void Run(int invites, double rate) {
    const Flood flood = RunFlood(invites, rate);
    const SippResult& calls = flood.calls;
    std::printf("INVITE to final answer over %zu INVITEs at %.0f/s: p50 %.2f ms, p99 %.2f ms, max %.2f ms\n",
                calls.responseTimesMs.size(), rate, Percentile(calls.responseTimesMs, 0.5),
                Percentile(calls.responseTimesMs, 0.99), Percentile(calls.responseTimesMs, 1));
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
