/*
 * Runs the tool's trace subcommand on hex groups of a message block and checks the decoded text.
 * The groups are read low byte first, so "0200" prints as 0x0002 and "9034" as 0x3490. Bad or
 * missing hex must fail with empty stdout.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/support/tool_runner.h"

namespace {

using parlavo::test::RunTool;

TEST(ToolTrace, PrintsTheBlockOfAMessage) {
  const auto run = RunTool("trace 0e00 0200 04 82 4b00 01010000 9034");
  ASSERT_EQ(run.status, 0);
  EXPECT_TRUE(run.out.starts_with("  API GET MESSAGE\n| Applikationsnummer.......: 0x0002\n")) << run.out;
  EXPECT_NE(run.out.find("| | Message................: DISCONNECT_IND\n"), std::string::npos) << run.out;
  EXPECT_TRUE(
      run.out.ends_with("| PLCI.....................: 0x00000101\n"
                        "| Reason...................: 0x3490 (52/144)\n"
                        "--------------------------\n"))
      << run.out;
}

TEST(ToolTrace, RejectsBadHexWithAnErrorStatus) {
  // An odd digit count, non-hex digits and no arguments at all.
  for (const char* arguments : {"trace 0e0", "trace 0e00 02zz", "trace"}) {
    SCOPED_TRACE(arguments);
    const auto run = RunTool(arguments);
    EXPECT_NE(run.status, 0);
    EXPECT_EQ(run.out, "");
  }
}

}  // namespace
