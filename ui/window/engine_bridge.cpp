#include "ui/window/engine_bridge.h"

#include <QMetaObject>

#include "ui/window/main_window.h"

namespace parlavo::ui {

engine::SigFunc EngineBridge::SigFunc() {
  return [this](uint16_t code, const void* payload) {
    // The state is read here, at its change, so the window shows each one in order.
    if (code == engine::SIG_LINE_STATE)
      QMetaObject::invokeMethod(
          window_, [window = window_, state = engine::AnswerLineState()] { window->ShowLineState(state); },
          Qt::QueuedConnection);
    for (frontend::WindowRequest& request : keeper_.OnSig(code, payload)) {
      if (onCallStored_ && request.kind == frontend::WindowRequest::Kind::Post && request.code == frontend::kAddCall)
        onCallStored_(request.record);
      QMetaObject::invokeMethod(
          window_, [window = window_, request = std::move(request)] { window->Handle(request); }, Qt::QueuedConnection);
    }
  };
}

}  // namespace parlavo::ui
