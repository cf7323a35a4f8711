/*
 * Keeps the shown line state and names its statuses; ChangeLineState edits in place and tells
 * whether a visible field moved.
 */
#include "engine/line_state.h"

namespace parlavo::engine {

bool ChangeLineState(LineState& state, LineStatus status, const LineReport& report, const os::LocalTime& now) {
  if (status == LineStatus::kNone || status == LineStatus::kStarting) {
    if (state.status == status) return false;
    state = LineState{status, {}, {}, now, {}, {}};
    return true;
  }
  const LineState before = state;
  if (state.status != status) {
    state.status = status;
    state.since = now;
  }
  if (!report.backEnd.empty()) state.backEnd = report.backEnd;
  if (status == LineStatus::kUp) {
    state.where = report.text;
  } else if (report.text != state.lastError || before.status != LineStatus::kDown) {
    state.lastError = report.text;
    state.lastErrorAt = now;
  }
  // since and lastErrorAt are left out, so a change that only moves a time returns false.
  return state.status != before.status || state.backEnd != before.backEnd || state.where != before.where ||
         state.lastError != before.lastError;
}

const char* LineStatusName(LineStatus status) {
  switch (status) {
    case LineStatus::kStarting:
      return "starting";
    case LineStatus::kUp:
      return "up";
    case LineStatus::kDown:
      return "down";
    default:
      return "none";
  }
}

}  // namespace parlavo::engine
