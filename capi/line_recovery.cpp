#include <cstdio>

#include "capi/capi_internal.h"
#include "config/config_store.h"
#include "platform/clock.h"

namespace parlavo::capi {

void CapiLine::ReportLineUp() {
  const engine::LineReport report{"capi", std::to_string(config::CfgRead(config::keys::kCapiController))};
  Raise(engine::EV_LINE_UP, &report);
}

void CapiLine::ReportLineDown(const std::string& reason) {
  const engine::LineReport report{"capi", reason};
  Raise(engine::EV_LINE_DOWN, &report);
}

// The library reported the line to CAPI gone (the CAPI server restarted, the
// TCP connection dropped): the user hears of it once, the call in progress
// ends as if its caller had hung up, and the registration is given up so
// that the message thread registers again when CAPI is back.
void CapiLine::LineLost(unsigned result) {
  char text[160];
  std::snprintf(text, sizeof text,
                "ISDNAPI: The connection to CAPI was lost (0x%04x).\nThe line is registered again when CAPI is back.",
                result);
  debug_.DebugLine(text);
  if (!lostReported_) {
    RaiseText(engine::EV_ERROR, text);
    ReportLineDown(text);
  }
  lostReported_ = true;
  EndCallAsHungUp();
  ReleaseRegistration();
  SetState(CS_REGISTERED);
}

void CapiLine::EndCallAsHungUp() {
  StopThread(answerDelayThread_);
  StopThread(recordThread_);
  const int state = state_;
  if (state != CS_SETUP && state != CS_CONNECTED && state != CS_RELEASING) return;
  if (audioOpen_.exchange(false)) Raise(engine::EV_AUDIO_CLOSED);
  callEnded_ = true;
  if (announced_) Raise(engine::EV_CALL_ENDED);
}

// Tries to register every two seconds; once registered, listens again as the
// engine last asked.
void CapiLine::Reconnect(std::stop_token stop) {
  if (!os::SleepMs(kLostLineRetryMs, stop) || !running_) return;
  if (Register() != 0) return;
  debug_.DebugLine("ISDNAPI: CAPI is back, registered again.");
  lostReported_ = false;
  ReportLineUp();
  if (listenEnable_ == 1) LineListen(1);
}

}  // namespace parlavo::capi
