/*
 * Writes and reads the fixed 19-character log time. ParseLogTime checks the separators before
 * reading any digits, and SecondsOf turns dates into numbers that can be compared.
 */
#include "engine/log_time.h"

#include <cstdio>
#include <utility>

namespace parlavo::engine {
namespace {

constexpr size_t kLogTimeChars = 19;  // DD/MM/YYYY HH:MM:SS

// The number of `digits` digits at `at`, or -1.
int DigitsAt(std::string_view text, size_t at, size_t digits) {
  // The caller keeps at+digits within text; ParseLogTime's length check covers its six reads,
  // which end at 19 at most.
  int value = 0;
  for (size_t i = at; i < at + digits; ++i) {
    if (text[i] < '0' || text[i] > '9') return -1;
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

}  // namespace

std::string FormatLogTime(const os::LocalTime& t) {
  // A field wider than its width, such as year 12345, lengthens the text; snprintf cuts it at 47
  // characters.
  char text[48];
  std::snprintf(text, sizeof text, "%02d/%02d/%04d %02d:%02d:%02d", t.day, t.month, t.year, t.hour, t.minute, t.second);
  return text;
}

std::optional<LogTime> ParseLogTime(std::string_view line) {
  if (line.size() < kLogTimeChars) return std::nullopt;
  constexpr std::pair<size_t, char> kSeparators[] = {{2, '/'}, {5, '/'}, {10, ' '}, {13, ':'}, {16, ':'}};
  for (const auto& [at, separator] : kSeparators)
    if (line[at] != separator) return std::nullopt;
  LogTime parsed;
  os::LocalTime& t = parsed.time;
  t.day = DigitsAt(line, 0, 2);
  t.month = DigitsAt(line, 3, 2);
  t.year = DigitsAt(line, 6, 4);
  t.hour = DigitsAt(line, 11, 2);
  t.minute = DigitsAt(line, 14, 2);
  t.second = DigitsAt(line, 17, 2);
  for (int value : {t.day, t.month, t.year, t.hour, t.minute, t.second})
    if (value < 0) return std::nullopt;
  // Only the month is bounded; 31/02 or hour 99 still parse and just shift SecondsOf.
  if (t.month < 1 || t.month > 12) return std::nullopt;
  parsed.length = kLogTimeChars;
  return parsed;
}

int64_t SecondsOf(const os::LocalTime& t) {
  // January and February count as the last months of the year before, so 01/03/0000 is day 0.
  // Worked example: 29/02/2000 gives day 730484 and 01/03/2000 gives day 730485.
  const int64_t year = t.year - (t.month <= 2);
  const int64_t era = (year >= 0 ? year : year - 399) / 400;
  const int64_t yearOfEra = year - era * 400;
  const int64_t dayOfYear = (153 * (t.month + (t.month > 2 ? -3 : 9)) + 2) / 5 + t.day - 1;
  const int64_t days = era * 146097 + yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return days * 86400 + t.hour * 3600 + t.minute * 60 + t.second;
}

}  // namespace parlavo::engine
