/*
 * Runs the built tool's dtmf subcommand on A-law and µ-law files made from generated key tones,
 * and reads back its "offset key" lines. WriteFile puts the generated bytes into the test's
 * working directory, and Lines parses the tool's stdout. The cases vary the block size, the
 * argument order, the coding and the detector. They also cover a quiet signal and wrong arguments.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "tests/support/signal_kit.h"
#include "tests/support/temp_dir.h"
#include "tests/support/tool_runner.h"

namespace {

using parlavo::test::RunTool;

// Converts the bytes to a string because TempWorkDir::Write takes text; the name is relative to
// the working directory.
void WriteFile(const parlavo::test::TempWorkDir& dir, const std::string& name, const std::vector<uint8_t>& bytes) {
  dir.Write(name, std::string(bytes.begin(), bytes.end()));
}

// One parsed output line: the byte offset in the file and the key character.
struct Line {
  size_t offset;
  char key;
};

std::vector<Line> Lines(const std::string& out) {
  std::istringstream in(out);
  std::vector<Line> lines;
  // The key is read as a single non-blank char, so '#' parses like a digit. The loop stops at the
  // first pair that fails to parse, so stray text shows up as a wrong count.
  Line line;
  while (in >> line.offset >> line.key) lines.push_back(line);
  return lines;
}

// "1#9" as 100 ms tones with 100 ms gaps: key i sounds from byte 1600·i on.
// Detector 1 gives the offset of the frame that reported the key.
TEST(ToolDtmf, PrintsEachKeyWithTheFileOffsetOfItsFrame) {
  parlavo::test::TempWorkDir dir;
  const auto samples = parlavo::test::DtmfLinear("1#9");
  WriteFile(dir, "keys.alw", parlavo::test::ToAlawLine(samples));
  WriteFile(dir, "keys.ulaw", parlavo::test::ToUlaw(samples));
  // Four block sizes, argument orders and codings must all find the same three keys near their
  // tones.
  for (const char* arguments : {"dtmf keys.alw --detector 1", "dtmf keys.alw --block 205 --detector 1",
                                "dtmf --detector 1 --block 1000 keys.alw", "dtmf keys.ulaw --ulaw --detector 1"}) {
    SCOPED_TRACE(arguments);
    const auto run = RunTool(arguments);
    ASSERT_EQ(run.status, 0) << run.err;
    const auto lines = Lines(run.out);
    ASSERT_EQ(lines.size(), 3u) << run.out;
    for (size_t i = 0; i < lines.size(); ++i) {
      EXPECT_EQ(lines[i].key, "1#9"[i]);
      // Allows the reporting frame to start up to one 205-byte frame before the tone at 1600·i.
      // For i = 1 the offset must be at least 1395.
      EXPECT_GE(lines[i].offset + 205, 1600 * i);
      // It must also lie within the first 800 bytes (100 ms at 8000 bytes/s) of the tone; for i =
      // 1 that means below 2400, and 1640 fits.
      EXPECT_LT(lines[i].offset, 1600 * i + 800);
    }
  }
  // Blocks of 2048 bytes hold frames at 0, 205, ... 1640 of each block.
  EXPECT_EQ(RunTool("dtmf keys.alw --detector 1").out, "0 1\n1640 #\n3278 9\n");
}

// Detector 2, the default as for dtmf_detector, keeps its frames across
// blocks and reports a key 32 ms into its tone; it finds the keys of a quiet
// line (-25 dBm0 per tone) that detector 1 misses.
TEST(ToolDtmf, DetectorOptionChoosesTheDetector) {
  parlavo::test::TempWorkDir dir;
  const auto samples = parlavo::test::DtmfLinear("1#9");
  WriteFile(dir, "keys.alw", parlavo::test::ToAlawLine(samples));
  WriteFile(dir, "keys.ulaw", parlavo::test::ToUlaw(samples));
  // Same keys and timing as above, at the amplitude of -25 dBm0 per tone.
  const auto quiet = parlavo::test::DtmfLinear("1#9", 100, 100, parlavo::test::DbmToAmplitude(-25));
  WriteFile(dir, "quiet.alw", parlavo::test::ToAlawLine(quiet));
  // Each offset is 1600·i + 256, and 256 bytes is 32 ms at 8000 samples/s. Block sizes 37 and 205
  // give the same offsets.
  const std::string standard = "256 1\n1856 #\n3456 9\n";
  const struct {
    const char* arguments;
    std::string out;
  } cases[] = {
      {"dtmf keys.alw", standard},
      {"dtmf keys.alw --detector 2 --block 37", standard},
      {"dtmf --block 205 --ulaw keys.ulaw --detector 2", standard},
      {"dtmf quiet.alw", standard},
      {"dtmf quiet.alw --detector 1", ""},
  };
  // The quiet file gives the standard output with the default detector and empty output with
  // detector 1, yet both runs exit 0.
  for (const auto& c : cases) {
    const auto run = RunTool(c.arguments);
    EXPECT_EQ(run.status, 0) << c.arguments << ": " << run.err;
    EXPECT_EQ(run.out, c.out) << c.arguments;
  }
}

TEST(ToolDtmf, ReportsMistakesOnStderrWithAnErrorStatus) {
  parlavo::test::TempWorkDir dir;
  // 4000 equal bytes hold no key, so the file is a valid input that prints nothing.
  WriteFile(dir, "quiet.alw", std::vector<uint8_t>(4000, 0xAB));
  EXPECT_EQ(RunTool("dtmf quiet.alw").out, "");
  // Covers a missing file, a missing, zero or non-numeric block, an unknown option, two files, and
  // a missing or out-of-range detector.
  for (const char* arguments :
       {"dtmf", "dtmf missing.alw", "dtmf quiet.alw --block", "dtmf quiet.alw --block 0", "dtmf quiet.alw --block 12x",
        "dtmf quiet.alw --alaw", "dtmf a.alw b.alw", "dtmf quiet.alw --detector", "dtmf quiet.alw --detector 3"}) {
    SCOPED_TRACE(arguments);
    const auto run = RunTool(arguments);
    EXPECT_NE(run.status, 0);
    // Errors go only to stderr, so stdout stays empty.
    EXPECT_EQ(run.out, "");
    EXPECT_TRUE(run.err.starts_with("parlavo-tool: dtmf: ")) << run.err;
  }
  // Help is not an error: it exits 0 and writes its usage to stdout.
  const auto help = RunTool("dtmf --help");
  EXPECT_EQ(help.status, 0);
  EXPECT_TRUE(help.out.starts_with("usage: parlavo-tool dtmf FILE.alw")) << help.out;
}

}  // namespace
