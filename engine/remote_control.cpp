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
constexpr const char* kRemoteBusyText =
    "ANSWER: A caller entered the remote control code while another call was in remote control; "
    "that caller was hung up.";
constexpr const char* kSwitchedOffText =
    "ANSWER: Remote control is switched off after too many wrong codes within 24 hours "
    "(see BADCODES.LOG); set parlavo_remote_control=1 to switch it on again.";

bool IsCodeKey(char key) { return std::isdigit(static_cast<unsigned char>(key)) || (key >= 'A' && key <= 'D'); }

// In callback entry the code is the new callback number; a trailing key
// that is no digit is dropped.
void StoreCallbackNumber(Engine& engine, CallSession& call) {
  std::string& code = call.code;
  if (!code.empty() && !std::isdigit(static_cast<unsigned char>(code.back()))) code.pop_back();
  config::CfgWrite(keys::kCallBackNumber, code);
  engine.callbackSuppressed = true;
}

// One call at a time holds remote playback (ALL_CALL.ALW, the marks and the
// deletion). A second caller who enters the code meanwhile is hung up: two
// playbacks would fight over one file, and one caller's '*' would delete
// what the other has not heard. The call counts as one in remote control,
// so it is discarded like the first one's.
void StartRemotePlayback(Engine& engine, CallSession& call) {
  call.flags.remoteControlUsed = true;
  CallId none = Engine::kNoRemoteCall;
  if (!engine.remoteCall.compare_exchange_strong(none, call.id) && none != call.id) {
    engine.Send(SIG_WARNING, kRemoteBusyText);
    if (engine.line) engine.line->CallHangUp(call.id);
    return;
  }
  call.flags.welcomeSkipped = true;
  call.playedCalls = BuildPlaybackFile();
  if (call.playbackFile) std::fclose(call.playbackFile);
  call.playbackFile = std::fopen(kPlaybackFile, "rb");
  call.state = CallState::RemotePlayback;
  FillTxWindow(engine, call);
}

// Hangs up, waits until the call is over and a little longer, then acts.
void HangUpThen(Engine& engine, CallId id, std::function<void()> act) {
  if (engine.line) engine.line->CallHangUp(id);
  engine.StartWaiter([&engine, id, act](std::stop_token stop) {
    while (engine.line && engine.line->CallIsConnected(id))
      if (!os::SleepMs(kConnectedPollMs, stop)) return;
    if (os::SleepMs(kAfterHangUpMs, stop)) act();
  });
}

void CarryOut(Engine& engine, CallSession& call, const std::string& action, const std::string& code) {
  if (action == "REMOTECONTROL") return StartRemotePlayback(engine, call);
  call.flags.actionCarriedOut = true;
  if (action == "REBOOT") {
    HangUpThen(engine, call.id, [] { os::Services().RestartComputer(); });
  } else if (action == "QUIT") {
    HangUpThen(engine, call.id, [&engine] { engine.Send(SIG_QUIT, nullptr); });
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
void FailAttempt(Engine& engine, CallSession& call) {
  if (!config::ListCanMatch("", config::kActionList, kEnabledField)) return;
  const FailedCodeVerdict verdict = RecordFailedCode(++call.failedCodes, call.callerNumber);
  if (verdict.switchedOff) engine.Send(SIG_WARNING, kSwitchedOffText);
  if (verdict.endCall && engine.line) engine.line->CallHangUp(call.id);
}

// Looks the code up once it is long enough; an unknown or disabled code
// grows with the next keys while it can still become an enabled code, else
// the attempt has failed.
void LookUpCode(Engine& engine, CallSession& call) {
  if (call.code.empty()) return;
  if (call.code.size() >= kMinCodeChars) {
    const std::string action = config::ListLookup(call.code, config::kActionList, kActionField, kNoAction);
    const std::string enabled = config::ListLookup(call.code, config::kActionList, kEnabledField, kNoAction);
    if (action != kNoAction && enabled != "0") {
      const std::string code = call.code;
      call.code.clear();
      return CarryOut(engine, call, action, code);
    }
  }
  if (config::ListCanMatch(call.code, config::kActionList, kEnabledField)) return;
  call.code.clear();
  FailAttempt(engine, call);
}

void ApplyKey(Engine& engine, CallSession& call, char key) {
  call.flags.keyReceived = true;
  if (key == '#') {
    call.flags.welcomeSkipped = true;
    // '#' ends a code attempt; a callback number is no attempt.
    const bool attemptEnded = !call.code.empty() && !call.flags.callbackEntry;
    call.code.clear();
    if (attemptEnded) return FailAttempt(engine, call);
  } else if (key == '*') {
    if (call.flags.remoteControlUsed) call.flags.deletionAsked = true;
  } else if (IsCodeKey(key) && call.code.size() < kMaxCodeChars &&
             (call.flags.callbackEntry || RemoteControlAllowed())) {
    call.code += key;
  }
  if (call.flags.callbackEntry)
    StoreCallbackNumber(engine, call);
  else
    LookUpCode(engine, call);
}

void AppendFile(std::ofstream& out, const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  out << in.rdbuf();
  out.clear();
}

}  // namespace

void HandleKey(Engine& engine, CallSession& call, char key) {
  if (call.handlingKey.exchange(true)) return;
  ApplyKey(engine, call, key);
  call.handlingKey = false;
}

std::vector<std::string> BuildPlaybackFile() {
  std::vector<std::string> played;
  const auto& beep = BeepBlock();
  const auto writeBeep = [&beep](std::ofstream& out) {
    out.write(reinterpret_cast<const char*>(beep.data()), static_cast<std::streamsize>(beep.size()));
  };
  {
    std::ofstream out(kPlaybackFile, std::ios::binary | std::ios::trunc);
    for (const std::string& name : ListCallFiles(".ALW")) {
      writeBeep(out);
      AppendFile(out, name);
      played.push_back(name.substr(0, name.size() - 4) + ".IDX");
    }
    const std::string pause(kTxBlockBytes, '\0');
    for (int i = 0; i < kClosingPauseBlocks; ++i) {
      out.write(pause.data(), static_cast<std::streamsize>(pause.size()));
      writeBeep(out);
    }
  }
  MarkHeard(played);
  return played;
}

}  // namespace parlavo::engine
