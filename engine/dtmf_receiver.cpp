/*
 * StartCall picks and prepares the detector for a call; Feed then passes each received block to
 * that one alone.
 */
#include "engine/dtmf_receiver.h"

namespace parlavo::engine {

void DtmfReceiver::StartCall(int dtmfDetector, const audio::DtmfThresholds& thresholds) {
  // Only 1 selects Original; 0, 2 or 3 all give Standard.
  chosen_ = dtmfDetector == static_cast<int>(Choice::Original) ? Choice::Original : Choice::Standard;
  original_.SetThresholds(thresholds);
  standard_.Reset();
}

void DtmfReceiver::Feed(std::span<const uint8_t> bytes, audio::Law law, const audio::DtmfDetector::KeyHandler& onKey) {
  if (chosen_ == Choice::Standard)
    standard_.Feed(bytes, law, onKey);
  else
    original_.Feed(bytes, law, onKey);
}

}  // namespace parlavo::engine
