#pragma once
// Subcommands of parlavo-tool. Each takes the words after its name and
// returns the process exit status; errors go to stderr with a non-zero status.

#include <string>
#include <vector>

namespace parlavo::tool {

using Args = std::vector<std::string>;

// True when the words ask for help (--help or -h anywhere).
bool WantsHelp(const Args& args);
// Prints "parlavo-tool: " + text to stderr and returns 2.
int UsageError(const std::string& text);

int RunAlw2Wav(const Args& args);
int RunWav2Alw(const Args& args);
int RunDesign(const Args& args);
int RunTimed(const Args& args);
int RunLookup(const Args& args);
int RunArea(const Args& args);
int RunTrace(const Args& args);
int RunDtmf(const Args& args);
int RunBeep(const Args& args);

}  // namespace parlavo::tool
