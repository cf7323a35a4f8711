// The message lamp's NOTIFY delay after a stored call: parlavod registered
// at kamailio, SIPp subscribed to it directly as a phone
// (tests/e2e/sipp/mwi_subscriber.xml, its messages traced with their
// times), baresip calls that leave a message. For each call: the time from
// its record (CALLnnnn.IDX, as the engine writes it when the call is
// stored; file times follow the kernel's coarse clock, a few ms) to the
// NOTIFY's arrival at the phone. Needs kamailio, baresip, sipp and the
// built parlavod; asserts nothing.

#include <sys/stat.h>

#include <cstdio>

#include "tests/e2e/sipp_harness.h"

namespace {

using namespace parlavo::e2e;

double Percentile(std::vector<double> values, double p) {
  std::sort(values.begin(), values.end());
  return values.empty() ? 0 : values[static_cast<size_t>(p * static_cast<double>(values.size() - 1))];
}

// When each NOTIFY arrived at the phone, in seconds since the epoch.
std::vector<double> NotifyArrivals(const std::string& trace) {
  std::vector<double> arrivals;
  for (const auto& message : TracedMessages(trace))
    if (!message.sent && message.FirstLine().starts_with("NOTIFY ")) arrivals.push_back(message.at);
  return arrivals;
}

double ModifiedSeconds(const fs::path& file) {
  struct stat info {};
  if (stat(file.c_str(), &info) != 0) return 0;
  return static_cast<double>(info.st_mtim.tv_sec) + static_cast<double>(info.st_mtim.tv_nsec) / 1e9;
}

class Bench : public SipE2eTest {
 public:
  void TestBody() override {}
  bool Ready() {
    SetUp();
    return !IsSkipped() && !HasFatalFailure() && !Which("sipp").empty();
  }

  void Run(int calls) {
    // One heard message already stored: the subscriber ends its subscription
    // when the store is empty, which is at the end.
    WriteData("CALL0001.IDX", "0401234\n01.01.2026\n10:00:00\n3\n1234567\nCALL0001.WAV\n1\n0\n0401234\n");
    // The phone subscribes directly, as in the lamp's test.
    const int linePort = FreePort();
    Config({{"sip_local_port", std::to_string(linePort)}, {"sip_allow_direct_calls", "1"}});
    StartRegistered();
    SippOptions options;
    options.scenario = SippScenarios() / "mwi_subscriber.xml";
    options.target = "127.0.0.1:" + std::to_string(linePort);
    options.service = kAccount;
    options.extraArgs = {"-au", kAccount, "-ap", kSipPassword, "-trace_msg"};
    Sipp phone(root_.path() / "sipp-phone", options);
    if (!phone.Start() || !phone.WaitForLog("notify", 1, 15s)) return Fail("no first NOTIFY");
    std::vector<double> stored;
    for (int call = 0; call < calls; ++call) {
      const std::string number = "030123" + std::to_string(call);
      Baresip& caller = Agent(number, NoiseBytes(2, static_cast<uint32_t>(call)));
      caller.Dial(At("1234567"));
      if (!caller.WaitEvent("CALL_ESTABLISHED", 10s) || !caller.WaitEvent("CALL_CLOSED", 15s) ||
          !phone.WaitForLog("notify", static_cast<size_t>(call) + 2, 15s))
        return Fail("call " + std::to_string(call + 1) + " gave no NOTIFY");
      stored.push_back(ModifiedSeconds(RecordOf(number)));
    }
    const auto arrivals = NotifyArrivals(phone.RecordText("_messages.log"));
    std::vector<double> delays;
    for (size_t i = 0; i < stored.size() && i + 1 < arrivals.size(); ++i)
      delays.push_back((arrivals[i + 1] - stored[i]) * 1000);
    std::printf("NOTIFY delay after a stored call (record written to NOTIFY received), %zu calls: p50 %.2f ms, "
                "max %.2f ms\n",
                delays.size(), Percentile(delays, 0.5), Percentile(delays, 1));
    for (const auto& entry : fs::directory_iterator(Data("")))
      if (entry.path().extension() == ".IDX") fs::remove(entry.path());
    phone.Wait(15s);
  }
  void Close() { TearDown(); }

 private:
  fs::path RecordOf(const std::string& caller) const {
    for (const auto& entry : fs::directory_iterator(Data("")))
      if (entry.path().extension() == ".IDX" && Lines(ReadFile(entry.path())).back() == caller) return entry.path();
    return {};
  }
  void Fail(const std::string& what) {
    std::fprintf(stderr, "%s\n%s", what.c_str(), Output("parlavod.err").c_str());
  }
};

}  // namespace

int main() {
  setenv("PARLAVO_BIN", PARLAVO_BIN_DIR, 0);
  setenv("PARLAVO_SOURCE", PARLAVO_SOURCE_DIR, 0);
  Bench bench;
  if (!bench.Ready()) {
    std::fprintf(stderr, "the lamp cannot be measured here: kamailio, baresip, sipp and a built parlavod are needed\n");
    return 1;
  }
  bench.Run(5);
  bench.Close();
  return 0;
}
