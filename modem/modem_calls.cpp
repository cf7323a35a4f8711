#include "modem/modem_internal.h"
#include "platform/clock.h"
#include "platform/stop_thread.h"

namespace parlavo::modem {
namespace {

constexpr int kAnswerStepMs = 200;
constexpr int64_t kRingsStoppedMs = 3000;
constexpr int kCarrierWaitMs = 1000;
constexpr int kEndOfCallPauseMs = 200;
constexpr int kDtrDropMs = 500;
constexpr int kEscapeGuardMs = 1000;
constexpr int kHangUpAnswerMs = 2000;  // for the modem to report the carrier gone

void WriteText(W32UartPort* port, const std::string& text) {
  W32UartWriteBlock(reinterpret_cast<const uint8_t*>(text.data()), text.size(), nullptr, port);
}

}  // namespace

void ModemLine::OnConnect() {
  hangingUp_ = false;
  ++callCount_;
  pacer_.Restart();
  Raise(engine::EV_CONNECTED);
  connected_ = true;
  Raise(engine::EV_TX_READY);
  Raise(engine::EV_AUDIO_IN);
}

void ModemLine::OnDisconnect() {
  connected_ = false;
  StopThread(recordThread_);
  EndOfCall();
}

void ModemLine::OnReceive() { Raise(engine::EV_AUDIO_IN); }

void ModemLine::EndOfCall() {
  Raise(engine::EV_AUDIO_CLOSED);
  Raise(engine::EV_CALL_ENDED);
  os::SleepMs(kEndOfCallPauseMs);
  if (W32UartPort* port = port_) W32UartPurge(port);
}

// Rings for the answer delay in 200 ms steps, unless the rings stop first
// (the caller gave up); then answers and waits for the carrier.
void ModemLine::Answer(std::stop_token stop) {
  const int64_t delayMs = int64_t{answerDelay_} * 1000;
  bool ringsStopped = false;
  for (int64_t waited = 0; waited < delayMs && !ringsStopped; waited += kAnswerStepMs) {
    if (!os::SleepMs(kAnswerStepMs, stop)) return;
    ringsStopped = os::TickMs() - lastRing_ > kRingsStoppedMs;
  }
  if (ringsStopped) {
    EndOfCall();
  } else if (W32UartPort* port = port_) {
    const uint64_t calls = callCount_;
    WriteText(port, "ATA\r");
    if (!os::SleepMs(kCarrierWaitMs, stop)) return;
    // No carrier came: the call ends here (a short call that came and went
    // has already been ended by the carrier's end).
    if (callCount_ == calls && !connected_) EndOfCall();
  }
  answering_ = false;
}

void ModemLine::LineStartRecordTimer() {
  const int64_t limitMs = int64_t{recordLimit_} * 1000;
  StartThread(recordThread_, [this, limitMs](std::stop_token stop) {
    if (os::SleepMs(limitMs, stop)) LineHangUp();
  });
}

void ModemLine::LineHangUp() {
  if (!connected_ || hangingUp_.exchange(true)) return;
  const uint64_t call = callCount_;
  StartThread(hangUpThread_, [this, call](std::stop_token stop) { HangUp(stop, call); });
}

// Drops DTR for a moment; where the port has no DTR line, escapes to command
// mode with "+++" between guard times and sends "ATH". The carrier going off
// ends the call; a modem that only answers "OK" gets the call ended here.
void ModemLine::HangUp(std::stop_token stop, uint64_t call) {
  W32UartPort* port = port_;
  if (!port) return;
  if (W32UartSetDtr(false, port) == 0) {
    const bool slept = os::SleepMs(kDtrDropMs, stop);
    W32UartSetDtr(true, port);
    if (!slept) return;
  } else {
    W32UartPurgeTx(port);  // audio still queued would only delay the escape
    if (!os::SleepMs(kEscapeGuardMs, stop)) return;
    WriteText(port, "+++");
    if (!os::SleepMs(kEscapeGuardMs, stop)) return;
    WriteText(port, "ATH\r");
  }
  if (!os::SleepMs(kHangUpAnswerMs, stop)) return;
  if (callCount_ == call && connected_.exchange(false)) {
    W32UartForgetCarrier(port);
    StopThread(recordThread_);
    EndOfCall();
  }
}

void ModemLine::StopThread(std::jthread& thread) {
  std::jthread ending;
  {
    std::lock_guard lock(threadLock_);
    ending = std::move(thread);
  }
  os::EndThread(ending);
}

void ModemLine::StartThread(std::jthread& thread, std::function<void(std::stop_token)> body) {
  std::jthread ending;
  {
    std::lock_guard lock(threadLock_);
    ending = std::move(thread);
    thread = std::jthread(std::move(body));
  }
  os::EndThread(ending);
}

}  // namespace parlavo::modem
