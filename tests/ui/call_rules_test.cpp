/*
 * Checks the plain rules behind the call list: which image a row gets, how two calls compare for
 * each sortable column, how a caller's text splits into a number, and how a file name is suggested
 * from a caller. Records come from the Call helper, and each comparison also runs with its
 * arguments swapped, so the sign must flip.
 */
#include "ui/calls/call_rules.h"

#include <gtest/gtest.h>

namespace parlavo::ui {
namespace {

// Sets the port to the caller text, so the port column compares the same strings as the caller
// column; when defaults to a value-initialised CallTime.
engine::CallRecord Call(std::string caller, int length, int digital = 0, engine::CallTime when = {}) {
  engine::CallRecord record;
  record.caller = std::move(caller);
  record.port = record.caller;
  record.length = length;
  record.digital = digital;
  record.when = when;
  return record;
}

// Each step changes one field of the same record: length 0 gives no message, length 4 a new one,
// heard 1 a heard one, and digital 1 then wins even though the message is heard.
TEST(RowImage, DigitalFirstThenMessageHeardOrNot) {
  engine::CallRecord record = Call("1", 0);
  EXPECT_EQ(RowImageOf(record), kImageNoMessage);
  record.length = 4;
  EXPECT_EQ(RowImageOf(record), kImageNewMessage);
  record.heard = 1;
  EXPECT_EQ(RowImageOf(record), kImageHeardMessage);
  record.digital = 1;
  EXPECT_EQ(RowImageOf(record), kImageDigital);
}

TEST(CompareCalls, ByColumn) {
  // Morning and evening share a day, while nextDay is a later day at an earlier hour, so the date
  // and time columns must compare the whole moment, not the clock time alone.
  const engine::CallTime morning{2026, 3, 0, 5, 8, 0, 0, 0};
  const engine::CallTime evening{2026, 3, 0, 5, 20, 0, 0, 0};
  const engine::CallTime nextDay{2026, 3, 0, 6, 7, 0, 0, 0};
  struct Case {
    const char* name;
    engine::CallRecord a, b;
    int column;
    int expected;
  } cases[] = {
      {"bytes, case-sensitive", Call("Zoe", 0), Call("anna", 0), kColumnCaller, -1},
      {"same text", Call("Anna", 0), Call("Anna", 0), kColumnCaller, 0},
      {"port like caller", Call("5551", 0), Call("5550", 0), kColumnPort, 1},
      {"time of the same day", Call("a", 0, 0, evening), Call("b", 0, 0, morning), kColumnTime, 1},
      {"date and time together", Call("a", 0, 0, evening), Call("b", 0, 0, nextDay), kColumnDate, -1},
      {"date and time together by time", Call("a", 0, 0, nextDay), Call("b", 0, 0, evening), kColumnTime, 1},
      {"shorter first", Call("a", 3), Call("b", 12), kColumnLength, -1},
      {"digital after longer", Call("a", 0, 1), Call("b", 300), kColumnLength, 1},
      {"two digital by length", Call("a", 5, 1), Call("b", 2, 1), kColumnLength, 1},
  };
  // The reversed run requires an antisymmetric result: "Zoe" sorts before "anna" (-1) because
  // bytes put upper case first, a digital call of length 0 sorts after a 300-second one, and two
  // digital calls fall back to length (5 after 2).
  for (const Case& c : cases) {
    EXPECT_EQ(CompareCalls(c.a, c.b, c.column), c.expected) << c.name;
    EXPECT_EQ(CompareCalls(c.b, c.a, c.column), -c.expected) << c.name << " (reversed)";
  }
}

// Digits and blanks before an optional bracketed area name make a number; empty text and a bare
// area name count as numbers with nothing to dial. NumberOfCallerText drops the bracketed tail
// even when the rest is not a number, as "089x (Munich)" giving "089x" shows, while other names
// stay whole.
TEST(CallerNumber, DigitsAndBlanksBeforeTheAreaName) {
  struct Case {
    const char* text;
    bool isNumber;
    const char* number;
  } cases[] = {
      {"0891234567 (Munich)", true, "0891234567"},
      {"0891234567", true, "0891234567"},
      {"089 123 (Munich)", true, "089 123"},
      {"", true, ""},
      {"(Munich)", true, ""},
      {"Anna Schmidt", false, "Anna Schmidt"},
      {"Unknown ISDN", false, "Unknown ISDN"},
      {"089x (Munich)", false, "089x"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsCallerNumber(c.text), c.isNumber) << c.text;
    EXPECT_EQ(NumberOfCallerText(c.text), c.number) << c.text;
  }
}

// Colons, slashes, backslashes, quotes, angle brackets and the bar are removed, not replaced;
// asterisk, question mark, blanks and parentheses are kept, and the caller fills the %s of the
// template.
TEST(SuggestedCallFileName, DropsWhatAFileNameCannotHold) {
  EXPECT_EQ(SuggestedCallFileName("Call from %s.wav", "Anna: home//office"), "Call from Anna homeoffice.wav");
  EXPECT_EQ(SuggestedCallFileName("Call from %s.wav", "\"A\"<b>|c\\d*?"), "Call from Abcd*?.wav");
  EXPECT_EQ(SuggestedCallFileName("Anruf von %s.wav", "0891234567 (Munich)"), "Anruf von 0891234567 (Munich).wav");
}

}  // namespace
}  // namespace parlavo::ui
