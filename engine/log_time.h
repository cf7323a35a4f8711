#pragma once
// The "DD/MM/YYYY HH:MM:SS" local time that begins every line of the call
// log and of the failed-code log, and a scale to compare such times.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/clock.h"

namespace parlavo::engine {

std::string FormatLogTime(const os::LocalTime& time);
// The time at the start of `line` and the length of its text; nothing when
// the line does not begin with one.
struct LogTime {
  os::LocalTime time;
  size_t length = 0;
};
std::optional<LogTime> ParseLogTime(std::string_view line);
// Seconds of a local date and time on one continuous scale (days as in the
// proleptic Gregorian calendar, no time zone), for comparing times.
int64_t SecondsOf(const os::LocalTime& time);

}  // namespace parlavo::engine
