#pragma once
// The stored calls as the call list shows them: every call of the index,
// with the caller text replaced by the name the caller list (PARLAVO.NAM)
// gives for its number (the text before an area name), and what the list's
// search looks at.

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/call_index.h"
#include "engine/call_search.h"

namespace parlavo::ui {

// One row of the call list.
struct CallRow {
  engine::CallRecord record;  // caller text as shown
  std::string strip;          // level strip points; "" for none
  engine::CallSearchText search;
  // The index entry the row was made from; nullptr for a call added before the index saw it.
  std::shared_ptr<const engine::IndexedCall> source;
};

// Makes rows, looking up each caller text in the caller list once.
class CallRowMaker {
 public:
  CallRow operator()(const std::shared_ptr<const engine::IndexedCall>& call);
  CallRow operator()(const engine::CallRecord& record);

 private:
  std::string ShownCaller(const std::string& callerText);
  std::unordered_map<std::string, std::string> names_;
};

std::vector<CallRow> StoredCalls(const engine::CallSnapshot& snapshot);

}  // namespace parlavo::ui
