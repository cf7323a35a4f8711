/*
 * Gives the web server access to stored calls: listing a page, finding a record, picking a
 * playable WAV, marking a call heard and deleting it, and writing calls as JSON. Reads go through
 * a fresh snapshot of the CallIndex. MarkHeard and DeleteCall read the .IDX file from disk under
 * writeMutex, change the files, and then have the index refresh that file. JsonString escapes text
 * for both CallJson overloads and for the answering-times page.
 */
#include "web/call_access.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <mutex>

#include <sodium.h>

#include "engine/call_search.h"
#include "engine/call_store.h"
#include "web/trash.h"

namespace parlavo::web {
namespace fs = std::filesystem;
namespace {

// One rewrite at a time: WriteCallRecord writes beside the record under a fixed name.
std::mutex writeMutex;

// Every lookup and change by number checks this first; numbers outside 1..kMaxCallNumber count as
// no call.
bool ValidNumber(int number) { return number >= 1 && number <= engine::kMaxCallNumber; }

// A missing file counts as done; a non-empty one goes to the trash, and MoveToTrash's result is
// returned; an empty file, or one whose size cannot be read, is removed. The result is "" when the
// file is gone afterwards.
std::string DisposeFile(const std::string& name) {
  std::error_code ec;
  const auto size = fs::file_size(name, ec);
  if (ec && !fs::exists(name)) return "";
  if (!ec && size > 0) return MoveToTrash(name);
  return fs::remove(name, ec) || !fs::exists(name) ? "" : "cannot delete " + name;
}

}  // namespace

CallPage ListCalls(engine::CallIndex& calls, int page, int perPage, std::string_view query) {
  const auto snapshot = calls.FreshSnapshot();
  const engine::CallQuery match(query);
  // Pages count from zero: page 2 with 20 per page keeps the matching calls at positions 40 to 59,
  // while total counts all matches.
  const size_t first = static_cast<size_t>(page) * static_cast<size_t>(perPage);
  CallPage result;
  for (const auto& call : snapshot->newestFirst) {
    // Non-canonical entries are skipped before counting, so they affect neither the page nor the
    // total.
    if (!call->canonical || (!match.empty() && !match.Matches(call->search))) continue;
    const auto at = static_cast<size_t>(result.total++);
    if (at >= first && at < first + static_cast<size_t>(perPage)) result.calls.push_back(call);
  }
  return result;
}

std::optional<engine::CallRecord> FindCall(engine::CallIndex& calls, int number) {
  if (!ValidNumber(number)) return std::nullopt;
  const auto snapshot = calls.FreshSnapshot();
  const engine::IndexedCall* call = snapshot->Find(engine::CallFileName(number, ".IDX"));
  if (!call) return std::nullopt;
  return call->record;
}

std::string PlayableWav(engine::CallIndex& calls, int number) {
  // Only a number in the index is served, and only when the file's first four bytes read "RIFF"; a
  // shorter file fails the read.
  if (!FindCall(calls, number)) return "";
  const std::string wav = engine::CallFileName(number, ".WAV");
  char head[4] = {};
  std::ifstream in(wav, std::ios::binary);
  return in.read(head, sizeof head) && std::string_view(head, 4) == "RIFF" ? wav : "";
}

// The record is read from its file, the truth, not from the index.
bool MarkHeard(engine::CallIndex& calls, int number) {
  std::lock_guard lock(writeMutex);
  const std::string idx = engine::CallFileName(number, ".IDX");
  engine::CallRecord record;
  if (!ValidNumber(number) || !engine::ReadCallRecord(record, idx)) return false;
  // An already heard call returns true without writing the file or refreshing the index.
  if (record.heard == 1) return true;
  record.heard = 1;
  // Success means WriteCallRecord returned 1; the index is refreshed either way, so it follows
  // whatever is now on disk.
  const bool written = engine::WriteCallRecord(record) == 1;
  calls.Refresh(idx);
  return written;
}

std::string DeleteCall(engine::CallIndex& calls, int number) {
  std::lock_guard lock(writeMutex);
  const std::string idx = engine::CallFileName(number, ".IDX");
  engine::CallRecord record;
  if (!ValidNumber(number) || !engine::ReadCallRecord(record, idx)) return "no call " + std::to_string(number);
  std::error_code ec;
  // The WAV is removed outright and any error is ignored. The .IDX is disposed of only when the
  // .ALW was, so a failed .ALW keeps the call listed.
  fs::remove(engine::CallFileName(number, ".WAV"), ec);
  std::string error = DisposeFile(engine::CallFileName(number, ".ALW"));
  if (error.empty()) error = DisposeFile(idx);
  calls.Refresh(idx);
  return error;
}

std::string JsonString(const std::string& text) {
  std::string out = "\"";
  for (unsigned char c : text) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c < 0x20 || c == '<' || c == '>' || c == '&' || c == 0x7f) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
      out += escaped;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out + "\"";
}

std::string CallJson(const engine::IndexedCall& call) {
  std::string json = CallJson(call.record);
  // The length from sodium_base64_ENCODED_LEN counts a terminating NUL, which the find below cuts
  // off.
  std::string strip(sodium_base64_ENCODED_LEN(call.strip.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
  sodium_bin2base64(strip.data(), strip.size(), reinterpret_cast<const unsigned char*>(call.strip.data()),
                    call.strip.size(), sodium_base64_VARIANT_ORIGINAL);
  strip.resize(strip.find('\0'));
  // The record's closing brace becomes a comma so the strip field can be appended inside the same
  // object.
  json.back() = ',';
  return json + "\"strip\":\"" + strip + "\"}";
}

std::string CallJson(const engine::CallRecord& r) {
  char when[64];
  // The fields are zero-padded into the form YYYY-MM-DDTHH:MM:SS, with no time zone.
  std::snprintf(when, sizeof when, "%04u-%02u-%02uT%02u:%02u:%02u", r.when.year, r.when.month, r.when.day, r.when.hour,
                r.when.minute, r.when.second);
  return "{\"number\":" + std::to_string(r.number) + ",\"caller\":" + JsonString(r.caller) +
         ",\"callerNumber\":" + JsonString(r.callerNumber) + ",\"port\":" + JsonString(r.port) +
         ",\"when\":" + JsonString(when) + ",\"length\":" + std::to_string(r.length) +
         ",\"heard\":" + (r.heard ? "true" : "false") + ",\"digital\":" + (r.digital ? "true" : "false") + "}";
}

}  // namespace parlavo::web
