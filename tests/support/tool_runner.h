#pragma once
// Runs a built program of the project (found through PARLAVO_BIN) with an
// argument vector, in the working directory, capturing what it prints.

#include <string>
#include <vector>

namespace parlavo::test {

struct ToolRun {
  int status = -1;  // exit status; -1 when it could not start or did not exit
  std::string out;
  std::string err;
};

ToolRun RunBuiltProgram(const std::string& name, const std::vector<std::string>& arguments);

// parlavo-tool with `arguments`.
inline ToolRun RunTool(const std::vector<std::string>& arguments) { return RunBuiltProgram("parlavo-tool", arguments); }
// parlavo-tool with a test's fixed argument text, split at blanks.
ToolRun RunTool(const std::string& words);

}  // namespace parlavo::test
