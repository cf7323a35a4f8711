#include "config/config_store.h"
#include "config/list_files.h"
#include "engine/incoming_decision.h"
#include "platform/clock.h"
#include "sip/identity.h"
#include "sip/libre.h"
#include "sip/sip_internal.h"

namespace parlavo::sip {
namespace {

using config::CfgRead;
using config::ListLookup;
namespace keys = config::keys;

// A refusal by reaction: busy as busy; refuse and unavailable as 480, which
// lets a forking proxy go on ringing the other phones (a 6xx would stop them).
uint16_t ResponseFor(int reaction) { return reaction == engine::kReactionBusy ? 486 : 480; }
const char* ReasonFor(int reaction) {
  return reaction == engine::kReactionBusy ? "Busy Here" : "Temporarily Unavailable";
}

}  // namespace

int AuthHandler(char** user, char** password, const char* realm, void* arg) {
  return static_cast<SipLine*>(arg)->OnAuth(user, password, realm);
}
int OfferHandler(struct mbuf** answer, const struct sip_msg* msg, void* arg) {
  Call& call = *static_cast<Call*>(arg);
  return call.line.OnOffer(call, answer, msg);
}
int AnswerHandler(const struct sip_msg* msg, void* arg) {
  Call& call = *static_cast<Call*>(arg);
  return call.line.OnAnswer(call, msg);
}
void EstablishedHandler(const struct sip_msg*, void* arg) {
  Call& call = *static_cast<Call*>(arg);
  call.line.OnEstablished(call);
}
void InfoHandler(struct sip*, const struct sip_msg* msg, void* arg) {
  Call& call = *static_cast<Call*>(arg);
  call.line.OnInfo(call, msg);
}
void CloseHandler(int err, const struct sip_msg* msg, void* arg) {
  Call& call = *static_cast<Call*>(arg);
  call.line.OnClosed(call, err, msg);
}

std::string PlText(const struct pl& text) { return std::string(text.p ? text.p : "", text.p ? text.l : 0); }

Call::~Call() {
  mem_deref(sess);
  mem_deref(rtp);
  mem_deref(sdp);
}

void SipLine::OnInvite(const struct sip_msg* msg) {
  if (!HasRoomForCall() || stopping_) {
    sip_treply(nullptr, sip_, msg, 486, "Busy Here");  // all calls taken: a proxy tries the next instance
    return;
  }
  if (!listening_) {
    sip_treply(nullptr, sip_, msg, 480, "Temporarily Unavailable");
    return;
  }
  auto call = std::make_unique<Call>(*this, nextCallId_++);
  if (!OpenMedia(*call)) {
    sip_treply(nullptr, sip_, msg, 500, "Server Internal Error");
    return;
  }
  if (!TakeOffer(*call, msg->mb)) {
    sip_treply(nullptr, sip_, msg, 488, "Not Acceptable Here");
    return;
  }
  OfferCall(msg, std::move(call));
}

// As an ISDN call: the caller and called texts, the call log line, the
// offer to the engine (when the called number is an enabled port, or there
// are none), the reaction from the lists; then ringing, or the refusal.
void SipLine::OfferCall(const struct sip_msg* msg, std::unique_ptr<Call> call) {
  callLog_.Open(CfgRead(keys::kFilenameLog));
  engine_.setCallbackSuppressed(false);
  const std::string enabledPorts = config::BuildEnabledPorts(config::kPortList);

  const struct sip_hdr* asserted = sip_msg_hdr(msg, SIP_HDR_P_ASSERTED_IDENTITY);
  std::string caller = NationalNumber(UriUser(PlText(asserted ? asserted->val : msg->from.val)), settings_.countryCode);
  if (caller.empty())
    caller = CfgRead(keys::kTextUnknownIsdn);
  else
    engine_.startCti(caller);
  caller = engine::ApplyZeroBehavior(caller);
  callLog_.AddTime(os::GetClock().LocalNow());
  callLog_.AddField(caller);
  callLog_.AddField(ListLookup(caller, config::kCallerList, 2, caller));
  call->caller = caller;

  std::string called = UriUser(PlText(msg->ruri));
  if (called.empty() || called == settings_.user) called = UriUser(PlText(msg->to.val));
  called = NationalNumber(called, settings_.countryCode);
  callLog_.AddField(called);
  call->announced = enabledPorts == "|" || enabledPorts.find(called) != std::string::npos;
  call->called = called;
  callLog_.AddField(ListLookup(called, config::kPortList, 2, called));

  const engine::CallInfo info{caller, caller, called, 0};
  if (call->announced) Raise(*call, engine::EV_CALL_OFFERED, &info);

  const engine::IncomingDecision decision = engine::DecideIncomingCall(caller, called);
  callLog_.AddField(decision.reactionText);
  callLog_.AddField(decision.limitText);
  callLog_.AddField(decision.delayText);
  callLog_.EndLine();
  int reaction = decision.reaction;
  call->recordLimit = decision.recordLimit;
  call->answerDelay = decision.answerDelay;
  if (enabledPorts.size() > 1 && enabledPorts.find("|" + called + "|") == std::string::npos)
    reaction = engine::kReactionRefuse;
  if (CfgRead(keys::kParlavoActive) == 0) reaction = engine::kReactionUnavailable;
  call->dtmfKeys = CfgRead(keys::kDtmfSupport) != 0;

  if (reaction != engine::kReactionNormal) {
    sip_treply(nullptr, sip_, msg, ResponseFor(reaction), ReasonFor(reaction));
    if (call->announced) Raise(*call, engine::EV_CALL_ENDED);
    return;
  }
  call->switchesOn = (CfgRead(keys::kParlavoActive) & CfgRead(keys::kParlavoActiveTime)) != 0;
  call->lastTickMs = Now();
  const int err = sipsess_accept(&call->sess, sessionSocket_, msg, 180, "Ringing", settings_.user.c_str(),
                                 "application/sdp", nullptr, AuthHandler, this, false, OfferHandler, AnswerHandler,
                                 EstablishedHandler, InfoHandler, nullptr, CloseHandler, call.get(), "");
  if (err) {
    sip_treply(nullptr, sip_, msg, 500, "Server Internal Error");
    if (call->announced) Raise(*call, engine::EV_CALL_ENDED);
    return;
  }
  Keep(std::move(call));
}

// The answer delay counts only while both switches are on; greeting
// conversions still running are waited for, and 1.5 s more.
void SipLine::RingTick(Call& call, int64_t now) {
  if (call.phase != Phase::kRinging || call.outgoing) return;
  const int64_t elapsed = now - call.lastTickMs;
  call.lastTickMs = now;
  if (call.answerAtMs < 0) {
    if (call.switchesOn) call.delayWaitedMs += elapsed;
    if (call.delayWaitedMs < int64_t{call.answerDelay} * 1000) return;
    if (engine_.greetingConversionsRunning() != 0) {
      call.conversionsSeen = true;
      return;
    }
    call.answerAtMs = now + (call.conversionsSeen ? kAfterConversionMs : 0);
  }
  if (now >= call.answerAtMs) Answer(call);
}

void SipLine::Answer(Call& call) {
  struct mbuf* sdp = EncodeSdp(call, call.offerSent);
  OpenMediaPath(call);
  const int err = sdp ? sipsess_answer(call.sess, 200, "OK", sdp, "") : ENOMEM;
  mem_deref(sdp);
  if (err) return EndCall(call);
  call.phase = Phase::kAnswered;
}

// The call is up (the ACK of an incoming call, the 200 of the callback):
// audio flows and the whole transmit window is free.
void SipLine::OnEstablished(Call& call) {
  call.phase = Phase::kConnected;
  call.answered = true;
  StartMedia(call);
  call.audio->connected = true;
  Raise(call, engine::EV_CONNECTED);
  for (int i = 0; i < engine::kTxWindowBlocks; ++i) Raise(call, engine::EV_TX_READY);
  ArmTick();
}

// The peer ended the call (BYE, CANCEL) or it failed.
void SipLine::OnClosed(Call& call, int, const struct sip_msg*) { EndCall(call); }

// The record limit: BYE.
void SipLine::RecordTick(Call& call, int64_t now) {
  if (call.recordDeadlineMs >= 0 && now >= call.recordDeadlineMs) EndCall(call);
}

void SipLine::Keep(std::unique_ptr<Call> call) {
  {
    std::lock_guard lock(audioLock_);
    audio_[call->id] = call->audio;
  }
  calls_[call->id] = std::move(call);
  ArmTick();
}

// Ends a call once, whoever ends it (the peer's BYE or CANCEL, a failure,
// the engine's hang-up, the record limit, the media time-out): BYE for a
// call that is up, a refusal while ringing, CANCEL for a callback not
// answered. The audio is closed and the call ended for the engine, libre's
// objects are freed on the next tick (never inside libre's own handler),
// then the callback decision.
void SipLine::EndCall(Call& call) {
  const auto found = calls_.find(call.id);
  if (found == calls_.end()) return;
  if (call.audio->connected) {
    std::vector<uint8_t> rest;
    call.jitter.Drain(rest, true);
    Deliver(call, rest);
    call.audio->connected = false;
    Raise(call, engine::EV_AUDIO_CLOSED);
  }
  call.rtp = static_cast<struct rtp_sock*>(mem_deref(call.rtp));
  ended_.push_back(std::move(found->second));
  calls_.erase(found);
  {
    std::lock_guard lock(audioLock_);
    audio_.erase(call.id);
  }
  if (call.announced) Raise(call, engine::EV_CALL_ENDED);
  if (!call.outgoing && !stopping_) CallbackDecision(call);
  ArmTick();
}

}  // namespace parlavo::sip
