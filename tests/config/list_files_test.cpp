/*
 * Checks the lookups over pipe-separated list files and the area-code list; each test writes a
 * small file and reads it back. ListLookup returns the given 1-based field of the first line whose
 * number matches the key, or else the default. ListCanMatch tells whether a key still being
 * dialled could reach an enabled entry. LookupAreaName maps a number to " (name)".
 */
#include "config/list_files.h"

#include <gtest/gtest.h>

#include "platform/clock.h"
#include "tests/support/temp_dir.h"

namespace parlavo::config {
namespace {

// Files are written by bare name and the lookups open the same bare names, so both meet in the
// directory that dir_ sets up for each test.
class ListLookupTest : public ::testing::Test {
 protected:
  test::TempWorkDir dir_;
};

// Every case rewrites the one file, so no case sees another's lines. Numbers compare on their
// digits alone, so "+49 (89) 1234-567" becomes 49891234567. A '*' ends the number and matches any
// key that starts with what precedes it, the bare prefix included: "089*" takes 089 and 0891234
// but not 08. Fields count only non-empty pieces, so in "123|A||B" field 3 is B.
TEST_F(ListLookupTest, MatchingRules) {
  struct Case {
    const char* list;
    const char* key;
    int field;
    const char* expected;  // with default "dflt"
  };
  const Case cases[] = {
      {"1234567|Office|*|0|*|*|1|*|*\n", "1234567", 2, "Office"},
      {"1234567|Office|*|0|*|*|1|*|*\n", "1234567", 3, "dflt"},   // '*': no value here
      {"1234567|Office|*|0|*|*|1|*|*\n", "1234567", 10, "dflt"},  // no such field
      {"1234567|Office|*|0|*|*|1|*|*\n", "1234567", 0, "dflt"},
      {"1234567|Office\n", "123456", 2, "dflt"},                   // exact match only
      {"+49 (89) 1234-567|Munich\n", "49891234567", 2, "Munich"},  // only digits of the number count
      {"089*|Munich office|x\n", "0891234", 2, "Munich office"},
      {"089*|Munich office|x\n", "089", 2, "Munich office"},
      {"089*|Munich office|x\n", "08", 2, "dflt"},
      {"089*7|Munich office|x\n", "0891234", 2, "Munich office"},  // all after '*' ignored
      {"0891234|A|x\n089*|B|x\n", "0891234", 2, "A"},              // first matching line wins
      {"089*|B|x\n0891234|A|x\n", "0891234", 2, "B"},
      {"*|Any|x\n#123|Comment|x\n", "", 2, "dflt"},  // '*' and '#' lines never match
      {"#123|Comment|x\n", "123", 2, "dflt"},
      {"?|No number|w.alw\n", "", 2, "No number"},  // '?' matches only an empty key
      {"?|No number|w.alw\n", "0", 2, "dflt"},
      {"123|A||B|  \t\r\n", "123", 3, "B"},  // empty pieces skipped, line trimmed
      {"123|A|B  \r\n", "123", 3, "B"},
      {"abc\n?|No number\n", "", 2, "No number"},  // a line of no pieces is passed over
      {"123\n", "123", 1, "123"},
      {"", "123", 2, "dflt"},
  };
  for (const auto& c : cases) {
    dir_.Write("PARLAVO.NAM", c.list);
    EXPECT_EQ(ListLookup(c.key, "PARLAVO.NAM", c.field, "dflt"), c.expected)
        << "list " << c.list << " key " << c.key << " field " << c.field;
  }
}

TEST_F(ListLookupTest, MissingOrStrangeFileGivesTheDefault) {
  EXPECT_EQ(ListLookup("123", "PARLAVO.PRT", 2, "dflt"), "dflt");
  std::filesystem::create_directory("PARLAVO.PRT");
  EXPECT_EQ(ListLookup("123", "PARLAVO.PRT", 2, "dflt"), "dflt");
  // The explicit length of 12 keeps the NUL byte in the text. Finding "A" on the second line shows
  // that a NUL in an earlier line does not end the reading.
  dir_.Write("PARLAVO.NAM", std::string("12\0|x\n123|A\n", 12));
  EXPECT_EQ(ListLookup("123", "PARLAVO.NAM", 2, "dflt"), "A");
}

// With the clock on a Saturday at 10:00, timed alternatives are resolved in a field found in the
// file and also in the default. This holds whether the default stands in for a '*' field or for a
// key that matches no line.
TEST_F(ListLookupTest, FieldsAndDefaultsPassThroughTimedValues) {
  os::TestClock clock;
  os::SetClock(&clock);
  os::LocalTime saturday;
  saturday.weekday = 6;
  saturday.hour = 10;
  clock.SetLocalTime(saturday);
  dir_.Write("PARLAVO.NAM", "0891234|Anna|*|*|*|*|1~SA-SU,0:00-23:59,0|*|*\n");
  EXPECT_EQ(ListLookup("0891234", "PARLAVO.NAM", 7, "1"), "0");
  EXPECT_EQ(ListLookup("0891234", "PARLAVO.NAM", 3, "a~SA-SA,0:00-23:59,b"), "b");
  EXPECT_EQ(ListLookup("999", "PARLAVO.NAM", 3, "a~SA-SA,0:00-23:59,b"), "b");
  // clock is a local, so the pointer handed to SetClock is withdrawn before it goes out of scope.
  os::SetClock(nullptr);
}

// A 5000-character field comes back whole and the field after it is still found, so a long line is
// read as one line.
TEST_F(ListLookupTest, LongLinesAreNotSplit) {
  const std::string name(5000, 'n');
  dir_.Write("PARLAVO.NAM", "123|" + name + "|tail\n");
  EXPECT_EQ(ListLookup("123", "PARLAVO.NAM", 2, ""), name);
  EXPECT_EQ(ListLookup("123", "PARLAVO.NAM", 3, ""), "tail");
}

// Field 6 switches an entry on with "1" or off with "0". A prefix is reachable when some enabled
// line's number starts with it: "12" reaches 1234 but "12345" does not, and an empty prefix is
// reachable whenever any enabled line exists.
TEST_F(ListLookupTest, CanMatchWhileAGrowingKeyMayStillReachAnEnabledEntry) {
  struct Case {
    const char* list;
    const char* prefix;
    bool reachable;
  };
  const Case cases[] = {
      {"1234|REBOOT| | | |1\n", "12", true},
      {"1234|REBOOT| | | |1\n", "1234", true},
      {"1234|REBOOT| | | |1\n", "13", false},
      {"1234|REBOOT| | | |1\n", "12345", false},
      {"1234|REBOOT| | | |0\n", "12", false},  // switched off
      {"1234|REBOOT| | | |0\n5678|QUIT| | | |1\n", "", true},
      {"1234|REBOOT| | | |0\n", "", false},
      {"#1234|REBOOT| | | |1\n", "1", false},
      {"12*|/bin/prog| | | |1\n", "1299999", true},  // '*': every longer key matches
      {"12*|/bin/prog| | | |1\n", "13", false},
      {"1234|REBOOT| | | |1\n", "12A", false},
      {"", "", false},
  };
  for (const auto& c : cases) {
    dir_.Write("PARLAVO.ACT", c.list);
    EXPECT_EQ(ListCanMatch(c.prefix, "PARLAVO.ACT", 6), c.reachable) << "list " << c.list << " prefix " << c.prefix;
  }
}

// The first line whose prefix starts the number wins, not the longest: with 08 listed before 089,
// 0891234 gets Bavaria. The trailing \r is dropped, and the line without a colon is passed over
// silently, since noWarning fails the test on any call.
TEST(AreaNameTest, FirstMatchingPrefixWins) {
  test::TempWorkDir dir;
  const auto noWarning = [](const std::string& text) { ADD_FAILURE() << text; };
  dir.Write("PARLAVO.NUM", "# comment without colon\n089:Munich\r\n08:Bavaria\n");
  EXPECT_EQ(LookupAreaName("0891234", noWarning), " (Munich)");
  EXPECT_EQ(LookupAreaName("0811", noWarning), " (Bavaria)");
  EXPECT_EQ(LookupAreaName("030", noWarning), "");
  dir.Write("PARLAVO.NUM", "08:Bavaria\n089:Munich\n");
  EXPECT_EQ(LookupAreaName("0891234", noWarning), " (Bavaria)");
}

TEST(AreaNameTest, MissingListIsReported) {
  test::TempWorkDir dir;
  std::vector<std::string> warnings;
  EXPECT_EQ(LookupAreaName("089", [&](const std::string& text) { warnings.push_back(text); }), "");
  EXPECT_EQ(warnings, std::vector<std::string>{"PARLAVO.NUM not found!"});
}

}  // namespace
}  // namespace parlavo::config
