#include "engine/call_recovery.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <ctime>
#include <fstream>
#include <optional>
#include <set>
#include <tuple>

#include "config/config_store.h"
#include "engine/call_store.h"
#include "engine/log_time.h"

namespace parlavo::engine {
namespace keys = config::keys;
using config::CfgRead;

namespace {

// The call log's line is written when the call is offered, the recording is
// created at the same moment; the stamps have whole seconds.
constexpr int64_t kLogBeforeFileSeconds = 5;
constexpr int64_t kLogAfterFileSeconds = 2;
// Without a creation time the recording's start is estimated from its last
// change and size; ringing and welcome text came before it.
constexpr int64_t kLongestRingAndWelcomeSeconds = 600;
constexpr int64_t kLineBytesPerSecond = 8000;
constexpr size_t kLogFields = 8;
constexpr int kModemDevice = 3;

os::LocalTime LocalTimeOf(time_t seconds) {
  tm local{};
  localtime_r(&seconds, &local);
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_wday == 0 ? 7 : local.tm_wday,
          local.tm_hour,        local.tm_min,     local.tm_sec,  0};
}

CallTime CallTimeOf(const os::LocalTime& t) {
  auto u16 = [](int v) { return static_cast<uint16_t>(v); };
  return {u16(t.year), u16(t.month), u16(t.weekday), u16(t.day), u16(t.hour), u16(t.minute), u16(t.second), 0};
}

// The call number of "CALLnnnn.WAV" as the engine names recordings; -1 for other names.
int RecordingNumber(const std::string& name) {
  if (name.size() != 12) return -1;
  int number = 0;
  for (size_t i = 4; i < 8; ++i) {
    if (!std::isdigit(static_cast<unsigned char>(name[i]))) return -1;
    number = number * 10 + (name[i] - '0');
  }
  return CallFileName(number, ".WAV") == name ? number : -1;
}

// The seconds (local scale of SecondsOf) between which the call's log line was written.
struct LogWindow {
  int64_t earliest = 0;
  int64_t latest = 0;
};

// An interrupted recording and when it was created (nanoseconds; 0 when the
// file system keeps no creation time).
struct Interrupted {
  std::string wavName;
  int number = 0;
  int64_t createdNs = 0;
};

int64_t CreatedNs(const std::string& name) {
  struct statx info {};
  if (statx(AT_FDCWD, name.c_str(), 0, STATX_BTIME, &info) != 0 || !(info.stx_mask & STATX_BTIME)) return 0;
  return int64_t{info.stx_btime.tv_sec} * 1'000'000'000 + info.stx_btime.tv_nsec;
}

// Creation time when the file system keeps one, else an estimate from the
// last change and the size; `changed` is the last change.
std::optional<LogWindow> WindowOf(const std::string& name, time_t& changed) {
  struct statx info {};
  if (statx(AT_FDCWD, name.c_str(), 0, STATX_BTIME | STATX_MTIME | STATX_SIZE, &info) != 0) return std::nullopt;
  changed = info.stx_mtime.tv_sec;
  if (info.stx_mask & STATX_BTIME) {
    const int64_t created = SecondsOf(LocalTimeOf(info.stx_btime.tv_sec));
    return LogWindow{created - kLogBeforeFileSeconds, created + kLogAfterFileSeconds};
  }
  const int64_t recorded = static_cast<int64_t>(info.stx_size) / kLineBytesPerSecond;
  const int64_t started = SecondsOf(LocalTimeOf(changed)) - recorded;
  return LogWindow{started - kLongestRingAndWelcomeSeconds, started + kLogAfterFileSeconds};
}

std::vector<std::string> SplitFields(const std::string& text) {
  std::vector<std::string> fields;
  for (size_t start = 0;;) {
    const size_t comma = text.find(", ", start);
    fields.push_back(text.substr(start, comma - start));
    if (comma == std::string::npos) return fields;
    start = comma + 2;
  }
}

// One line of the call log: its time and its fields after the time.
struct LogLine {
  os::LocalTime time;
  int64_t seconds = 0;
  std::vector<std::string> fields;
};

std::vector<LogLine> ReadCallLog() {
  std::vector<LogLine> lines;
  const std::string path = CfgRead(keys::kFilenameLog);
  std::ifstream in(path, std::ios::binary);
  for (std::string line; !path.empty() && std::getline(in, line);) {
    const auto time = ParseLogTime(line);
    if (!time || line.compare(time->length, 2, ", ") != 0) continue;
    lines.push_back({time->time, SecondsOf(time->time), SplitFields(line.substr(time->length + 2))});
  }
  return lines;
}

// Fills caller, number, port and time from the latest call-log line inside
// `window` among the first `limit` lines; returns its index, or -1 when
// there is none. A line with more fields than the log writes (a name holding
// ", ") gives only its time and caller.
int FillFromCallLog(const std::vector<LogLine>& log, size_t limit, const LogWindow& window, CallRecord& record) {
  for (size_t i = std::min(limit, log.size()); i-- > 0;) {
    const LogLine& line = log[i];
    if (line.seconds < window.earliest || line.seconds > window.latest) continue;
    record.when = CallTimeOf(line.time);
    record.callerNumber = line.fields[0];
    record.caller = line.fields.size() == kLogFields - 1 ? line.fields[1] : line.fields[0];
    record.port = line.fields.size() == kLogFields - 1 ? line.fields[3] : "";
    return static_cast<int>(i);
  }
  return -1;
}

void FillUnknown(time_t changed, CallRecord& record) {
  record.when = CallTimeOf(LocalTimeOf(changed));
  record.callerNumber =
      CfgRead(CfgRead(keys::kComDevice) == kModemDevice ? keys::kTextUnknownAnalog : keys::kTextUnknownIsdn);
  record.caller = record.callerNumber;
}

uintmax_t SizeOf(const std::string& name) {
  struct stat info {};
  return stat(name.c_str(), &info) == 0 ? static_cast<uintmax_t>(info.st_size) : 0;
}

// Converts one interrupted recording and writes its record; its call-log
// line is the latest one that fits among the first `logLimit`, whose index
// goes to `logLimit` (the calls recorded before it have earlier lines).
int Recover(const Interrupted& call, const std::vector<LogLine>& log, size_t& logLimit) {
  CallRecord record;
  record.number = call.number;
  record.wavName = call.wavName;
  record.alwName = CallFileName(call.number, ".ALW");
  record.idxName = CallFileName(call.number, ".IDX");
  time_t changed = 0;
  const auto window = WindowOf(call.wavName, changed);
  const int line = window ? FillFromCallLog(log, logLimit, *window, record) : -1;
  if (line < 0) FillUnknown(changed, record);
  else logLimit = static_cast<size_t>(line);
  if (IsRawRecording(call.wavName)) ConvertRawRecording(call.wavName, CfgRead(keys::kWave16bit) == 0);
  record.length = static_cast<int>(SizeOf(record.alwName) / kBytesPerSecondOfLength);
  if (record.length == 0 && CfgRead(keys::kWindowIgnoreEmpty)) return 0;
  return WriteCallRecord(record);
}

}  // namespace

// Several calls may have been in progress at once (SIP), their log lines
// written in the order the calls came, as their recordings were created:
// the newest recording takes the latest line that fits, the one before it
// the latest line before that, and so on, so no two share a line.
int RecoverInterruptedCalls() {
  std::set<int> listed;
  for (const std::string& idx : ListCallFiles(".IDX")) listed.insert(RecordingNumber(idx.substr(0, 8) + ".WAV"));
  std::vector<Interrupted> calls;
  for (const std::string& wav : ListCallFiles(".WAV")) {
    const int number = RecordingNumber(wav);
    if (number > 0 && !listed.contains(number)) calls.push_back({wav, number, CreatedNs(wav)});
  }
  std::sort(calls.begin(), calls.end(), [](const Interrupted& a, const Interrupted& b) {
    return std::tie(a.createdNs, a.number) > std::tie(b.createdNs, b.number);
  });
  const std::vector<LogLine> log = calls.empty() ? std::vector<LogLine>{} : ReadCallLog();
  size_t logLimit = log.size();
  int recovered = 0;
  for (const Interrupted& call : calls) recovered += Recover(call, log, logLimit);
  return recovered;
}

}  // namespace parlavo::engine
