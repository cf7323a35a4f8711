#include <algorithm>

#include "modem/modem_internal.h"
#include "platform/clock.h"

namespace parlavo::modem {

// Runs on the port's event thread, which ends right after (or where a port
// that had gone already is taken): the loss watch does the rest.
void ModemLine::OnModemGone() {
  {
    std::lock_guard lock(lossLock_);
    lost_ = true;
  }
  lossChanged_.notify_all();
}

// Waits for the modem to go. Then the user hears of it once, the call in
// progress ends as if its caller had hung up (so it is stored with what was
// recorded), and the port is tried again with growing pauses until the
// modem answers its initialisation, which makes it the line's port again.
void ModemLine::WatchForLoss(std::stop_token stop) {
  for (;;) {
    {
      std::unique_lock lock(lossLock_);
      if (!lossChanged_.wait(lock, stop, [this] { return lost_; })) return;
      lost_ = false;
    }
    const std::string text =
        "COMAPI: The modem on " + portName_ + " is gone.\nThe port is tried again until the modem is back.";
    Raise(engine::EV_ERROR, text.c_str());
    const engine::LineReport report{"modem", text};
    Raise(engine::EV_LINE_DOWN, &report);
    EndCallOfLostModem();
    W32UartPort* port = ReopenUntilBack(stop);
    if (!port) return;
    TakePort(port);
  }
}

void ModemLine::EndCallOfLostModem() {
  StopThread(answerThread_);
  StopThread(hangUpThread_);
  StopThread(recordThread_);
  W32UartPort* port = nullptr;
  {
    // Event handlers use the port while they run: once none runs, none gets it.
    std::lock_guard lock(eventLock_);
    port = port_.exchange(nullptr);
  }
  const bool inCall = connected_.exchange(false) | answering_.exchange(false);
  hangingUp_ = false;
  lastRing_ = 0;  // the modem that comes back starts with a new call
  if (inCall) {
    Raise(engine::EV_AUDIO_CLOSED);
    Raise(engine::EV_CALL_ENDED);
  }
  W32UartClose(port);
}

W32UartPort* ModemLine::ReopenUntilBack(std::stop_token stop) {
  for (int64_t pause = kModemRetryFirstMs;; pause = std::min(pause * 2, kModemRetryMaxMs)) {
    if (!os::SleepMs(pause, stop)) return nullptr;
    std::string failure;
    W32UartPort* port = reopen_(portName_, failure);
    if (port && stop.stop_requested()) {
      W32UartClose(port);
      return nullptr;
    }
    if (port) return port;
  }
}

}  // namespace parlavo::modem
