#pragma once
// The DTMF detector the engine feeds received audio to, chosen for each call
// by `dtmf_detector`: 2 (the default, and any value other than 1) the
// standard detector, started afresh for every call, which speech and music do
// not set off; 1 the original detector, whose key mark lives as long as the
// process. Both report keys synchronously, once per press, in order.

#include <cstdint>
#include <span>

#include "audio/dtmf.h"
#include "audio/dtmf_standard.h"

namespace parlavo::engine {

class DtmfReceiver {
 public:
  enum class Choice { Original = 1, Standard = 2 };

  // At the start of a call: the setting's value and the original detector's
  // thresholds.
  void StartCall(int dtmfDetector, const audio::DtmfThresholds& thresholds);
  void Feed(std::span<const uint8_t> bytes, audio::Law law, const audio::DtmfDetector::KeyHandler& onKey);

 private:
  Choice chosen_ = Choice::Standard;
  audio::DtmfDetector original_;
  audio::StandardDtmfDetector standard_;
};

}  // namespace parlavo::engine
