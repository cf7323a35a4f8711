#pragma once
// The line's state for the owner: whether the back end can take calls now
// (CAPI registered, the modem answered its initialisation, SIP registered),
// since when, the last error that took the line down and the back end in
// use. Back ends report with EV_LINE_UP and EV_LINE_DOWN; the engine keeps
// the state, tells the user interface of each change with SIG_LINE_STATE
// and hands out copies with AnswerLineState.

#include <string>

#include "platform/clock.h"

namespace parlavo::engine {

enum class LineStatus {
  kNone,      // no back end open
  kStarting,  // opened, not yet up
  kUp,
  kDown,  // lost, or failed before it was ever up
};

// Payload of EV_LINE_UP and EV_LINE_DOWN.
struct LineReport {
  std::string backEnd;  // "capi", "modem" or "sip"
  std::string text;     // up: where the line is (controller, port, account); down: why it was lost
};

struct LineState {
  LineStatus status = LineStatus::kNone;
  std::string backEnd;    // the last one named; kept while the line is down
  std::string where;      // as the latest EV_LINE_UP named it
  os::LocalTime since;    // when the status last changed
  std::string lastError;  // the latest loss, kept after the line is back
  os::LocalTime lastErrorAt;
};

// Applies one change at `now`. kStarting and kNone begin afresh (the line is
// opened or closed); kUp and kDown take the report, a repeated one keeps its
// time. Returns whether anything the owner is shown changed.
bool ChangeLineState(LineState& state, LineStatus status, const LineReport& report, const os::LocalTime& now);

// "none", "starting", "up" or "down".
const char* LineStatusName(LineStatus status);

}  // namespace parlavo::engine
