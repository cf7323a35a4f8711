/*
 * Reads zero_behavior and both lists afresh for every call. DecideIncomingCall chains
 * IncomingListValue three times, each field starting from its own default, and turns the texts
 * into numbers.
 */
#include "engine/incoming_decision.h"

#include "config/config_store.h"
#include "config/list_files.h"

namespace parlavo::engine {

using config::CfgRead;
using config::ListLookup;
namespace keys = config::keys;

std::string ApplyZeroBehavior(std::string caller) {
  switch (CfgRead(keys::kZeroBehavior)) {
    case 1:
      // A caller without a leading zero, or an empty one, comes back unchanged.
      if (caller.starts_with('0')) caller.erase(0, 1);
      return caller;
    case 2:
      return "0" + caller;
    default:
      return caller;
  }
}

std::string IncomingListValue(const std::string& caller, const std::string& called, int field,
                              const std::string& start) {
  std::string value = ListLookup(called, config::kPortList, field, start);
  // The port's value is handed to the caller list as the start, so the caller entry's field
  // replaces it; "1" as the start of field 7 lets an entry that gives no field 7 count as enabled.
  if (ListLookup(caller, config::kCallerList, 7, "1").starts_with('1'))
    value = ListLookup(caller, config::kCallerList, field, value);
  return value;
}

IncomingDecision DecideIncomingCall(const std::string& caller, const std::string& called) {
  IncomingDecision decision;
  decision.reactionText = IncomingListValue(caller, called, 4, "0");
  // An empty text becomes 'x', which, like any non-digit, gives kReactionNormal; "2" gives
  // kReactionRefuse.
  const char first = decision.reactionText.empty() ? 'x' : decision.reactionText[0];
  decision.reaction = first >= '0' && first <= '9' ? first - '0' : kReactionNormal;
  decision.limitText =
      IncomingListValue(caller, called, 5, std::to_string(CfgRead(keys::kDefaultMaxRecordTime)));
  decision.recordLimit = config::PeriodAtLeast(config::ParseSettingInt(decision.limitText), 0);
  decision.delayText = IncomingListValue(caller, called, 6, std::to_string(CfgRead(keys::kDefaultAnswerDelay)));
  decision.answerDelay = config::PeriodAtLeast(config::ParseSettingInt(decision.delayText), 0);
  return decision;
}

}  // namespace parlavo::engine
