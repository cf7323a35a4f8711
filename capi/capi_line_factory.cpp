#include "audio/greeting_jobs.h"
#include "capi/capi_internal.h"
#include "capi/capi_line.h"

namespace parlavo::capi {

EngineLink DefaultEngineLink() {
  return EngineLink{
      .startCti = engine::AnswerStartCti,
      .lastMessageLength = engine::AnswerLastMessageLength,
      .callbackSuppressed = engine::AnswerCallbackSuppressed,
      .setCallbackSuppressed = engine::AnswerSetCallbackSuppressed,
      .markRemoteControlUsed = engine::AnswerMarkRemoteControlUsed,
      .greetingConversionsRunning = audio::GreetingConversionsRunning,
  };
}

std::unique_ptr<engine::LineDriver> MakeCapiLine() {
  return std::make_unique<CapiLine>(DefaultEngineLink(), BindCapiLibrary);
}

}  // namespace parlavo::capi
