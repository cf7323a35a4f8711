#pragma once
// The engine's transmit window on a SIP line, and the 20 ms packet clock.
//
// TxQueue holds the blocks the engine wrote (at most kTxWindowBlocks, 7, as
// on CAPI) as one stream of line bytes and cuts it into packets of 160 bytes
// (20 ms); a block counts as sent once its last byte is in a packet, and
// each one sent frees a place of the window (one EV_TX_READY). The engine
// writes on the back end's thread and on others, so the queue has its own
// lock. A packet the stream cannot fill is filled with silence.
//
// PacketClock says how many packets are due at a time of the clock service:
// one every 20 ms from the start. After a stall of more than kMaxCatchUp
// packets the schedule starts again from now instead of sending a burst; the
// packets skipped are reported so the RTP timestamps keep the real time.

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <mutex>
#include <span>
#include <vector>

namespace parlavo::sip {

inline constexpr size_t kPacketBytes = 160;
inline constexpr int64_t kPacketMs = 20;

class TxQueue {
 public:
  static constexpr size_t kMaxBlockBytes = 2048;

  // False (and nothing queued) when the window is full or the block too long.
  bool Push(std::span<const uint8_t> block);
  // Fills `packet` with the next 160 bytes; returns how many blocks it completed.
  int TakePacket(std::array<uint8_t, kPacketBytes>& packet);
  void Clear();

 private:
  std::mutex mutex_;
  std::deque<std::vector<uint8_t>> blocks_;
  size_t offset_ = 0;  // bytes of the first block already sent
};

class PacketClock {
 public:
  static constexpr int kMaxCatchUp = 5;

  void Start(int64_t nowMs);
  // Packets due at `nowMs`; `skipped` gets the packets dropped from the schedule after a stall.
  int Due(int64_t nowMs, int& skipped);
  // Time at which the next packet is due.
  int64_t NextDueMs() const { return next_; }

 private:
  int64_t next_ = 0;
};

}  // namespace parlavo::sip
