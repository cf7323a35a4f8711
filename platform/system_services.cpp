#include "platform/system_services.h"

#include <fcntl.h>
#include <linux/input.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <thread>

extern char** environ;

namespace parlavo::os {
namespace {

// The child starts with no blocked signals and every signal at its default
// action, whatever the starting thread blocks or ignores (parlavod blocks
// SIGINT and SIGTERM and ignores SIGPIPE), so it can be stopped as usual.
void SpawnDetached(const std::vector<std::string>& argv) {
  std::vector<char*> args;
  for (const auto& word : argv) args.push_back(const_cast<char*>(word.c_str()));
  args.push_back(nullptr);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t none, all;
  sigemptyset(&none);
  sigfillset(&all);
  posix_spawnattr_setsigmask(&attributes, &none);
  posix_spawnattr_setsigdefault(&attributes, &all);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
  pid_t pid = 0;
  const int failed = posix_spawnp(&pid, args[0], nullptr, &attributes, args.data(), environ);
  posix_spawnattr_destroy(&attributes);
  // The child is reaped on a short-lived thread so no zombie stays behind.
  if (!failed) std::thread([pid] { waitpid(pid, nullptr, 0); }).detach();
}

bool IsExecutableFile(const std::string& path) {
  struct stat info {};
  return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && access(path.c_str(), X_OK) == 0;
}

// A name without a slash is a program looked up in PATH; a path to a file
// that is not executable is a document, opened with the desktop's handler.
bool IsDocument(const std::string& program) {
  if (program.find('/') == std::string::npos) return false;
  return !IsExecutableFile(program);
}

void BeepThroughInputDevice(int frequencyHz, int durationMs) {
  int fd = open("/dev/input/by-path/platform-pcspkr-event-spkr", O_WRONLY | O_CLOEXEC);
  if (fd < 0) {
    std::fputc('\a', stderr);
    return;
  }
  input_event tone{};
  tone.type = EV_SND;
  tone.code = SND_TONE;
  tone.value = frequencyHz;
  if (write(fd, &tone, sizeof tone) == sizeof tone) {
    std::this_thread::sleep_for(std::chrono::milliseconds(durationMs));
    tone.value = 0;
    (void)!write(fd, &tone, sizeof tone);
  }
  close(fd);
}

class RealServices final : public SystemServices {
 public:
  void StartProgram(const std::string& program, const std::vector<std::string>& arguments) override {
    if (program.empty()) return;
    std::vector<std::string> argv;
    if (IsDocument(program)) argv.push_back("xdg-open");
    argv.push_back(program);
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    SpawnDetached(argv);
  }

  void SetPriority(PriorityClass priority) override {
    int nice = 0;
    switch (priority) {
      case PriorityClass::Idle:
        nice = 19;
        break;
      case PriorityClass::Normal:
        nice = 0;
        break;
      case PriorityClass::High:
        nice = -10;
        break;
      case PriorityClass::RealTime:
        nice = -20;
        break;
    }
    (void)setpriority(PRIO_PROCESS, 0, nice);
  }

  void SpeakerBeep(int frequencyHz, int durationMs) override { BeepThroughInputDevice(frequencyHz, durationMs); }

  // Asks logind for a reboot without interaction; without the right nothing happens.
  void RestartComputer() override {
    SpawnDetached({"busctl", "call", "org.freedesktop.login1", "/org/freedesktop/login1",
                   "org.freedesktop.login1.Manager", "Reboot", "b", "false"});
  }
};

RealServices realServices;
std::atomic<SystemServices*> currentServices{&realServices};

}  // namespace

SystemServices& Services() { return *currentServices.load(); }

void SetServices(SystemServices* services) { currentServices.store(services ? services : &realServices); }

std::vector<std::string> SplitArguments(const std::string& text) {
  std::vector<std::string> words;
  std::string word;
  bool inWord = false;
  bool quoted = false;
  for (char c : text) {
    if (c == '"') {
      quoted = !quoted;
      inWord = true;
    } else if ((c == ' ' || c == '\t') && !quoted) {
      if (inWord) words.push_back(word);
      word.clear();
      inWord = false;
    } else {
      word += c;
      inWord = true;
    }
  }
  if (inWord) words.push_back(word);
  return words;
}

void RunProgram(const std::string& program, const std::string& arguments) {
  Services().StartProgram(program, SplitArguments(arguments));
}

}  // namespace parlavo::os
