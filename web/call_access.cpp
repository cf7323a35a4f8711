#include "web/call_access.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <tuple>

#include "engine/call_store.h"
#include "web/trash.h"

namespace parlavo::web {
namespace fs = std::filesystem;
namespace {

// One rewrite at a time: WriteCallRecord writes beside the record under a fixed name.
std::mutex writeMutex;

bool ValidNumber(int number) { return number >= 1 && number <= engine::kMaxCallNumber; }

auto NewestFirstKey(const engine::CallRecord& r) {
  const engine::CallTime& w = r.when;
  return std::make_tuple(w.year, w.month, w.day, w.hour, w.minute, w.second, r.number);
}

std::string DisposeFile(const std::string& name) {
  std::error_code ec;
  const auto size = fs::file_size(name, ec);
  if (ec && !fs::exists(name)) return "";
  if (!ec && size > 0) return MoveToTrash(name);
  return fs::remove(name, ec) || !fs::exists(name) ? "" : "cannot delete " + name;
}

}  // namespace

CallPage ListCalls(int page, int perPage) {
  std::vector<engine::CallRecord> all;
  for (const std::string& idx : engine::ListCallFiles(".IDX")) {
    engine::CallRecord record;
    if (engine::ReadCallRecord(record, idx) && ValidNumber(record.number) &&
        idx == engine::CallFileName(record.number, ".IDX"))
      all.push_back(std::move(record));
  }
  std::sort(all.begin(), all.end(), [](const auto& a, const auto& b) { return NewestFirstKey(a) > NewestFirstKey(b); });
  CallPage result;
  result.total = static_cast<int>(all.size());
  const size_t first = static_cast<size_t>(page) * static_cast<size_t>(perPage);
  for (size_t i = first; i < all.size() && i < first + static_cast<size_t>(perPage); ++i)
    result.calls.push_back(std::move(all[i]));
  return result;
}

std::optional<engine::CallRecord> FindCall(int number) {
  if (!ValidNumber(number)) return std::nullopt;
  engine::CallRecord record;
  if (!engine::ReadCallRecord(record, engine::CallFileName(number, ".IDX"))) return std::nullopt;
  return record;
}

std::string PlayableWav(int number) {
  if (!FindCall(number)) return "";
  const std::string wav = engine::CallFileName(number, ".WAV");
  char head[4] = {};
  std::ifstream in(wav, std::ios::binary);
  return in.read(head, sizeof head) && std::string_view(head, 4) == "RIFF" ? wav : "";
}

bool MarkHeard(int number) {
  std::lock_guard lock(writeMutex);
  auto record = FindCall(number);
  if (!record) return false;
  if (record->heard == 1) return true;
  record->heard = 1;
  return engine::WriteCallRecord(*record) == 1;
}

std::string DeleteCall(int number) {
  std::lock_guard lock(writeMutex);
  if (!FindCall(number)) return "no call " + std::to_string(number);
  std::error_code ec;
  fs::remove(engine::CallFileName(number, ".WAV"), ec);
  std::string error = DisposeFile(engine::CallFileName(number, ".ALW"));
  if (error.empty()) error = DisposeFile(engine::CallFileName(number, ".IDX"));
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

std::string CallJson(const engine::CallRecord& r) {
  char when[64];
  std::snprintf(when, sizeof when, "%04u-%02u-%02uT%02u:%02u:%02u", r.when.year, r.when.month, r.when.day, r.when.hour,
                r.when.minute, r.when.second);
  return "{\"number\":" + std::to_string(r.number) + ",\"caller\":" + JsonString(r.caller) +
         ",\"callerNumber\":" + JsonString(r.callerNumber) + ",\"port\":" + JsonString(r.port) +
         ",\"when\":" + JsonString(when) + ",\"length\":" + std::to_string(r.length) +
         ",\"heard\":" + (r.heard ? "true" : "false") + ",\"digital\":" + (r.digital ? "true" : "false") + "}";
}

}  // namespace parlavo::web
