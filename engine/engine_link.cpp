/*
 * Fills all six EngineLink hooks with the engine's answer entry points or the greeting conversion
 * counter, so a back end reaches them through the returned struct.
 */
#include "engine/engine_link.h"

#include "audio/greeting_jobs.h"
#include "engine/answer.h"

namespace parlavo::engine {

EngineLink DefaultEngineLink() {
  return EngineLink{
      .startCti = AnswerStartCti,
      .lastMessageLength = AnswerLastMessageLength,
      .callbackSuppressed = AnswerCallbackSuppressed,
      .setCallbackSuppressed = AnswerSetCallbackSuppressed,
      .markRemoteControlUsed = AnswerMarkRemoteControlUsed,
      .greetingConversionsRunning = audio::GreetingConversionsRunning,
  };
}

}  // namespace parlavo::engine
