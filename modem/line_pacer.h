#pragma once
// Audio at the line's pace on ports without flow control. Where CTS does not
// hold back the writes (see W32UartHasFlowControl: pseudo-terminals and USB
// modems whose driver has no modem lines or no hardware flow control),
// nothing but the port's buffers would slow the sender, and a welcome text
// would be sent whole at once. There the back end asks the engine for the
// next block only when the line, playing 8000 bytes per second by the clock
// service's monotonic tick, has at most kPacedAheadBytes left to play.

#include <cstddef>
#include <cstdint>
#include <mutex>

#include "engine/answer.h"

namespace parlavo::modem {

inline constexpr int64_t kLineBytesPerSecond = 8000;
inline constexpr int64_t kPacedAheadBytes = 2 * engine::kTxBlockBytes;

class LinePacer {
 public:
  // A new connection: the line has nothing left to play.
  void Restart();
  // Notes `count` bytes handed to the port now; returns the tick (ms) from
  // which the next block may be asked for.
  int64_t Sent(size_t count);

 private:
  std::mutex lock_;
  // Where the line's audio ends, in line bytes on the tick's scale (tick ms * 8).
  int64_t playedUntil_ = 0;
};

}  // namespace parlavo::modem
