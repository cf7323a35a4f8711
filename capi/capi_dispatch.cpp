/*
 * Routes each received CAPI message to a handler according to its command, subcommand, the line's
 * current state and its total length. The handlers move the line through CS_LISTENING, CS_SETUP,
 * CS_CONNECTED and CS_RELEASING. They store the PLCI and NCCI the messages carry, answer
 * indications with responses that reuse the message's own number, and raise engine events.
 * Received audio is copied into rxBuffer_ under rxLock_ for LineReadAudio to drain, and each
 * DATA_B3_CONF frees its transmit block and raises EV_TX_READY. When the current call is cleared,
 * CallbackDecision runs on the message thread.
 */
#include <cstdio>

#include "capi/capi_internal.h"
#include "platform/clock.h"

namespace parlavo::capi {
namespace {

// Sets bit n for state n: In({CS_LISTENING, CS_SETUP}) is 0b110 = 6, and kEveryState is 0x1F.
constexpr uint8_t In(std::initializer_list<int> states) {
  uint8_t mask = 0;
  for (int state : states) mask |= static_cast<uint8_t>(1 << state);
  return mask;
}
constexpr uint8_t kEveryState = In({CS_REGISTERED, CS_LISTENING, CS_SETUP, CS_CONNECTED, CS_RELEASING});
constexpr int kAfterConnectMs = 100;

}  // namespace

// The messages handled, the states they are handled in, and the shortest
// total length that holds the fields their handler reads. Anything else is a
// state error and gets no response.
void CapiLine::Dispatch(const MessageView& message, std::stop_token stop) {
  // states is a bitmask built by In, and minLength is compared with the message's total length
  // field.
  struct Route {
    uint8_t command;
    uint8_t subcommand;
    uint8_t states;
    uint16_t minLength;
    void (CapiLine::*handle)(const MessageView&, std::stop_token);
  };
  static constexpr Route kRoutes[] = {
      {CAPI_LISTEN, CAPI_CONF, In({CS_REGISTERED, CS_LISTENING, CS_SETUP}), 14, &CapiLine::OnListenConf},
      {CAPI_CONNECT, CAPI_IND, In({CS_LISTENING, CS_SETUP, CS_CONNECTED, CS_RELEASING}), 14, &CapiLine::OnConnectInd},
      {CAPI_CONNECT, CAPI_CONF, In({CS_LISTENING}), 14, &CapiLine::OnConnectConf},
      {CAPI_ALERT, CAPI_CONF, In({CS_LISTENING, CS_SETUP}), 8, &CapiLine::Ignore},
      {CAPI_CONNECT_ACTIVE, CAPI_IND, In({CS_SETUP}), 12, &CapiLine::OnConnectActiveInd},
      {CAPI_CONNECT_B3, CAPI_IND, In({CS_SETUP}), 12, &CapiLine::OnConnectB3Ind},
      {CAPI_CONNECT_B3, CAPI_CONF, In({CS_SETUP}), 14, &CapiLine::OnConnectB3Conf},
      {CAPI_CONNECT_B3_ACTIVE, CAPI_IND, In({CS_SETUP}), 12, &CapiLine::OnConnectB3ActiveInd},
      {CAPI_DATA_B3, CAPI_IND, kEveryState, 20, &CapiLine::OnDataB3Ind},
      {CAPI_DATA_B3, CAPI_CONF, In({CS_CONNECTED, CS_RELEASING}), 14, &CapiLine::OnDataB3Conf},
      {CAPI_DISCONNECT_B3, CAPI_IND, In({CS_CONNECTED, CS_RELEASING}), 12, &CapiLine::OnDisconnectB3Ind},
      {CAPI_DISCONNECT, CAPI_IND, In({CS_SETUP, CS_CONNECTED, CS_RELEASING}), 12, &CapiLine::OnDisconnectInd},
      {CAPI_DISCONNECT, CAPI_CONF, In({CS_LISTENING, CS_SETUP, CS_RELEASING}), 8, &CapiLine::Ignore},
  };
  // Read once, so every route is checked against the same state while other threads may change it.
  const int state = state_;
  for (const Route& route : kRoutes) {
    if (route.command != message.Command() || route.subcommand != message.Subcommand()) continue;
    // Each command and subcommand pair appears once in the table, so a wrong state or a short
    // message ends the search with a state error. For example, CONNECT_CONF in CS_SETUP gets no
    // handler.
    if (!(route.states & (1 << state)) || message.Length() < route.minLength) break;
    return (this->*route.handle)(message, stop);
  }
  StateError(message);
}

void CapiLine::StateError(const MessageView& message) {
  char text[96];
  std::snprintf(text, sizeof text, "ISDNAPI: STATE ERROR: State=%d Cmd=0x%x SubCmd=0x%x!!!", state_.load(),
                message.Command(), message.Subcommand());
  debug_.DebugLine(text);
}

void CapiLine::OnListenConf(const MessageView& message, std::stop_token) {
  const uint16_t info = message.Word(kOffsetInfo);
  // On error the state stays as it was, and the text goes both to the debug file and to the
  // engine.
  if (info != 0) {
    char text[64];
    std::snprintf(text, sizeof text, "ISDNAPI: LISTEN CONFIRM ERROR:\nINFO=0x%x", info);
    debug_.DebugLine(text);
    RaiseText(engine::EV_ERROR, text);
    return;
  }
  // A listen renewed while a call is being set up leaves that call alone.
  if (state_ != CS_SETUP) SetState(CS_LISTENING);
}

void CapiLine::OnConnectConf(const MessageView& message, std::stop_token) {
  // A refused CONNECT_REQ leaves plci_ unchanged and the line in CS_LISTENING, the only state this
  // route accepts.
  if (message.Word(kOffsetInfo) != 0) return;  // the callback attempt ends here
  plci_ = message.Dword(kOffsetIdent);
  SetState(CS_SETUP);
}

void CapiLine::OnConnectActiveInd(const MessageView& message, std::stop_token) {
  PutMsg(BuildConnectActiveResp(Response(message.Number()), plci_));
  // During setup the flag marks the callback call, whose B3 connection the
  // back end requests itself; an incoming call gets CONNECT_B3_IND instead.
  if (engine_.callbackSuppressed()) PutMsg(BuildConnectB3Req(Request(), plci_));
}

void CapiLine::OnConnectB3Ind(const MessageView& message, std::stop_token) {
  // Stored before the response, because later responses and every DATA_B3_REQ take ncci_.
  ncci_ = message.Dword(kOffsetIdent);
  PutMsg(BuildConnectB3Resp(Response(message.Number()), ncci_));
}

void CapiLine::OnConnectB3Conf(const MessageView& message, std::stop_token) {
  if (message.Word(kOffsetInfo) == 0) ncci_ = message.Dword(kOffsetIdent);
}

void CapiLine::OnConnectB3ActiveInd(const MessageView& message, std::stop_token stop) {
  // answered_ is what CallbackDecision checks later. CS_CONNECTED is set before EV_CONNECTED so
  // that LineReadAudio and LineWriteAudio, which need that state, already accept audio when the
  // engine reacts.
  answered_ = true;
  SetState(CS_CONNECTED);
  PutMsg(BuildConnectB3ActiveResp(Response(message.Number()), ncci_));
  audioOpen_ = true;
  Raise(engine::EV_CONNECTED);
  // After 100 ms one EV_TX_READY is raised per transmit block (seven). A stop during the wait
  // raises none.
  if (!os::SleepMs(kAfterConnectMs, stop)) return;
  for (int i = 0; i < kTxBlocks; ++i) Raise(engine::EV_TX_READY);
}

// Every DATA_B3_IND is answered exactly once, with its own NCCI and handle,
// after its audio was copied: the library frees its buffer at the response.
void CapiLine::OnDataB3Ind(const MessageView& message, std::stop_token) {
  // Sampled once, so the copy and the event below agree even if the state changes meanwhile.
  const bool connected = state_ == CS_CONNECTED;
  if (connected) ReceiveAudio(DataB3Payload(message));
  // The response is sent in every state, connected or not, because the library holds the buffer
  // until then.
  PutMsg(BuildDataB3Resp(Response(message.Number()), message.Dword(kOffsetIdent), message.Word(kOffsetDataHandle)));
  if (!connected) return;
  // Serialises EV_AUDIO_IN raises.
  std::lock_guard lock(audioEventLock_);
  Raise(engine::EV_AUDIO_IN, message.Bytes());
}

void CapiLine::ReceiveAudio(std::span<const uint8_t> data) {
  bool overflow = false;
  {
    std::lock_guard lock(rxLock_);
    // Using >= means the buffer is never filled to its last byte. On overflow the audio already
    // held and this block are both dropped, and the fill restarts at zero.
    if (rxFill_ + data.size() >= rxBuffer_.size()) {
      rxFill_ = 0;
      overflow = true;
    } else {
      std::copy(data.begin(), data.end(), rxBuffer_.begin() + rxFill_);
      rxFill_ += data.size();
    }
  }
  if (!overflow) return;
  const std::string text = "ISDNAPI: Buffer Overflow";
  debug_.DebugLine(text);
  RaiseText(engine::EV_WARNING, text);
}

void CapiLine::OnDataB3Conf(const MessageView& message, std::stop_token) {
  const uint16_t handle = message.Word(kOffsetConfHandle);
  {
    std::lock_guard lock(txLock_);
    // An out-of-range handle frees nothing, but EV_TX_READY is still raised.
    if (handle < kTxBlocks) txFree_[handle] = true;
  }
  Raise(engine::EV_TX_READY);
}

void CapiLine::OnDisconnectB3Ind(const MessageView& message, std::stop_token) {
  audioOpen_ = false;
  Raise(engine::EV_AUDIO_CLOSED);
  // Answered with its own NCCI: the library frees that NCCI's buffers.
  PutMsg(BuildDisconnectB3Resp(Response(message.Number()), message.Dword(kOffsetIdent)));
  // LineHangUp sends DISCONNECT_REQ and enters CS_RELEASING, unless the state is CS_REGISTERED or
  // CS_LISTENING.
  LineHangUp();
}

void CapiLine::OnDisconnectInd(const MessageView& message, std::stop_token stop) {
  const uint32_t plci = message.Dword(kOffsetIdent);
  // A disconnect for another PLCI is still answered below so the library can free it, but the
  // line's state is left alone.
  const bool current = plci == plci_;
  if (current) {
    callEnded_ = true;
    StopThread(recordThread_);
    // The record thread is stopped first, and EV_CALL_ENDED is raised only for a call that was
    // announced.
    if (announced_) Raise(engine::EV_CALL_ENDED);
  }
  PutMsg(BuildDisconnectResp(Response(message.Number()), plci));
  if (!current) return;
  // CS_LISTENING comes before the callback decision, which may sleep 5 s on this thread and send a
  // CONNECT_REQ whose CONNECT_CONF is only routed in CS_LISTENING.
  SetState(CS_LISTENING);
  CallbackDecision(stop);
}

}  // namespace parlavo::capi
