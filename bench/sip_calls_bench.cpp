// Several calls at once on the SIP line: the whole engine (recording, silence
// and DTMF detectors) behind the SIP back end, in a temporary data directory,
// with N callers at once from the tests' home-made SIP peer on 127.0.0.1,
// each sending RTP every 20 ms while the line sends its own. The product's
// threads run on CPU 0, the callers on the other CPUs, so the figures are
// those of one core. For each N:
//  - CPU of the product's threads (all but the callers') per call, in % of one core;
//  - memory per call: resident set with N calls up less before them, / N;
//  - RTP send interval deviation from 20 ms as the callers receive it, p50
//    and p99 over all calls (the callers' own scheduling adds to it).
// Prints its figures; asserts nothing. Arguments: call counts (default 1 8 32)
// and, with -s SECONDS, the measured time per count (default 20).

#include <sched.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <mutex>
#include <thread>
#include <vector>

#include "config/config_store.h"
#include "engine/answer.h"
#include "engine/engine_link.h"
#include "sip/sip_internal.h"
#include "tests/sip/sip_peer.h"
#include "tests/support/resident_memory.h"
#include "tests/support/temp_dir.h"

namespace {

using namespace std::chrono;
using parlavo::sip::test::RtpPacket;
using parlavo::sip::test::SipPeer;

using parlavo::test::ResidentKb;

// The CPU time of the process's threads other than `excluded` (the callers
// and this thread), from /proc/self/task/*/stat: utime and stime.
double ProductCpuSeconds(const std::set<pid_t>& excluded) {
  double seconds = 0;
  for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
    const pid_t tid = std::atoi(task.path().filename().c_str());
    if (excluded.contains(tid)) continue;
    std::ifstream in(task.path() / "stat");
    std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::istringstream fields(stat.substr(stat.rfind(')') + 2));
    std::string field;
    long ticks = 0;
    for (int i = 3; i <= 15 && fields >> field; ++i)
      if (i == 14 || i == 15) ticks += std::atol(field.c_str());
    seconds += static_cast<double>(ticks) / static_cast<double>(sysconf(_SC_CLK_TCK));
  }
  return seconds;
}

double Percentile(std::vector<double> values, double p) {
  std::sort(values.begin(), values.end());
  return values.empty() ? 0 : values[static_cast<size_t>(p * static_cast<double>(values.size() - 1))];
}

void PinTo(bool productCpu) {
  cpu_set_t set;
  CPU_ZERO(&set);
  const int cpus = static_cast<int>(std::thread::hardware_concurrency());
  if (productCpu || cpus < 2) {
    CPU_SET(0, &set);
  } else {
    for (int cpu = 1; cpu < cpus; ++cpu) CPU_SET(cpu, &set);
  }
  sched_setaffinity(0, sizeof set, &set);
}

// What all callers measured, and their threads.
struct Measured {
  std::mutex mutex;
  std::vector<double> deviations;
  std::set<pid_t> callerThreads;
  std::atomic<int> connected{0};
  std::atomic<int> failed{0};
};

// One caller: INVITE, ACK once answered, then RTP both ways until `end`, BYE.
void RunCaller(int index, uint16_t linePort, steady_clock::time_point measureFrom, steady_clock::time_point end,
               Measured& measured) {
  PinTo(false);
  {
    std::lock_guard lock(measured.mutex);
    measured.callerThreads.insert(gettid());
  }
  SipPeer peer;
  peer.SetTarget(linePort);
  const std::string id = "bench" + std::to_string(index);
  peer.Invite(id, "<sip:0301" + std::to_string(100000 + index) + "@127.0.0.1>");
  int code = 0;
  while ((code = peer.WaitResponse(id, seconds(10))) == 100 || code == 180) {
  }
  if (code != 200) {
    ++measured.failed;
    return;
  }
  peer.Ack(id);
  ++measured.connected;
  std::vector<double> deviations;
  steady_clock::time_point last{};
  uint16_t seq = 0;
  auto nextVoice = steady_clock::now();
  while (steady_clock::now() < end) {
    if (steady_clock::now() >= nextVoice) {
      peer.SendRtp({8, false, seq, 160u * seq, 9, std::vector<uint8_t>(160, static_cast<uint8_t>(0x55 + seq % 7)), {}});
      ++seq;
      nextVoice += milliseconds(20);
    }
    const auto packet = peer.ReceiveRtp(milliseconds(2));
    if (!packet) continue;
    if (last != steady_clock::time_point{} && packet->arrived >= measureFrom)
      deviations.push_back(std::abs(duration<double, std::milli>(packet->arrived - last).count() - 20.0));
    last = packet->arrived;
  }
  peer.Bye(id);
  peer.WaitResponse(id, seconds(2));
  std::lock_guard lock(measured.mutex);
  measured.deviations.insert(measured.deviations.end(), deviations.begin(), deviations.end());
}

class Bench {
 public:
  Bench() {
    dir_.Write("PARLAVO.CFG",
               "com_device=4\nsip_registrar=sip:127.0.0.1:" + std::to_string(registrar_.SipPort()) +
                   "\nsip_user=parlavo\nsip_local_address=127.0.0.1\nsip_local_port=0\nsip_max_calls=1000\n"
                   "default_answer_delay=0\ndefault_max_record_time=3600\ndefault_max_silence_time=0\n"
                   "wave_play_ringring=0\nparlavo_active=1\nrescan_time=0\n");
    PinTo(true);
    line_ = new parlavo::sip::SipLine(parlavo::engine::DefaultEngineLink());
    parlavo::engine::AnswerStart([](uint16_t, const void*) {},
                                 [this](int) { return std::unique_ptr<parlavo::engine::LineDriver>(line_); });
    parlavo::engine::AnswerListen();
    registrar_.WaitRequest("REGISTER", seconds(5));
    port_ = line_->LocalPort();
    registrar_.SetTarget(port_);
  }
  ~Bench() { parlavo::engine::AnswerStop(); }

  void Run(int calls, int measureSeconds) {
    const long idleKb = ResidentKb();
    Measured measured;
    const auto start = steady_clock::now();
    const auto measureFrom = start + seconds(3);  // every call is up by then
    const auto end = measureFrom + seconds(measureSeconds);
    std::vector<std::thread> callers;
    for (int i = 0; i < calls; ++i)
      callers.emplace_back(RunCaller, next_++, port_, measureFrom, end, std::ref(measured));
    std::this_thread::sleep_until(measureFrom);
    const long callsKb = ResidentKb();
    std::set<pid_t> excluded;
    {
      std::lock_guard lock(measured.mutex);
      excluded = measured.callerThreads;
    }
    excluded.insert(gettid());
    const double productStart = ProductCpuSeconds(excluded);
    std::this_thread::sleep_until(end);
    const double productCpu = ProductCpuSeconds(excluded) - productStart;
    for (auto& caller : callers) caller.join();
    std::printf("%3d calls (%d up, %d refused): CPU %.2f %% of one core per call (%.1f %% in all); "
                "memory %ld kB per call; RTP interval deviation p50 %.3f ms, p99 %.3f ms (%zu intervals)\n",
                calls, measured.connected.load(), measured.failed.load(),
                productCpu / measureSeconds * 100 / std::max(1, calls), productCpu / measureSeconds * 100,
                (callsKb - idleKb) / std::max(1, calls), Percentile(measured.deviations, 0.5),
                Percentile(measured.deviations, 0.99), measured.deviations.size());
    std::fflush(stdout);
    std::this_thread::sleep_for(seconds(2));  // the calls' ends and conversions
  }

 private:
  parlavo::test::TempWorkDir dir_;
  SipPeer registrar_;
  parlavo::sip::SipLine* line_ = nullptr;  // owned by the engine
  uint16_t port_ = 0;
  int next_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  std::vector<int> counts;
  int measureSeconds = 20;
  for (int i = 1; i < argc; ++i) {
    if (std::string(argv[i]) == "-s" && i + 1 < argc)
      measureSeconds = std::atoi(argv[++i]);
    else
      counts.push_back(std::atoi(argv[i]));
  }
  if (counts.empty()) counts = {1, 8, 32};
  Bench bench;
  for (int calls : counts) bench.Run(calls, measureSeconds);
  return 0;
}
