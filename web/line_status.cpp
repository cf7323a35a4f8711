/*
 * Renders the engine's line state as one JSON object, with its two times as zero-padded local date
 * and time text and every string passed through JsonString.
 */
#include "web/line_status.h"

#include <cstdio>

#include "web/call_access.h"

namespace parlavo::web {
namespace {

std::string LocalTimeText(const os::LocalTime& t) {
  char text[64];
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d", t.year, t.month, t.day, t.hour, t.minute, t.second);
  return text;
}

}  // namespace

std::string LineStateJson(const engine::LineState& state) {
  return std::string("{\"state\":\"") + engine::LineStatusName(state.status) +
         "\",\"backEnd\":" + JsonString(state.backEnd) + ",\"where\":" + JsonString(state.where) +
         ",\"since\":" + JsonString(LocalTimeText(state.since)) + ",\"lastError\":" + JsonString(state.lastError) +
         ",\"lastErrorAt\":" + JsonString(state.lastError.empty() ? "" : LocalTimeText(state.lastErrorAt)) + "}";
}

}  // namespace parlavo::web
