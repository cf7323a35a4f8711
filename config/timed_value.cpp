// Timed values: "default~DD-DD,HH:MM-HH:MM,value~..." picks the value of the
// first alternative whose weekday and time ranges (ends included, no wrap
// around) hold the local time, else the default part before the first '~'.

#include <optional>
#include <string>
#include <string_view>

#include "config/config_store.h"
#include "platform/clock.h"

namespace parlavo::config {
namespace {

char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// Two-letter weekday code: SU 7, SA 6, FR 5, TH 4, WE 3, TU 2, anything else
// (normally MO) 1.
int WeekdayOf(std::string_view code) {
  const std::string pair{code.size() > 0 ? Upper(code[0]) : ' ', code.size() > 1 ? Upper(code[1]) : ' '};
  if (pair == "SU") return 7;
  if (pair == "SA") return 6;
  if (pair == "FR") return 5;
  if (pair == "TH") return 4;
  if (pair == "WE") return 3;
  if (pair == "TU") return 2;
  return 1;
}

// Minutes since midnight of "HH:MM" or "H:MM": a four-character time gets a
// leading '0'; the hours are the number before ':', the minutes the number
// from the fourth character on.
long long MinutesOf(std::string_view text) {
  const std::string time = text.size() == 4 ? "0" + std::string(text) : std::string(text);
  const long long hours = ParseSettingInt(time);
  const long long minutes = time.size() > 3 ? ParseSettingInt(std::string_view(time).substr(3)) : 0;
  return hours * 60 + minutes;
}

// The piece with its blanks removed up to and including the second comma.
std::string WithoutLeadingBlanks(std::string_view piece) {
  std::string copy;
  int commas = 0;
  for (const char c : piece) {
    if (commas < 2 && c == ' ') continue;
    if (c == ',') ++commas;
    copy.push_back(c);
  }
  return copy;
}

// The text from `from` up to the next `stop` (or the end); empty when `from`
// lies past the end.
std::string_view FieldFrom(std::string_view text, size_t from, char stop) {
  if (from > text.size()) return {};
  text.remove_prefix(from);
  return text.substr(0, text.find(stop));
}

// The value of the alternative `piece` when it applies at weekday `w` and
// minute `m`; nothing when it does not apply or lacks its three fields.
std::optional<std::string> ValueIfInForce(std::string_view piece, int w, int m) {
  const std::string copy = WithoutLeadingBlanks(piece);
  const size_t firstComma = copy.find(',');
  const size_t secondComma = firstComma == std::string::npos ? firstComma : copy.find(',', firstComma + 1);
  const size_t firstDash = copy.find('-');
  const size_t secondDash = firstDash == std::string::npos ? firstDash : copy.find('-', firstDash + 1);
  if (secondComma == std::string::npos || secondDash == std::string::npos || copy.size() < 5) return std::nullopt;

  const std::string_view view = copy;
  const int firstDay = WeekdayOf(piece.substr(0, 2));
  const int lastDay = WeekdayOf(view.substr(3, 2));
  const long long firstTime = MinutesOf(FieldFrom(view, 6, '-'));
  const long long lastTime = MinutesOf(FieldFrom(view, secondDash + 1, ','));
  if (w < firstDay || w > lastDay || m < firstTime || m > lastTime) return std::nullopt;
  return std::string(FieldFrom(view, secondComma + 1, ','));
}

}  // namespace

std::string SelectTimedValue(std::string_view value) {
  const os::LocalTime now = os::GetClock().LocalNow();
  const int weekday = now.weekday;
  const int minute = now.hour * 60 + now.minute;

  const size_t tilde = value.find('~');
  if (tilde == std::string_view::npos) return std::string(value);
  std::string_view rest = value.substr(tilde + 1);
  while (!rest.empty()) {
    const size_t end = rest.find('~');
    const std::string_view piece = rest.substr(0, end);
    if (!piece.empty())
      if (auto inForce = ValueIfInForce(piece, weekday, minute)) return *inForce;
    if (end == std::string_view::npos) break;
    rest.remove_prefix(end + 1);
  }
  return std::string(value.substr(0, tilde));
}

}  // namespace parlavo::config
