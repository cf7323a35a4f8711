// parlavo-tool's subcommands for settings, lists and recordings, run as the
// built program in a working directory of the test's own.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/temp_dir.h"
#include "tests/support/tool_runner.h"

namespace {

using parlavo::test::ToolRun;

// Each test gets a fresh TempWorkDir through dir_, which the tool uses as its working directory.
// The arguments are passed as a vector, so values with spaces stay single arguments.
class ToolFoundationTest : public ::testing::Test {
 protected:
  ToolRun Tool(const std::vector<std::string>& arguments) { return parlavo::test::RunTool(arguments); }

  // Usage errors exit with status 2, unlike the runtime failures below, which exit with 1. They
  // print nothing on stdout.
  void ExpectUsageError(const std::vector<std::string>& arguments) {
    const ToolRun run = Tool(arguments);
    EXPECT_EQ(run.status, 2) << arguments[0];
    EXPECT_EQ(run.out, "") << arguments[0];
    EXPECT_TRUE(run.err.starts_with("parlavo-tool: ")) << run.err;
  }

  parlavo::test::TempWorkDir dir_;
};

TEST_F(ToolFoundationTest, TimedPrintsTheValueInForceAtTheGivenTime) {
  // A default value, then entries of the form "days,time range,value" joined by ~.
  const std::string value = "5~MO-FR,08:00-17:59,2~SA-SU,0:00-23:59,999";
  // TU 09:00 falls in MO-FR 08:00-17:59 and gives 2, while TU 18:00 is outside it and falls back
  // to the default 5. The lower-case "su" with a one-digit hour still matches SA-SU and gives 999.
  const std::pair<const char*, const char*> cases[] = {{"TU 09:00", "2\n"}, {"TU 18:00", "5\n"}, {"su 3:00", "999\n"}};
  for (const auto& [at, expected] : cases) {
    const ToolRun run = Tool({"timed", value, "--at", at});
    EXPECT_EQ(run.status, 0) << at << run.err;
    EXPECT_EQ(run.out, expected) << at;
  }
  // A value with no ~ is printed as it is, and --at is optional.
  EXPECT_EQ(Tool({"timed", "plain,value"}).out, "plain,value\n");
  ExpectUsageError({"timed"});
  ExpectUsageError({"timed", value, "--at", "XX 09:00"});
  // 24:00 is out of range, just as the unknown day XX above is.
  ExpectUsageError({"timed", value, "--at", "MO 24:00"});
  ExpectUsageError({"timed", value, "--at"});
}

TEST_F(ToolFoundationTest, LookupPrintsTheFieldOrTheDefault) {
  // A single list line whose first field, 089*, matches 0891234.
  dir_.Write("PARLAVO.NAM", "089*|Munich office|*|1\n");
  // Fields are counted from 1, so field 2 is "Munich office".
  EXPECT_EQ(Tool({"lookup", "PARLAVO.NAM", "0891234", "2"}).out, "Munich office\n");
  // Field 3 holds "*", so the given default is printed instead.
  EXPECT_EQ(Tool({"lookup", "PARLAVO.NAM", "0891234", "3", "welcome.alw"}).out, "welcome.alw\n");
  // A number that matches no line prints an empty line.
  EXPECT_EQ(Tool({"lookup", "PARLAVO.NAM", "030", "2"}).out, "\n");
  const ToolRun missing = Tool({"lookup", "PARLAVO.PRT", "030", "2"});
  EXPECT_EQ(missing.status, 1);
  EXPECT_NE(missing.err.find("cannot read PARLAVO.PRT"), std::string::npos) << missing.err;
  ExpectUsageError({"lookup", "PARLAVO.NAM", "030"});
  ExpectUsageError({"lookup", "PARLAVO.NAM", "030", "two"});
  // Field 0 is rejected like a non-numeric field.
  ExpectUsageError({"lookup", "PARLAVO.NAM", "030", "0"});
}

TEST_F(ToolFoundationTest, AreaNamesANumberFromTheListOfTheWorkingDirectory) {
  const ToolRun missing = Tool({"area", "0891234"});
  EXPECT_EQ(missing.status, 1);
  EXPECT_EQ(missing.err, "parlavo-tool: area: PARLAVO.NUM not found!\n");
  // 0891234 matches both the 089 and the 08 prefix and is named Munich. 030 matches neither and is
  // printed bare.
  dir_.Write("PARLAVO.NUM", "089:Munich\n08:Bavaria\n");
  EXPECT_EQ(Tool({"area", "0891234"}).out, "0891234 (Munich)\n");
  EXPECT_EQ(Tool({"area", "030"}).out, "030\n");
  ExpectUsageError({"area"});
}

TEST_F(ToolFoundationTest, Alw2WavConvertsOrFailsWithoutATarget) {
  // 8000 A-law bytes give 8000 16-bit samples: 16000 data bytes plus a 44-byte header make 16044.
  dir_.Write("IN.ALW", std::string(8000, '\xAB'));
  EXPECT_EQ(Tool({"alw2wav", "IN.ALW", "OUT.WAV"}).status, 0);
  EXPECT_EQ(std::filesystem::file_size("OUT.WAV"), 16044u);
  // A failed conversion must not leave a target file behind.
  const ToolRun missing = Tool({"alw2wav", "NONE.ALW", "NONE.WAV"});
  EXPECT_EQ(missing.status, 1);
  EXPECT_NE(missing.err, "");
  EXPECT_FALSE(std::filesystem::exists("NONE.WAV"));
  ExpectUsageError({"alw2wav", "IN.ALW"});
}

// A WAV file of `frames` 16-bit mono samples at 8000 Hz.
std::string Wav8k(uint32_t frames) {
  // Writes v little-endian in `bytes` bytes, lowest byte first.
  auto le = [](uint32_t v, int bytes) {
    std::string out;
    for (int i = 0; i < bytes; ++i) out += static_cast<char>(v >> (8 * i));
    return out;
  };
  // Two bytes per 16-bit mono frame. The RIFF size is the 36 header bytes after it plus the data,
  // and the byte rate is 8000·2 = 16000.
  const uint32_t data = frames * 2;
  return "RIFF" + le(36 + data, 4) + "WAVEfmt " + le(16, 4) + le(1, 2) + le(1, 2) + le(8000, 4) + le(16000, 4) +
         le(2, 2) + le(16, 2) + "data" + le(data, 4) + std::string(data, '\x10');
}

// The target is replaced whole or not at all: a source that cannot be
// converted leaves an earlier target as it was, and no temporary file stays.
TEST_F(ToolFoundationTest, Wav2AlwReplacesItsTargetWholeOrNotAtAll) {
  struct Case {
    const char* name;
    std::string source;
    int status;
    size_t targetSize;  // the earlier target has 3 bytes
  };
  // 100 frames convert to 100 bytes, one per sample. "RIFF....text" has no WAVE header, and 30
  // bytes cut the 44-byte header short.
  const Case cases[] = {{"a WAV file", Wav8k(100), 0, 100}, {"not a WAV file", "RIFF....text", 1, 3},
                        {"a cut WAV header", Wav8k(100).substr(0, 30), 1, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    dir_.Write("IN.wav", c.source);
    // The 3-byte "old" target, which a failing case must leave at size 3.
    dir_.Write("OUT.ALW", "old");
    EXPECT_EQ(Tool({"wav2alw", "IN.wav", "OUT.ALW"}).status, c.status);
    // With an error_code, file_size returns (uintmax_t)-1 instead of throwing, and the message
    // explains the mismatch.
    std::error_code missing;
    EXPECT_EQ(std::filesystem::file_size("OUT.ALW", missing), c.targetSize) << missing.message();
    size_t files = 0;
    // Any temporary file left from the conversion would raise the count above 2.
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir_.path())) ++files;
    EXPECT_EQ(files, 2u) << "IN.wav and OUT.ALW only";
  }
}

TEST_F(ToolFoundationTest, EverySubcommandHasHelp) {
  for (const char* command : {"timed", "lookup", "area", "alw2wav"}) {
    const ToolRun run = Tool({command, "--help"});
    EXPECT_EQ(run.status, 0) << command;
    EXPECT_TRUE(run.out.starts_with(std::string("usage: parlavo-tool ") + command)) << run.out;
  }
}

}  // namespace
