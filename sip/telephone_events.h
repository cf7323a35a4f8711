#pragma once
// DTMF keys a SIP caller sends outside the audio: RFC 4733 telephone events
// in the RTP stream, and SIP INFO requests (application/dtmf-relay,
// application/dtmf). A press is one event: its packets share one RTP
// timestamp and repeat while the key is held, and its end packet is sent
// three times; the receiver reports the key once, at the first packet of an
// event it has not seen. Pure; parsers never read past their input.

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace parlavo::sip {

// '0'-'9', '*', '#', 'A'-'D' for events 0-15; '\0' for any other event.
char KeyOfEvent(int event);

class TelephoneEvents {
 public:
  // The key a telephone-event payload starts, or '\0' (a packet of an event
  // already reported, another event, or a payload too short).
  char Feed(uint32_t timestamp, std::span<const uint8_t> payload);
  void Reset();

 private:
  static constexpr size_t kRemembered = 8;  // events of the recent past, against late repeats
  std::array<uint32_t, kRemembered> seen_{};
  size_t count_ = 0;
};

// The key of an INFO request's body, or '\0'.
char KeyOfInfo(std::string_view contentType, std::string_view body);

}  // namespace parlavo::sip
