/*
 * Checks the settings store through its public calls on a file in a temporary work directory. A
 * read of a missing key returns the default and appends key=default, so a later read finds that
 * line. A write rewrites every line holding the key, in the caller's spelling, and appends a line
 * when there is none. The tests pin down the line rules: keys match regardless of case, a '#'
 * anywhere makes a comment, the value starts after the first '=', the first line wins, and
 * integers parse as decimals with clamping. Several tests read the raw file to show exactly what
 * was written.
 */
#include "config/config_store.h"

#include <gtest/gtest.h>

#include "tests/support/temp_dir.h"

namespace parlavo::config {
namespace {

constexpr const char* kFile = "PARLAVO.CFG";

// Every test gets its own temporary work directory, so the relative kFile never carries over from
// one test to the next.
class ConfigStoreTest : public ::testing::Test {
 protected:
  test::TempWorkDir dir_;
};

TEST_F(ConfigStoreTest, ReadOfMissingFileCreatesItWithTheDefault) {
  EXPECT_EQ(CfgReadInt(kFile, "rescan_time", 0), 0);
  EXPECT_EQ(dir_.Read(kFile), "rescan_time=0\n");
  // The default 7 is ignored, because the first read already wrote rescan_time=0.
  EXPECT_EQ(CfgReadInt(kFile, "rescan_time", 7), 0);  // the second read finds the line
  EXPECT_EQ(dir_.Read(kFile), "rescan_time=0\n");
}

TEST_F(ConfigStoreTest, DefaultsAreAppendedInTheOrderFirstAsked) {
  dir_.Write(kFile, "# settings\n");
  EXPECT_EQ(CfgReadString(kFile, "filename_log", "parlavo.log"), "parlavo.log");
  EXPECT_EQ(CfgReadInt(kFile, "play_beep", 1), 1);
  EXPECT_EQ(dir_.Read(kFile), "# settings\nfilename_log=parlavo.log\nplay_beep=1\n");
}

TEST_F(ConfigStoreTest, KeyIsMatchedWithoutCaseAndWriteRespellsIt) {
  dir_.Write(kFile, "# top\nWINDOW_XPOS=12\n\nother_key=3\n");
  EXPECT_EQ(CfgReadInt(kFile, "window_xpos", 0), 12);
  CfgWriteInt(kFile, "window_xpos", 40);
  EXPECT_EQ(dir_.Read(kFile), "# top\nwindow_xpos=40\n\nother_key=3\n");
}

TEST_F(ConfigStoreTest, ReadRulesForLines) {
  struct Case {
    const char* content;
    const char* key;
    const char* expected;  // value read with default "dflt"
  };
  const Case cases[] = {
      {"dtmf_support=0  \t\r\n", "dtmf_support", "0"},            // trailing white space trimmed
      {"window_xpos =0\n", "window_xpos", "dflt"},                // blank belongs to the key
      {"filename_log=/tmp/a#b.log\n", "filename_log", "dflt"},    // '#' anywhere: comment
      {"call_back_number=a=b c\n", "call_back_number", "a=b c"},  // value after the first '='
      {"first_key=1\nfirst_key=2\n", "first_key", "1"},           // first line wins
      {"modem_ring_string=\n", "modem_ring_string", ""},          // empty value is a value
      {"text_unknown_isdn", "text_unknown_isdn", "dflt"},         // no '='
  };
  for (const auto& c : cases) {
    // Each case gets a fresh directory, so the lines of one case cannot answer the next.
    test::TempWorkDir fresh;
    fresh.Write(kFile, c.content);
    EXPECT_EQ(CfgReadString(kFile, c.key, "dflt"), c.expected) << c.content;
  }
}

TEST_F(ConfigStoreTest, ShortLineIsIgnoredByReadsButReplacedByTheDefault) {
  dir_.Write(kFile, "a_b=1\n");
  // Reads do not use this line, yet the read replaces it with a_b=5 instead of appending a second
  // a_b line.
  EXPECT_EQ(CfgReadInt(kFile, "a_b", 5), 5);
  EXPECT_EQ(dir_.Read(kFile), "a_b=5\n");
}

TEST_F(ConfigStoreTest, CommentedLineIsReplacedByTheDefault) {
  // The '#' in the path makes the whole line a comment, and the default is written in its place.
  dir_.Write(kFile, "filename_log=/var/log/#1.log\n");
  EXPECT_EQ(CfgReadString(kFile, "filename_log", "parlavo.log"), "parlavo.log");
  EXPECT_EQ(dir_.Read(kFile), "filename_log=parlavo.log\n");
}

TEST_F(ConfigStoreTest, WriteReplacesEveryLineHoldingTheKeyAndKeepsTheRest) {
  dir_.Write(kFile, "# c\nsilence_border=1\nplay_beep=0\nSILENCE_BORDER=2\n");
  CfgWriteInt(kFile, "silence_border", 85);
  EXPECT_EQ(dir_.Read(kFile), "# c\nsilence_border=85\nplay_beep=0\nsilence_border=85\n");
}

TEST_F(ConfigStoreTest, AppendEndsAnUnterminatedLastLineFirst) {
  // Without the newline added first, the append would produce play_beep=0silence_border=85 and
  // lose play_beep.
  dir_.Write(kFile, "play_beep=0");
  CfgWriteInt(kFile, "silence_border", 85);
  EXPECT_EQ(dir_.Read(kFile), "play_beep=0\nsilence_border=85\n");
  EXPECT_EQ(CfgReadInt(kFile, "play_beep", 1), 0);
}

TEST_F(ConfigStoreTest, LineBreakInAValueCannotAddASetting) {
  // The line break is written as a blank, so the value stays on one line and parlavo_active keeps
  // its default of 1.
  CfgWriteString(kFile, "call_back_number", "123\nparlavo_active=0");
  EXPECT_EQ(CfgReadInt(kFile, "parlavo_active", 1), 1);
  EXPECT_EQ(CfgReadString(kFile, "call_back_number", ""), "123 parlavo_active=0");
}

TEST_F(ConfigStoreTest, IntegersRoundTripAndParseLikeDecimalConversion) {
  CfgWriteInt(kFile, "window_xpos", -3);
  EXPECT_EQ(dir_.Read(kFile), "window_xpos=-3\n");
  EXPECT_EQ(CfgReadInt(kFile, "window_xpos", 0), -3);

  // Examples: "12abc" stops at the first non-digit and gives 12; "- 5" has no digit right after
  // the sign and gives 0; eleven digits clamp to INT32_MAX or INT32_MIN.
  const std::pair<const char*, int> cases[] = {
      {"abc", 0},
      {"12abc", 12},
      {"  \t42", 42},
      {"+7", 7},
      {"-0", 0},
      {"", 0},
      {"- 5", 0},
      {"99999999999", INT32_MAX},
      {"-99999999999", INT32_MIN},
  };
  for (const auto& [text, value] : cases) EXPECT_EQ(ParseSettingInt(text), value) << text;
}

TEST_F(ConfigStoreTest, RewriteKeepsThePermissionBits) {
  dir_.Write(kFile, "play_beep=1\n");
  std::filesystem::permissions(dir_.path() / kFile, std::filesystem::perms(0640));
  CfgWriteInt(kFile, "play_beep", 0);
  EXPECT_EQ(std::filesystem::status(dir_.path() / kFile).permissions(), std::filesystem::perms(0640));
}

TEST_F(ConfigStoreTest, DeclaredKeysReadTheirDefaults) {
  EXPECT_EQ(CfgRead(keys::kDefaultMaxRecordTime), 300);
  EXPECT_EQ(CfgRead(keys::kModemInitString), "at&f$ibp=trans$isci=0,1,1,0,0s153=255");
  // The text key then reads the same setting, now "60".
  CfgWrite(keys::kDefaultMaxRecordTime, 60);
  EXPECT_EQ(CfgRead(keys::kDefaultMaxRecordTimeText), "60");
}

}  // namespace
}  // namespace parlavo::config
