/*
 * Events reach the engine only through Raise, on the test's own thread, and are dropped until
 * LineOpen stores a handler. mutex_ guards the audio queues, the transmit counters and the listen
 * log, while flags and call counters are atomics. unacknowledged_ counts blocks sent but not yet
 * answered by EV_TX_READY and caps writes at txWindow.
 */
#include "tests/support/scripted_line.h"

#include <algorithm>

namespace parlavo::test {
using namespace parlavo::engine;

int ScriptedLine::LineOpen(LineEventHandler handler) {
  // A scripted open failure reports EV_FATAL through the handler given but never stores it, so
  // every later event is dropped.
  if (options_.openResult != 0) {
    handler(EV_FATAL, options_.fatalText.c_str());
    return options_.openResult;
  }
  handler_ = std::move(handler);
  return 0;
}

int ScriptedLine::LineClose() {
  closed_ = true;
  return 0;
}

int ScriptedLine::LineListen(int enable) {
  listening_ = enable != 0;
  std::lock_guard lock(mutex_);
  listenCalls_.push_back(enable);
  return 0;
}

bool ScriptedLine::LineHasAudio() {
  std::lock_guard lock(mutex_);
  return !received_.empty();
}

void ScriptedLine::LineResetAudio() { ++audioResets_; }

size_t ScriptedLine::LineReadAudio(uint8_t* buffer) {
  std::lock_guard lock(mutex_);
  const size_t n = std::min(received_.size(), kRxBufferBytes);
  std::copy_n(received_.begin(), n, buffer);
  received_.erase(received_.begin(), received_.begin() + static_cast<std::ptrdiff_t>(n));
  return n;
}

void ScriptedLine::LineWriteAudio(const uint8_t* bytes, size_t count) {
  std::lock_guard lock(mutex_);
  // With txWindow 7 and seven blocks unacknowledged, an eighth write is only counted as dropped,
  // and its bytes are not recorded.
  if (unacknowledged_ >= static_cast<size_t>(options_.txWindow)) {
    ++droppedBlocks_;
    return;
  }
  sent_.insert(sent_.end(), bytes, bytes + count);
  ++sentBlocks_;
  ++unacknowledged_;
}

void ScriptedLine::LineStartRecordTimer() { ++recordTimerStarts_; }

void ScriptedLine::LineHangUp() { ++hangUps_; }

void ScriptedLine::Raise(int code, const void* payload) {
  if (handler_) handler_(code, payload);
}

void ScriptedLine::OfferCall(const CallInfo& info) { Raise(EV_CALL_OFFERED, &info); }

void ScriptedLine::Connect() {
  connected_ = true;
  {
    std::lock_guard lock(mutex_);
    received_.clear();
    unacknowledged_ = 0;
  }
  Raise(EV_CONNECTED);
  // All buffers are free right after connecting, so txWindow events are raised although nothing
  // was sent yet.
  for (int i = 0; i < options_.txWindow; ++i) Raise(EV_TX_READY);
}

void ScriptedLine::DeliverAudio(std::span<const uint8_t> bytes, size_t blockBytes) {
  // The last block may be shorter: 5000 bytes in blocks of 2048 arrive as 2048, 2048 and 904.
  for (size_t at = 0; at < bytes.size(); at += blockBytes) {
    const auto block = bytes.subspan(at, std::min(blockBytes, bytes.size() - at));
    {
      std::lock_guard lock(mutex_);
      received_.insert(received_.end(), block.begin(), block.end());
    }
    Raise(EV_AUDIO_IN);
  }
}

size_t ScriptedLine::PumpTx(size_t maxEvents) {
  size_t raised = 0;
  while (raised < maxEvents) {
    {
      std::lock_guard lock(mutex_);
      // The lock is released before Raise so the engine can write in answer and take it again.
      // Those writes raise unacknowledged_ and keep the loop going.
      if (unacknowledged_ == 0) break;
      --unacknowledged_;
    }
    Raise(EV_TX_READY);
    ++raised;
  }
  return raised;
}

void ScriptedLine::EndCall() {
  connected_ = false;
  Raise(EV_AUDIO_CLOSED);
  Raise(EV_CALL_ENDED);
}

std::vector<uint8_t> ScriptedLine::Sent() const {
  std::lock_guard lock(mutex_);
  return sent_;
}

size_t ScriptedLine::SentBlocks() const {
  std::lock_guard lock(mutex_);
  return sentBlocks_;
}

size_t ScriptedLine::DroppedBlocks() const {
  std::lock_guard lock(mutex_);
  return droppedBlocks_;
}

void ScriptedLine::ClearSent() {
  std::lock_guard lock(mutex_);
  sent_.clear();
  sentBlocks_ = 0;
}

std::vector<int> ScriptedLine::ListenCalls() const {
  std::lock_guard lock(mutex_);
  return listenCalls_;
}

}  // namespace parlavo::test
