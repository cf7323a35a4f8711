#include <csignal>
#include <cstdio>
#include <cstring>

#include "capi/capi_internal.h"
#include "config/config_store.h"
#include "platform/clock.h"

namespace parlavo::capi {
namespace {

using config::CfgRead;
namespace keys = config::keys;

constexpr int kStartDelayMs = 1000;
constexpr int kAfterSignalMs = 50;
constexpr int kPollMs = 200;
// Longest wait inside the library, so that a stop request is seen at once.
constexpr std::chrono::milliseconds kSignalTimeout{500};

// A vanished CAPI peer makes the library's next send raise SIGPIPE, which
// would end the program; the lost line is noticed on the message thread.
void IgnoreSigpipe() {
  struct sigaction current {};
  if (sigaction(SIGPIPE, nullptr, &current) == 0 && current.sa_handler == SIG_DFL) std::signal(SIGPIPE, SIG_IGN);
}

}  // namespace

CapiLine::CapiLine(EngineLink engine, CapiBinder binder) : engine_(std::move(engine)), binder_(std::move(binder)) {
  txFree_.fill(true);
}

CapiLine::~CapiLine() { LineClose(); }

int CapiLine::LineOpen(engine::LineEventHandler handler) {
  debug_.Open(CfgRead(keys::kFilenameDebug));
  debug_.TraceBanner();
  callLog_.Open(CfgRead(keys::kFilenameLog));
  handler_ = std::move(handler);
  IgnoreSigpipe();
  BindResult bound = binder_(CfgRead(keys::kParlavoCapiLibrary));
  debug_.DebugLine(bound.report);
  if (!bound.api) {
    RaiseText(engine::EV_FATAL, bound.report);
    return 1;
  }
  api_ = std::move(bound.api);
  SetState(CS_REGISTERED);
  LineResetAudio();
  if (Register() != 0) {
    const std::string text = "ISDNAPI: API_REGISTER failed!\nShutting down.";
    debug_.DebugLine(text);
    RaiseText(engine::EV_FATAL, text);
    api_.reset();
    return 1;
  }
  useSignal_ = CfgRead(keys::kCapiSetSignal);
  ReportLineUp();
  running_ = true;
  messageThread_ = std::jthread([this](std::stop_token stop) { MessageLoop(stop); });
  return 0;
}

int CapiLine::Register() {
  unsigned applId = 0;
  const unsigned result = api_->Register(kMaxLogicalConnections, kTxBlocks, kMaxB3DataBytes, &applId);
  debug_.TraceRegistration(applId);
  if (result == 0) applId_ = applId;
  return static_cast<int>(result);
}

void CapiLine::ReleaseRegistration() {
  std::lock_guard lock(putLock_);
  if (applId_ == 0 || !api_) return;
  const unsigned applId = applId_.exchange(0);
  debug_.TraceRelease(applId, api_->Release(applId));
}

int CapiLine::LineClose() {
  StopMessageThread();
  StopThread(answerDelayThread_);
  StopThread(recordThread_);
  ReleaseRegistration();
  debug_.Close();
  callLog_.Close();
  api_.reset();
  return 0;
}

void CapiLine::StopMessageThread() {
  running_ = false;
  if (!messageThread_.joinable()) return;
  messageThread_.request_stop();
  if (messageThread_.get_id() == std::this_thread::get_id())
    messageThread_.detach();  // closed from inside a line event: the loop ends by itself
  else
    messageThread_.join();
}

int CapiLine::LineListen(int enable) {
  LineResetAudio();
  listenEnable_ = enable;
  uint32_t cipMask = 0;
  if (enable)
    cipMask = CfgRead(keys::kParlavoIsCallerId) ? 0x00010016 : 0x00010012;
  else
    running_ = false;
  const uint32_t controller = CfgRead(keys::kCapiController) & 0xFF;
  PutMsg(BuildListenReq(Request(), controller, cipMask));
  return 0;
}

void CapiLine::LineResetAudio() {
  {
    std::lock_guard lock(rxLock_);
    rxFill_ = 0;
  }
  std::lock_guard lock(txLock_);
  txFree_.fill(true);
}

size_t CapiLine::LineReadAudio(uint8_t* buffer) {
  if (state_ != CS_CONNECTED) return 0;
  std::lock_guard lock(rxLock_);
  const size_t count = rxFill_;
  std::memcpy(buffer, rxBuffer_.data(), count);
  rxFill_ = 0;
  return count;
}

void CapiLine::LineWriteAudio(const uint8_t* bytes, size_t count) {
  if (state_ != CS_CONNECTED || count > kMaxB3DataBytes) return;
  int block = -1;
  {
    std::lock_guard lock(txLock_);
    for (int i = 0; i < kTxBlocks && block < 0; ++i)
      if (txFree_[i]) block = i;
    if (block < 0) return;  // all seven in flight: the audio is dropped
    txFree_[block] = false;
  }
  std::memcpy(txBlocks_[block].data(), bytes, count);
  // Writable and as large as the library's buffers: it copies the payload in.
  std::array<uint8_t, kLibraryBufferBytes> message{};
  const size_t length = BuildDataB3Req(Request(), ncci_, txBlocks_[block].data(), static_cast<uint16_t>(count),
                                       static_cast<uint16_t>(block), message);
  PutMsg(std::span<uint8_t>(message.data(), length));
}

void CapiLine::LineHangUp() {
  // Without a call there is nothing to clear, and CS_RELEASING would refuse
  // every later call as busy.
  if (state_ == CS_REGISTERED || state_ == CS_LISTENING) return;
  SetState(CS_RELEASING);
  PutMsg(BuildDisconnectReq(Request(), plci_));
}

void CapiLine::PutMsg(std::span<uint8_t> message) {
  debug_.TraceMessage(TraceDirection::kPut, message, state_, debugDataB3_);
  std::lock_guard lock(putLock_);
  if (applId_ == 0 || !api_) return;  // the line is lost: nothing goes out until registered again
  api_->PutMessage(applId_, message.data());
}

void CapiLine::SetState(int state) {
  char text[64];
  std::snprintf(text, sizeof text, "State : changed from %d to %d", state_.exchange(state), state);
  debug_.DebugLine(text);
}

void CapiLine::Raise(int code, const void* payload) {
  if (handler_) handler_(code, payload);
}

void CapiLine::RaiseText(int code, const std::string& text) { Raise(code, text.c_str()); }

void CapiLine::MessageLoop(std::stop_token stop) {
  if (!os::SleepMs(kStartDelayMs, stop)) return;
  while (running_ && !stop.stop_requested()) {
    if (applId_ == 0) {
      Reconnect(stop);
      continue;
    }
    if (WaitForSignal(stop)) GetMsg(stop);
  }
}

// True when messages may be waiting: after the library's signal (with a
// time-out, so a stop request is seen) and 50 ms, or after 200 ms of polling.
bool CapiLine::WaitForSignal(std::stop_token stop) {
  if (!useSignal_) return os::SleepMs(kPollMs, stop);
  const unsigned result = api_->WaitForMessage(applId_, kSignalTimeout);
  if (result == kCapiReceiveQueueEmpty) return false;
  if (result != kCapiNoError) {
    LineLost(result);
    return false;
  }
  return os::SleepMs(kAfterSignalMs, stop);
}

// Fetches and handles every message waiting. The library's get_message
// blocks when nothing is queued, so each fetch follows a wait that found the
// line readable. Readable but empty twice running (end of file) means the
// peer has gone; a single empty read may be a signal that interrupted it.
void CapiLine::GetMsg(std::stop_token stop) {
  int emptyReads = 0;
  while (applId_ != 0 && !stop.stop_requested()) {
    const unsigned waited = api_->WaitForMessage(applId_, std::chrono::milliseconds(0));
    if (waited == kCapiReceiveQueueEmpty) return;
    if (waited != kCapiNoError) return LineLost(waited);
    uint8_t* message = nullptr;
    const unsigned result = api_->GetMessage(applId_, &message);
    if (result == kCapiNoError && message) {
      emptyReads = 0;
      GetMsgOne(message, stop);
    } else if (result == kCapiReceiveOverflow) {
      return;  // the library's buffers are all taken: try again after the next wait
    } else if (result != kCapiReceiveQueueEmpty || ++emptyReads == 2) {
      return LineLost(result);
    }
  }
}

void CapiLine::GetMsgOne(const uint8_t* message, std::stop_token stop) {
  const MessageView view(MessageBytes(message));
  debug_.TraceMessage(TraceDirection::kGet, std::span(message, view.Length()), state_, debugDataB3_);
  Dispatch(view, stop);
}

}  // namespace parlavo::capi
