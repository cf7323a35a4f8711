#pragma once
// Carries the engine's sigFunc events to the main window: the record work of
// each event is done at once on the engine's thread (CallRecordKeeper), and
// what the window must be told is queued to the window's thread as owned
// copies (texts, records, the line's state). A stored call is also handed to
// `onCallStored` on the engine's thread (the mailer takes it there).

#include <functional>

#include "engine/answer.h"
#include "frontend/call_record_keeper.h"

namespace parlavo::ui {

class MainWindow;

class EngineBridge {
 public:
  // `window` must outlive the engine (AnswerStop comes before it is destroyed).
  using CallStored = std::function<void(const engine::CallRecord& record)>;
  explicit EngineBridge(MainWindow* window, CallStored onCallStored = {})
      : window_(window), onCallStored_(std::move(onCallStored)) {}
  // The receiver to hand to AnswerStart.
  engine::SigFunc SigFunc();

 private:
  frontend::CallRecordKeeper keeper_;
  MainWindow* window_;
  CallStored onCallStored_;
};

}  // namespace parlavo::ui
