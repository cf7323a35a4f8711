/*
 * Implements the beep subcommand, which writes the engine's beep block byte for byte to a file.
 */
#include <cstdio>

#include "engine/beep_block.h"
#include "tools/parlavo-tool/tool.h"

namespace parlavo::tool {

int RunBeep(const Args& args) {
  if (WantsHelp(args)) {
    std::puts(
        "usage: parlavo-tool beep OUT.alw\n"
        "Writes the beep that follows the welcome text: 1024 line bytes (128 ms) of 852 Hz and\n"
        "1477 Hz together, as the engine sends it.");
    return 0;
  }
  if (args.size() != 1 || args[0].starts_with("--")) return UsageError("beep: expected OUT.alw (try --help)");
  const auto& block = engine::BeepBlock();
  FILE* out = std::fopen(args[0].c_str(), "wb");
  bool written = out && std::fwrite(block.data(), 1, block.size(), out) == block.size();
  // fclose can fail when buffered data cannot be flushed, so its result also counts toward
  // success; a file that was opened is always closed.
  if (out && std::fclose(out) != 0) written = false;
  if (!written) {
    std::fprintf(stderr, "parlavo-tool: beep: cannot write %s\n", args[0].c_str());
    return 1;
  }
  return 0;
}

}  // namespace parlavo::tool
