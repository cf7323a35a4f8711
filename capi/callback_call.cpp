#include "capi/capi_internal.h"
#include "config/config_store.h"
#include "config/list_files.h"
#include "platform/clock.h"

namespace parlavo::capi {
namespace {

using config::CfgRead;
namespace keys = config::keys;

constexpr int kBeforeCallbackMs = 5000;

}  // namespace

// Run on the message thread when the current call was cleared: calls the
// user back when the call left a message long enough and a callback number
// is configured. Each test that fails ends the decision.
void CapiLine::CallbackDecision(std::stop_token stop) {
  if ((config::ParseSettingInt(CfgRead(keys::kCallBackActive)) & 0xFF) == 0) return;
  if (engine_.callbackSuppressed()) return;
  if (engine_.lastMessageLength() <= CfgRead(keys::kCallBackLimit)) return;
  const std::string number = CallbackNumber();
  if (number.empty()) return;
  if (!answered_) return;
  PlaceCallback(number, stop);
}

// call_back_number, replaced by field 9 of the port entry, then by field 9
// of the caller entry (enabled or not).
std::string CapiLine::CallbackNumber() const {
  std::string number = CfgRead(keys::kCallBackNumber);
  number = config::ListLookup(lastCalled_, config::kPortList, 9, number);
  number = config::ListLookup(lastCaller_, config::kCallerList, 9, number);
  return config::SelectTimedValue(number);
}

void CapiLine::PlaceCallback(const std::string& number, std::stop_token stop) {
  if (!os::SleepMs(kBeforeCallbackMs, stop)) return;
  engine_.setCallbackSuppressed(true);
  const uint32_t controller = CfgRead(keys::kCapiController) & 0xFF;
  const auto cip = static_cast<uint16_t>(CfgRead(keys::kOutCipValue) & 0xFF);
  PutMsg(BuildConnectReq(Request(), controller, cip, number, CfgRead(keys::kOutgoingNumber)));
  const engine::CallInfo info{kCallbackCaller, kCallbackCaller, number, 0};
  Raise(engine::EV_CALL_OFFERED, &info);
  engine_.markRemoteControlUsed();
}

}  // namespace parlavo::capi
