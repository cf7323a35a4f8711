// ConvertAlwToWav on one hour of line bytes (28.8 MB), timed side by side with
// sox decoding the same bytes into the same 16-bit WAV. Prints the best of
// three runs of each and the ratio (goal: ours at least as fast as sox).

#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "audio/wav_writer.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr size_t kOneHourBytes = 8000u * 3600u;
constexpr int kRuns = 3;

double BestSeconds(const std::function<bool()>& run) {
  double best = 1e9;
  for (int i = 0; i < kRuns; ++i) {
    const auto start = Clock::now();
    if (!run()) return -1;
    best = std::min(best, std::chrono::duration<double>(Clock::now() - start).count());
  }
  return best;
}

// sox -t raw -r 8000 -e a-law -X IN -b 16 OUT, started without a shell.
bool RunSox(const fs::path& in, const fs::path& out) {
  std::vector<std::string> args = {"sox",   "-t", "raw",       "-r", "8000", "-e",
                                   "a-law", "-X", in.string(), "-b", "16",   out.string()};
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawnp(&pid, "sox", nullptr, nullptr, argv.data(), environ) != 0) return false;
  int status = 0;
  return waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

std::string Slurp(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

int main() {
  std::string pattern = (fs::temp_directory_path() / "parlavo-alw2wav-XXXXXX").string();
  if (!mkdtemp(pattern.data())) return 1;
  const fs::path dir = pattern;
  const fs::path alw = dir / "hour.alw", ours = dir / "ours.wav", sox = dir / "sox.wav";
  {
    std::string bytes(kOneHourBytes, '\0');
    std::mt19937 random(1);
    for (auto& b : bytes) b = static_cast<char>(random());
    std::ofstream(alw, std::ios::binary) << bytes;
  }
  const double oursSeconds =
      BestSeconds([&] { return parlavo::audio::ConvertAlwToWav(alw.string(), ours.string(), false); });
  const double soxSeconds = BestSeconds([&] { return RunSox(alw, sox); });

  std::printf("one hour of line bytes (%zu bytes) into a 16-bit WAV, best of %d runs\n", kOneHourBytes, kRuns);
  std::printf("  ConvertAlwToWav  %8.1f ms\n", oursSeconds * 1e3);
  if (soxSeconds < 0) {
    std::printf("  sox              failed (is sox installed?)\n");
  } else {
    std::printf("  sox              %8.1f ms\n", soxSeconds * 1e3);
    std::printf("  sox / ours       %8.2f  (goal: >= 1)\n", soxSeconds / oursSeconds);
    // sox's data chunk is the tail of its file; the samples must be the same.
    const std::string a = Slurp(ours), b = Slurp(sox);
    const size_t data = 2 * kOneHourBytes;
    const bool same =
        a.size() >= data && b.size() >= data && a.compare(a.size() - data, data, b, b.size() - data, data) == 0;
    std::printf("  samples identical to sox: %s\n", same ? "yes" : "NO");
  }
  fs::remove_all(dir);
  return oursSeconds < 0 ? 1 : 0;
}
