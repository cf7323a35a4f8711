/*
 * Implements the area subcommand, which prints a number followed by the area text the
 * configuration lookup returns for it.
 */
#include <cstdio>

#include "config/list_files.h"
#include "tools/parlavo-tool/tool.h"

namespace parlavo::tool {

int RunArea(const Args& args) {
  if (WantsHelp(args)) {
    std::puts(
        "usage: parlavo-tool area NUMBER\n"
        "Prints NUMBER with the area name that PARLAVO.NUM of the current directory gives it,\n"
        "as the caller display shows an unknown caller, e.g. \"0891234 (München)\".");
    return 0;
  }
  if (args.size() != 1 || args[0].starts_with("--")) return UsageError("area: expected NUMBER (try --help)");
  bool missing = false;
  // The callback runs when the lookup reports a problem; it prints that text and makes the command
  // end with status 1 instead of printing a result.
  const std::string area = config::LookupAreaName(args[0], [&](const std::string& text) {
    std::fprintf(stderr, "parlavo-tool: area: %s\n", text.c_str());
    missing = true;
  });
  if (missing) return 1;
  // No separator is added, so the blank and the parentheses in "0891234 (München)" must come from
  // the looked-up text.
  std::printf("%s%s\n", args[0].c_str(), area.c_str());
  return 0;
}

}  // namespace parlavo::tool
