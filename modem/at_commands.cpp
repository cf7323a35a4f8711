/*
 * Carries out AT exchanges with a modem over a W32UartPort. ComapiCommand writes one command and
 * collects the reply byte by byte from the input queue until the expected text appears or the
 * reply time runs out. ComapiFindModem tries each numbered port at the probe rate and keeps the
 * first that answers "AT" with OK. The port is purged before and after each exchange, so leftover
 * bytes never count as a reply.
 */
#include "modem/com_ports.h"
#include "modem/modem_internal.h"
#include "platform/clock.h"

namespace parlavo::modem {
namespace {

constexpr int kBeforeCommandMs = 200;
constexpr int kReplyMs = 1800;
constexpr int kPollMs = 1;
constexpr int kAfterSearchMs = 200;
constexpr size_t kEchoLineEnd = 2;

}  // namespace

int ComapiCommand(W32UartPort* port, const std::string& command, const std::string& expected, std::string& reply) {
  reply.clear();
  os::SleepMs(kBeforeCommandMs);
  W32UartPurge(port);
  const std::string sent = command.ends_with('\r') ? command : command + '\r';
  W32UartWriteBlock(reinterpret_cast<const uint8_t*>(sent.data()), sent.size(), nullptr, port);
  const int64_t start = os::TickMs();
  bool answered = false;
  while (!answered && os::TickMs() - start <= kReplyMs) {
    if (W32UartBytesWaiting(port) == 0) {
      os::SleepMs(kPollMs);
      continue;
    }
    uint8_t byte = 0;
    if (W32UartReadBlock(&byte, 1, nullptr, port) != 0) break;
    reply += static_cast<char>(byte);
    answered = reply.find(expected) != std::string::npos;
  }
  W32UartPurge(port);
  if (!answered) return 1;
  // Example: "AT" goes out as "AT\r", so 3 + 2 = 5 bytes, the echo and its CR LF, are cut from the
  // front of the reply.
  if (reply.find(sent) != std::string::npos) reply.erase(0, std::min(reply.size(), sent.size() + kEchoLineEnd));
  return 0;
}

std::string ComapiFindModem(int first, int last) {
  for (int number = first; number <= last; ++number) {
    const std::string name = ComPortName(number);
    W32UartPort* port = nullptr;
    if (W32UartOpen(name, kProbeBitRate, 8, kNoParity, 1, &port) != 0) continue;
    std::string reply;
    // "AT" is sent only where CTS reads on.
    const bool answers = W32UartModemStatus(kMsCtsOn, port) != 0 && ComapiCommand(port, "AT", kOk, reply) == 0;
    W32UartClose(port);
    if (answers) {
      os::SleepMs(kAfterSearchMs);
      return name;
    }
  }
  os::SleepMs(kAfterSearchMs);
  return {};
}

}  // namespace parlavo::modem
