/*
 * Keeps the set of handled call keys both in memory and in a file with one key per line. Load
 * reads the file; when the file is missing, it seeds the set from every readable IDX record except
 * the one being handed over, and saves it. Callers then test keys with Contains, record them with
 * Add, prune them with KeepOnly and persist them with Save.
 */
#include "mail/handled_calls.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "engine/call_store.h"
#include "platform/atomic_file.h"

namespace parlavo::mail {

std::string HandledKey(const engine::CallRecord& record) {
  const engine::CallTime& t = record.when;
  char when[48];
  std::snprintf(when, sizeof when, " %04d-%02d-%02d %02d:%02d:%02d", t.year, t.month, t.day, t.hour, t.minute,
                t.second);
  // Only the IDX file name, without its folder, goes into the key; the format's leading blank
  // joins it to the time, to the second.
  return std::filesystem::path(record.idxName).filename().string() + when;
}

std::vector<engine::CallRecord> ListedCalls() {
  std::vector<engine::CallRecord> calls;
  for (const std::string& idx : engine::ListCallFiles(".IDX")) {
    engine::CallRecord record;
    // Records that cannot be read are left out.
    if (engine::ReadCallRecord(record, idx)) calls.push_back(record);
  }
  return calls;
}

HandledCalls::HandledCalls(std::string path) : path_(std::move(path)) {}

bool HandledCalls::Load(const std::string& newKey) {
  keys_.clear();
  std::ifstream in(path_, std::ios::binary);
  // An existing file counts as the list even when it is empty; only a missing file seeds it.
  if (in) {
    for (std::string line; std::getline(in, line);)
      if (!line.empty()) keys_.insert(line);
    return true;
  }
  for (const engine::CallRecord& record : ListedCalls())
    if (const std::string key = HandledKey(record); key != newKey) keys_.insert(key);
  Save();
  return false;
}

void HandledCalls::KeepOnly(const std::set<std::string>& listed) {
  // Changes only the set in memory; Save writes it.
  std::erase_if(keys_, [&](const std::string& key) { return !listed.contains(key); });
}

bool HandledCalls::Save() const {
  std::error_code ignored;
  std::filesystem::create_directories(std::filesystem::path(path_).parent_path(), ignored);
  std::string text;
  for (const std::string& key : keys_) text += key + "\n";
  os::AtomicFile file(path_);
  return file.ok() && file.Write(text.data(), text.size()) && file.Commit(true);
}

void HandledCalls::Forget() {
  std::error_code ignored;
  std::filesystem::remove(path_, ignored);
}

}  // namespace parlavo::mail
