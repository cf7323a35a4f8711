#pragma once
// The SIP back end, open and registered at the home-made peer (tests/sip/
// sip_peer.h), with an engine stand-in that records the line events, sends
// its blocks on EV_TX_READY as the engine does and collects received audio.

#include <gtest/gtest.h>

#include <condition_variable>
#include <atomic>
#include <deque>
#include <map>
#include <mutex>
#include <thread>

#include "platform/clock.h"
#include "sip/sip_internal.h"
#include "tests/sip/sip_peer.h"
#include "tests/support/temp_dir.h"

namespace parlavo::sip::test {

struct LineEvents {
  std::mutex mutex;
  std::condition_variable changed;
  std::vector<int> codes;
  std::vector<engine::CallInfo> offers;
  std::vector<std::string> texts;  // of EV_WARNING, EV_ERROR, EV_FATAL
  std::string keys;
  std::vector<uint8_t> received;
  std::map<engine::CallId, std::vector<uint8_t>> receivedBy;  // the same, by call
  std::vector<engine::CallId> connected;                     // calls by EV_CONNECTED, in order
  std::deque<std::vector<uint8_t>> toSend;  // blocks sent on EV_TX_READY
  engine::LineDriver* line = nullptr;
  std::atomic<engine::CallId> lastCall{engine::kOnlyCall};  // of the latest call event

  std::vector<std::string> lines;  // EV_LINE_UP, EV_LINE_DOWN as "up|down BACKEND TEXT", not in `codes`

  void Record(engine::CallId call, int code, const void* payload) {
    std::lock_guard lock(mutex);
    if (code == engine::EV_LINE_UP || code == engine::EV_LINE_DOWN) {
      const auto& report = *static_cast<const engine::LineReport*>(payload);
      lines.push_back((code == engine::EV_LINE_UP ? "up " : "down ") + report.backEnd + " " + report.text);
      changed.notify_all();
      return;
    }
    codes.push_back(code);
    if (code != engine::EV_WARNING && code != engine::EV_ERROR && code != engine::EV_FATAL) lastCall = call;
    if (code == engine::EV_CALL_OFFERED) offers.push_back(*static_cast<const engine::CallInfo*>(payload));
    if (code == engine::EV_WARNING || code == engine::EV_ERROR || code == engine::EV_FATAL)
      texts.emplace_back(static_cast<const char*>(payload));
    if (code == engine::EV_CONNECTED) connected.push_back(call);
    if (code == engine::EV_DTMF_KEY) keys += *static_cast<const char*>(payload);
    if (code == engine::EV_AUDIO_IN && line->CallHasAudio(call)) {
      std::vector<uint8_t> buffer(engine::kRxBufferBytes);
      buffer.resize(line->CallReadAudio(call, buffer.data()));
      received.insert(received.end(), buffer.begin(), buffer.end());
      receivedBy[call].insert(receivedBy[call].end(), buffer.begin(), buffer.end());
    }
    if (code == engine::EV_TX_READY && !toSend.empty()) {
      line->CallWriteAudio(call, toSend.front().data(), toSend.front().size());
      toSend.pop_front();
    }
    changed.notify_all();
  }
  void Send(std::vector<uint8_t> block) {
    std::lock_guard lock(mutex);
    toSend.push_back(std::move(block));
  }
  // Waits until `code` was raised `count` times.
  bool WaitFor(int code, int count = 1, std::chrono::milliseconds timeout = std::chrono::seconds(5)) {
    std::unique_lock lock(mutex);
    return changed.wait_for(lock, timeout, [&] { return std::count(codes.begin(), codes.end(), code) >= count; });
  }
  // The codes without EV_AUDIO_IN and EV_TX_READY.
  std::vector<int> CallEvents() {
    std::lock_guard lock(mutex);
    std::vector<int> result;
    for (int code : codes)
      if (code != engine::EV_AUDIO_IN && code != engine::EV_TX_READY) result.push_back(code);
    return result;
  }
};

// The engine's side of a line with no engine behind it: no CTI, no
// callback, no conversions running.
inline EngineLink IdleEngineLink() {
  return EngineLink{
      .startCti = [](const std::string&) {},
      .lastMessageLength = [] { return 0; },
      .callbackSuppressed = [] { return false; },
      .setCallbackSuppressed = [](bool) {},
      .markRemoteControlUsed = [] {},
      .greetingConversionsRunning = [] { return 0; },
  };
}

class SipLineTest : public ::testing::Test {
 protected:
  void Open(const std::string& settings = "", bool registered = true) {
    // The test's own settings first: the first line of a key counts.
    dir_.Write("PARLAVO.CFG", settings + "com_device=4\nsip_registrar=sip:127.0.0.1:" + std::to_string(peer_.SipPort()) +
                                  "\nsip_user=parlavo\nsip_local_port=0\ndefault_answer_delay=0\nfilename_log=parlavo.log\n"
                                  "wave_play_ringring=0\n");
    line_ = std::make_unique<SipLine>(Link());
    events_.line = line_.get();
    ASSERT_EQ(line_->LineOpen([this](engine::CallId call, int code, const void* payload) {
      events_.Record(call, code, payload);
    }),
              0);
    line_->LineListen(1);
    peer_.SetTarget(line_->LocalPort());
    if (registered) {
      ASSERT_TRUE(peer_.WaitRequest("REGISTER"));
    }
  }
  // Closing unregisters: the peer answers meanwhile, so the close does not wait out its grace.
  void TearDown() override {
    if (line_) {
      std::thread closing([this] { line_->LineClose(); });
      peer_.WaitRequest("REGISTER", std::chrono::seconds(1));
      closing.join();
    }
    os::SetClock(nullptr);  // after the close: the line's threads sleep on it until then
  }
  // The clock service a thousand times faster (the registration's pauses).
  void UseFastClock() { os::SetClock(&fastClock_); }
  EngineLink Link() { return IdleEngineLink(); }
  // INVITE, 180, 200 and ACK: the call is up.
  void Connect(const std::string& callId, const std::string& codecs = "8 0 101", const std::string& headers = "") {
    peer_.Invite(callId, "<sip:+49301234@127.0.0.1>", codecs, headers);
    int code = 0;
    while ((code = peer_.WaitResponse(callId)) == 100 || code == 180) {
    }
    ASSERT_EQ(code, 200);
    peer_.Ack(callId);
    ASSERT_TRUE(events_.WaitFor(engine::EV_CONNECTED));
  }

  os::TestClock fastClock_{1000};
  parlavo::test::TempWorkDir dir_;
  SipPeer peer_;
  LineEvents events_;
  std::unique_ptr<SipLine> line_;
};

}  // namespace parlavo::sip::test
