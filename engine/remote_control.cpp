// Remote control: the keys a caller enters during a call, the codes of the
// action list and the actions they trigger.

#include <cctype>
#include <cstdio>
#include <fstream>

#include "config/config_store.h"
#include "config/list_files.h"
#include "engine/beep_block.h"
#include "engine/code_guard.h"
#include "engine/engine_state.h"
#include "platform/clock.h"
#include "platform/system_services.h"

namespace parlavo::engine {
namespace keys = config::keys;

namespace {

constexpr size_t kMinCodeChars = 4;
constexpr int kClosingPauseBlocks = 5;
constexpr int kConnectedPollMs = 500;
constexpr int kAfterHangUpMs = 3000;
constexpr const char* kNoAction = "DUMMY";
constexpr int kActionField = 2;
constexpr int kEnabledField = 6;
constexpr const char* kSwitchedOffText =
    "ANSWER: Remote control is switched off after too many wrong codes within 24 hours "
    "(see BADCODES.LOG); set parlavo_remote_control=1 to switch it on again.";

bool IsCodeKey(char key) { return std::isdigit(static_cast<unsigned char>(key)) || (key >= 'A' && key <= 'D'); }

// In callback entry the code is the new callback number; a trailing key
// that is no digit is dropped.
void StoreCallbackNumber(Engine& engine) {
  std::string& code = engine.call.code;
  if (!code.empty() && !std::isdigit(static_cast<unsigned char>(code.back()))) code.pop_back();
  config::CfgWrite(keys::kCallBackNumber, code);
  engine.callbackSuppressed = true;
}

void StartRemotePlayback(Engine& engine) {
  CallSession& call = engine.call;
  call.flags.remoteControlUsed = true;
  call.flags.welcomeSkipped = true;
  BuildPlaybackFile();
  if (call.playbackFile) std::fclose(call.playbackFile);
  call.playbackFile = std::fopen(kPlaybackFile, "rb");
  call.state = CallState::RemotePlayback;
  FillTxWindow(engine);
}

// Hangs up, waits until the line is free and a little longer, then acts.
void HangUpThen(Engine& engine, std::function<void()> act) {
  if (engine.line) engine.line->LineHangUp();
  engine.StartWaiter([&engine, act](std::stop_token stop) {
    while (engine.line && engine.line->LineIsConnected())
      if (!os::SleepMs(kConnectedPollMs, stop)) return;
    if (os::SleepMs(kAfterHangUpMs, stop)) act();
  });
}

void CarryOut(Engine& engine, const std::string& action, const std::string& code) {
  CallSession& call = engine.call;
  if (action == "REMOTECONTROL") return StartRemotePlayback(engine);
  call.flags.actionCarriedOut = true;
  if (action == "REBOOT") {
    HangUpThen(engine, [] { os::Services().RestartComputer(); });
  } else if (action == "QUIT") {
    HangUpThen(engine, [&engine] { engine.Send(SIG_QUIT, nullptr); });
  } else if (action == "DEACTIVATE") {
    config::CfgWrite(keys::kParlavoActive, 0);
    engine.Send(SIG_DEACTIVATED, nullptr);
  } else if (action == "SETCALLBACK") {
    call.flags.callbackEntry = true;
  } else {
    os::RunProgram(action, config::ListLookup(code, config::kActionList, 3, ""));
  }
}

// A wrong code attempt: logged and counted against both limits. Without any
// enabled code in the action list there is nothing to guess.
void FailAttempt(Engine& engine) {
  CallSession& call = engine.call;
  if (!config::ListCanMatch("", config::kActionList, kEnabledField)) return;
  const FailedCodeVerdict verdict = RecordFailedCode(++call.failedCodes, call.callerNumber);
  if (verdict.switchedOff) engine.Send(SIG_WARNING, kSwitchedOffText);
  if (verdict.endCall && engine.line) engine.line->LineHangUp();
}

// Looks the code up once it is long enough; an unknown or disabled code
// grows with the next keys while it can still become an enabled code, else
// the attempt has failed.
void LookUpCode(Engine& engine) {
  CallSession& call = engine.call;
  if (call.code.empty()) return;
  if (call.code.size() >= kMinCodeChars) {
    const std::string action = config::ListLookup(call.code, config::kActionList, kActionField, kNoAction);
    const std::string enabled = config::ListLookup(call.code, config::kActionList, kEnabledField, kNoAction);
    if (action != kNoAction && enabled != "0") {
      const std::string code = call.code;
      call.code.clear();
      return CarryOut(engine, action, code);
    }
  }
  if (config::ListCanMatch(call.code, config::kActionList, kEnabledField)) return;
  call.code.clear();
  FailAttempt(engine);
}

void ApplyKey(Engine& engine, char key) {
  CallSession& call = engine.call;
  call.flags.keyReceived = true;
  if (key == '#') {
    call.flags.welcomeSkipped = true;
    // '#' ends a code attempt; a callback number is no attempt.
    const bool attemptEnded = !call.code.empty() && !call.flags.callbackEntry;
    call.code.clear();
    if (attemptEnded) return FailAttempt(engine);
  } else if (key == '*') {
    if (call.flags.remoteControlUsed) call.flags.deletionAsked = true;
  } else if (IsCodeKey(key) && call.code.size() < kMaxCodeChars &&
             (call.flags.callbackEntry || RemoteControlAllowed())) {
    call.code += key;
  }
  if (call.flags.callbackEntry)
    StoreCallbackNumber(engine);
  else
    LookUpCode(engine);
}

void AppendFile(std::ofstream& out, const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  out << in.rdbuf();
  out.clear();
}

}  // namespace

void HandleKey(Engine& engine, char key) {
  if (engine.call.handlingKey.exchange(true)) return;
  ApplyKey(engine, key);
  engine.call.handlingKey = false;
}

void BuildPlaybackFile() {
  const auto& beep = BeepBlock();
  const auto writeBeep = [&beep](std::ofstream& out) {
    out.write(reinterpret_cast<const char*>(beep.data()), static_cast<std::streamsize>(beep.size()));
  };
  {
    std::ofstream out(kPlaybackFile, std::ios::binary | std::ios::trunc);
    for (const std::string& name : ListCallFiles(".ALW")) {
      writeBeep(out);
      AppendFile(out, name);
    }
    const std::string pause(kTxBlockBytes, '\0');
    for (int i = 0; i < kClosingPauseBlocks; ++i) {
      out.write(pause.data(), static_cast<std::streamsize>(pause.size()));
      writeBeep(out);
    }
  }
  MarkAllHeard();
}

}  // namespace parlavo::engine
