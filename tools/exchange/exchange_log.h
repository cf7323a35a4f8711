#pragma once
// The exchange's log, DIR/exchange.log: one line per event, each starting
// with the milliseconds since the exchange started. Messages are
// "<ms> < NAME hex" (from the back end) and "<ms> > NAME hex" (to it), with
// " +N" for N bytes of DATA_B3 audio behind the message; "<ms> ERROR text"
// is a protocol violation of the back end; other lines are notes.

#include <chrono>
#include <cstdio>
#include <mutex>
#include <string>

#include "tools/exchange/capi_message.h"

namespace parlavo::exchange {

class ExchangeLog {
 public:
  // Opens DIR/exchange.log for appending; an empty dir logs nothing.
  void Open(const std::string& dir);
  ~ExchangeLog();
  void Line(const std::string& text);
  void MessageLine(char direction, const Bytes& message, size_t payload);

 private:
  std::mutex mu_;
  FILE* file_ = nullptr;
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

}  // namespace parlavo::exchange
