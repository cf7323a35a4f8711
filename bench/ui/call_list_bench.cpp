// The call list at the call store's limit: a data folder with 9,999 stored
// calls (and a caller list of 200 names) is opened in the main window.
// Prints the floor (opening and reading the 9,999 index files once), how
// long the call index takes to read them at start-up and its memory, how
// long the list takes to be shown (a new window, its list made from the
// index and painted), as a ratio to the floor, how long the search field
// takes to filter the list, how long sorting by each column takes with every
// row selected, and the program's memory. Each figure is the best of five
// runs, wall time and the process's CPU time, with the median wall time after
// it (the machine may be shared). Goals: shown < 150 ms and within 1.2 x the
// floor, each sort < 20 ms, memory < 100 MB. Runs on the offscreen platform
// unless another is set.

#include <fcntl.h>
#include <malloc.h>
#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QLineEdit>
#include <QTreeView>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/call_index.h"
#include "engine/call_store.h"
#include "ui/calls/call_list_model.h"
#include "ui/calls/call_rules.h"
#include "ui/window/main_window.h"
#include "ui/window/window_services.h"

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

double CpuMs() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// Opens and reads every CALL*.IDX once: what any reader of the records pays at least.
size_t ReadEveryIndexFile() {
  size_t bytes = 0;
  char buffer[4096];
  for (const std::string& name : engine::ListCallFiles(".IDX")) {
    const int fd = open(name.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) continue;
    for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;) bytes += static_cast<size_t>(n);
    close(fd);
  }
  return bytes;
}

size_t HeapBytes() { return mallinfo2().uordblks; }

constexpr int kRuns = 5;

// Best wall and CPU time of kRuns runs of `step` after `prepare`, and the median wall time.
struct Figure {
  double bestMs, cpuMs, medianMs;
};

Figure Measure(const std::function<void()>& prepare, const std::function<void()>& step) {
  std::vector<double> wall;
  double cpu = 1e9;
  for (int run = 0; run < kRuns; ++run) {
    prepare();
    QElapsedTimer timer;
    const double cpuStart = CpuMs();
    timer.start();
    step();
    wall.push_back(double(timer.nsecsElapsed()) / 1e6);
    cpu = std::min(cpu, CpuMs() - cpuStart);
  }
  std::sort(wall.begin(), wall.end());
  return {wall.front(), cpu, wall[wall.size() / 2]};
}

void Print(const char* what, const Figure& f, double goalMs) {
  std::printf("%-44s %6.1f ms (CPU %6.1f ms, median %6.1f ms)   goal < %.0f ms\n", what, f.bestMs, f.cpuMs, f.medianMs,
              goalMs);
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

  const Figure floor = Measure([] {}, [] { ReadEveryIndexFile(); });
  Print("floor: opening and reading 9,999 files once:", floor, 150);

  // Start-up: the program's index reads every record once (the strips follow on its own thread).
  std::shared_ptr<engine::CallIndex> calls;
  size_t heapBefore = 0;
  const Figure startUp = Measure(
      [&] {
        calls.reset();
        heapBefore = HeapBytes();
      },
      [&] { calls = std::make_shared<engine::CallIndex>("."); });
  const size_t indexBytes = HeapBytes() - heapBefore;
  Print("start-up: the call index reads 9,999 records:", startUp, 150);
  std::printf("call index of %zu calls: %.1f MiB of heap (%zu bytes a call)\n", calls->Snapshot()->byName.size(),
              double(indexBytes) / (1 << 20), indexBytes / calls->Snapshot()->byName.size());
  calls->WaitForStrips(std::chrono::minutes(5));

  std::unique_ptr<ui::MainWindow> window;
  ui::WindowServices services = ui::DesktopServices(nullptr);
  services.calls = calls;
  const Figure shown = Measure([&] { window.reset(); },
                               [&] {
                                 window = std::make_unique<ui::MainWindow>(services);
                                 window->resize(800, 600);
                                 window->show();
                                 window->Notify(frontend::kReloadList);
                                 QApplication::processEvents();
                                 window->repaint();
                               });
  std::printf("list of %d calls\n", window->Calls()->rowCount());
  Print("shown (new window, list from the index, painted):", shown, 150);
  const double ratio = shown.bestMs / floor.bestMs;
  std::printf("shown / floor: %.2f   (goal <= 1.2)\n", ratio);

  const Figure filtered = Measure([&] { window->Filter()->clear(); },
                                  [&] {
                                    window->Filter()->setText(QStringLiteral("Caller 17"));
                                    QApplication::processEvents();
                                    window->repaint();
                                  });
  Print("search field filters 9,999 rows (\"Caller 17\"):", filtered, 20);
  window->Filter()->clear();

  window->CallList()->selectAll();
  double worstSortMs = 0;
  for (int column = 0; column < ui::kColumnCount; ++column) {
    // Each run starts from another order, so every run really sorts.
    const Figure sort =
        Measure([&] { emit window->CallList()->header()->sectionClicked((column + 1) % ui::kColumnCount); },
                [&] {
                  emit window->CallList()->header()->sectionClicked(column);
                  QApplication::processEvents();
                  window->repaint();
                });
    worstSortMs = std::max(worstSortMs, sort.bestMs);
    const std::string what = "sort by column " + std::to_string(column) + " (all rows selected):";
    Print(what.c_str(), sort, 20);
  }
  const long rssKiB = ResidentKiB();
  std::printf("memory: %ld MiB resident, %ld MiB of it for the window and its list   (goal < 100 MB)\n", rssKiB / 1024,
              (rssKiB - baseKiB) / 1024);
  window.reset();
  fs::current_path(fs::temp_directory_path());
  fs::remove_all(folder);
  const bool met = shown.bestMs < 150 && ratio <= 1.2 && worstSortMs < 20 && rssKiB < 100 * 1024;
  std::printf("%s\n", met ? "all goals met" : "GOALS MISSED");
  return met ? 0 : 1;
}
