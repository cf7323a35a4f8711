/*
 * Starts a built program from PARLAVO_BIN, or the current directory when that variable is unset.
 * Its stdout and stderr are redirected to two fresh files, the call waits for it, and then both
 * files are read back and deleted. The program is named by path, not searched on PATH.
 */
#include "tests/support/tool_runner.h"

#include <fcntl.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

extern char** environ;

namespace parlavo::test {
namespace {

// Reads and removes a capture file.
std::string TakeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  unlink(path.c_str());
  return text.str();
}

std::string CaptureName(const char* stream) {
  std::string pattern = "/tmp/parlavo-" + std::string(stream) + "-XXXXXX";
  // mkstemp creates the file here, which is why the child's open can use O_WRONLY|O_TRUNC without
  // O_CREAT.
  const int fd = mkstemp(pattern.data());
  if (fd >= 0) close(fd);
  return pattern;
}

}  // namespace

ToolRun RunBuiltProgram(const std::string& name, const std::vector<std::string>& arguments) {
  const char* bin = std::getenv("PARLAVO_BIN");
  std::string program = std::string(bin ? bin : ".") + "/" + name;
  std::vector<std::string> words{program};
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  // argv points into `words`, which stays alive until the spawn returns. argv[0] is the full
  // program path.
  for (auto& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);

  const std::string outPath = CaptureName("out"), errPath = CaptureName("err");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_TRUNC, 0);
  posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_TRUNC, 0);
  ToolRun run;
  pid_t pid = 0;
  if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ) == 0) {
    int raw = 0;
    waitpid(pid, &raw, 0);
    // A program killed by a signal reports -1, as does one that never started, since `status`
    // keeps its default then.
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  }
  posix_spawn_file_actions_destroy(&actions);
  // The capture files are read and removed even when the spawn failed; they are then empty.
  run.out = TakeFile(outPath);
  run.err = TakeFile(errPath);
  return run;
}

ToolRun RunTool(const std::string& words) {
  std::istringstream in(words);
  std::vector<std::string> arguments;
  // Words are split at any whitespace, so no argument here can contain a blank or be empty.
  for (std::string word; in >> word;) arguments.push_back(word);
  return RunTool(arguments);
}

}  // namespace parlavo::test
