/*
 * Handles an incoming CAPI call from its connect indication to its connect response: the
 * indication is alerted, then the call is either refused at once or answered after a ringing delay
 * that runs on a worker thread. AcceptCall stores the call in the member state that later steps
 * read (plci_, connectIndNumber_, reaction_, recordLimit_, answerDelay_, callEnded_). It also logs
 * the call and offers it to the engine, and ChooseReaction then fills in the reaction. StartThread
 * and StopThread share one lock for the thread slots, so the answer delay and the record timer can
 * be started and ended from different threads.
 */
#include "capi/capi_internal.h"
#include "config/config_store.h"
#include "config/list_files.h"
#include "engine/incoming_decision.h"
#include "platform/clock.h"
#include "platform/stop_thread.h"

namespace parlavo::capi {
namespace {

using config::CfgRead;
using config::ListLookup;
namespace keys = config::keys;

constexpr uint16_t kRejectBusy = 3;
constexpr uint16_t kCipTelephony = 16;
constexpr uint16_t kCipDigital = 2;
constexpr int kAnswerStepMs = 300;
constexpr int kHungUpRespMs = 200;
constexpr int kConversionPollMs = 250;
constexpr int kAfterConversionMs = 1500;
constexpr int kRecordLimitExtraMs = 2048;

using engine::kReactionBusy;
using engine::kReactionNormal;
using engine::kReactionRefuse;
using engine::kReactionUnavailable;

}  // namespace

// Maps an engine reaction to the reject value of the connect response, where 0 accepts the call; a
// reaction outside the four named ones is passed through unchanged as the reject value.
uint16_t RejectFor(int reaction) {
  switch (reaction) {
    case kReactionNormal:
      return 0;
    case kReactionBusy:
      return 3;
    case kReactionRefuse:
      return 1;
    case kReactionUnavailable:
      return 8;
    default:
      return static_cast<uint16_t>(reaction);
  }
}

void CapiLine::OnConnectInd(const MessageView& message, std::stop_token) {
  const uint32_t plci = message.Dword(kOffsetIdent);
  // The alert goes out for every indication, before the state check, so even a call refused as
  // busy is alerted first.
  PutMsg(BuildAlertReq(Request(), plci));
  // The busy reject below uses the indication's own PLCI and number rather than plci_ and
  // connectIndNumber_, so the call already in progress keeps its identifiers.
  if (state_ != CS_LISTENING) {
    // One call at a time: a second one is refused as busy and forgotten.
    PutMsg(BuildConnectResp(Response(message.Number()), plci, kRejectBusy));
    return;
  }
  AcceptCall(message);
  const uint16_t cip = message.Word(kOffsetCipValue);
  // A switched-off machine or a digital call is answered at once with the unavailable reaction,
  // overriding whatever the lists would choose.
  if (CfgRead(keys::kParlavoActive) == 0 || cip == kCipDigital) {
    reaction_ = kReactionUnavailable;
    SendConnectResp(plci_, connectIndNumber_, reaction_);
  } else if (reaction_ != kReactionNormal) {
    SendConnectResp(plci_, connectIndNumber_, reaction_);
  } else {
    StartAnswerDelay();
  }
}

// Takes the call as the current one, logs it, offers it to the engine and
// chooses its reaction, record limit and answer delay.
void CapiLine::AcceptCall(const MessageView& message) {
  connectIndNumber_ = message.Number();
  answered_ = false;
  // Port list, debug file, log file and DATA_B3 tracing are reread for every call, so changed
  // settings take effect from the next call.
  enabledPorts_ = config::BuildEnabledPorts(config::kPortList);
  debug_.Open(CfgRead(keys::kFilenameDebug));
  callLog_.Open(CfgRead(keys::kFilenameLog));
  debugDataB3_ = CfgRead(keys::kDebugDataB3);
  LineResetAudio();
  SetState(CS_SETUP);
  plci_ = message.Dword(kOffsetIdent);
  // Cleared before the answer delay thread starts; EndCallAsHungUp sets it, and AnswerDelay polls
  // it.
  callEnded_ = false;
  engine_.setCallbackSuppressed(false);

  const std::string caller = engine::ApplyZeroBehavior(CallerText(message));
  callLog_.AddTime(os::GetClock().LocalNow());
  callLog_.AddField(caller);
  callLog_.AddField(ListLookup(caller, config::kCallerList, 2, caller));
  lastCaller_ = caller;

  const std::string called = CalledNumberText(message.Struct(kOffsetConnectIndStructs, 0));
  callLog_.AddField(called);
  // The call is announced when the port list is just the bare separator or the called number
  // occurs anywhere in it.
  announced_ = enabledPorts_ == "|" || enabledPorts_.find(called) != std::string::npos;
  lastCalled_ = called;
  callLog_.AddField(ListLookup(called, config::kPortList, 2, called));

  const engine::CallInfo info{caller, caller, called,
                              message.Word(kOffsetCipValue) == kCipDigital ? uint8_t{1} : uint8_t{0}};
  if (announced_) Raise(engine::EV_CALL_OFFERED, &info);
  ChooseReaction(caller, called);
}

std::string CapiLine::CallerText(const MessageView& message) {
  const auto noNumber = [&] {
    return CfgRead(message.Word(kOffsetCipValue) == kCipTelephony ? keys::kTextUnknownIsdn : keys::kTextUnknownAnalog);
  };
  const auto calling = message.Struct(kOffsetConnectIndStructs, 1);
  // Without a calling-number structure the configured unknown text is used: the ISDN text for the
  // telephony CIP, the analog text otherwise. No CTI start is made in this case.
  if (calling.empty()) return noNumber();
  std::string caller = CallingNumberText(calling);
  engine_.startCti(caller);
  // An empty number text gets the same unknown text, but CTI has already been started with the
  // empty string.
  return caller.empty() ? noNumber() : caller;
}

// Reaction, record limit and answer delay as the lists give them (and as
// they are logged); then a called number that is not an enabled port is
// refused.
void CapiLine::ChooseReaction(const std::string& caller, const std::string& called) {
  const engine::IncomingDecision decision = engine::DecideIncomingCall(caller, called);
  reaction_ = decision.reaction;
  recordLimit_ = decision.recordLimit;
  answerDelay_ = decision.answerDelay;
  callLog_.AddField(decision.reactionText);
  callLog_.AddField(decision.limitText);
  callLog_.AddField(decision.delayText);
  // Ends the log line that AcceptCall began, so the logged reaction is the lists' choice, taken
  // before the port check below can change it.
  callLog_.EndLine();

  // A port list longer than the bare separator needs the called number as a whole entry. With
  // |100|200|, called 200 keeps its reaction and called 300 is refused.
  if (enabledPorts_.size() > 1 && enabledPorts_.find("|" + called + "|") == std::string::npos)
    reaction_ = kReactionRefuse;
}

void CapiLine::SendConnectResp(uint32_t plci, uint16_t number, int reaction) {
  PutMsg(BuildConnectResp(Response(number), plci, RejectFor(reaction)));
}

void CapiLine::StartAnswerDelay() {
  StartThread(answerDelayThread_, [this](std::stop_token stop) { AnswerDelay(stop); });
}

// Rings for the answer delay in 300 ms steps (counted only while both
// switches are on), waits for greeting conversions, then answers; a caller
// who hung up meanwhile is sent a busy response.
void CapiLine::AnswerDelay(std::stop_token stop) {
  // Bitwise AND of both switches. If either one is 0, waited never grows, so the call keeps
  // ringing until callEnded_ is set or a stop is requested.
  const int switches = CfgRead(keys::kParlavoActive) & CfgRead(keys::kParlavoActiveTime);
  const int64_t delayMs = int64_t{answerDelay_} * 1000;
  // Example: an answer delay of 5 gives 5000 ms, which is passed after 17 steps of 300 ms (5100
  // ms).
  for (int64_t waited = 0; waited < delayMs && !callEnded_;) {
    // A stop request returns without sending any connect response.
    if (!os::SleepMs(kAnswerStepMs, stop)) return;
    if (switches != 0) waited += kAnswerStepMs;
  }
  if (callEnded_) {
    if (!os::SleepMs(kHungUpRespMs, stop)) return;
    reaction_ = kReactionBusy;
    return SendConnectResp(plci_, connectIndNumber_, reaction_);
  }
  bool converting = false;
  while (engine_.greetingConversionsRunning() != 0) {
    converting = true;
    if (!os::SleepMs(kConversionPollMs, stop)) return;
  }
  // The extra pause is taken only when at least one conversion was seen running.
  if (converting && !os::SleepMs(kAfterConversionMs, stop)) return;
  // The caller may have hung up during the conversion wait; the response then becomes a busy
  // reject instead of the chosen reaction.
  if (callEnded_) reaction_ = kReactionBusy;
  SendConnectResp(plci_, connectIndNumber_, reaction_);
}

void CapiLine::LineStartRecordTimer() {
  // Example: a limit of 300 s gives 302048 ms. A stop request ends the sleep early and skips the
  // hang-up.
  const int64_t limitMs = int64_t{recordLimit_} * 1000 + kRecordLimitExtraMs;
  StartThread(recordThread_, [this, limitMs](std::stop_token stop) {
    if (os::SleepMs(limitMs, stop)) LineHangUp();
  });
}

void CapiLine::StopThread(std::jthread& thread) {
  std::lock_guard lock(threadLock_);
  os::EndThread(thread);
}

// Whatever thread the slot holds is ended under the lock before the new one is stored, so two
// starts, or a start and a stop, on one slot cannot interleave.
void CapiLine::StartThread(std::jthread& thread, std::function<void(std::stop_token)> body) {
  std::lock_guard lock(threadLock_);
  os::EndThread(thread);
  thread = std::jthread(std::move(body));
}

}  // namespace parlavo::capi
