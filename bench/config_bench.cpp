// Settings and list lookups as the engine does them at every call: the
// caller list of 1,000 entries searched for its last entry (goal: well under
// 100 microseconds), and an integer read from a settings file holding every key.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "config/config_store.h"
#include "config/list_files.h"

namespace parlavo::config {
namespace {

// A fresh working directory for the benchmarks' files, removed at the end.
class BenchDir {
 public:
  BenchDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "parlavo-bench-XXXXXX").string();
    if (mkdtemp(pattern.data())) path_ = pattern;
    std::filesystem::current_path(path_);
  }
  ~BenchDir() {
    std::error_code ignored;
    std::filesystem::current_path("/", ignored);
    std::filesystem::remove_all(path_, ignored);
  }

 private:
  std::filesystem::path path_;
};

// Reads every declared key once, which fills the file with all of them as the
// program does over its first calls.
template <typename... Key>
void ReadAll(const Key&... key) {
  (CfgRead(key), ...);
}

void WriteCallerList(int entries) {
  std::ofstream list(kCallerList);
  list << "# number|name|welcome|reaction|record|delay|enabled|ringing|callback\n";
  for (int i = 0; i < entries; ++i) list << "+49 (89) " << 1000000 + i << "|Caller " << i << "|*|*|*|*|1|*|*\n";
}

void BM_ListLookupLastOf1000(benchmark::State& state) {
  WriteCallerList(1000);
  const std::string key = "4989" + std::to_string(1000000 + 999);
  for (auto _ : state) benchmark::DoNotOptimize(ListLookup(key, kCallerList, 2, "unknown"));
  if (ListLookup(key, kCallerList, 2, "") != "Caller 999") state.SkipWithError("lookup missed the last entry");
}
BENCHMARK(BM_ListLookupLastOf1000)->Unit(benchmark::kMicrosecond);

void BM_CfgReadIntFromFullFile(benchmark::State& state) {
  std::filesystem::remove(kConfigFile);
  ReadAll(keys::kParlavoActive, keys::kParlavoActiveOnStartup, keys::kParlavoActiveTime, keys::kParlavoRunCnt,
          keys::kParlavoPriority, keys::kParlavoCodecUlaw, keys::kParlavoIsCallerId, keys::kParlavoCtiSupport,
          keys::kParlavoCtiProgram, keys::kComDevice, keys::kDefaultAnswerDelay, keys::kDefaultMaxRecordTime,
          keys::kDefaultMaxSilenceTime, keys::kSilenceBorder, keys::kPlayBeep, keys::kFilenameWelcomeWave,
          keys::kFilenameRingringWave, keys::kWavePlayRingring, keys::kWave16bit, keys::kWindowIgnoreEmpty,
          keys::kExpandCallerId, keys::kDtmfSupport, keys::kDtmfUpBorder, keys::kDtmfDownBorder, keys::kCallBackNumber,
          keys::kCallBackActive, keys::kCallBackLimit, keys::kOutgoingNumber, keys::kOutCipValue, keys::kCapiController,
          keys::kCapiSetSignal, keys::kZeroBehavior, keys::kTextUnknownIsdn, keys::kTextUnknownAnalog,
          keys::kFilenameLog, keys::kFilenameDebug, keys::kDebugDataB3, keys::kStartDisconnect, keys::kStartDiscProc,
          keys::kStartDiscParm, keys::kRescanTime, keys::kBeepOnCalls, keys::kBeepOnCallsFrequency,
          keys::kBeepOnCallsDuration, keys::kBeepOnCallsDelay, keys::kModemSearchFromCom, keys::kModemSearchToCom,
          keys::kModemBitrate, keys::kModemInitString, keys::kModemRingString, keys::kWindowRestore,
          keys::kWindowConfirmDelete, keys::kWindowConfirmExit, keys::kShowPopupWindow, keys::kWindowSavecallasPath,
          keys::kWindowXpos, keys::kWindowYpos, keys::kWindowXsize, keys::kWindowYsize, keys::kWindowViewFlags,
          keys::kWindowColSize, keys::kWindowFrameControlsHidden, keys::kParlavoCapiLibrary);
  // The last key of the file: the whole file is scanned at every read.
  for (auto _ : state) benchmark::DoNotOptimize(CfgRead(keys::kWindowFrameControlsHidden));
  state.counters["file_bytes"] = static_cast<double>(std::filesystem::file_size(kConfigFile));
}
BENCHMARK(BM_CfgReadIntFromFullFile)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace parlavo::config

int main(int argc, char** argv) {
  parlavo::config::BenchDir dir;
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
