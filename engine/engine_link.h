#pragma once
// What a line back end asks of the engine and the greeting jobs besides line
// events: the callback decision's values and the CTI program. The defaults
// are the real ones; tests of a back end give their own.

#include <functional>
#include <string>

namespace parlavo::engine {

struct EngineLink {
  std::function<void(const std::string& number)> startCti;
  std::function<int()> lastMessageLength;
  std::function<bool()> callbackSuppressed;
  std::function<void(bool)> setCallbackSuppressed;
  std::function<void()> markRemoteControlUsed;
  std::function<int()> greetingConversionsRunning;
};

EngineLink DefaultEngineLink();

}  // namespace parlavo::engine
