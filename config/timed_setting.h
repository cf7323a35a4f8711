#pragma once
// A whole-number setting with weekday/time alternatives, as an editor shows
// and writes it: "default~DD-DD,HH:MM-HH:MM,value~...", the form
// SelectTimedValue reads. Parsing is strict (weekday codes MO..SU in order,
// times 00:00..23:59 with the start not after the end, values whole numbers
// within the setting's range), so whatever passes is read back the same.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace parlavo::config {

struct TimedAlternative {
  std::string days;  // "MO-FR"
  std::string from;  // "08:00"
  std::string to;    // "17:59"
  int value = 0;
};

struct TimedNumber {
  int value = 0;  // in force outside every alternative
  std::vector<TimedAlternative> alternatives;
};

struct NumberRange {
  int low;
  int high;
};

// Why a text is not a valid timed number: "bad-number" (not a whole number
// within the range), "bad-days", "bad-time" or "too-long"; "" when valid.
std::string TimedNumberError(std::string_view text, NumberRange range);
// The text parsed; nothing when TimedNumberError finds a fault.
std::optional<TimedNumber> ParseTimedNumber(std::string_view text, NumberRange range);
std::string FormatTimedNumber(const TimedNumber& number);

inline constexpr size_t kMaxTimedTextChars = 255;  // as long as the settings sheet's fields

}  // namespace parlavo::config
