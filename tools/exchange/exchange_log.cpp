/*
 * Writes the exchange log. Open picks the file, Line stamps each line with the milliseconds since
 * the object was built and flushes it, and MessageLine names a CAPI message from its command and
 * subcommand bytes before handing it to Line.
 */
#include "tools/exchange/exchange_log.h"

namespace parlavo::exchange {

void ExchangeLog::Open(const std::string& dir) {
  if (!dir.empty()) file_ = std::fopen((dir + "/exchange.log").c_str(), "a");
}

ExchangeLog::~ExchangeLog() {
  if (file_) std::fclose(file_);
}

void ExchangeLog::Line(const std::string& text) {
  std::lock_guard lock(mu_);
  if (!file_) return;
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start_);
  std::fprintf(file_, "%lld %s\n", static_cast<long long>(ms.count()), text.c_str());
  std::fflush(file_);
}

void ExchangeLog::MessageLine(char direction, const Bytes& message, size_t payload) {
  // A message shorter than the header has no command bytes to name, so it is logged raw, marked
  // SHORT.
  if (message.size() < capi::kHeaderBytes) return Line(std::string(1, direction) + " SHORT " + Hex(message));
  std::string text = std::string(1, direction) + " " +
                     MessageName(message[capi::kOffsetCommand], message[capi::kOffsetSubcommand]) + " " + Hex(message);
  if (payload) text += " +" + std::to_string(payload);
  Line(text);
}

}  // namespace parlavo::exchange
