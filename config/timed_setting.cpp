/*
 * Checks, parses and writes timed number settings. Parse splits the text at '~', reads the first
 * piece as the default whole number within the range, and turns each later piece into a
 * TimedAlternative through ParseAlternative, stopping at the first fault with its reason string.
 * TimedNumberError keeps Parse's reason and ParseTimedNumber keeps its result. FormatTimedNumber
 * joins the fields again in the same order and with the same separators.
 */
#include "config/timed_setting.h"

#include <array>
#include <charconv>

namespace parlavo::config {
namespace {

constexpr std::array<std::string_view, 7> kDays = {"MO", "TU", "WE", "TH", "FR", "SA", "SU"};

// Every separator starts a new piece, so "a,,b" gives three pieces with an empty middle one and ""
// gives one empty piece; callers count pieces to reject missing or extra separators.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  for (size_t start = 0;;) {
    const size_t end = text.find(separator, start);
    parts.push_back(text.substr(start, end == std::string_view::npos ? end : end - start));
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}

// The whole text must be consumed, so "12x", "" and text beyond int all fail; from_chars takes a
// leading '-' but no '+' or blanks.
std::optional<int> WholeNumber(std::string_view text, NumberRange range) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < range.low ||
      value > range.high)
    return std::nullopt;
  return value;
}

int DayIndex(std::string_view code) {
  for (size_t i = 0; i < kDays.size(); ++i)
    if (kDays[i] == code) return static_cast<int>(i);
  return -1;
}

// Minutes since midnight of "HH:MM", or -1.
int Minutes(std::string_view text) {
  // Exactly two digits on each side, so "8:00" fails; "17:59" gives 17 * 60 + 59 = 1079.
  if (text.size() != 5 || text[2] != ':') return -1;
  const auto hours = WholeNumber(text.substr(0, 2), {0, 23});
  const auto minutes = WholeNumber(text.substr(3), {0, 59});
  return hours && minutes ? *hours * 60 + *minutes : -1;
}

// One alternative "DD-DD,HH:MM-HH:MM,value", or the reason it is not valid.
std::string ParseAlternative(std::string_view piece, NumberRange range, TimedAlternative& out) {
  const auto fields = Split(piece, ',');
  if (fields.size() != 3) return "bad-days";
  const auto days = Split(fields[0], '-');
  // Codes must match the uppercase table exactly and run forward: "FR-MO" gives 0 < 4 and fails,
  // while "SA-SA" passes.
  if (days.size() != 2 || DayIndex(days[0]) < 0 || DayIndex(days[1]) < DayIndex(days[0])) return "bad-days";
  const auto times = Split(fields[1], '-');
  // An end before the start fails, so a range cannot wrap past midnight; a bad end gives -1, which
  // is below any valid start.
  if (times.size() != 2 || Minutes(times[0]) < 0 || Minutes(times[1]) < Minutes(times[0])) return "bad-time";
  const auto value = WholeNumber(fields[2], range);
  if (!value) return "bad-number";
  // The days field is kept as written, both codes included, so FormatTimedNumber writes it back
  // unchanged.
  out = {std::string(fields[0]), std::string(times[0]), std::string(times[1]), *value};
  return "";
}

std::string Parse(std::string_view text, NumberRange range, TimedNumber& out) {
  // Length is checked before any splitting, so an overlong text is too-long even when its pieces
  // are valid.
  if (text.size() > kMaxTimedTextChars) return "too-long";
  const auto pieces = Split(text, '~');
  // Split always returns at least one piece, so the default is read even from empty text, which
  // fails as bad-number.
  const auto value = WholeNumber(pieces[0], range);
  if (!value) return "bad-number";
  out.value = *value;
  for (size_t i = 1; i < pieces.size(); ++i) {
    TimedAlternative alternative;
    // The first faulty alternative decides the reason; later pieces are not examined.
    if (std::string error = ParseAlternative(pieces[i], range, alternative); !error.empty()) return error;
    out.alternatives.push_back(std::move(alternative));
  }
  return "";
}

}  // namespace

std::string TimedNumberError(std::string_view text, NumberRange range) {
  TimedNumber ignored;
  return Parse(text, range, ignored);
}

std::optional<TimedNumber> ParseTimedNumber(std::string_view text, NumberRange range) {
  TimedNumber number;
  if (!Parse(text, range, number).empty()) return std::nullopt;
  return number;
}

std::string FormatTimedNumber(const TimedNumber& number) {
  std::string text = std::to_string(number.value);
  for (const TimedAlternative& a : number.alternatives)
    text += "~" + a.days + "," + a.from + "-" + a.to + "," + std::to_string(a.value);
  return text;
}

}  // namespace parlavo::config
