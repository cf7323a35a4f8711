#pragma once
// A scripted back end for engine tests: implements LineDriver like the CAPI
// and modem back ends do, and raises line events on the calling thread when
// the test tells it to (offer a call, connect, deliver received audio,
// report free transmit buffers, end the call). It records what the engine
// asked of the line: the audio sent, hang-ups, the record timer, listening.
// Like the CAPI back end it has a transmit window: a block written while
// every transmit buffer is in flight is dropped (and counted).

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <mutex>
#include <span>
#include <string>
#include <vector>

#include "engine/answer.h"

namespace parlavo::test {

class ScriptedLine final : public engine::SingleCallLine {
 public:
  struct Options {
    int openResult = 0;  // non-zero: LineOpen fails, raising EV_FATAL with fatalText
    std::string fatalText;
    int txWindow = 7;  // transmit buffers; all free right after connecting (CAPI: 7)
  };

  ScriptedLine() : ScriptedLine(Options{}) {}
  explicit ScriptedLine(Options options) : options_(std::move(options)) {}

  // LineDriver
  int LineOpen(engine::LineEventHandler handler) override;
  int LineClose() override;
  int LineListen(int enable) override;
  bool LineIsConnected() override { return connected_.load(); }
  bool LineHasAudio() override;
  void LineResetAudio() override;
  size_t LineReadAudio(uint8_t* buffer) override;
  void LineWriteAudio(const uint8_t* bytes, size_t count) override;
  void LineStartRecordTimer() override;
  void LineHangUp() override;

  // The back end's side. Each raises its events synchronously.
  void OfferCall(const engine::CallInfo& info);
  // EV_CONNECTED, then one EV_TX_READY per free transmit buffer.
  void Connect();
  // Queues `bytes` in blocks of `blockBytes`, raising EV_AUDIO_IN for each.
  void DeliverAudio(std::span<const uint8_t> bytes, size_t blockBytes = 2048);
  // Takes the blocks the engine has sent, raising EV_TX_READY for each (and
  // for those sent in answer), until the engine sends nothing more or
  // `maxEvents` were raised. Returns the number raised.
  size_t PumpTx(size_t maxEvents = SIZE_MAX);
  // The call is cleared: EV_AUDIO_CLOSED, then EV_CALL_ENDED.
  void EndCall();
  void Raise(int code, const void* payload = nullptr);

  // What the engine did.
  std::vector<uint8_t> Sent() const;
  size_t SentBlocks() const;
  // Blocks written while no transmit buffer was free.
  size_t DroppedBlocks() const;
  void ClearSent();
  int HangUps() const { return hangUps_.load(); }
  int RecordTimerStarts() const { return recordTimerStarts_.load(); }
  int AudioResets() const { return audioResets_.load(); }
  bool Listening() const { return listening_.load(); }
  bool Closed() const { return closed_.load(); }
  std::vector<int> ListenCalls() const;

 private:
  Options options_;
  engine::LineEventHandler handler_;
  mutable std::mutex mutex_;
  std::deque<uint8_t> received_;
  std::vector<uint8_t> sent_;
  size_t sentBlocks_ = 0;
  size_t droppedBlocks_ = 0;
  size_t unacknowledged_ = 0;
  std::vector<int> listenCalls_;
  std::atomic<bool> connected_{false};
  std::atomic<bool> listening_{false};
  std::atomic<bool> closed_{false};
  std::atomic<int> hangUps_{0};
  std::atomic<int> recordTimerStarts_{0};
  std::atomic<int> audioResets_{0};
};

}  // namespace parlavo::test
