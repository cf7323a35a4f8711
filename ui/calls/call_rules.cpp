/*
 * Pure helpers behind the call list, with no widgets and no state, so they can be called in any
 * order. RowImageOf picks a row's image from the record's flags and CompareCalls gives a three-way
 * order for each column. The caller-text helpers split the number from an area name and build a
 * file name for saving.
 */
#include "ui/calls/call_rules.h"

#include <cctype>
#include <tuple>

namespace parlavo::ui {

RowImage RowImageOf(const engine::CallRecord& record) {
  if (record.digital) return kImageDigital;
  // A digital call is decided first; after that a zero length means no message, whatever heard
  // says.
  if (record.length) return record.heard ? kImageHeardMessage : kImageNewMessage;
  return kImageNoMessage;
}

namespace {

// Maps any int to -1, 0 or 1, because compare() only promises a sign.
int Sign(int v) { return (v > 0) - (v < 0); }

int CompareTexts(const std::string& a, const std::string& b) { return Sign(a.compare(b)); }

auto TimePoint(const engine::CallTime& t) {
  // The fields run from the heaviest to the lightest, so the tuples compare from year down to
  // millisecond, and two calls on the same day order by hour.
  return std::tie(t.year, t.month, t.day, t.hour, t.minute, t.second, t.millisecond);
}

int CompareWhen(const engine::CallTime& a, const engine::CallTime& b) {
  const auto ta = TimePoint(a);
  const auto tb = TimePoint(b);
  return ta < tb ? -1 : (tb < ta ? 1 : 0);
}

}  // namespace

int CompareCalls(const engine::CallRecord& a, const engine::CallRecord& b, int column) {
  switch (column) {
    case kColumnCaller:
      return CompareTexts(a.caller, b.caller);
    case kColumnDate:
    case kColumnTime:
      return CompareWhen(a.when, b.when);
    case kColumnLength:
    case kColumnStrip:
      // When only one call is digital it sorts last; when both or neither are, length decides: 12
      // against 30 gives Sign(-18), which is -1.
      if ((a.digital != 0) != (b.digital != 0)) return a.digital ? 1 : -1;
      return Sign(a.length - b.length);
    case kColumnPort:
      return CompareTexts(a.port, b.port);
    default:
      return 0;
  }
}

bool IsCallerNumber(std::string_view callerText) {
  for (const char c : callerText) {
    if (c == '(') break;
    if (!std::isdigit(static_cast<unsigned char>(c)) && !std::isspace(static_cast<unsigned char>(c))) return false;
  }
  return true;
}

std::string NumberOfCallerText(std::string_view callerText) {
  const size_t paren = callerText.find('(');
  if (paren == std::string_view::npos) return std::string(callerText);
  return std::string(callerText.substr(0, paren == 0 ? 0 : paren - 1));
}

std::string SuggestedCallFileName(std::string_view pattern, std::string_view callerText) {
  std::string filled(pattern);
  const size_t at = filled.find("%s");
  if (at != std::string::npos) filled.replace(at, 2, callerText);
  std::string clean;
  for (const char c : filled)
    if (std::string_view("\"/:<>\\|").find(c) == std::string_view::npos) clean += c;
  return clean;
}

}  // namespace parlavo::ui
