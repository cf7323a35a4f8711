#include "audio/greeting_jobs.h"

#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <system_error>
#include <thread>

#include "audio/wav_to_alw.h"
#include "config/config_store.h"
#include "config/list_files.h"
#include "platform/atomic_file.h"
#include "platform/clock.h"

namespace parlavo::audio {
namespace {

constexpr int kJobPollMs = 250;
constexpr size_t kGreetingField = 3;

std::atomic<int> greetingConversionsRunning{0};  // 0 or 1: the job holding the turn
std::atomic<int> greetingJobsQueued{0};          // started, still waiting for the turn

void Warn(const GreetingReporter& reporter, const std::string& text) {
  if (reporter.warning) reporter.warning(text);
}

void ReportError(const GreetingReporter& reporter, const std::string& text) {
  if (reporter.error) reporter.error(text);
}

void ReportRunning(const GreetingReporter& reporter, int running) {
  if (reporter.converting) reporter.converting(running);
}

size_t FindWavExtension(const std::string& name) {
  constexpr std::string_view kExtension = ".wav";
  const auto it = std::search(name.begin(), name.end(), kExtension.begin(), kExtension.end(),
                              [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
  return it == name.end() ? std::string::npos : size_t(it - name.begin());
}

bool Earlier(const timespec& a, const timespec& b) {
  return a.tv_sec < b.tv_sec || (a.tv_sec == b.tv_sec && a.tv_nsec < b.tv_nsec);
}

// The target is up to date when it exists and is not older than the source.
bool IsUpToDate(const std::string& target, const struct stat& source) {
  struct stat st {};
  return stat(target.c_str(), &st) == 0 && !Earlier(st.st_mtim, source.st_mtim);
}

bool IsHeaderProblem(ConvertStatus status) {
  return status == ConvertStatus::kNotWave || status == ConvertStatus::kEmpty ||
         status == ConvertStatus::kBadChannels || status == ConvertStatus::kBadRate;
}

// Field 3 of a list line when the line is an entry with at least three '|';
// fields are split at every '|', and empty ones are skipped as the list
// lookup does.
std::string GreetingField(std::string_view line) {
  if (line.starts_with('#') || std::count(line.begin(), line.end(), '|') < 3) return {};
  size_t field = 0;
  for (size_t pos = 0; pos <= line.size();) {
    const size_t end = std::min(line.find('|', pos), line.size());
    if (end > pos && ++field == kGreetingField) return std::string(line.substr(pos, end - pos));
    pos = end + 1;
  }
  return {};
}

void ConvertListGreetings(const char* listFile, const GreetingReporter& reporter) {
  std::ifstream list(listFile);
  std::string line;
  while (std::getline(list, line)) {
    if (line.ends_with('\r')) line.pop_back();
    if (const std::string field = GreetingField(line); !field.empty())
      ConvertWavToAlw(config::SelectTimedValue(field), reporter);
  }
}

// The settings store resolves timed values itself.
void ConvertAllGreetings(const GreetingReporter& reporter) {
  ConvertListGreetings(config::kCallerList, reporter);
  ConvertListGreetings(config::kPortList, reporter);
  ConvertWavToAlw(config::CfgRead(config::keys::kFilenameWelcomeWave), reporter);
  // The ringing sound is wanted (and its absence worth a warning) only when it is played.
  if (config::CfgRead(config::keys::kWavePlayRingring))
    ConvertWavToAlw(config::CfgRead(config::keys::kFilenameRingringWave), reporter);
}

// Waits until no other job runs (the test and the increment are one step),
// does the work, and reports. The counter goes back to 0 last, so whoever
// waits for 0 sees it only when the job has done everything.
// The job leaves the queue only after it holds the turn, so the sum of both
// counters never drops to 0 in between.
template <typename Work>
void RunJob(const GreetingReporter& reporter, Work work) {
  for (int idle = 0; !greetingConversionsRunning.compare_exchange_strong(idle, 1); idle = 0) os::SleepMs(kJobPollMs);
  greetingJobsQueued.fetch_sub(1);
  ReportRunning(reporter, 1);
  work();
  ReportRunning(reporter, 0);
  greetingConversionsRunning.fetch_sub(1);
}

// A job on a thread of its own. Without a thread the job is dropped; the
// next conversion of all greetings catches up.
template <typename Job>
void StartJob(Job job) {
  greetingJobsQueued.fetch_add(1);
  try {
    std::thread(std::move(job)).detach();
  } catch (const std::system_error&) {
    greetingJobsQueued.fetch_sub(1);
  }
}

}  // namespace

std::string AlwTargetName(const std::string& path) {
  std::string base = path.substr(path.find_last_of("/\\") + 1);
  const size_t extension = FindWavExtension(base);
  if (extension == std::string::npos) return {};
  return base.replace(extension, 4, ".ALW");
}

int ConvertWavToAlw(const std::string& path, const GreetingReporter& reporter) {
  if (path.starts_with('*')) return 0;
  struct stat source {};
  if (stat(path.c_str(), &source) != 0) {
    Warn(reporter, path + " not found!");
    return 0;
  }
  const std::string target = AlwTargetName(path);
  if (target.empty() || IsUpToDate(target, source)) return 0;
  std::FILE* in = std::fopen(path.c_str(), "rb");
  if (!in) return 0;
  // Written beside the target and renamed over it when whole: a conversion
  // that fails or is killed half-way leaves the old target (older than the
  // source, so the next job tries again), never a truncated one.
  os::AtomicFile out(target);
  if (!out.ok()) {
    std::fclose(in);
    return 0;
  }
  const ConvertStatus status =
      ConvertWavStream(in, [&out](std::span<const uint8_t> bytes) { return out.Write(bytes.data(), bytes.size()); });
  std::fclose(in);
  if (IsHeaderProblem(status)) {
    out.Commit(false);  // an empty target, as for any header error
    ReportError(reporter, ConvertStatusText(status, path));
    return 0;
  }
  return status == ConvertStatus::kDone && out.Commit(true) ? 1 : 0;
}

void StartConvertAllGreetings(const GreetingReporter& reporter) {
  StartJob([reporter] { RunJob(reporter, [&] { ConvertAllGreetings(reporter); }); });
}

void StartConvertGreeting(const std::string& path, const GreetingReporter& reporter) {
  StartJob([path, reporter] { RunJob(reporter, [&] { ConvertWavToAlw(path, reporter); }); });
}

int GreetingConversionsRunning() { return greetingConversionsRunning.load() + greetingJobsQueued.load(); }

}  // namespace parlavo::audio
