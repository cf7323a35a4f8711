#pragma once
// A scripted CAPI library for the back end's unit tests: messages queued by
// the test are handed out as libcapi20 does (each in a buffer of the
// library's size, DATA_B3_IND with its audio behind the message and Data64
// pointing at it), every message put is recorded, and the line can be made
// to vanish and come back. It checks what the real library would abort on:
// a fetch while nothing is readable, a DATA_B3_RESP for a buffer not held.

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <set>
#include <vector>

#include "capi/capi_binding.h"
#include "capi/capi_messages.h"

namespace parlavo::capi::test {

struct PutRecord {
  Message message;               // the message, by its total length
  std::vector<uint8_t> payload;  // DATA_B3_REQ: the audio sent
};

class FakeCapi final : public CapiApi {
 public:
  struct Shared {
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<std::vector<uint8_t>> queue;
    std::vector<uint8_t> current;  // the buffer handed out last
    std::vector<PutRecord> puts;
    std::set<uint16_t> heldHandles;  // DATA_B3_IND handed out, not yet answered
    int registrations = 0;
    int releases = 0;
    int waitsWithTimeout = 0;
    int fetches = 0;
    bool lost = false;
    unsigned registerResult = 0;
    bool fetchedWhileEmpty = false;
    bool badDataResponse = false;
  };

  explicit FakeCapi(std::shared_ptr<Shared> shared) : s_(std::move(shared)) {}

  unsigned Register(unsigned, unsigned, unsigned, unsigned* applId) override {
    std::lock_guard lock(s_->mutex);
    *applId = 0;
    if (s_->lost) return 0x1009;
    if (s_->registerResult != 0) return s_->registerResult;
    ++s_->registrations;
    *applId = 1;
    s_->changed.notify_all();
    return 0;
  }
  unsigned Release(unsigned) override {
    std::lock_guard lock(s_->mutex);
    ++s_->releases;
    return 0;
  }
  unsigned PutMessage(unsigned, uint8_t* message) override {
    std::lock_guard lock(s_->mutex);
    PutRecord record;
    const MessageView view(MessageBytes(message));
    record.message.assign(message, message + view.Length());
    if (view.Command() == CAPI_DATA_B3 && view.Subcommand() == CAPI_REQ) {
      const auto data = reinterpret_cast<const uint8_t*>(static_cast<uintptr_t>(view.Qword(kOffsetData64)));
      record.payload.assign(data, data + view.Word(kOffsetDataLength));
    }
    if (view.Command() == CAPI_DATA_B3 && view.Subcommand() == CAPI_RESP && s_->heldHandles.erase(view.Word(12)) != 1)
      s_->badDataResponse = true;
    s_->puts.push_back(std::move(record));
    s_->changed.notify_all();
    return s_->lost ? 0x1108 : 0;
  }
  unsigned GetMessage(unsigned, uint8_t** message) override {
    std::lock_guard lock(s_->mutex);
    ++s_->fetches;
    if (s_->lost) return kCapiReceiveQueueEmpty;  // end of file
    if (s_->queue.empty()) {
      s_->fetchedWhileEmpty = true;  // the real library would block here
      return kCapiReceiveQueueEmpty;
    }
    s_->current = std::move(s_->queue.front());
    s_->queue.pop_front();
    const MessageView view(MessageBytes(s_->current.data()));
    if (view.Command() == CAPI_DATA_B3 && view.Subcommand() == CAPI_IND) s_->heldHandles.insert(view.Word(18));
    *message = s_->current.data();
    return 0;
  }
  unsigned WaitForMessage(unsigned, std::chrono::milliseconds timeout) override {
    std::unique_lock lock(s_->mutex);
    if (timeout.count() > 0) ++s_->waitsWithTimeout;
    // Short real waits keep the tests fast; the back end must cope with early returns.
    s_->changed.wait_for(lock, std::min(timeout, std::chrono::milliseconds(20)),
                         [&] { return s_->lost || !s_->queue.empty(); });
    return s_->lost || !s_->queue.empty() ? 0 : kCapiReceiveQueueEmpty;
  }

 private:
  std::shared_ptr<Shared> s_;
};

// A message as the library delivers it: in a buffer of its size; a
// DATA_B3_IND moved to 30 bytes with its audio behind and Data64 set.
inline std::vector<uint8_t> LibraryBuffer(const Message& message, std::span<const uint8_t> audio = {}) {
  std::vector<uint8_t> buffer(kLibraryBufferBytes, 0);
  std::copy(message.begin(), message.end(), buffer.begin());
  if (!audio.empty()) {
    PutWord(&buffer[0], 30);
    PutWord(&buffer[kOffsetDataLength], static_cast<uint16_t>(audio.size()));
    std::copy(audio.begin(), audio.end(), buffer.begin() + 30);
    const auto address = reinterpret_cast<uint64_t>(buffer.data() + 30);
    PutDword(&buffer[22], static_cast<uint32_t>(address));
    PutDword(&buffer[26], static_cast<uint32_t>(address >> 32));
  }
  return buffer;
}

}  // namespace parlavo::capi::test
