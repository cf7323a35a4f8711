/*
 * Reads every stored call's .IDX file into a record, skipping any that fails to read. The caller
 * is replaced by its name from the caller list, or kept when no name is found.
 */
#include "ui/stored_calls.h"

#include "config/list_files.h"
#include "engine/call_store.h"

namespace parlavo::ui {

namespace {
constexpr int kNameField = 2;
}

std::vector<engine::CallRecord> ReadStoredCalls() {
  std::vector<engine::CallRecord> records;
  for (const std::string& idx : engine::ListCallFiles(".IDX")) {
    engine::CallRecord record;
    if (!engine::ReadCallRecord(record, idx)) continue;
    record.caller = config::ListLookup(record.caller, config::kCallerList, kNameField, record.caller);
    records.push_back(std::move(record));
  }
  return records;
}

}  // namespace parlavo::ui
