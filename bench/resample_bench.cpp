// Greeting conversion speed on one generated 60-second 44.1 kHz stereo WAV
// file (tones and noise), side by side in one run:
//  - the filter alone (frames already mixed to mono 16-bit samples): ours with
//    every kernel the processor runs, speexdsp at quality 10 and
//    libsamplerate's SRC_SINC_FASTEST, all 44100 -> 8000 Hz;
//  - the whole process: `parlavo-tool wav2alw IN OUT` against
//    `sox IN -r 8000 -e a-law -X -t raw OUT` (the output stays stereo) and the
//    same with `-c 1` (one channel, like ours).
// Each is run several times and the fastest kept; ratios compare CPU time
// (user + system, of the process or of the child program), which a shared
// machine disturbs far less than wall-clock time.
// Usage: resample_bench [PATH-TO-parlavo-tool]; else $PARLAVO_BIN, else the
// directory of this program.

#include <fcntl.h>
#include <samplerate.h>
#include <spawn.h>
#include <speex/speex_resampler.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "audio/resampler.h"
#include "audio/wav_reader.h"

extern char** environ;

namespace {

namespace audio = parlavo::audio;
namespace fs = std::filesystem;

constexpr uint32_t kRate = 44100;
constexpr int kSeconds = 60;
constexpr int kRuns = 5;
constexpr int kSlowRuns = 2;  // for the filters that take a second or more
constexpr size_t kPiece = 16384;

void PutLe(std::string& s, uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) s.push_back(static_cast<char>(v >> (8 * i)));
}

// Canonical WAV: a sweep in one channel, two tones in the other, noise in both.
std::string MakeWav() {
  const size_t frames = size_t{kRate} * kSeconds;
  std::string s = "RIFF";
  PutLe(s, uint32_t(36 + frames * 4), 4);
  s += "WAVEfmt ";
  for (uint32_t v : {16u, 1u | 2u << 16, kRate, kRate * 4, 4u | 16u << 16}) PutLe(s, v, 4);
  s += "data";
  PutLe(s, uint32_t(frames * 4), 4);
  std::mt19937 random(1);
  std::normal_distribution<double> noise(0, 600);
  for (size_t n = 0; n < frames; ++n) {
    const double t = double(n) / kRate;
    const double left = 9000 * std::sin(2 * M_PI * (100 + 60 * t) * t) + noise(random);
    const double right = 7000 * std::sin(2 * M_PI * 697 * t) + 7000 * std::sin(2 * M_PI * 1209 * t) + noise(random);
    PutLe(s, static_cast<uint16_t>(static_cast<int16_t>(left)), 2);
    PutLe(s, static_cast<uint16_t>(static_cast<int16_t>(right)), 2);
  }
  return s;
}

std::vector<int16_t> MonoSamples(const fs::path& wav) {
  std::FILE* f = std::fopen(wav.c_str(), "rb");
  audio::WavFormat format;
  audio::ReadWavHeader(f, format);
  audio::WavFrameReader reader(f, format);
  std::vector<int16_t> samples(format.frameCount);
  size_t done = 0;
  while (const size_t n = reader.Read(std::span(samples).subspan(done))) done += n;
  std::fclose(f);
  return samples;
}

// CPU seconds used so far by this process and its waited-for children.
double CpuSeconds() {
  double total = 0;
  for (const int who : {RUSAGE_SELF, RUSAGE_CHILDREN}) {
    rusage usage{};
    getrusage(who, &usage);
    total += usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6;
  }
  return total;
}

struct Timing {
  double wall = 1e9;  // seconds, fastest run
  double cpu = 1e9;   // CPU seconds, cheapest run
};

// Fastest of `runs` runs; `run` returns the number of outputs.
Timing Best(const std::function<size_t()>& run, size_t& outputs, int runs = kRuns) {
  Timing best;
  for (int i = 0; i < runs; ++i) {
    const double cpu = CpuSeconds();
    const auto start = std::chrono::steady_clock::now();
    outputs = run();
    best.wall = std::min(best.wall, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    best.cpu = std::min(best.cpu, CpuSeconds() - cpu);
  }
  return best;
}

size_t OurFilter(const std::vector<int16_t>& x, audio::DotKernel kernel) {
  const audio::FilterDesign design = audio::DesignFilter(kRate);
  const auto coefficients = audio::BuildCoefficients(design);
  audio::PolyphaseResampler resampler(design, coefficients, kernel);
  std::vector<int16_t> out;
  size_t total = 0;
  for (size_t i = 0; i < x.size(); i += kPiece) {
    out.clear();
    resampler.Push(std::span(x).subspan(i, std::min(kPiece, x.size() - i)), out);
    total += out.size();
  }
  out.clear();
  resampler.Finish(out);
  return total + out.size();
}

size_t Speex(const std::vector<int16_t>& x) {
  int error = 0;
  SpeexResamplerState* state = speex_resampler_init(1, kRate, 8000, 10, &error);
  std::vector<int16_t> out(kPiece);
  size_t total = 0;
  for (size_t i = 0; i < x.size();) {
    spx_uint32_t in = std::min(kPiece, x.size() - i), produced = out.size();
    speex_resampler_process_int(state, 0, x.data() + i, &in, out.data(), &produced);
    i += in;
    total += produced;
  }
  speex_resampler_destroy(state);
  return total;
}

size_t SampleRate(const std::vector<int16_t>& x) {
  int error = 0;
  SRC_STATE* state = src_new(SRC_SINC_FASTEST, 1, &error);
  std::vector<float> in(kPiece), out(kPiece);
  size_t total = 0;
  for (size_t i = 0;;) {
    const size_t n = std::min(kPiece, x.size() - i);
    src_short_to_float_array(x.data() + i, in.data(), int(n));
    SRC_DATA data{in.data(), out.data(), long(n), long(out.size()), 0, 0, n == 0 ? 1 : 0, 8000.0 / kRate};
    src_process(state, &data);
    i += data.input_frames_used;
    total += data.output_frames_gen;
    if (n == 0 && data.output_frames_gen == 0) break;
  }
  src_delete(state);
  return total;
}

// Runs a program with its output to /dev/null; true when it exits with 0.
bool RunProgram(const std::vector<std::string>& argv) {
  std::vector<char*> args;
  for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  int status = -1;
  if (posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ) == 0) waitpid(pid, &status, 0);
  posix_spawn_file_actions_destroy(&actions);
  return status == 0;
}

std::string ToolPath(int argc, char** argv) {
  if (argc > 1) return argv[1];
  if (const char* bin = std::getenv("PARLAVO_BIN")) return std::string(bin) + "/parlavo-tool";
  return (fs::read_symlink("/proc/self/exe").parent_path() / "parlavo-tool").string();
}

void Row(const char* name, const Timing& t, size_t outputs, const Timing& reference) {
  std::printf("  %-32s %7.1f ms %7.1f ms CPU %6.0fx real time %6.2fx ours  (%zu outputs)\n", name, t.wall * 1e3,
              t.cpu * 1e3, kSeconds / t.cpu, t.cpu / reference.cpu, outputs);
}

}  // namespace

int main(int argc, char** argv) {
  const fs::path dir = fs::temp_directory_path() / ("parlavo-resample-bench-" + std::to_string(getpid()));
  fs::create_directories(dir);
  const fs::path wav = dir / "in.wav";
  {
    const std::string content = MakeWav();
    std::FILE* f = std::fopen(wav.c_str(), "wb");
    std::fwrite(content.data(), 1, content.size(), f);
    std::fclose(f);
  }
  const std::vector<int16_t> x = MonoSamples(wav);
  std::printf(
      "%d s of 44.1 kHz stereo 16-bit audio to 8000 Hz; fastest of %d runs (slow filters %d);\n"
      "real-time factor and ratio (time / our time) by CPU time, as the machine may be shared\n",
      kSeconds, kRuns, kSlowRuns);

  std::printf("filter alone (mono samples in, linear samples out):\n");
  size_t n = 0;
  const Timing ours = Best([&] { return OurFilter(x, audio::FastestKernel()); }, n);
  Row("parlavo, fastest kernel", ours, n, ours);
  const char* kernelNames[] = {"parlavo, scalar kernel", "parlavo, SSE2 kernel", "parlavo, AVX2 kernel",
                               "parlavo, AVX-512 kernel"};
  Timing t;
  for (const audio::DotKernel kernel : audio::AvailableKernels()) {
    if (kernel == audio::FastestKernel()) continue;
    t = Best([&] { return OurFilter(x, kernel); }, n, kernel == audio::DotKernel::kScalar ? kSlowRuns : kRuns);
    Row(kernelNames[int(kernel)], t, n, ours);
  }
  t = Best([&] { return Speex(x); }, n, kSlowRuns);
  Row("speexdsp, quality 10", t, n, ours);
  t = Best([&] { return SampleRate(x); }, n, kSlowRuns);
  Row("libsamplerate, SRC_SINC_FASTEST", t, n, ours);

  std::printf("whole process (WAV file in, raw A-law file out):\n");
  const std::string out = (dir / "out.alw").string();
  const std::string tool = ToolPath(argc, argv);
  bool ok = true;
  auto process = [&](const std::vector<std::string>& command) {
    return Best(
        [&] {
          ok = RunProgram(command) && ok;
          return size_t(fs::file_size(out));
        },
        n);
  };
  const Timing ourProcess = process({tool, "wav2alw", wav.string(), out});
  Row("parlavo-tool wav2alw", ourProcess, n, ourProcess);
  t = process({"sox", wav.string(), "-r", "8000", "-e", "a-law", "-X", "-t", "raw", out});
  Row("sox (stereo output)", t, n, ourProcess);
  t = process({"sox", wav.string(), "-r", "8000", "-c", "1", "-e", "a-law", "-X", "-t", "raw", out});
  Row("sox -c 1", t, n, ourProcess);
  fs::remove_all(dir);
  if (!ok) std::fprintf(stderr, "resample_bench: a program failed (is %s built, is sox installed?)\n", tool.c_str());
  return ok ? 0 : 1;
}
