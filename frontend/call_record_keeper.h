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
// Calls are completed in the order they were announced: a conversion job may
// still report one call while the next is already ringing, so each
// SIG_CALL_DONE or SIG_CALL_DISCARDED completes the oldest open record, and
// SIG_CALL_INFO fills the newest. Number 0 is a call that is not listed (the
// recording of a new welcome text): its record is neither written nor listed.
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
  kShowPopup = 6,  // record: the caller popup for this call
  kClosePopup = 7,
  kStatusActive = 8,
  kStatusDisabled = 9,
  kStatusConverting = 10,
  kStatusRecordingWelcome = 11,
};

struct WindowRequest {
  enum class Kind {
    Post,       // post `code` to the window, with `text` for codes 1-3 and `record` for 4 and 6
    PlaySound,  // play the sound file `text` asynchronously, replacing one still playing
    Close,      // close the window without asking (SIG_QUIT)
  };
  Kind kind = Kind::Post;
  int code = 0;
  std::string text;
  engine::CallRecord record;
};

class CallRecordKeeper {
 public:
  std::vector<WindowRequest> OnSig(uint16_t code, const void* payload);
  // The newest record (the call ringing or in progress).
  engine::CallRecord Current() const;

 private:
  void NewCall(uint16_t number);
  WindowRequest ShowCallInfo(const engine::CallDisplay& display);
  std::vector<WindowRequest> CallDone(int length);
  engine::CallRecord TakeOldest();

  mutable std::mutex mutex_;
  std::deque<engine::CallRecord> open_;
  engine::CallRecord current_;
};

}  // namespace parlavo::frontend
