#pragma once
// The web page's view of the call store in the working directory. A call is
// named by its number alone (1..9999); every file name is built from that
// number, never taken from a request or from a record's text, so no request
// reaches a file outside the call store.

#include <optional>
#include <string>
#include <vector>

#include "engine/answer.h"

namespace parlavo::web {

struct CallPage {
  int total = 0;
  std::vector<engine::CallRecord> calls;
};

// Page `page` (0 first) of `perPage` calls, newest first (by the time the
// call was completed, then by number).
CallPage ListCalls(int page, int perPage);
// The listed call `number` (its CALLnnnn.IDX exists), or nothing.
std::optional<engine::CallRecord> FindCall(int number);
// The call's playable CALLnnnn.WAV (a RIFF file), or "" when there is none.
std::string PlayableWav(int number);
// Sets `heard` and rewrites CALLnnnn.IDX atomically; false when the call is not listed.
bool MarkHeard(int number);
// Deletes the call as the desktop program does: CALLnnnn.WAV outright, the
// .ALW and .IDX into the trash when not empty (else deleted). Returns "" or
// what went wrong (the call is then still listed).
std::string DeleteCall(int number);

// The record as a JSON object for the page.
std::string CallJson(const engine::CallRecord& record);
// `text` as a JSON string literal, quotes included.
std::string JsonString(const std::string& text);

}  // namespace parlavo::web
