#pragma once
// The web page's view of the call store in the working directory. A call is
// named by its number alone (1..9999); every file name is built from that
// number, never taken from a request or from a record's text, so no request
// reaches a file outside the call store.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/answer.h"
#include "engine/call_index.h"

namespace parlavo::web {

struct CallPage {
  int total = 0;  // the calls that match the query
  std::vector<std::shared_ptr<const engine::IndexedCall>> calls;
};

// Page `page` (0 first) of `perPage` of the calls that match `query`
// (engine/call_search.h; "" matches all), newest first (by the time the call
// was completed, then by number), from the index.
CallPage ListCalls(engine::CallIndex& calls, int page, int perPage, std::string_view query);
// The listed call `number` (its CALLnnnn.IDX exists), or nothing.
std::optional<engine::CallRecord> FindCall(engine::CallIndex& calls, int number);
// The call's playable CALLnnnn.WAV (a RIFF file), or "" when there is none.
std::string PlayableWav(engine::CallIndex& calls, int number);
// Sets `heard` and rewrites CALLnnnn.IDX atomically; false when the call is not listed.
bool MarkHeard(engine::CallIndex& calls, int number);
// Deletes the call as the desktop program does: CALLnnnn.WAV outright, the
// .ALW and .IDX into the trash when not empty (else deleted). Returns "" or
// what went wrong (the call is then still listed).
std::string DeleteCall(engine::CallIndex& calls, int number);

// The record as a JSON object for the page.
std::string CallJson(const engine::CallRecord& record);
// The same with its level strip: "strip" holds the points in base64, "" for none.
std::string CallJson(const engine::IndexedCall& call);
// `text` as a JSON string literal, quotes included.
std::string JsonString(const std::string& text);

}  // namespace parlavo::web
