/*
 * Implements the timed subcommand, which prints the part of a timed setting value that applies now
 * or at a weekday and time given with --at. For --at, it installs a fixed test clock set to that
 * local time before calling the selector, because the selector reads the time through the os
 * clock. Afterwards it resets the clock so the stack object is no longer referenced.
 */
#include <cctype>
#include <cstdio>
#include <optional>
#include <string_view>

#include "config/config_store.h"
#include "platform/clock.h"
#include "tools/parlavo-tool/tool.h"

namespace parlavo::tool {
namespace {

constexpr std::string_view kDays[] = {"MO", "TU", "WE", "TH", "FR", "SA", "SU"};

// "DAY HH:MM" (DAY one of MO..SU) as a local time; nothing when malformed.
std::optional<os::LocalTime> ParseDayAndTime(const std::string& text) {
  char day[3] = {};
  int hour = -1, minute = -1;
  char end = 0;
  // Exactly three conversions must succeed, so any character after the minute (a fourth
  // conversion) rejects the text; "MON 08:30" fails because %2s leaves the "N" for %d.
  if (std::sscanf(text.c_str(), "%2s %d:%d%c", day, &hour, &minute, &end) != 3) return std::nullopt;
  // The comparison is case-insensitive: "mo 08:30" is accepted as MO.
  for (char& c : day) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59) return std::nullopt;
  for (int i = 0; i < 7; ++i)
    if (kDays[i] == day) {
      os::LocalTime time;
      // Weekdays count from 1 for MO to 7 for SU, following their order in kDays.
      time.weekday = i + 1;
      time.hour = hour;
      time.minute = minute;
      return time;
    }
  return std::nullopt;
}

}  // namespace

int RunTimed(const Args& args) {
  if (WantsHelp(args)) {
    std::puts(
        "usage: parlavo-tool timed VALUE [--at \"DAY HH:MM\"]\n"
        "Prints the part of a timed setting value (default~DD-DD,HH:MM-HH:MM,value~...) in force now,\n"
        "or at the given weekday (MO TU WE TH FR SA SU) and time of day.");
    return 0;
  }
  std::optional<std::string> value;
  std::optional<os::LocalTime> at;
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--at") {
      // The assignment inside the condition parses and stores at once; a later --at replaces an
      // earlier one.
      if (i + 1 == args.size() || !(at = ParseDayAndTime(args[++i])))
        return UsageError("timed: --at expects \"DAY HH:MM\", e.g. \"MO 08:30\"");
    } else if (args[i].starts_with("--")) {
      return UsageError("timed: unknown option " + args[i]);
    } else if (value) {
      return UsageError("timed: expected one VALUE (try --help)");
    } else {
      value = args[i];
    }
  }
  if (!value) return UsageError("timed: expected VALUE (try --help)");
  // Without --at the clock is not replaced, so the selection uses the real current time.
  os::TestClock fixed;
  if (at) {
    fixed.SetLocalTime(*at);
    os::SetClock(&fixed);
  }
  std::printf("%s\n", config::SelectTimedValue(*value).c_str());
  // This detaches the test clock before fixed is destroyed; it also runs when no clock was set.
  os::SetClock(nullptr);
  return 0;
}

}  // namespace parlavo::tool
