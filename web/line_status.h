#pragma once
// The line's state as the web page shows it (GET /api/line and the "line"
// event of /api/events).

#include <string>

#include "engine/line_state.h"

namespace parlavo::web {

// {"state":"none|starting|up|down","backEnd":"capi|modem|sip|","where":...,
//  "since":"YYYY-MM-DDTHH:MM:SS","lastError":...,"lastErrorAt":"...|"} in
// the machine's local time, as the call list gives its times.
std::string LineStateJson(const engine::LineState& state);

}  // namespace parlavo::web
