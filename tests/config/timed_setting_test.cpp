// Whole-number settings with weekday/time alternatives as the web page edits them.

#include "config/timed_setting.h"

#include <gtest/gtest.h>

#include <tuple>

#include "config/config_store.h"
#include "platform/clock.h"

namespace parlavo::config {
namespace {

// A parsed value formats back to the same text, and leading zeros drop out, so "007" comes back as
// "7".
TEST(TimedNumber, ValidTextsAreReadBackAsSelectTimedValueReadsThem) {
  const std::string text = "5~MO-FR,08:00-17:59,2~SA-SU,00:00-23:59,0";
  const auto number = ParseTimedNumber(text, {0, 99});
  ASSERT_TRUE(number);
  EXPECT_EQ(number->value, 5);
  ASSERT_EQ(number->alternatives.size(), 2u);
  EXPECT_EQ(number->alternatives[0].days, "MO-FR");
  EXPECT_EQ(number->alternatives[0].to, "17:59");
  EXPECT_EQ(FormatTimedNumber(*number), text);
  EXPECT_EQ(FormatTimedNumber(*ParseTimedNumber("007", {0, 99})), "7");

  os::TestClock clock;
  os::SetClock(&clock);
  // Monday 9:00 falls in MO-FR 08:00-17:59 and gives 2. Friday 18:00 is past 17:59 and keeps the
  // default 5. Sunday 3:00 falls in SA-SU and gives 0.
  for (const auto& [weekday, hour, expected] : {std::tuple{1, 9, "2"}, std::tuple{5, 18, "5"}, std::tuple{7, 3, "0"}}) {
    clock.SetLocalTime({2026, 12, 14, weekday, hour, 0, 0, 0});
    EXPECT_EQ(SelectTimedValue(text), expected) << weekday << " " << hour;
  }
  os::SetClock(nullptr);
}

// An empty result means no fault. Day ranges must run forwards, hours need two digits and stay
// below 24:00, and an alternative that lacks its value is reported as bad-days.
TEST(TimedNumber, FaultsAreNamed) {
  for (const auto& [text, error] : {std::pair{"", "bad-number"}, std::pair{"abc", "bad-number"},
                                    std::pair{"100", "bad-number"}, std::pair{"-1", "bad-number"},
                                    std::pair{"5~MO-FR,08:00-17:00,100", "bad-number"},
                                    std::pair{"5~FR-MO,08:00-17:00,1", "bad-days"},
                                    std::pair{"5~XX-FR,08:00-17:00,1", "bad-days"},
                                    std::pair{"5~MO-FR,08:00-17:00", "bad-days"},
                                    std::pair{"5~MO-FR,18:00-08:00,1", "bad-time"},
                                    std::pair{"5~MO-FR,8:00-17:00,1", "bad-time"},
                                    std::pair{"5~MO-FR,08:00-24:00,1", "bad-time"}})
    EXPECT_EQ(TimedNumberError(text, {0, 99}), error) << text;
  // One digit and 255 blanks, 256 characters in all, are too long.
  EXPECT_EQ(TimedNumberError("5" + std::string(255, ' '), {0, 99}), "too-long");
  EXPECT_EQ(TimedNumberError("5~MO-SU,00:00-23:59,1", {0, 99}), "");
}

}  // namespace
}  // namespace parlavo::config
