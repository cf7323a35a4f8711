/*
 * Implements the lookup subcommand. It checks its words, makes sure the list file is readable,
 * then prints what the configuration list lookup returns for the number and field.
 */
#include <unistd.h>

#include <cstdio>

#include "config/config_store.h"
#include "config/list_files.h"
#include "tools/parlavo-tool/tool.h"

namespace parlavo::tool {

int RunLookup(const Args& args) {
  if (WantsHelp(args)) {
    std::puts(
        "usage: parlavo-tool lookup FILE NUMBER FIELD [DEFAULT]\n"
        "Prints field FIELD (1-based) of the first entry of the list FILE (PARLAVO.PRT, PARLAVO.NAM,\n"
        "PARLAVO.ACT) whose number matches NUMBER, as the answering machine would use it, or DEFAULT.");
    return 0;
  }
  if (args.size() < 3 || args.size() > 4)
    return UsageError("lookup: expected FILE NUMBER FIELD [DEFAULT] (try --help)");
  const std::string& file = args[0];
  const int field = config::ParseSettingInt(args[2]);
  // Both tests are needed: the digit check rejects words such as "-1" or "2x" whatever
  // ParseSettingInt makes of them, and field < 1 rejects "0".
  if (field < 1 || args[2].find_first_not_of("0123456789") != std::string::npos)
    return UsageError("lookup: FIELD must be a number from 1 on, not " + args[2]);
  // The file is checked up front, so an unreadable file gives an error and status 1 instead of a
  // lookup.
  if (access(file.c_str(), R_OK) != 0) {
    std::fprintf(stderr, "parlavo-tool: lookup: cannot read %s\n", file.c_str());
    return 1;
  }
  // Without DEFAULT, the empty string is passed as the default.
  const std::string defaultValue = args.size() == 4 ? args[3] : "";
  std::printf("%s\n", config::ListLookup(args[1], file, field, defaultValue).c_str());
  return 0;
}

}  // namespace parlavo::tool
