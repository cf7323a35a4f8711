// The engine's whole receive path (EV_AUDIO_IN: recording, silence detector,
// DTMF detector) on one hour of received audio in 2048-byte blocks, raised
// by the scripted back end the engine tests use. Prints the time for the
// hour and the multiple of real time.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <random>

#include "config/config_store.h"
#include "engine/answer.h"
#include "platform/clock.h"
#include "tests/support/scripted_line.h"
#include "tests/support/signal_kit.h"

namespace {
using namespace parlavo;

constexpr size_t kBlockBytes = 2048;
constexpr double kAudioSeconds = 3600.0;
constexpr size_t kAudioBytes = static_cast<size_t>(kAudioSeconds * 8000);

// One call in recording state in a scratch working directory.
class RecordingCall {
 public:
  RecordingCall() {
    std::string pattern = (std::filesystem::temp_directory_path() / "parlavo-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    dir_ = pattern;
    previous_ = std::filesystem::current_path();
    std::filesystem::current_path(dir_);
    os::SetClock(&clock_);
    config::CfgWrite(config::keys::kDefaultMaxSilenceTime, 10);
    engine::AnswerStart([](uint16_t, const void*) {},
                        [this](int) {
                          auto line = std::make_unique<test::ScriptedLine>();
                          line_ = line.get();
                          return line;
                        });
    line_->OfferCall({"0301234", "0301234", "5550", 0});
    line_->Connect();
    line_->PumpTx();
    // The recording goes to a file nobody needs: unlinked, it frees its space when closed.
    std::filesystem::remove("CALL0001.WAV");
  }
  ~RecordingCall() {
    line_->EndCall();
    engine::AnswerStop();
    os::SetClock(nullptr);
    std::filesystem::current_path(previous_);
    std::filesystem::remove_all(dir_);
  }
  test::ScriptedLine& line() { return *line_; }

 private:
  os::TestClock clock_{1000};
  std::filesystem::path dir_, previous_;
  test::ScriptedLine* line_ = nullptr;
};

// Speech-like received audio: noise at a talking level, never silent long.
std::vector<uint8_t> ReceivedAudio() {
  const test::Samples speech = test::WhiteNoise(static_cast<int>(kBlockBytes * 1000 / 8), 3000.0, 7);
  return test::ToAlawLine(speech);
}

void BM_AudioInHour(benchmark::State& state) {
  RecordingCall call;
  const std::vector<uint8_t> audio = ReceivedAudio();
  const size_t audioBlocks = audio.size() / kBlockBytes;
  for (auto _ : state) {
    for (size_t block = 0; block < kAudioBytes / kBlockBytes; ++block) {
      const auto bytes = std::span(audio).subspan(block % audioBlocks * kBlockBytes, kBlockBytes);
      call.line().DeliverAudio(bytes, kBlockBytes);
    }
  }
  // With real time: hours of audio handled per hour of wall-clock time.
  state.counters["x_real_time"] = benchmark::Counter(kAudioSeconds, benchmark::Counter::kIsIterationInvariantRate);
  state.counters["blocks"] = static_cast<double>(kAudioBytes / kBlockBytes);
}
BENCHMARK(BM_AudioInHour)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
