#pragma once
// Received RTP back into the caller's audio, in order. Packets come in with
// their sequence number and timestamp; the buffer hands out line bytes in
// sequence order. A packet that arrives late (after its turn) or twice is
// dropped. A missing packet is waited for while fewer than kDepthPackets
// later ones are held (60 ms at 20 ms a packet), then counted as lost; the
// samples a loss (or a telephone event, which carries no audio) leaves out
// are filled with silence from the timestamps, up to kMaxFillSamples (1 s),
// so the recording keeps the caller's timing. A jump of more than
// kRestartPackets sequence numbers starts the stream afresh.

#include <cstddef>
#include <cstdint>
#include <map>
#include <span>
#include <vector>

namespace parlavo::sip {

class JitterBuffer {
 public:
  static constexpr size_t kDepthPackets = 3;
  static constexpr uint32_t kMaxFillSamples = 8000;
  static constexpr int kRestartPackets = 1000;
  static constexpr size_t kMaxPacketBytes = 1280;  // longer payloads are cut

  // An audio packet; `audio` is line bytes, one per sample.
  void PutAudio(uint16_t seq, uint32_t timestamp, std::span<const uint8_t> audio);
  // A packet of the stream that carries no audio (a telephone event).
  void PutEmpty(uint16_t seq);
  // Appends the audio that is due to `out`. With `giveUpGaps`, missing
  // packets are not waited for any more (the stream has paused or ended).
  void Drain(std::vector<uint8_t>& out, bool giveUpGaps = false);
  void Reset();
  size_t Held() const { return held_.size(); }

 private:
  struct Packet {
    bool audio = false;
    uint32_t timestamp = 0;
    std::vector<uint8_t> bytes;
  };
  void Put(uint16_t seq, Packet packet);
  void Emit(const Packet& packet, std::vector<uint8_t>& out);

  bool started_ = false;
  int64_t expected_ = 0;  // extended sequence number of the next packet due
  bool timed_ = false;    // nextTimestamp_ is known
  uint32_t nextTimestamp_ = 0;
  std::map<int64_t, Packet> held_;
};

}  // namespace parlavo::sip
