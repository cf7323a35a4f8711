// The call list at the call store's limit: a data folder with 9,999 stored
// calls (and a caller list of 200 names) is opened in the main window.
// Prints how long the list takes to be shown, how long sorting by each
// column takes, and the program's memory. Goals: shown < 1 s, each sort
// < 100 ms, memory < 100 MB. Runs on the offscreen platform unless another
// is set.

#include <QApplication>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QTreeView>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/call_store.h"
#include "ui/call_list_model.h"
#include "ui/call_rules.h"
#include "ui/main_window.h"
#include "ui/stored_calls.h"
#include "ui/window_services.h"

namespace {

namespace fs = std::filesystem;
using namespace parlavo;

constexpr int kCalls = engine::kMaxCallNumber;
constexpr int kNames = 200;

void MakeDataFolder() {
  std::ofstream names("PARLAVO.NAM");
  for (int i = 0; i < kNames; ++i) names << "0301" << 1000 + i << "|Caller " << i << "\n";
  std::ofstream("PARLAVO.CFG") << "parlavo_run_cnt=1\n";
  for (int n = 1; n <= kCalls; ++n) {
    engine::CallRecord r;
    r.number = n;
    r.caller = "0301" + std::to_string(1000 + n % (2 * kNames));
    r.callerNumber = r.caller;
    r.port = n % 3 ? "Office" : "Home";
    r.length = n % 5 ? n % 300 : 0;
    r.heard = n % 2;
    r.digital = n % 47 == 0;
    r.when = {static_cast<uint16_t>(2020 + n % 7),
              static_cast<uint16_t>(1 + n % 12),
              0,
              static_cast<uint16_t>(1 + n % 28),
              static_cast<uint16_t>(n % 24),
              static_cast<uint16_t>(n % 60),
              static_cast<uint16_t>(n * 7 % 60),
              0};
    r.wavName = engine::CallFileName(n, ".WAV");
    r.alwName = engine::CallFileName(n, ".ALW");
    r.idxName = engine::CallFileName(n, ".IDX");
    engine::WriteCallRecord(r);
  }
}

long ResidentKiB() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
  return -1;
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const fs::path folder = fs::temp_directory_path() / ("parlavo-list-bench-" + std::to_string(getpid()));
  fs::create_directories(folder);
  fs::current_path(folder);
  std::printf("making %d stored calls in %s\n", kCalls, folder.c_str());
  MakeDataFolder();
  const long baseKiB = ResidentKiB();

  QElapsedTimer timer;
  timer.start();
  const size_t readCalls = ui::ReadStoredCalls().size();
  std::printf("reading %zu index files alone:  %5lld ms\n", readCalls, timer.elapsed());

  timer.restart();
  ui::MainWindow window(ui::DesktopServices(nullptr));
  window.resize(800, 600);
  window.show();
  window.Notify(frontend::kReloadList);
  QApplication::processEvents();
  window.repaint();
  const qint64 shownMs = timer.elapsed();
  std::printf("list of %d calls shown:  %5lld ms   (goal < 1000 ms)\n", window.Calls()->rowCount(), shownMs);

  window.CallList()->selectAll();
  qint64 worstSortMs = 0;
  for (int column = 0; column < ui::kColumnCount; ++column) {
    timer.restart();
    emit window.CallList()->header()->sectionClicked(column);
    QApplication::processEvents();
    const qint64 ms = timer.elapsed();
    worstSortMs = std::max(worstSortMs, ms);
    std::printf("sort by column %d (all rows selected): %4lld ms   (goal < 100 ms)\n", column, ms);
  }
  const long rssKiB = ResidentKiB();
  std::printf("memory: %ld MiB resident, %ld MiB of it for the window and its list   (goal < 100 MB)\n", rssKiB / 1024,
              (rssKiB - baseKiB) / 1024);
  fs::current_path(fs::temp_directory_path());
  fs::remove_all(folder);
  const bool met = shownMs < 1000 && worstSortMs < 100 && rssKiB < 100 * 1024;
  std::printf("%s\n", met ? "all goals met" : "GOALS MISSED");
  return met ? 0 : 1;
}
