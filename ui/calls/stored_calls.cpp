#include "ui/calls/stored_calls.h"

#include <unordered_map>

#include "config/list_files.h"
#include "ui/calls/call_rules.h"

namespace parlavo::ui {

namespace {
constexpr int kNameField = 2;
}

// Callers call again: each caller text is looked up once per maker.
std::string CallRowMaker::ShownCaller(const std::string& callerText) {
  auto [name, added] = names_.try_emplace(callerText);
  // A caller text may carry an area name after the number; the number alone is the key.
  if (added)
    name->second = config::ListLookup(NumberOfCallerText(callerText), config::kCallerList, kNameField, callerText);
  return name->second;
}

CallRow CallRowMaker::operator()(const engine::CallRecord& record) {
  CallRow row;
  row.record = record;
  row.record.caller = ShownCaller(record.caller);
  row.search = engine::SearchTextOf(record, row.record.caller);
  return row;
}

CallRow CallRowMaker::operator()(const std::shared_ptr<const engine::IndexedCall>& call) {
  CallRow row = (*this)(call->record);
  row.strip = call->strip;
  row.source = call;
  return row;
}

std::vector<CallRow> StoredCalls(const engine::CallSnapshot& snapshot) {
  std::vector<CallRow> rows;
  rows.reserve(snapshot.byName.size());
  CallRowMaker make;
  for (const auto& call : snapshot.byName) rows.push_back(make(call));
  return rows;
}

}  // namespace parlavo::ui
