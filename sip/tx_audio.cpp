/*
 * Turns the engine's transmit blocks into fixed 160-byte packets and sets the pace for sending
 * them. Push copies a block under the queue's lock. TakePacket, under the same lock, joins queued
 * blocks into one packet, keeps offset_ from one call to the next, pads the rest with silence and
 * returns how many blocks it finished, so the caller can free that many window places.
 * PacketClock::Due moves a 20 ms schedule forward from the time given to Start.
 */
#include "sip/tx_audio.h"

#include <algorithm>

#include "audio/g711.h"
#include "engine/answer.h"

namespace parlavo::sip {

bool TxQueue::Push(std::span<const uint8_t> block) {
  if (block.empty() || block.size() > kMaxBlockBytes) return false;
  std::lock_guard lock(mutex_);
  if (blocks_.size() >= static_cast<size_t>(engine::kTxWindowBlocks)) return false;
  blocks_.emplace_back(block.begin(), block.end());
  return true;
}

int TxQueue::TakePacket(std::array<uint8_t, kPacketBytes>& packet) {
  // Line bytes are the bit-mirrored A-law codes, so silence is the mirrored code for 0.
  static const uint8_t kSilence = audio::ReverseBits(audio::LinearToAlaw(0));
  std::lock_guard lock(mutex_);
  int completed = 0;
  size_t filled = 0;
  while (filled < kPacketBytes && !blocks_.empty()) {
    const std::vector<uint8_t>& block = blocks_.front();
    // Example: blocks of 100 and 100 bytes, offset 0: this takes 100 and pops the first, then 60
    // of the second (offset_ 60), and returns 1; the next call takes the last 40, returns 1 and
    // pads 120 bytes.
    const size_t take = std::min(kPacketBytes - filled, block.size() - offset_);
    std::copy_n(block.begin() + static_cast<ptrdiff_t>(offset_), take, packet.begin() + static_cast<ptrdiff_t>(filled));
    filled += take;
    offset_ += take;
    if (offset_ == block.size()) {
      blocks_.pop_front();
      offset_ = 0;
      ++completed;
    }
  }
  std::fill(packet.begin() + static_cast<ptrdiff_t>(filled), packet.end(), kSilence);
  return completed;
}

void TxQueue::Clear() {
  std::lock_guard lock(mutex_);
  blocks_.clear();
  offset_ = 0;
}

void PacketClock::Start(int64_t nowMs) { next_ = nowMs; }

int PacketClock::Due(int64_t nowMs, int& skipped) {
  skipped = 0;
  if (nowMs < next_) return 0;
  // Example: next_ 1000, now 1045 gives (45 / 20) + 1 = 3 due and next_ 1060; now 1200 gives 11,
  // more than kMaxCatchUp, so 10 are skipped, one is sent and next_ becomes 1220.
  const int64_t due = (nowMs - next_) / kPacketMs + 1;
  if (due > kMaxCatchUp) {
    // The clamp keeps the count within int range after a very long stall.
    skipped = static_cast<int>(std::min<int64_t>(due - 1, int64_t{1} << 24));
    next_ = nowMs + kPacketMs;
    return 1;
  }
  next_ += due * kPacketMs;
  return static_cast<int>(due);
}

}  // namespace parlavo::sip
