/*
 * Implements the design subcommand. It parses a source rate, checks that the rate is supported and
 * prints the resampler's filter parameters for it.
 */
#include <charconv>
#include <cstdio>

#include "audio/resampler.h"
#include "tools/parlavo-tool/tool.h"

namespace parlavo::tool {

int RunDesign(const Args& args) {
  if (WantsHelp(args)) {
    std::puts(
        "usage: parlavo-tool design RATE\n"
        "Prints the filter that converts a greeting of RATE Hz (1000 to 192000) to 8000 Hz:\n"
        "phases P and input step h (RATE / 8000 ~ h / P), taps N, cut-off b and window width c.\n"
        "Sources of 7984 to 8016 Hz are taken as 8000 Hz without the filter.");
    return 0;
  }
  if (args.size() != 1) return UsageError("design: expected RATE (try --help)");
  const std::string& text = args[0];
  uint32_t rate = 0;
  // from_chars rejects signs, an empty word and values too large for uint32_t; the end check
  // rejects trailing text such as "8000Hz".
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), rate);
  if (error != std::errc() || end != text.data() + text.size()) return UsageError("design: not a rate: " + text);
  // A well-formed but out-of-range rate is a runtime error (status 1) rather than a usage error
  // (status 2), and the message names the bounds.
  if (!audio::IsSupportedRate(rate)) {
    std::fprintf(stderr, "parlavo-tool: design: %u Hz is not supported (%u to %u Hz)\n", rate, audio::kMinSourceRate,
                 audio::kMaxSourceRate);
    return 1;
  }
  const audio::FilterDesign d = audio::DesignFilter(rate);
  std::printf(
      "source rate      %u Hz\n"
      "phaseCount P     %d\n"
      "inputStep h      %d\n"
      "tapCount N       %d\n"
      "cutoff b         %.3f Hz\n"
      "windowWidth c    %.3f Hz\n",
      rate, d.phaseCount, d.inputStep, d.tapCount, d.cutoff, d.windowWidth);
  // Rates close to 8000 Hz still get their design printed, followed by a note that the direct path
  // does not use it.
  if (audio::IsDirectRate(rate)) std::puts("path             direct: taken as 8000 Hz, the filter is not used");
  return 0;
}

}  // namespace parlavo::tool
