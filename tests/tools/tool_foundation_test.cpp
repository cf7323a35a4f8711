// parlavo-tool's subcommands for settings, lists and recordings, run as the
// built program in a working directory of the test's own.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/temp_dir.h"

extern char** environ;

namespace {

struct ToolRun {
  int status = -1;
  std::string out, err;
};

class ToolFoundationTest : public ::testing::Test {
 protected:
  // Runs parlavo-tool with `arguments` as its argument vector, in the test's
  // working directory, capturing stdout and stderr.
  ToolRun Tool(std::vector<std::string> arguments) {
    const char* bin = std::getenv("PARLAVO_BIN");
    std::string program = std::string(bin ? bin : ".") + "/parlavo-tool";
    std::vector<char*> argv{program.data()};
    for (auto& a : arguments) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, ".out", O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, ".err", O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ToolRun run;
    pid_t pid = 0;
    if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ) == 0) {
      int raw = 0;
      waitpid(pid, &raw, 0);
      run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    run.out = dir_.Read(".out");
    run.err = dir_.Read(".err");
    std::filesystem::remove(".out");
    std::filesystem::remove(".err");
    return run;
  }

  void ExpectUsageError(const std::vector<std::string>& arguments) {
    const ToolRun run = Tool(arguments);
    EXPECT_EQ(run.status, 2) << arguments[0];
    EXPECT_EQ(run.out, "") << arguments[0];
    EXPECT_TRUE(run.err.starts_with("parlavo-tool: ")) << run.err;
  }

  parlavo::test::TempWorkDir dir_;
};

TEST_F(ToolFoundationTest, TimedPrintsTheValueInForceAtTheGivenTime) {
  const std::string value = "5~MO-FR,08:00-17:59,2~SA-SU,0:00-23:59,999";
  const std::pair<const char*, const char*> cases[] = {{"TU 09:00", "2\n"}, {"TU 18:00", "5\n"}, {"su 3:00", "999\n"}};
  for (const auto& [at, expected] : cases) {
    const ToolRun run = Tool({"timed", value, "--at", at});
    EXPECT_EQ(run.status, 0) << at << run.err;
    EXPECT_EQ(run.out, expected) << at;
  }
  EXPECT_EQ(Tool({"timed", "plain,value"}).out, "plain,value\n");
  ExpectUsageError({"timed"});
  ExpectUsageError({"timed", value, "--at", "XX 09:00"});
  ExpectUsageError({"timed", value, "--at", "MO 24:00"});
  ExpectUsageError({"timed", value, "--at"});
}

TEST_F(ToolFoundationTest, LookupPrintsTheFieldOrTheDefault) {
  dir_.Write("PARLAVO.NAM", "089*|Munich office|*|1\n");
  EXPECT_EQ(Tool({"lookup", "PARLAVO.NAM", "0891234", "2"}).out, "Munich office\n");
  EXPECT_EQ(Tool({"lookup", "PARLAVO.NAM", "0891234", "3", "welcome.alw"}).out, "welcome.alw\n");
  EXPECT_EQ(Tool({"lookup", "PARLAVO.NAM", "030", "2"}).out, "\n");
  const ToolRun missing = Tool({"lookup", "PARLAVO.PRT", "030", "2"});
  EXPECT_EQ(missing.status, 1);
  EXPECT_NE(missing.err.find("cannot read PARLAVO.PRT"), std::string::npos) << missing.err;
  ExpectUsageError({"lookup", "PARLAVO.NAM", "030"});
  ExpectUsageError({"lookup", "PARLAVO.NAM", "030", "two"});
  ExpectUsageError({"lookup", "PARLAVO.NAM", "030", "0"});
}

TEST_F(ToolFoundationTest, AreaNamesANumberFromTheListOfTheWorkingDirectory) {
  const ToolRun missing = Tool({"area", "0891234"});
  EXPECT_EQ(missing.status, 1);
  EXPECT_EQ(missing.err, "parlavo-tool: area: PARLAVO.NUM not found!\n");
  dir_.Write("PARLAVO.NUM", "089:Munich\n08:Bavaria\n");
  EXPECT_EQ(Tool({"area", "0891234"}).out, "0891234 (Munich)\n");
  EXPECT_EQ(Tool({"area", "030"}).out, "030\n");
  ExpectUsageError({"area"});
}

TEST_F(ToolFoundationTest, Alw2WavConvertsOrFailsWithoutATarget) {
  dir_.Write("IN.ALW", std::string(8000, '\xAB'));
  EXPECT_EQ(Tool({"alw2wav", "IN.ALW", "OUT.WAV"}).status, 0);
  EXPECT_EQ(std::filesystem::file_size("OUT.WAV"), 16044u);
  const ToolRun missing = Tool({"alw2wav", "NONE.ALW", "NONE.WAV"});
  EXPECT_EQ(missing.status, 1);
  EXPECT_NE(missing.err, "");
  EXPECT_FALSE(std::filesystem::exists("NONE.WAV"));
  ExpectUsageError({"alw2wav", "IN.ALW"});
}

TEST_F(ToolFoundationTest, EverySubcommandHasHelp) {
  for (const char* command : {"timed", "lookup", "area", "alw2wav"}) {
    const ToolRun run = Tool({command, "--help"});
    EXPECT_EQ(run.status, 0) << command;
    EXPECT_TRUE(run.out.starts_with(std::string("usage: parlavo-tool ") + command)) << run.out;
  }
}

}  // namespace
