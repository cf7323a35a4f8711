// parlavod: the answering machine without a window. It enters its data
// directory, starts the engine as the main window would, keeps the user
// interface's side of the call records (so CALLnnnn.IDX files are written),
// reports warnings and errors on standard error and lists each stored call on
// standard output, mails new messages when mail is set up and serves the
// web page when it is switched on. It ends on SIGINT, SIGTERM or the QUIT
// remote-control action.
//   parlavod [--data-dir DIR]
//            [--test-mail | --set-mail-password | --retry-mail | --set-web-password |
//             --set-sip-password]

#include <signal.h>

#include <atomic>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>

#include "backends/choose_line.h"
#include "engine/answer.h"
#include "frontend/call_record_keeper.h"
#include "mail/mail_commands.h"
#include "mail/mail_texts.h"
#include "mail/mailer.h"
#include "mail/password_file.h"
#include "parlavod/web_page.h"
#include "platform/clock.h"
#include "platform/data_dir.h"
#include "platform/secret_input.h"
#include "sip/sip_settings.h"

namespace {

namespace fs = std::filesystem;
using parlavo::frontend::WindowRequest;

constexpr int kConversionPollMs = 300;
constexpr long kSignalPollNs = 200'000'000;

// Also the text of the manual page (made with help2man when packaging).
constexpr const char* kUsage =
    "Usage: parlavod [--data-dir DIR] [--test-mail | --set-mail-password | --retry-mail | --set-web-password |\n"
    "                                  --set-sip-password]\n"
    "The answering machine without a window: answers calls on the line set in\n"
    "PARLAVO.CFG, stores them, lists each stored call on standard output, mails\n"
    "new messages and serves the web page when these are set up. It ends on\n"
    "SIGINT or SIGTERM.\n"
    "\n"
    "Options:\n"
    "  --data-dir DIR       keep settings, lists and calls in DIR (default:\n"
    "                       ~/.local/share/parlavo)\n"
    "  --test-mail          send a test mail with the mail settings, then end\n"
    "  --set-mail-password  read the mail server's password from standard input,\n"
    "                       store it, then end\n"
    "  --retry-mail         send the mails the server refused once more, then end\n"
    "  --set-web-password   read the web page's password, store its hash, then end\n"
    "  --set-sip-password   read the SIP account's password from standard input,\n"
    "                       store it, then end\n"
    "  --help               show this help and end\n";

std::atomic<bool> quitRequested = false;

void Warn(const std::string& text) { std::fprintf(stderr, "parlavod: warning: %s\n", text.c_str()); }

void Show(const WindowRequest& request, parlavo::mail::Mailer& mailer) {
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
    mailer.OnCallStored(r);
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
  const std::string error = parlavo::os::EnterDataDir(dir, parlavo::os::BundledDataFiles(exeDir));
  if (!error.empty()) std::fprintf(stderr, "parlavod: %s\n", error.c_str());
  if (const std::string open = parlavo::os::OpenDataDirWarning(fs::current_path()); error.empty() && !open.empty())
    Warn(open);
  return error.empty();
}

int TestMail() {
  const std::string error = parlavo::mail::SendTestMail(parlavo::mail::LanguageOfEnvironment());
  if (!error.empty()) std::fprintf(stderr, "parlavod: %s\n", error.c_str());
  else std::puts("parlavod: test mail sent");
  return error.empty() ? 0 : 1;
}

// Reads a password from standard input (no echo on a terminal) and stores
// it in its 0600 file with `write`.
int SetPassword(const char* what, const char* file, std::string (*write)(const std::string&)) {
  std::string password;
  std::string prompt = std::string(what) + " password: ";
  prompt[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(prompt[0])));
  if (!parlavo::os::ReadSecretLine(stdin, prompt.c_str(), password)) {
    std::fputs("parlavod: no password given\n", stderr);
    return 1;
  }
  const std::string error = write(password);
  if (!error.empty()) std::fprintf(stderr, "parlavod: %s\n", error.c_str());
  else std::printf("parlavod: %s password stored in %s\n", what, (fs::current_path() / file).c_str());
  return error.empty() ? 0 : 1;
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
  std::string command;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--data-dir" && i + 1 < argc) {
      dataDir = argv[++i];
    } else if ((arg == "--test-mail" || arg == "--set-mail-password" || arg == "--retry-mail" ||
                arg == "--set-web-password" || arg == "--set-sip-password") &&
               command.empty()) {
      command = arg;
    } else {
      std::fputs(kUsage, arg == "--help" ? stdout : stderr);
      return arg == "--help" ? 0 : 2;
    }
  }
  if (!EnterDataDirectory(dataDir)) return 1;
  if (command == "--test-mail") return TestMail();
  if (command == "--set-mail-password")
    return SetPassword("mail", parlavo::mail::kPasswordFile,
                       [](const std::string& password) { return parlavo::mail::WriteMailPassword(password); });
  if (command == "--set-sip-password") return SetPassword("SIP", parlavo::sip::kPasswordFile, parlavo::sip::WriteSipPassword);
  if (command == "--retry-mail") {
    std::printf("parlavod: %d refused mails will be sent again\n", parlavo::mail::MailSpool().RetryRefused());
    return 0;
  }
  if (command == "--set-web-password") return parlavo::daemon::SetWebPassword();

  // Signals are taken by WaitForEnd only; the engine's threads inherit the mask.
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGINT);
  sigaddset(&signals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);
  signal(SIGPIPE, SIG_IGN);

  parlavo::mail::Mailer mailer(parlavo::mail::LanguageOfEnvironment(), Warn);
  parlavo::frontend::CallRecordKeeper keeper;
  // Started before the engine, whose threads then only read the pointer.
  // The one index of the stored calls, read by the web page and remote playback.
  const auto calls = std::make_shared<parlavo::engine::CallIndex>(".");
  const std::unique_ptr<parlavo::web::WebServer> webPage = parlavo::daemon::StartWebPage(calls);
  const auto sigFunc = [&keeper, &mailer, &webPage, &calls](uint16_t code, const void* payload) {
    if (code == parlavo::engine::SIG_LINE_STATE && webPage) webPage->NotifyLineState();
    for (const auto& request : keeper.OnSig(code, payload)) {
      if (request.kind == WindowRequest::Kind::Post && request.code == parlavo::frontend::kAddCall)
        calls->Refresh(request.record.idxName);
      Show(request, mailer);
      if (webPage && request.kind == WindowRequest::Kind::Post && request.code == parlavo::frontend::kAddCall)
        webPage->NotifyNewCall(request.record);
    }
  };
  if (parlavo::engine::AnswerStart(sigFunc, parlavo::backends::ChooseLineDriver) != 0) {
    std::fputs("parlavod: the answering machine could not start\n", stderr);
    return 1;
  }
  mailer.SpoolUnmailedCalls();  // after interrupted calls were listed, before the line opens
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
