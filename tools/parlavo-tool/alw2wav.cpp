/*
 * Implements the alw2wav subcommand. It separates the --8bit flag from the two file names and
 * passes them to the audio converter. It returns 2 for wrong words and 1 when the conversion
 * fails.
 */
#include <cstdio>

#include "audio/wav_writer.h"
#include "tools/parlavo-tool/tool.h"

namespace parlavo::tool {

int RunAlw2Wav(const Args& args) {
  if (WantsHelp(args)) {
    std::puts(
        "usage: parlavo-tool alw2wav IN.alw OUT.wav [--8bit]\n"
        "Converts a recording of line bytes (A-law, 8000 Hz) into a 16-bit (or 8-bit) WAV file.");
    return 0;
  }
  Args files;
  bool eightBit = false;
  // The flag and the file names may come in any order; any other word starting with "--" is
  // rejected.
  for (const auto& a : args) {
    if (a == "--8bit")
      eightBit = true;
    else if (a.starts_with("--"))
      return UsageError("alw2wav: unknown option " + a);
    else
      files.push_back(a);
  }
  if (files.size() != 2) return UsageError("alw2wav: expected IN.alw OUT.wav (try --help)");
  if (!audio::ConvertAlwToWav(files[0], files[1], eightBit)) {
    std::fprintf(stderr, "parlavo-tool: alw2wav: cannot convert %s into %s\n", files[0].c_str(), files[1].c_str());
    return 1;
  }
  return 0;
}

}  // namespace parlavo::tool
