// DTMF detection speed: our detector against spandsp's dtmf_rx on one hour of
// A-law line audio (key sequences, noise and silence) fed in 2048-byte blocks.
// spandsp takes linear samples; the bytes are decoded for it before timing,
// so its time covers detection only (ours includes our own byte conversion).
// Each run is repeated and the fastest kept, as the machine is shared. The
// filter bank's variants for narrower vector units are timed on their own.

#include <spandsp.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "audio/dtmf.h"
#include "audio/dtmf_kernels.h"
#include "audio/g711.h"
#include "tests/support/signal_kit.h"

namespace {

using parlavo::audio::DtmfDetector;
using parlavo::audio::Law;
namespace test = parlavo::test;

constexpr int kAudioSeconds = 3600;
constexpr size_t kBlockBytes = 2048;
constexpr int kRuns = 3;
constexpr std::string_view kAllKeys = "123A456B789C*0#D";

// Cycles of eight keys (100 ms tone, 100 ms gap), 2 s of noise around
// -30 dBm0 and 1 s of silence; silence fills the rest of the hour.
std::vector<uint8_t> MakeHourOfLineAudio(std::string& keysSent) {
  const size_t hour = size_t{kAudioSeconds} * test::kSampleRate;
  const size_t cycleSamples = test::SamplesFor(8 * 200 + 2000 + 1000);
  test::Samples audio;
  audio.reserve(hour);
  for (uint32_t cycle = 0; audio.size() + cycleSamples <= hour; ++cycle) {
    std::string keys;
    for (size_t i = 0; i < 8; ++i) keys += kAllKeys[(cycle * 5 + i * 3) % kAllKeys.size()];
    test::Append(audio, test::DtmfLinear(keys));
    test::Append(audio, test::WhiteNoise(2000, 500, cycle + 1));
    test::Append(audio, test::Silence(1000));
    keysSent += keys;
  }
  audio.resize(hour);
  return test::ToAlawLine(audio);
}

struct Result {
  double seconds = 1e9;
  std::string keys;
};

template <typename Detect>
Result Fastest(Detect detect) {
  Result best;
  for (int run = 0; run < kRuns; ++run) {
    std::string keys;
    const auto start = std::chrono::steady_clock::now();
    detect(keys);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    best = {std::min(best.seconds, seconds), keys};
  }
  return best;
}

Result RunOurs(const std::vector<uint8_t>& line) {
  return Fastest([&](std::string& keys) {
    DtmfDetector detector;
    for (size_t at = 0; at < line.size(); at += kBlockBytes) {
      const size_t n = std::min(kBlockBytes, line.size() - at);
      detector.Feed(std::span(line).subspan(at, n), Law::Alaw, [&](char key, size_t) { keys += key; });
    }
  });
}

// The filter bank alone, in each variant this processor has, block by block.
void PrintKernels(const std::vector<uint8_t>& line) {
  std::array<int32_t, 256> table;
  for (int b = 0; b < 256; ++b) table[b] = DtmfDetector::ConvertSample(b, Law::Alaw);
  std::vector<DtmfDetector::Energies> energies(kBlockBytes / DtmfDetector::kFrameSamples);
  for (const auto& kernel : parlavo::audio::dtmf::AvailableKernels()) {
    const Result r = Fastest([&](std::string&) {
      for (size_t at = 0; at < line.size(); at += kBlockBytes) {
        const size_t frames = std::min(kBlockBytes, line.size() - at) / DtmfDetector::kFrameSamples;
        kernel.analyse(&line[at], frames, table.data(), energies.data());
      }
    });
    std::printf("  filter bank %-9s %8.3f s  %8.0f x real time\n", kernel.name, r.seconds, kAudioSeconds / r.seconds);
  }
}

void CollectDigits(void* user, const char* digits, int len) { static_cast<std::string*>(user)->append(digits, len); }

Result RunSpandsp(const std::vector<int16_t>& linear) {
  return Fastest([&](std::string& keys) {
    dtmf_rx_state_t* state = dtmf_rx_init(nullptr, CollectDigits, &keys);
    for (size_t at = 0; at < linear.size(); at += kBlockBytes) {
      const size_t n = std::min(kBlockBytes, linear.size() - at);
      dtmf_rx(state, &linear[at], static_cast<int>(n));
    }
    dtmf_rx_free(state);
  });
}

void Print(const char* name, const Result& r) {
  std::printf("%-22s %8.3f s  %8.0f x real time  %zu keys\n", name, r.seconds, kAudioSeconds / r.seconds,
              r.keys.size());
}

std::string Head(const std::string& keys) { return keys.substr(0, 64) + (keys.size() > 64 ? "..." : ""); }

}  // namespace

int main() {
  std::string sent;
  const auto line = MakeHourOfLineAudio(sent);
  std::vector<int16_t> linear(line.size());
  std::transform(line.begin(), line.end(), linear.begin(), parlavo::audio::AlawToLinear);

  std::printf("%d s of A-law audio in %zu-byte blocks, fastest of %d runs\n", kAudioSeconds, kBlockBytes, kRuns);
  const Result ours = RunOurs(line);
  const Result theirs = RunSpandsp(linear);
  Print("parlavo DtmfDetector", ours);
  Print("spandsp dtmf_rx", theirs);
  std::printf("speed ratio parlavo / spandsp: %.2f\n", theirs.seconds / ours.seconds);
  PrintKernels(line);
  std::printf("sent     %zu keys: %s\n", sent.size(), Head(sent).c_str());
  std::printf("parlavo  %zu keys: %s\n", ours.keys.size(), Head(ours.keys).c_str());
  std::printf("spandsp  %zu keys: %s\n", theirs.keys.size(), Head(theirs.keys).c_str());
  std::printf("parlavo %s spandsp, parlavo %s the keys sent\n",
              ours.keys == theirs.keys ? "==" : "!=", ours.keys == sent ? "==" : "!=");
  return ours.keys == theirs.keys ? 0 : 1;
}
