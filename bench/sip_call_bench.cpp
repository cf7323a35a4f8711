// The SIP back end against the home-made peer on 127.0.0.1, measured:
//  - time from INVITE to 180 Ringing, and to 200 OK less the answer delay (1 s);
//  - RTP send interval jitter over 60 s of playback: |interval - 20 ms|, p50 and p99;
//  - CPU of the back end's thread per call, in % of one core (the caller's
//    audio comes in at 50 packets a second meanwhile);
//  - memory per call: resident set during the call less before it.
// Prints its figures; asserts nothing.

#include <sys/resource.h>
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <thread>

#include "tests/sip/sip_line_fixture.h"
#include "tests/support/resident_memory.h"

namespace {

using namespace std::chrono;
using parlavo::sip::test::RtpPacket;
using parlavo::sip::test::SipPeer;

using parlavo::test::ResidentKb;

// Drives the SIP back end from the fixture's home-made peer: five short calls measure signalling
// delays, then one 60-second call measures RTP send timing, CPU and memory. Bench derives from the
// fixture test class only to reach Open, Connect, peer_ and events_; TestBody does nothing and
// Close runs TearDown. Run must come first, as it opens the line before calling Playback. The back
// end's CPU is the whole process's CPU time less that of this thread, which is the one playing the
// peer.
double ProcessCpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
         static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

double ThreadCpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// Takes a copy, so sorting leaves the caller's vector alone; the index is p × (n − 1) truncated,
// so with 5 values p 0.5 picks the third and p 1 the largest. An empty vector gives 0.
double Percentile(std::vector<double> values, double p) {
  std::sort(values.begin(), values.end());
  return values.empty() ? 0 : values[static_cast<size_t>(p * static_cast<double>(values.size() - 1))];
}

class Bench : public parlavo::sip::test::SipLineTest {
 public:
  void TestBody() override {}
  void Close() { TearDown(); }
  void Run() {
    Open("default_answer_delay=1\n");
    std::vector<double> ringing;
    std::vector<double> answered;
    for (int call = 0; call < 5; ++call) {
      const std::string id = "bench" + std::to_string(call);
      const auto start = steady_clock::now();
      peer_.Invite(id, "<sip:0301234@127.0.0.1>");
      int code = 0;
      // Skips 100 Trying; the first other code ends the loop and its arrival is taken as 180
      // Ringing.
      while ((code = peer_.WaitResponse(id)) == 100) {
      }
      ringing.push_back(duration<double, std::milli>(steady_clock::now() - start).count());
      while ((code = peer_.WaitResponse(id)) == 180) {
      }
      // The 1000 ms taken off is the default_answer_delay=1 given to Open.
      answered.push_back(duration<double, std::milli>(steady_clock::now() - start).count() - 1000);
      peer_.Ack(id);
      peer_.Bye(id);
      peer_.WaitResponse(id);
      // The count passed grows by one per call, as the ended-call events add up over the five
      // calls.
      events_.WaitFor(parlavo::engine::EV_CALL_ENDED, call + 1);
    }
    std::printf("INVITE to 180 Ringing: p50 %.2f ms, max %.2f ms (5 calls)\n", Percentile(ringing, 0.5),
                Percentile(ringing, 1));
    std::printf("INVITE to 200 OK less the 1 s answer delay: p50 %.2f ms, max %.2f ms\n", Percentile(answered, 0.5),
                Percentile(answered, 1));
    Playback();
  }

  void Playback() {
    std::vector<uint8_t> block(1024, 0x55);
    // Eight 1024-byte blocks are 8192 bytes, about 1.02 s at 8000 bytes a second, so 8 × 62 blocks
    // outlast the 60 s measured below.
    for (int i = 0; i < 8 * 62; ++i) events_.Send(block);  // 62 s of audio
    const long idleKb = ResidentKb();
    Connect("playback");
    const long callKb = ResidentKb();
    const double processStart = ProcessCpuSeconds();
    const double peerStart = ThreadCpuSeconds();
    std::vector<double> deviations;
    auto last = steady_clock::now();
    bool first = true;
    uint16_t seq = 0;
    const auto end = steady_clock::now() + seconds(60);
    auto nextVoice = steady_clock::now();
    while (steady_clock::now() < end) {
      if (steady_clock::now() >= nextVoice) {
        // One 160-byte packet of payload type 8 every 20 ms, timestamp advancing by 160, gives the
        // back end the caller's 50 packets a second while it plays.
        peer_.SendRtp({8, false, seq, 160u * seq, 9, std::vector<uint8_t>(160, 0xD5), {}});
        ++seq;
        nextVoice += milliseconds(20);
      }
      // The 2 ms wait keeps the send schedule above within about 2 ms of its 20 ms steps.
      const auto packet = peer_.ReceiveRtp(milliseconds(2));
      if (!packet) continue;
      // The first packet has no earlier arrival, so it only sets last.
      if (!first) deviations.push_back(std::abs(duration<double, std::milli>(packet->arrived - last).count() - 20.0));
      first = false;
      last = packet->arrived;
    }
    const double cpu = (ProcessCpuSeconds() - processStart) - (ThreadCpuSeconds() - peerStart);
    std::printf("RTP send interval jitter over 60 s (%zu intervals): p50 %.3f ms, p99 %.3f ms, max %.3f ms\n",
                deviations.size(), Percentile(deviations, 0.5), Percentile(deviations, 0.99), Percentile(deviations, 1));
    std::printf("CPU per call (back end thread, both directions): %.2f %% of one core\n", cpu / 60 * 100);
    std::printf("memory per call: %ld kB resident (before %ld kB, during %ld kB)\n", callKb - idleKb, idleKb, callKb);
    peer_.Bye("playback");
    peer_.WaitResponse("playback");
  }
};

}  // namespace

int main() {
  Bench bench;
  bench.Run();
  bench.Close();
  return 0;
}
