/*
 * Turns DTMF sent outside the audio into key characters. TelephoneEvents drops repeat packets of a
 * press by remembering the RTP timestamps of recent events. KeyOfInfo reads the key from an INFO
 * body and shares KeyOfText with the application/dtmf form.
 */
#include "sip/telephone_events.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace parlavo::sip {
namespace {

// An RFC 4733 event payload is four bytes: the event code, the end bit with the volume, and a
// two-byte duration.
constexpr size_t kEventPayloadBytes = 4;

std::string Lower(std::string_view text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  return lower;
}

// Takes the first blank-separated word: either a single key character, with a-d raised to A-D, or
// "10" to "15" for '*', '#' and 'A'-'D'. "16", "55" or an empty body give '\0'.
char KeyOfText(std::string_view text) {
  const size_t first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return '\0';
  text.remove_prefix(first);
  const size_t end = text.find_first_of(" \t\r\n");
  const std::string_view word = text.substr(0, end);
  if (word.size() == 1) {
    const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(word[0])));
    if (std::isdigit(static_cast<unsigned char>(c)) || c == '*' || c == '#' || (c >= 'A' && c <= 'D')) return c;
  }
  if (word.size() == 2 && word[0] == '1' && word[1] >= '0' && word[1] <= '5') return KeyOfEvent(10 + word[1] - '0');
  return '\0';
}

}  // namespace

char KeyOfEvent(int event) {
  static constexpr char kKeys[] = "0123456789*#ABCD";
  return event >= 0 && event < 16 ? kKeys[event] : '\0';
}

char TelephoneEvents::Feed(uint32_t timestamp, std::span<const uint8_t> payload) {
  if (payload.size() < kEventPayloadBytes) return '\0';
  // The timestamps sit in a ring of kRemembered slots. count_ % kRemembered is the next slot, and
  // only the first min(count_, 8) slots are searched, so after ten events the ninth and tenth have
  // overwritten slots 0 and 1.
  const auto end = seen_.begin() + static_cast<ptrdiff_t>(std::min(count_, kRemembered));
  if (std::find(seen_.begin(), end, timestamp) != end) return '\0';
  // The timestamp is remembered even when its event code is above 15, so the repeats of that event
  // are dropped too.
  seen_[count_++ % kRemembered] = timestamp;
  return KeyOfEvent(payload[0]);
}

// Zeroing count_ empties the searched range; the old timestamps stay in the array but are never
// compared.
void TelephoneEvents::Reset() { count_ = 0; }

char KeyOfInfo(std::string_view contentType, std::string_view body) {
  // Parameters after ';' are cut and case is ignored, so "Application/DTMF-Relay; x=y" reads as
  // application/dtmf-relay.
  const std::string type = Lower(contentType.substr(0, contentType.find(';')));
  if (type == "application/dtmf") return KeyOfText(body);
  if (type != "application/dtmf-relay") return '\0';
  // Lines "Signal=5" and "Duration=160"; the signal line counts.
  while (!body.empty()) {
    const size_t lineEnd = body.find('\n');
    std::string_view line = body.substr(0, lineEnd);
    body = lineEnd == std::string_view::npos ? std::string_view{} : body.substr(lineEnd + 1);
    const size_t equals = line.find('=');
    if (equals == std::string_view::npos) continue;
    std::string name = Lower(line.substr(0, equals));
    // Blanks are removed from the name, so " Signal =5" matches. A trailing '\r' on the value ends
    // KeyOfText's word.
    name.erase(std::remove_if(name.begin(), name.end(), [](unsigned char c) { return std::isspace(c); }), name.end());
    if (name == "signal") return KeyOfText(line.substr(equals + 1));
  }
  return '\0';
}

}  // namespace parlavo::sip
