#pragma once
// The user interface's side of the call records, below any widget code so
// the desktop program, the headless program and the tests share it.
//
// Feed every sigFunc event to OnSig on the thread that sent it (the engine's
// threads); it does the record work of SIG_NEW_CALL, SIG_CALL_INFO and
// SIG_CALL_DONE there, as the engine expects, and returns what the main
// window should be told, in order. The caller forwards those requests to
// the window's thread (a queued call or posted event) and does nothing else
// on the sender's thread.
//
// Several calls may be open at once (ringing, in progress, or ended and not
// yet reported by their conversion job), and they end in any order: each
// SIG_CALL_INFO fills, and each SIG_CALL_DONE or SIG_CALL_DISCARDED
// completes, the oldest open record of the number it names. Number 0 is a
// call that is not listed (the recording of a new welcome text, or no number
// left): its record is neither written nor listed.
//
//   CallRecordKeeper keeper;
//   AnswerStart([&](uint16_t code, const void* payload) {
//     for (auto& request : keeper.OnSig(code, payload)) window.Post(request);
//   }, ChooseLine);

#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <vector>

#include "engine/answer.h"

namespace parlavo::frontend {

// The main window's WM_USER codes.
enum WindowCode : int {
  kShowWarning = 1,  // text: warning box
  kShowError = 2,    // text: error box
  kShowFatal = 3,    // text: error box
  kAddCall = 4,      // record: add this call to the list
  kReloadList = 5,
  kShowPopup = 6,   // record: the caller popup for this call
  kClosePopup = 7,  // record: the call whose popup closes

  kStatusActive = 8,
  kStatusDisabled = 9,
  kStatusConverting = 10,
  kStatusRecordingWelcome = 11,
  kCallsOpen = 12,  // count: calls announced and not yet completed
};

struct WindowRequest {
  enum class Kind {
    Post,       // post `code` to the window, with `text` for codes 1-3, `record` for 4, 6 and 7, `count` for 12
    PlaySound,  // play the sound file `text` asynchronously, replacing one still playing
    Close,      // close the window without asking (SIG_QUIT)
  };
  Kind kind = Kind::Post;
  int code = 0;
  std::string text;
  engine::CallRecord record;
  int count = 0;
};

class CallRecordKeeper {
 public:
  std::vector<WindowRequest> OnSig(uint16_t code, const void* payload);
  // The newest record (the call ringing or in progress).
  engine::CallRecord Current() const;

 private:
  WindowRequest NewCall(uint16_t number);
  WindowRequest ShowCallInfo(const engine::CallDisplay& display);
  std::vector<WindowRequest> CallDone(const engine::CallResult& result);
  std::vector<WindowRequest> CallDiscarded(const engine::CallResult& result);
  // The oldest open record of `number`, taken out; a new one if there is none.
  engine::CallRecord Take(uint16_t number);
  WindowRequest CallsOpen() const;

  mutable std::mutex mutex_;
  std::deque<engine::CallRecord> open_;
  engine::CallRecord current_;
};

}  // namespace parlavo::frontend
