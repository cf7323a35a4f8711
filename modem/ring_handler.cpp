/*
 * Handles rings. The first ring of a group reads the modem's ring text, takes the caller and
 * called numbers from it, chooses the answer delay and record limit, and offers the call when the
 * settings allow it. The answer thread is then started. Every ring renews lastRing_, which Answer
 * watches to notice that ringing has stopped.
 */
#include "config/config_store.h"
#include "config/list_files.h"
#include "engine/incoming_decision.h"
#include "modem/modem_internal.h"
#include "platform/clock.h"

namespace parlavo::modem {
namespace {

using config::CfgRead;
namespace keys = config::keys;

constexpr int64_t kRingGroupMs = 3000;
constexpr int kRingTextPauseMs = 750;
constexpr size_t kRingTextBytes = 256;

// A field of the ring text as it may stand in a CallInfo: control
// characters dropped, at most 199 characters.
std::string CleanField(const std::string& field) {
  std::string clean;
  for (const char c : field)
    if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F && clean.size() < engine::kTextChars) clean += c;
  return clean;
}

}  // namespace

void ParseRingText(const std::string& text, const std::string& ringString, engine::CallInfo& info) {
  const size_t at = ringString.empty() ? std::string::npos : text.find(ringString);
  if (at == std::string::npos) return;
  // Example: for text "RING 0301234;5678\r\n" with ring string "RING", start is 5 and rest is
  // "0301234;5678", giving caller "0301234" and called "5678". min keeps start inside the text
  // when nothing follows the ring string.
  const size_t start = std::min(text.size(), at + ringString.size() + 1);  // ring string and one separator
  const std::string rest = text.substr(start, text.find('\r', start) - start);
  const size_t semicolon = rest.find(';');
  const std::string caller = CleanField(rest.substr(0, semicolon));
  if (!caller.empty()) info.caller = caller;
  if (semicolon == std::string::npos) return;
  const std::string called = CleanField(rest.substr(semicolon + 1));
  if (!called.empty()) info.called = called;
}

void ModemLine::OnRing() {
  W32UartPort* port = port_;
  if (!port) return;
  const std::string enabledPorts = config::BuildEnabledPorts(config::kPortList);
  bool answer = false;
  // Rings less than 3000 ms apart form one group; only the first ring of a group is parsed and
  // offered.
  if (os::TickMs() - lastRing_ > kRingGroupMs) {
    const std::string unknown = CfgRead(keys::kTextUnknownIsdn);
    const std::string ringString = CfgRead(keys::kModemRingString);
    W32UartSetRingText(ringString, port);
    engine::CallInfo info{unknown, unknown, unknown, 0};
    // Gives the modem time to put the text after the ring into the input queue; at most 256 bytes
    // of it are read.
    os::SleepMs(kRingTextPauseMs);
    std::string text(std::min(W32UartBytesWaiting(port), kRingTextBytes), '\0');
    if (W32UartReadBlock(reinterpret_cast<uint8_t*>(text.data()), text.size(), nullptr, port) != 0) text.clear();
    ParseRingText(text, ringString, info);
    ChooseLimits(info.caller, info.called);
    const bool active = (CfgRead(keys::kParlavoActive) & CfgRead(keys::kParlavoActiveTime)) != 0;
    // An enabled-ports list shorter than two characters takes any call; otherwise the called
    // number must occur somewhere in it.
    const bool portEnabled = enabledPorts.size() < 2 || enabledPorts.find(info.called) != std::string::npos;
    if (active && !answering_ && portEnabled) {
      info.callerNumber = info.caller;
      info.digital = 0;
      Raise(engine::EV_CALL_OFFERED, &info);
      // Set here and cleared at the end of Answer or when the modem is lost; while it is set, no
      // further ring group is offered.
      answering_ = answer = true;
    }
  }
  lastRing_ = os::TickMs();
  W32UartPurge(port);
  // Started after the purge, which would otherwise discard an "ATA" sent at once.
  if (answer) StartThread(answerThread_, [this](std::stop_token stop) { Answer(stop); });
}

// The lists' answer delay and record limit; a modem has no reactions.
void ModemLine::ChooseLimits(const std::string& caller, const std::string& called) {
  const engine::IncomingDecision decision = engine::DecideIncomingCall(caller, called);
  answerDelay_ = decision.answerDelay;
  recordLimit_ = decision.recordLimit;
}

}  // namespace parlavo::modem
