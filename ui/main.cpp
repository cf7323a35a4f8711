// parlavo: the answering machine's desktop program. One copy per program
// and user; the window is created and placed first, then the engine starts
// with the window as its user interface, and closing the window stops it.
//   parlavo [/lang:ger | --lang=deu] [--data-dir DIR]

#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QApplication>
#include <QMetaObject>
#include <QSocketNotifier>
#include <QStatusBar>
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "backends/choose_line.h"
#include "config/config_store.h"
#include "engine/answer.h"
#include "frontend/call_record_keeper.h"
#include "mail/mailer.h"
#include "platform/clock.h"
#include "platform/data_dir.h"
#include "ui/window/engine_bridge.h"
#include "ui/common/language.h"
#include "ui/window/main_window.h"
#include "ui/window/placement.h"
#include "ui/common/single_instance.h"
#include "ui/common/sound_player.h"
#include "web/server.h"

namespace {

namespace fs = std::filesystem;
using namespace parlavo;

constexpr int kConversionPollMs = 300;

// Also the text of the manual page (made with help2man when packaging).
constexpr const char* kUsage =
    "Usage: parlavo [/lang:LANG | --lang=LANG] [--data-dir DIR]\n"
    "The answering machine with its window: answers calls on the line set in the\n"
    "settings, records messages and lists them. A second start brings the\n"
    "running window forward.\n"
    "\n"
    "Options:\n"
    "  --data-dir DIR  keep settings, lists and calls in DIR (default:\n"
    "                  ~/.local/share/parlavo)\n"
    "  --lang=LANG     the window's language: eng, ger, fre, ita, spa, dut, dan,\n"
    "                  fin, nor, nyn or hun (default: the desktop's)\n"
    "  --help          show this help and end\n";

bool AsksForHelp(int argc, char** argv) {
  return std::any_of(argv + 1, argv + argc, [](const char* arg) { return std::strcmp(arg, "--help") == 0; });
}

QString DataDirOption(const QStringList& args) {
  const int at = args.indexOf(QStringLiteral("--data-dir"));
  return at >= 0 && at + 1 < args.size() ? args[at + 1] : QString();
}

// The data directory by the option or the usual rule, made the working directory.
bool EnterDataDirectory(const QString& option) {
  const fs::path exeDir = os::ExecutableDir();
  const fs::path dir = os::ChooseDataDir(option.toStdString(), exeDir);
  const std::string error =
      dir.empty() ? "no data directory (give --data-dir DIR)" : os::EnterDataDir(dir, os::BundledDataFiles(exeDir));
  if (!error.empty()) std::fprintf(stderr, "parlavo: %s\n", error.c_str());
  return error.empty();
}

// SIGTERM and SIGINT (the session ends, the service stops, Ctrl-C) close
// the window without the question, so the engine stops in order. The handler
// only writes a byte; the window thread reads it.
int signalPipe[2] = {-1, -1};

void OnStopSignal(int) {
  const char byte = 1;
  [[maybe_unused]] const ssize_t written = write(signalPipe[1], &byte, 1);
}

void CloseOnStopSignals(ui::MainWindow& window) {
  if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signalPipe) != 0) return;
  auto* notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, &window);
  QObject::connect(notifier, &QSocketNotifier::activated, &window, [&window] {
    char byte;
    [[maybe_unused]] const ssize_t got = read(signalPipe[0], &byte, 1);
    window.CloseWithoutAsking();
  });
  struct sigaction action = {};
  action.sa_handler = OnStopSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  sigaction(SIGTERM, &action, nullptr);
  sigaction(SIGINT, &action, nullptr);
}

void PlaceWindow(ui::MainWindow& window) {
  if (ui::RestorePlacement(&window)) return;
  window.resize(window.DefaultSize());
  ui::CentreWindow(&window);
  window.show();
}

// The web page when web_enabled is 1; nullptr (after a warning) when it cannot start.
std::unique_ptr<web::WebServer> StartWebPage(const std::function<void(const std::string&)>& warn,
                                             std::shared_ptr<engine::CallIndex> calls) {
  if (!config::CfgRead(config::keys::kWebEnabled)) return nullptr;
  web::WebOptions options = web::WebOptionsFromSettings();
  options.warn = warn;
  options.calls = std::move(calls);
  auto server = std::make_unique<web::WebServer>(options);
  if (const std::string error = server->Start(); !error.empty()) {
    warn("WEB: the web page could not start: " + error);
    return nullptr;
  }
  return server;
}

}  // namespace

int main(int argc, char** argv) {
  // Before the application connects to a display, so the help shows without one.
  if (AsksForHelp(argc, argv)) {
    std::fputs(kUsage, stdout);
    return 0;
  }
  QApplication app(argc, argv);
  ui::MainWindow* window = nullptr;
  if (!ui::ClaimSingleInstance(&app, [&window] {
        if (window) window->RunCommand(ui::kCmdShowWindow);
      }))
    return 0;
  const QStringList args = app.arguments();
  const int language = ui::ChooseLanguage(args);
  ui::InstallTranslations(app, language);
  if (!EnterDataDirectory(DataDirOption(args))) return 1;

  auto sound = ui::MakeSystemSoundPlayer([&window](const QString& problem) {
    if (window) window->statusBar()->showMessage(problem);
  });
  // The one index of the stored calls, read by the window, the web page and remote playback.
  const auto calls = std::make_shared<engine::CallIndex>(".");
  ui::WindowServices services = ui::DesktopServices(sound.get());
  services.calls = calls;
  ui::MainWindow mainWindow(services);
  window = &mainWindow;
  app.setQuitOnLastWindowClosed(false);
  QObject::connect(&mainWindow, &ui::MainWindow::CloseAccepted, &app, &QCoreApplication::quit, Qt::QueuedConnection);
  CloseOnStopSignals(mainWindow);
  PlaceWindow(mainWindow);

  // Warnings of the mailer and the web page reach the window as the engine's do.
  const auto warn = [&mainWindow](const std::string& text) {
    frontend::WindowRequest warning{frontend::WindowRequest::Kind::Post, frontend::kShowWarning, text, {}};
    QMetaObject::invokeMethod(
        &mainWindow, [&mainWindow, warning] { mainWindow.Handle(warning); }, Qt::QueuedConnection);
  };
  if (const std::string open = os::OpenDataDirWarning(fs::current_path()); !open.empty()) warn(open);
  mail::Mailer mailer(language, warn);
  const std::unique_ptr<web::WebServer> webPage = StartWebPage(warn, calls);
  ui::EngineBridge bridge(&mainWindow, [&mailer, &webPage, &calls](const engine::CallRecord& record) {
    calls->Refresh(record.idxName);
    mailer.OnCallStored(record);
    if (webPage) webPage->NotifyNewCall(record);
  });
  // The line's changes go to the web page; everything goes to the window.
  const engine::SigFunc toWindow = bridge.SigFunc();
  const auto sigFunc = [&toWindow, &webPage](uint16_t code, const void* payload) {
    if (code == engine::SIG_LINE_STATE && webPage) webPage->NotifyLineState();
    toWindow(code, payload);
  };
  const bool started = engine::AnswerStart(sigFunc, backends::ChooseLineDriver) == 0;
  if (started) {
    mailer.SpoolUnmailedCalls();  // after interrupted calls were listed, before the line opens
    engine::AnswerListen();
    engine::AnswerConvertGreetings();
    QMetaObject::invokeMethod(
        &mainWindow, [&mainWindow] { mainWindow.Notify(frontend::kReloadList); }, Qt::QueuedConnection);
  }
  const int exitCode = app.exec();

  sound->Stop();
  mainWindow.DeletePlaybackFile();
  if (webPage) webPage->Stop();
  if (started) {
    engine::AnswerStop();
    while (engine::AnswerIsConverting()) os::SleepMs(kConversionPollMs);
  }
  return exitCode;
}
