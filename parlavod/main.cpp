// parlavod: the answering machine without a window. It enters its data
// directory, starts the engine as the main window would, keeps the user
// interface's side of the call records (so CALLnnnn.IDX files are written),
// reports warnings and errors on standard error and lists each stored call on
// standard output. It ends on SIGINT, SIGTERM or the QUIT remote-control
// action.
//   parlavod [--data-dir DIR] [--set-web-password]

#include <signal.h>

#include <atomic>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>

#include "backends/choose_line.h"
#include "engine/answer.h"
#include "frontend/call_record_keeper.h"
#include "parlavod/web_page.h"
#include "platform/clock.h"
#include "platform/data_dir.h"

namespace {

namespace fs = std::filesystem;
using parlavo::frontend::WindowRequest;

constexpr int kConversionPollMs = 300;
constexpr long kSignalPollNs = 200'000'000;

std::atomic<bool> quitRequested = false;

void Show(const WindowRequest& request) {
  using namespace parlavo::frontend;
  if (request.kind == WindowRequest::Kind::Close) {
    quitRequested = true;
    return;
  }
  if (request.kind != WindowRequest::Kind::Post) return;
  if (request.code >= kShowWarning && request.code <= kShowFatal) {
    static constexpr const char* kLevel[] = {"warning", "error", "fatal"};
    std::fprintf(stderr, "parlavod: %s: %s\n", kLevel[request.code - kShowWarning], request.text.c_str());
  } else if (request.code == kAddCall) {
    const auto& r = request.record;
    std::printf("parlavod: call %d from %s stored: %s, %d s\n", r.number, r.caller.c_str(), r.idxName.c_str(),
                r.length);
    std::fflush(stdout);
  }
}

// The data directory by the option or the usual rule; false when unusable.
bool EnterDataDirectory(const std::string& option) {
  const fs::path exeDir = parlavo::os::ExecutableDir();
  const fs::path dir = parlavo::os::ChooseDataDir(option, exeDir);
  if (dir.empty()) {
    std::fputs("parlavod: no data directory (give --data-dir DIR)\n", stderr);
    return false;
  }
  const std::string error = parlavo::os::EnterDataDir(dir, {exeDir / "PARLAVO.NUM"});
  if (!error.empty()) std::fprintf(stderr, "parlavod: %s\n", error.c_str());
  return error.empty();
}

// Blocks until SIGINT, SIGTERM or the QUIT action.
void WaitForEnd(const sigset_t& signals) {
  const timespec poll{0, kSignalPollNs};
  while (!quitRequested && sigtimedwait(&signals, nullptr, &poll) < 0) {
  }
}

}  // namespace

int main(int argc, char** argv) {
  std::string dataDir;
  bool setWebPassword = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--data-dir" && i + 1 < argc) {
      dataDir = argv[++i];
    } else if (arg == "--set-web-password") {
      setWebPassword = true;
    } else {
      std::fprintf(arg == "--help" ? stdout : stderr, "usage: parlavod [--data-dir DIR] [--set-web-password]\n");
      return arg == "--help" ? 0 : 2;
    }
  }
  if (!EnterDataDirectory(dataDir)) return 1;
  if (setWebPassword) return parlavo::daemon::SetWebPassword();

  // Signals are taken by WaitForEnd only; the engine's threads inherit the mask.
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGINT);
  sigaddset(&signals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);
  signal(SIGPIPE, SIG_IGN);

  parlavo::frontend::CallRecordKeeper keeper;
  // Started before the engine, whose threads then only read the pointer.
  const std::unique_ptr<parlavo::web::WebServer> webPage = parlavo::daemon::StartWebPage();
  const auto sigFunc = [&keeper, &webPage](uint16_t code, const void* payload) {
    for (const auto& request : keeper.OnSig(code, payload)) {
      Show(request);
      if (webPage && request.kind == WindowRequest::Kind::Post && request.code == parlavo::frontend::kAddCall)
        webPage->NotifyNewCall(request.record);
    }
  };
  if (parlavo::engine::AnswerStart(sigFunc, parlavo::backends::ChooseLineDriver) != 0) {
    std::fputs("parlavod: the answering machine could not start\n", stderr);
    return 1;
  }
  parlavo::engine::AnswerListen();
  parlavo::engine::AnswerConvertGreetings();
  std::printf("parlavod: answering in %s\n", fs::current_path().c_str());
  std::fflush(stdout);

  WaitForEnd(signals);
  if (webPage) webPage->Stop();
  parlavo::engine::AnswerStop();
  while (parlavo::engine::AnswerIsConverting()) parlavo::os::SleepMs(kConversionPollMs);
  std::puts("parlavod: stopped");
  return 0;
}
