// parlavo-tool dtmf: the DTMF keys one of the engine's detectors finds in a
// recording, so both can be measured on the same audio.

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "config/config_keys.h"
#include "engine/dtmf_receiver.h"
#include "tools/parlavo-tool/tool.h"

namespace parlavo::tool {
namespace {

constexpr const char* kHelp =
    "usage: parlavo-tool dtmf FILE.alw [--detector 1|2] [--ulaw] [--block N]\n"
    "Prints each DTMF key a detector reports in a recording of line bytes\n"
    "(A-law, 8000 Hz), one line per key: the byte offset in the file where it\n"
    "was reported, then the key, for example: 12345 5\n"
    "  --detector 2  the standard detector (the default, as for dtmf_detector);\n"
    "                the offset lies just past the sample that completed the key\n"
    "  --detector 1  the original detector with the default thresholds; the\n"
    "                offset is the start of the frame that reported the key\n"
    "  --ulaw        the file holds µ-law codes instead of line bytes\n"
    "  --block N     feed the detector blocks of N bytes, as the line delivers\n"
    "                them (default 2048); for detector 1 every block starts a\n"
    "                new frame\n";

constexpr size_t kDefaultBlockBytes = 2048;
// 16777216 bytes; together with the eight-digit limit below, this keeps stoul far from overflow.
constexpr size_t kMaxBlockBytes = size_t{1} << 24;

// A whole positive decimal number up to kMaxBlockBytes, or 0.
size_t ParseBlockSize(const std::string& text) {
  // An empty word, a sign, a letter or more than eight digits all give 0, which the caller treats
  // as invalid; "0" itself also gives 0.
  if (text.empty() || text.size() > 8 || text.find_first_not_of("0123456789") != std::string::npos) return 0;
  const size_t n = std::stoul(text);
  // For example, "16777216" passes, while "16777217" has eight digits but is above the bound and
  // so gives 0.
  return n <= kMaxBlockBytes ? n : 0;
}

struct Options {
  std::string file;
  // Without --detector, the default is the configured default for the detector setting.
  int detector = config::keys::kDtmfDetector.defaultValue;
  audio::Law law = audio::Law::Alaw;
  size_t blockBytes = kDefaultBlockBytes;
};

// Fills options from the words; returns an error text or "".
std::string ParseOptions(const Args& args, Options& options) {
  Args files;
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--ulaw") {
      options.law = audio::Law::Ulaw;
    } else if (args[i] == "--detector") {
      // A missing value becomes "", which then fails the check below like any other wrong choice.
      const std::string choice = i + 1 < args.size() ? args[++i] : "";
      if (choice != "1" && choice != "2") return "dtmf: --detector wants 1 or 2";
      // choice is exactly "1" or "2" here, so its first character maps to 1 or 2.
      options.detector = choice[0] - '0';
    } else if (args[i] == "--block") {
      // This is checked before ++i so that a trailing --block never reads past the last word.
      if (i + 1 == args.size()) return "dtmf: --block needs a number of bytes";
      options.blockBytes = ParseBlockSize(args[++i]);
      if (options.blockBytes == 0) return "dtmf: --block wants a number of bytes from 1 to 16777216";
    } else if (args[i].starts_with("--")) {
      return "dtmf: unknown option " + args[i];
    } else {
      files.push_back(args[i]);
    }
  }
  // Zero non-option words and several non-option words are both errors.
  if (files.size() != 1) return "dtmf: expected one FILE.alw (try --help)";
  options.file = files[0];
  return "";
}

}  // namespace

int RunDtmf(const Args& args) {
  if (WantsHelp(args)) {
    std::fputs(kHelp, stdout);
    return 0;
  }
  Options options;
  if (const std::string error = ParseOptions(args, options); !error.empty()) return UsageError(error);
  // The file is closed through fclose on every return path.
  const std::unique_ptr<FILE, int (*)(FILE*)> in(std::fopen(options.file.c_str(), "rb"), std::fclose);
  if (!in) {
    std::fprintf(stderr, "parlavo-tool: dtmf: cannot open %s: %s\n", options.file.c_str(), std::strerror(errno));
    return 1;
  }
  engine::DtmfReceiver detector;
  // The detector is started once and fed the whole file as one call, so its state carries over
  // from one block to the next.
  detector.StartCall(options.detector, audio::DtmfThresholds{});
  std::vector<uint8_t> block(options.blockBytes);
  size_t blockStart = 0;
  // fread returns 0 at end of file or on error, which ends the loop; a short last block is passed
  // as just its n bytes.
  while (const size_t n = std::fread(block.data(), 1, block.size(), in.get())) {
    detector.Feed(std::span(block).first(n), options.law,
                  [&](char key, size_t offset) { std::printf("%zu %c\n", blockStart + offset, key); });
    blockStart += n;
  }
  // ferror tells a read failure apart from a normal end of file; keys found before the failure
  // have already been printed.
  if (std::ferror(in.get())) {
    std::fprintf(stderr, "parlavo-tool: dtmf: cannot read %s\n", options.file.c_str());
    return 1;
  }
  return 0;
}

}  // namespace parlavo::tool
