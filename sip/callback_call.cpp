#include "config/config_store.h"
#include "config/list_files.h"
#include "sip/libre.h"
#include "sip/sip_internal.h"

namespace parlavo::sip {
namespace {

using config::CfgRead;
namespace keys = config::keys;

void ProgressHandler(const struct sip_msg*, void*) {}

}  // namespace

// When an incoming call that was answered has ended: the user is called
// back when the call left a message long enough and a callback number is
// configured, 5 s later. Each test that fails ends the decision. One
// callback waits or runs at a time: the decision of a call that ends
// meanwhile is dropped.
void SipLine::CallbackDecision(const Call& ended) {
  if ((config::ParseSettingInt(CfgRead(keys::kCallBackActive)) & 0xFF) == 0) return;
  if (engine_.callbackSuppressed()) return;
  if (engine_.lastMessageLength() <= CfgRead(keys::kCallBackLimit)) return;
  const std::string number = CallbackNumber(ended);
  if (number.empty() || !ended.answered || CallbackInProgress()) return;
  callbackNumber_ = number;
  callbackAtMs_ = Now() + kBeforeCallbackMs;
  ArmTick();
}

// call_back_number, replaced by field 9 of the port entry, then by field 9
// of the caller entry (enabled or not).
std::string SipLine::CallbackNumber(const Call& ended) const {
  std::string number = CfgRead(keys::kCallBackNumber);
  number = config::ListLookup(ended.called, config::kPortList, 9, number);
  number = config::ListLookup(ended.caller, config::kCallerList, 9, number);
  return config::SelectTimedValue(number);
}

void SipLine::CallbackTick(int64_t now) {
  if (callbackAtMs_ < 0 || now < callbackAtMs_) return;
  callbackAtMs_ = -1;
  PlaceCallback();
}

// An INVITE to the number at the registrar (through the outbound proxy),
// with our offer; authenticated as the registration is. The engine gets it
// as a call marked for remote control.
void SipLine::PlaceCallback() {
  engine_.setCallbackSuppressed(true);
  auto call = std::make_unique<Call>(*this, nextCallId_++);
  call->outgoing = true;
  call->phase = Phase::kCalling;
  call->offerSent = true;
  struct mbuf* offer = OpenMedia(*call) ? EncodeSdp(*call, true) : nullptr;
  if (!offer) return;
  const std::string target = "sip:" + callbackNumber_ + "@" + UriHostPort(settings_.registrar);
  const std::string account = AccountUri();
  const std::string proxy = hops_->Route();
  const char* routes[] = {proxy.c_str()};
  const int err = sipsess_connect(&call->sess, sessionSocket_, target.c_str(),
                                  settings_.displayName.empty() ? nullptr : settings_.displayName.c_str(),
                                  account.c_str(), settings_.user.c_str(), proxy.empty() ? nullptr : routes,
                                  proxy.empty() ? 0 : 1, "application/sdp", offer, AuthHandler, this, false,
                                  OfferHandler, AnswerHandler, ProgressHandler, EstablishedHandler, InfoHandler,
                                  nullptr, CloseHandler, call.get(), nullptr);
  mem_deref(offer);
  if (err) return;
  call->announced = true;
  const engine::CallInfo info{kCallbackCaller, kCallbackCaller, callbackNumber_, 0, true};
  Raise(*call, engine::EV_CALL_OFFERED, &info);
  Keep(std::move(call));
}

}  // namespace parlavo::sip
