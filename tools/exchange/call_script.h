#pragma once
// What the far end of one call does: the numbers and service it presents,
// what it says and keys, and when it hangs up. Given on the command line or
// the control connection as options, e.g.
//   --from 0891234567 --to 1234567 --voice message.wav --keys 1234 --hangup-after 20 --speed 10
// Times are seconds of line time from the connection: --voice-at (silence
// before the voice), --keys-at (default: after the voice), --hangup-after
// (default: at the end of the audio; "never": the caller waits for the
// product to hang up), --ring (an unanswered caller gives up).

#include <string>
#include <vector>

#include "tools/exchange/capi_message.h"

namespace parlavo::exchange {

inline constexpr double kHangupAtEnd = -1;
inline constexpr double kHangupNever = -2;

struct CallScript {
  std::string from;         // caller's number as the product should show it; empty: none sent
  int fromType = -1;        // type-of-number octet; -1: from the number (00... international, 0... national)
  int presentation = 0x80;  // presentation octet; -1: none
  std::string to;           // called number (MSN); empty: none sent
  int cip = 16;             // CIP value; 16 telephony
  Bytes audio;              // the caller's audio in line bytes, from connection on
  double hangupAfter = -1;  // seconds after connection; kHangupAtEnd: at the end of the audio; kHangupNever
  double ringSeconds = 60;  // an unanswered caller gives up after this (incoming) / rings this long (outgoing)
  double speed = 1;         // pace of the line: 1 real time, 10 ten times faster
  bool answer = true;       // outgoing calls: the called party answers
};

// Parses the options into `script`. False with a reason on a bad option.
bool ParseCallOptions(const std::vector<std::string>& args, CallScript& script, std::string& error);

// Contents of the Calling and Called party number structures.
Bytes CallingPartyNumber(const CallScript& script);
Bytes CalledPartyNumber(const CallScript& script);

}  // namespace parlavo::exchange
