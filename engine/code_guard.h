#pragma once
// Protection of remote control against guessed codes. Every failed code
// attempt is appended to BADCODES.LOG with its time and the caller's number;
// the attempts of the last 24 hours (by the clock service) since remote
// control was last switched off are counted from that log, so the count
// survives a restart.

#include <string>

namespace parlavo::engine {

inline constexpr const char* kFailedCodeLog = "BADCODES.LOG";

// Whether remote-control codes are accepted at all (parlavo_remote_control).
bool RemoteControlAllowed();

struct FailedCodeVerdict {
  bool endCall = false;      // the limit of one call is reached
  bool switchedOff = false;  // the 24-hour limit is reached: remote control is now off
};

// Logs one failed attempt, the `failuresInCall`-th of the current call, and
// applies both limits: at the 24-hour limit parlavo_remote_control is set to
// 0 and the switch-off is logged.
FailedCodeVerdict RecordFailedCode(int failuresInCall, const std::string& callerNumber);

}  // namespace parlavo::engine
