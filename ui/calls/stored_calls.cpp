#include "ui/calls/stored_calls.h"

#include <unordered_map>

#include "config/list_files.h"
#include "engine/call_store.h"
#include "ui/calls/call_rules.h"

namespace parlavo::ui {

namespace {
constexpr int kNameField = 2;
}

std::vector<engine::CallRecord> ReadStoredCalls() {
  std::vector<engine::CallRecord> records;
  // Callers call again: each caller text is looked up once per rebuild.
  std::unordered_map<std::string, std::string> names;
  for (const std::string& idx : engine::ListCallFiles(".IDX")) {
    engine::CallRecord record;
    if (!engine::ReadCallRecord(record, idx)) continue;
    auto [name, added] = names.try_emplace(record.caller);
    // A caller text may carry an area name after the number; the number alone is the key.
    if (added)
      name->second =
          config::ListLookup(NumberOfCallerText(record.caller), config::kCallerList, kNameField, record.caller);
    record.caller = name->second;
    records.push_back(std::move(record));
  }
  return records;
}

}  // namespace parlavo::ui
