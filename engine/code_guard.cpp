#include "engine/code_guard.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <fstream>
#include <optional>
#include <utility>

#include "config/config_store.h"
#include "engine/log_time.h"
#include "platform/clock.h"

namespace parlavo::engine {
namespace keys = config::keys;
using config::CfgRead;

namespace {

constexpr int64_t kDaySeconds = 24 * 60 * 60;
constexpr const char* kFailedEvent = "failed";
constexpr const char* kOffEvent = "off";

// "DD/MM/YYYY HH:MM:SS, event, caller": the time and the event; nothing for
// a line of another shape.
std::optional<std::pair<int64_t, std::string>> ParseLogLine(const std::string& line) {
  const auto time = ParseLogTime(line);
  if (!time || line.compare(time->length, 2, ", ") != 0) return std::nullopt;
  const std::string rest = line.substr(time->length + 2);
  return std::pair{SecondsOf(time->time), rest.substr(0, rest.find(','))};
}

// Failed attempts within the 24 hours before `now`, after the last switch-off.
int FailuresInLastDay(int64_t now) {
  std::ifstream in(kFailedCodeLog);
  int count = 0;
  for (std::string line; std::getline(in, line);) {
    const auto entry = ParseLogLine(line);
    if (!entry) continue;
    const auto& [seconds, event] = *entry;
    if (event == kOffEvent)
      count = 0;
    else if (event == kFailedEvent && seconds <= now && now - seconds < kDaySeconds)
      ++count;
  }
  return count;
}

// Appends one line in one write, so lines of concurrent writers never mix.
// Control characters of the caller are dropped: a line break in it could
// forge a line that resets the count.
void AppendLogLine(const os::LocalTime& t, const char* event, const std::string& callerNumber) {
  std::string line = FormatLogTime(t) + ", " + event + ", ";
  for (const char c : callerNumber)
    if (static_cast<unsigned char>(c) >= 0x20) line += c;
  line += '\n';
  const int fd = ::open(kFailedCodeLog, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  if (fd < 0) return;
  if (::write(fd, line.data(), line.size()) < 0) {
    // A full disk loses the line; the limit of the call still applies.
  }
  ::close(fd);
}

}  // namespace

bool RemoteControlAllowed() { return CfgRead(keys::kParlavoRemoteControl) != 0; }

FailedCodeVerdict RecordFailedCode(int failuresInCall, const std::string& callerNumber) {
  const os::LocalTime now = os::GetClock().LocalNow();
  AppendLogLine(now, kFailedEvent, callerNumber);
  FailedCodeVerdict verdict;
  const int perCall = CfgRead(keys::kParlavoRemoteFailuresPerCall);
  verdict.endCall = perCall > 0 && failuresInCall >= perCall;
  const int perDay = CfgRead(keys::kParlavoRemoteFailuresPerDay);
  if (perDay > 0 && FailuresInLastDay(SecondsOf(now)) >= perDay) {
    config::CfgWrite(keys::kParlavoRemoteControl, 0);
    AppendLogLine(now, kOffEvent, callerNumber);
    verdict.switchedOff = true;
  }
  return verdict;
}

}  // namespace parlavo::engine
