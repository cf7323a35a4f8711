#pragma once
// Inside the CAPI back end: the state of the one line (CapiLine) shared by
// the message layer (capi_line.cpp), the dispatch of received messages
// (capi_dispatch.cpp), incoming calls (incoming_call.cpp), the callback call
// (callback_call.cpp) and lost-line recovery (line_recovery.cpp).

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <stop_token>
#include <string>
#include <thread>

#include "engine/engine_link.h"
#include "engine/call_log.h"
#include "capi/capi_binding.h"
#include "capi/capi_messages.h"
#include "capi/capi_trace.h"
#include "engine/answer.h"

namespace parlavo::capi {

enum CallState : int {
  CS_REGISTERED = 0,
  CS_LISTENING = 1,
  CS_SETUP = 2,
  CS_CONNECTED = 3,
  CS_RELEASING = 4,
};

using engine::EngineLink;

inline constexpr int kTxBlocks = 7;
inline constexpr unsigned kMaxLogicalConnections = 1;
inline constexpr int kLostLineRetryMs = 2000;
inline constexpr const char* kCallbackCaller = "Parlavo v3.50";

class CapiLine final : public engine::SingleCallLine {
 public:
  CapiLine(EngineLink engine, CapiBinder binder);
  ~CapiLine() override;

  int LineOpen(engine::LineEventHandler handler) override;
  int LineClose() override;
  int LineListen(int enable) override;
  bool LineIsConnected() override { return state_ == CS_CONNECTED; }
  bool LineHasAudio() override { return rxFill_ != 0; }
  void LineResetAudio() override;
  size_t LineReadAudio(uint8_t* buffer) override;
  void LineWriteAudio(const uint8_t* bytes, size_t count) override;
  void LineStartRecordTimer() override;
  void LineHangUp() override;

  // Handles one received message as the message thread does (traced, then
  // dispatched by state). `message` lies in a buffer of kLibraryBufferBytes.
  void GetMsgOne(const uint8_t* message, std::stop_token stop = {});
  int State() const { return state_; }

 private:
  // Message layer (capi_line.cpp).
  void PutMsg(std::span<uint8_t> message);
  // libcapi20's rcapi module reads at least 30 bytes of every message, so a
  // built message goes out from a buffer of the library's full size.
  void PutMsg(Message message) {
    const size_t length = message.size();
    message.resize(std::max(length, kLibraryBufferBytes));
    PutMsg(std::span<uint8_t>(message.data(), length));
  }
  Header Request() { return {static_cast<uint16_t>(applId_.load()), static_cast<uint16_t>(msgCounter_++ & 0x7FFF)}; }
  Header Response(uint16_t number) const { return {static_cast<uint16_t>(applId_.load()), number}; }
  void SetState(int state);
  void Raise(int code, const void* payload = nullptr);
  void RaiseText(int code, const std::string& text);
  void MessageLoop(std::stop_token stop);
  bool WaitForSignal(std::stop_token stop);
  void GetMsg(std::stop_token stop);
  void StopMessageThread();
  int Register();
  void ReleaseRegistration();

  // Dispatch by state (capi_dispatch.cpp).
  void Dispatch(const MessageView& message, std::stop_token stop);
  void StateError(const MessageView& message);
  void OnListenConf(const MessageView& message, std::stop_token stop);
  void OnConnectConf(const MessageView& message, std::stop_token stop);
  void OnConnectActiveInd(const MessageView& message, std::stop_token stop);
  void OnConnectB3Ind(const MessageView& message, std::stop_token stop);
  void OnConnectB3Conf(const MessageView& message, std::stop_token stop);
  void OnConnectB3ActiveInd(const MessageView& message, std::stop_token stop);
  void OnDataB3Ind(const MessageView& message, std::stop_token stop);
  void OnDataB3Conf(const MessageView& message, std::stop_token stop);
  void OnDisconnectB3Ind(const MessageView& message, std::stop_token stop);
  void OnDisconnectInd(const MessageView& message, std::stop_token stop);
  void Ignore(const MessageView&, std::stop_token) {}
  void ReceiveAudio(std::span<const uint8_t> data);

  // Incoming calls (incoming_call.cpp).
  void OnConnectInd(const MessageView& message, std::stop_token stop);
  void AcceptCall(const MessageView& message);
  std::string CallerText(const MessageView& message);
  void ChooseReaction(const std::string& caller, const std::string& called);
  void SendConnectResp(uint32_t plci, uint16_t number, int reaction);
  void StartAnswerDelay();
  void AnswerDelay(std::stop_token stop);
  void StartThread(std::jthread& thread, std::function<void(std::stop_token)> body);
  void StopThread(std::jthread& thread);

  // Callback call (callback_call.cpp).
  void CallbackDecision(std::stop_token stop);
  std::string CallbackNumber() const;
  void PlaceCallback(const std::string& number, std::stop_token stop);

  // Lost line (line_recovery.cpp).
  // EV_LINE_UP once registered, with the controller's number; EV_LINE_DOWN with why.
  void ReportLineUp();
  void ReportLineDown(const std::string& reason);
  void LineLost(unsigned result);
  void EndCallAsHungUp();
  void Reconnect(std::stop_token stop);

  EngineLink engine_;
  CapiBinder binder_;
  std::unique_ptr<CapiApi> api_;
  engine::LineEventHandler handler_;
  DebugFile debug_;
  engine::CallLog callLog_;

  std::atomic<unsigned> applId_{0};
  std::atomic<uint16_t> msgCounter_{0};
  std::atomic<int> state_{CS_REGISTERED};
  std::atomic<uint32_t> plci_{0};
  std::atomic<uint32_t> ncci_{0};
  std::atomic<bool> running_{false};
  std::atomic<bool> callEnded_{false};
  std::atomic<bool> announced_{false};
  std::atomic<bool> answered_{false};
  std::atomic<bool> audioOpen_{false};  // EV_CONNECTED raised, EV_AUDIO_CLOSED not yet
  std::atomic<int> useSignal_{1};
  std::atomic<int> debugDataB3_{0};
  std::atomic<int> listenEnable_{-1};  // the latest LineListen, -1 before the first
  bool lostReported_ = false;          // message thread only

  // Per-call values.
  std::atomic<int> reaction_{0};
  std::atomic<uint16_t> connectIndNumber_{0};
  std::atomic<int> answerDelay_{5};
  std::atomic<int> recordLimit_{300};
  std::string enabledPorts_{"|"};
  std::string lastCalled_;
  std::string lastCaller_;

  std::mutex putLock_;
  std::mutex rxLock_;
  std::mutex txLock_;
  std::mutex audioEventLock_;
  std::mutex threadLock_;  // the answer-delay and record-limit thread handles

  std::array<uint8_t, engine::kRxBufferBytes> rxBuffer_{};
  std::atomic<size_t> rxFill_{0};
  std::array<std::array<uint8_t, kMaxB3DataBytes>, kTxBlocks> txBlocks_{};
  std::array<bool, kTxBlocks> txFree_{};

  std::jthread answerDelayThread_;
  std::jthread recordThread_;
  std::jthread messageThread_;
};

// Reject value of the CONNECT_RESP for a reaction.
uint16_t RejectFor(int reaction);

}  // namespace parlavo::capi
