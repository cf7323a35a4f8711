/*
 * Put maps each 16-bit sequence number onto an ever-growing extended number near expected_ and
 * holds the packet under that key. Drain emits packets in key order, stepping over gaps once
 * enough later packets wait. Emit turns timestamp gaps into silence. Reset forgets the stream, so
 * the next packet starts it afresh.
 */
#include "sip/jitter_buffer.h"

#include <algorithm>

#include "audio/g711.h"

namespace parlavo::sip {
namespace {

// A zero sample's A-law code with its bits reversed: silence in line bytes.
const uint8_t kSilence = audio::ReverseBits(audio::LinearToAlaw(0));

}  // namespace

void JitterBuffer::PutAudio(uint16_t seq, uint32_t timestamp, std::span<const uint8_t> audio) {
  const size_t count = std::min(audio.size(), kMaxPacketBytes);
  Put(seq, {true, timestamp, std::vector<uint8_t>(audio.begin(), audio.begin() + static_cast<ptrdiff_t>(count))});
}

void JitterBuffer::PutEmpty(uint16_t seq) { Put(seq, {}); }

void JitterBuffer::Put(uint16_t seq, Packet packet) {
  if (!started_) {
    started_ = true;
    expected_ = seq;
  }
  // The signed 16-bit difference survives wrap: expected_ low bits 65535 and seq 2 give distance
  // 3, key expected_+3.
  int distance = static_cast<int16_t>(static_cast<uint16_t>(seq - static_cast<uint16_t>(expected_)));
  if (distance > kRestartPackets || distance < -kRestartPackets) {
    held_.clear();
    expected_ = seq;
    timed_ = false;
    distance = 0;
  } else if (distance < 0) {
    return;  // late or repeated
  }
  // try_emplace keeps the first copy of a repeated packet.
  held_.try_emplace(expected_ + distance, std::move(packet));
}

void JitterBuffer::Drain(std::vector<uint8_t>& out, bool giveUpGaps) {
  while (!held_.empty()) {
    auto first = held_.begin();
    if (first->first != expected_) {
      // A gap is waited for only while at most kDepthPackets packets are held.
      if (held_.size() <= kDepthPackets && !giveUpGaps) return;
      expected_ = first->first;  // the packets before it are lost
    }
    Emit(first->second, out);
    held_.erase(first);
    ++expected_;
  }
}

void JitterBuffer::Emit(const Packet& packet, std::vector<uint8_t>& out) {
  if (!packet.audio) return;
  if (timed_) {
    // A signed difference survives timestamp wrap; a negative gap, or one over kMaxFillSamples,
    // gets no fill.
    const auto gap = static_cast<int32_t>(packet.timestamp - nextTimestamp_);
    if (gap > 0 && static_cast<uint32_t>(gap) <= kMaxFillSamples) out.insert(out.end(), static_cast<size_t>(gap), kSilence);
  }
  out.insert(out.end(), packet.bytes.begin(), packet.bytes.end());
  timed_ = true;
  nextTimestamp_ = packet.timestamp + static_cast<uint32_t>(packet.bytes.size());
}

void JitterBuffer::Reset() {
  started_ = false;
  timed_ = false;
  held_.clear();
}

}  // namespace parlavo::sip
