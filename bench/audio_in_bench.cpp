// The engine's whole receive path (EV_AUDIO_IN: recording, silence detector,
// DTMF detector) on one hour of received audio, raised by the scripted back
// end the engine tests use, in blocks of 2048 bytes and in the 160-byte
// (20 ms) blocks many lines deliver. Prints the time for the hour and the
// multiple of real time.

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

constexpr size_t kAudioBlockBytes = 2048;  // the sample is cut in pieces of this size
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
  const test::Samples speech = test::WhiteNoise(static_cast<int>(kAudioBlockBytes * 1000 / 8), 3000.0, 7);
  return test::ToAlawLine(speech);
}

void BM_AudioInHour(benchmark::State& state) {
  const size_t blockBytes = static_cast<size_t>(state.range(0));
  RecordingCall call;
  const std::vector<uint8_t> audio = ReceivedAudio();
  const size_t audioBlocks = audio.size() / blockBytes;
  for (auto _ : state) {
    for (size_t block = 0; block < kAudioBytes / blockBytes; ++block) {
      const auto bytes = std::span(audio).subspan(block % audioBlocks * blockBytes, blockBytes);
      call.line().DeliverAudio(bytes, blockBytes);
    }
  }
  // With real time: hours of audio handled per hour of wall-clock time.
  state.counters["x_real_time"] = benchmark::Counter(kAudioSeconds, benchmark::Counter::kIsIterationInvariantRate);
  state.counters["blocks"] = static_cast<double>(kAudioBytes / blockBytes);
}
BENCHMARK(BM_AudioInHour)
    ->ArgName("block_bytes")
    ->Arg(2048)
    ->Arg(160)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
