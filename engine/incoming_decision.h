#pragma once
// What the settings, the port list and the caller list decide for an
// incoming call, shared by the line back ends that answer calls themselves
// (CAPI, SIP): the caller text after zero_behavior, and the reaction, record
// limit and answer delay with the texts the call log shows for them.

#include <string>

namespace parlavo::engine {

enum Reaction : int { kReactionNormal = 0, kReactionBusy = 1, kReactionRefuse = 2, kReactionUnavailable = 3 };

struct IncomingDecision {
  std::string reactionText;  // as the lists gave it, for the call log
  std::string limitText;
  std::string delayText;
  int reaction = kReactionNormal;  // first character minus '0'; normal when it is no digit
  int recordLimit = 0;             // seconds
  int answerDelay = 0;             // seconds
};

// zero_behavior: 1 removes a leading "0" from the caller text, 2 puts one in front.
std::string ApplyZeroBehavior(std::string caller);

// Field `field` of the port entry of `called`, then of the caller entry when
// that entry is enabled (its field 7 begins with "1").
std::string IncomingListValue(const std::string& caller, const std::string& called, int field,
                              const std::string& start);

// Reaction (field 4, from "0"), record limit (field 5, from
// default_max_record_time) and answer delay (field 6, from
// default_answer_delay) of a call from `caller` to `called`. The settings are
// read at each call, so a change and the weekday/time alternative in force
// govern the next call.
IncomingDecision DecideIncomingCall(const std::string& caller, const std::string& called);

}  // namespace parlavo::engine
