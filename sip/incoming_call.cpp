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
  return static_cast<SipLine*>(arg)->OnOffer(answer, msg);
}
int AnswerHandler(const struct sip_msg* msg, void* arg) { return static_cast<SipLine*>(arg)->OnAnswer(msg); }
void EstablishedHandler(const struct sip_msg*, void* arg) { static_cast<SipLine*>(arg)->OnEstablished(); }
void InfoHandler(struct sip*, const struct sip_msg* msg, void* arg) { static_cast<SipLine*>(arg)->OnInfo(msg); }
void CloseHandler(int err, const struct sip_msg* msg, void* arg) { static_cast<SipLine*>(arg)->OnClosed(err, msg); }

std::string PlText(const struct pl& text) { return std::string(text.p ? text.p : "", text.p ? text.l : 0); }

Call::~Call() {
  mem_deref(sess);
  mem_deref(rtp);
  mem_deref(sdp);
}

void SipLine::OnInvite(const struct sip_msg* msg) {
  if (call_ || stopping_ || callbackAtMs_ >= 0) {
    sip_treply(nullptr, sip_, msg, 486, "Busy Here");  // one call at a time: a proxy tries the next instance
    return;
  }
  if (!listening_) {
    sip_treply(nullptr, sip_, msg, 480, "Temporarily Unavailable");
    return;
  }
  auto call = std::make_unique<Call>();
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
  LineResetAudio();
  engine_.setCallbackSuppressed(false);
  answered_ = false;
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
  lastCaller_ = caller;

  std::string called = UriUser(PlText(msg->ruri));
  if (called.empty() || called == settings_.user) called = UriUser(PlText(msg->to.val));
  called = NationalNumber(called, settings_.countryCode);
  callLog_.AddField(called);
  announced_ = enabledPorts == "|" || enabledPorts.find(called) != std::string::npos;
  lastCalled_ = called;
  callLog_.AddField(ListLookup(called, config::kPortList, 2, called));

  const engine::CallInfo info{caller, caller, called, 0};
  if (announced_) Raise(engine::EV_CALL_OFFERED, &info);

  const engine::IncomingDecision decision = engine::DecideIncomingCall(caller, called);
  callLog_.AddField(decision.reactionText);
  callLog_.AddField(decision.limitText);
  callLog_.AddField(decision.delayText);
  callLog_.EndLine();
  reaction_ = decision.reaction;
  recordLimit_ = decision.recordLimit;
  answerDelay_ = decision.answerDelay;
  if (enabledPorts.size() > 1 && enabledPorts.find("|" + called + "|") == std::string::npos)
    reaction_ = engine::kReactionRefuse;
  if (CfgRead(keys::kParlavoActive) == 0) reaction_ = engine::kReactionUnavailable;
  dtmfKeys_ = CfgRead(keys::kDtmfSupport) != 0;

  if (reaction_ != engine::kReactionNormal) {
    sip_treply(nullptr, sip_, msg, ResponseFor(reaction_), ReasonFor(reaction_));
    if (announced_) Raise(engine::EV_CALL_ENDED);
    return;
  }
  call->switchesOn = (CfgRead(keys::kParlavoActive) & CfgRead(keys::kParlavoActiveTime)) != 0;
  call->lastTickMs = Now();
  const int err = sipsess_accept(&call->sess, sessionSocket_, msg, 180, "Ringing", settings_.user.c_str(),
                                 "application/sdp", nullptr, AuthHandler, this, false, OfferHandler, AnswerHandler,
                                 EstablishedHandler, InfoHandler, nullptr, CloseHandler, this, "");
  if (err) {
    sip_treply(nullptr, sip_, msg, 500, "Server Internal Error");
    if (announced_) Raise(engine::EV_CALL_ENDED);
    return;
  }
  call_ = std::move(call);
  ArmTick();
}

// The answer delay counts only while both switches are on; greeting
// conversions still running are waited for, and 1.5 s more.
void SipLine::RingTick(int64_t now) {
  Call& call = *call_;
  if (call.phase != Phase::kRinging || call.outgoing) return;
  const int64_t elapsed = now - call.lastTickMs;
  call.lastTickMs = now;
  if (call.answerAtMs < 0) {
    if (call.switchesOn) call.delayWaitedMs += elapsed;
    if (call.delayWaitedMs < int64_t{answerDelay_} * 1000) return;
    if (engine_.greetingConversionsRunning() != 0) {
      call.conversionsSeen = true;
      return;
    }
    call.answerAtMs = now + (call.conversionsSeen ? kAfterConversionMs : 0);
  }
  if (now >= call.answerAtMs) Answer();
}

void SipLine::Answer() {
  Call& call = *call_;
  struct mbuf* sdp = EncodeSdp(call, call.offerSent);
  OpenMediaPath(call);
  const int err = sdp ? sipsess_answer(call.sess, 200, "OK", sdp, "") : ENOMEM;
  mem_deref(sdp);
  if (err) return EndCall();
  call.phase = Phase::kAnswered;
}

// The call is up (the ACK of an incoming call, the 200 of the callback):
// audio flows and the whole transmit window is free.
void SipLine::OnEstablished() {
  if (!call_) return;
  call_->phase = Phase::kConnected;
  answered_ = true;
  StartMedia(*call_);
  connected_ = true;
  Raise(engine::EV_CONNECTED);
  for (int i = 0; i < engine::kTxWindowBlocks; ++i) Raise(engine::EV_TX_READY);
  ArmTick();
}

// The peer ended the call (BYE, CANCEL) or it failed.
void SipLine::OnClosed(int, const struct sip_msg*) { EndCall(); }

// Hang-up by the engine, the record limit or the media time-out: BYE for a
// call that is up, a refusal while ringing, CANCEL for a callback not answered.
void SipLine::HangUp() { EndCall(); }

void SipLine::RecordTick(int64_t now) {
  if (call_->recordDeadlineMs >= 0 && now >= call_->recordDeadlineMs) HangUp();
}

// Ends the current call once: the audio is closed and the call ended for
// the engine, libre's objects are freed on the next tick (never inside
// libre's own handler), then the callback decision.
void SipLine::EndCall() {
  if (!call_) return;
  if (connected_) {
    std::vector<uint8_t> rest;
    call_->jitter.Drain(rest, true);
    Deliver(rest);
    connected_ = false;
    Raise(engine::EV_AUDIO_CLOSED);
  }
  call_->rtp = static_cast<struct rtp_sock*>(mem_deref(call_->rtp));
  const bool outgoing = call_->outgoing;
  ended_.push_back(std::move(call_));
  if (announced_) Raise(engine::EV_CALL_ENDED);
  if (!outgoing && !stopping_) CallbackDecision();
  ArmTick();
}

}  // namespace parlavo::sip
