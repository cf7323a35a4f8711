// parlavo-tool beep, checked with the tool's own DTMF detectors: the beep is
// the 852 + 1477 Hz pair, which is the key 9.

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/temp_dir.h"
#include "tests/support/tool_runner.h"

namespace {

using parlavo::test::RunTool;

TEST(ToolBeep, WritesOneBlockThatSoundsLikeTheKeyNine) {
  parlavo::test::TempWorkDir dir;
  const auto run = RunTool("beep beep.alw");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(std::filesystem::file_size("beep.alw"), 1024u);
  EXPECT_EQ(RunTool("dtmf beep.alw --detector 1").out, "0 9\n");
  EXPECT_EQ(RunTool("dtmf beep.alw --detector 2").out, "256 9\n");
}

TEST(ToolBeep, ReportsMistakesOnStderrWithAnErrorStatus) {
  parlavo::test::TempWorkDir dir;
  for (const char* arguments : {"beep", "beep a.alw b.alw", "beep no-such-dir/beep.alw"}) {
    SCOPED_TRACE(arguments);
    const auto run = RunTool(arguments);
    EXPECT_NE(run.status, 0);
    EXPECT_TRUE(run.err.starts_with("parlavo-tool: beep: ")) << run.err;
  }
}

}  // namespace
