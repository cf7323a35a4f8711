#include <gtest/gtest.h>

#include "config/config_store.h"
#include "platform/clock.h"
#include "tests/support/temp_dir.h"

namespace parlavo::config {
namespace {

enum Day { MO = 1, TU, WE, TH, FR, SA, SU };

class TimedValueTest : public ::testing::Test {
 protected:
  TimedValueTest() { os::SetClock(&clock_); }
  ~TimedValueTest() override { os::SetClock(nullptr); }

  std::string At(int weekday, int hour, int minute, std::string_view value) {
    os::LocalTime t;
    t.weekday = weekday;
    t.hour = hour;
    t.minute = minute;
    clock_.SetLocalTime(t);
    return SelectTimedValue(value);
  }

  os::TestClock clock_;
};

TEST_F(TimedValueTest, AlternativesAtTheEndsOfTheirRanges) {
  constexpr std::string_view kDelay = "5~MO-FR,08:00-17:59,2~SA-SU,0:00-23:59,999";
  struct Case {
    int day, hour, minute;
    const char* expected;
  };
  const Case cases[] = {
      {TU, 9, 0, "2"},  {TU, 18, 0, "5"}, {SU, 12, 0, "999"}, {MO, 8, 0, "2"},     {FR, 17, 59, "2"},
      {MO, 7, 59, "5"}, {FR, 18, 0, "5"}, {SA, 0, 0, "999"},  {SU, 23, 59, "999"}, {TH, 3, 0, "5"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(At(c.day, c.hour, c.minute, kDelay), c.expected) << c.day << " " << c.hour << ":" << c.minute;
}

TEST_F(TimedValueTest, RangesNeverWrapAround) {
  for (const int day : {MO, FR, SA, SU}) EXPECT_EQ(At(day, 12, 0, "d~FR-MO,0:00-23:59,x"), "d") << day;
  for (const int hour : {23, 2, 12}) EXPECT_EQ(At(WE, hour, 0, "d~MO-SU,22:00-06:00,x"), "d") << hour;
}

TEST_F(TimedValueTest, FormsOfTheAlternative) {
  struct Case {
    const char* value;
    const char* expected;  // on a Wednesday at 08:30
  };
  const Case cases[] = {
      {"a,b,c", "a,b,c"},                                                      // no '~': unchanged, commas and all
      {"welcome.alw~MO-FR,8:00-9:00,welcome night.alw", "welcome night.alw"},  // blanks in the value stay
      {"d~ mo - fr , 08:30 - 08:30 , x y", " x y"},                            // blanks removed up to the second comma
      {"d~we-we,08:31-09:00,x~MO-SU,0:00-23:59,y", "y"},                       // first matching alternative wins
      {"d~~MO-SU,0:00-23:59,y~", "y"},                                         // empty pieces skipped
      {"~MO-SU,0:00-23:59,y", "y"},                                            // empty default part
      {"~SA-SU,0:00-23:59,y", ""},                                             //   ... is returned when nothing matches
      {"d~MO-SU,0:00-23:59,", ""},                                             // nothing after the second comma
      {"d~MO-SU,0:00-23:59,x,y", "x"},                                         // the value ends at the next comma
      {"d~XX-SU,0:00-23:59,x", "x"},                                           // unknown day code counts as Monday
      {"d~MO", "d"},                                                           // malformed alternatives never apply
      {"d~MO-SU", "d"},
      {"d~MO-SU,0:00", "d"},
      {"d~,,", "d"},
      {"d~MO-SU,99999999999:00-99999999999:00,x", "d"},
  };
  for (const auto& c : cases) EXPECT_EQ(At(WE, 8, 30, c.value), c.expected) << c.value;
}

TEST_F(TimedValueTest, SettingsAndTheirDefaultsPassThroughOnlyWhenRead) {
  test::TempWorkDir dir;
  dir.Write("PARLAVO.CFG", "parlavo_active=1~SA-SU,0:00-23:59,0\n");
  EXPECT_EQ(At(SA, 10, 0, ""), "");
  EXPECT_EQ(CfgReadInt("PARLAVO.CFG", "parlavo_active", 1), 0);
  // A default is returned as given, not as the alternative in force.
  EXPECT_EQ(CfgReadString("PARLAVO.CFG", "filename_welcome_wave", "a~MO-SU,0:00-23:59,b"), "a~MO-SU,0:00-23:59,b");
}

}  // namespace
}  // namespace parlavo::config
