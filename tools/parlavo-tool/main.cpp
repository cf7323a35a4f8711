// parlavo-tool: command-line helpers for users and for debugging.

#include <cstdio>
#include <string_view>

#include "platform/data_dir.h"
#include "tools/parlavo-tool/tool.h"

namespace parlavo::tool {
namespace {

// One row of the dispatch table: the word after the program name, the function that receives the
// remaining words, and the summary shown in the usage text.
struct Command {
  std::string_view name;
  int (*run)(const Args&);
  std::string_view summary;
};

// main runs the first entry whose name equals the command word, and PrintUsage lists the entries
// in this same order.
constexpr Command kCommands[] = {
    {"alw2wav", RunAlw2Wav, "convert a recording of line bytes into a WAV file"},
    {"wav2alw", RunWav2Alw, "convert a WAV file into line bytes as greetings are converted"},
    {"design", RunDesign, "print the resampling filter for a source rate"},
    {"timed", RunTimed, "print the part of a timed setting value in force now or at a given time"},
    {"lookup", RunLookup, "print a field of the list entry that matches a number"},
    {"area", RunArea, "print a number with its area name from PARLAVO.NUM"},
    {"trace", RunTrace, "print the trace block of a CAPI message given in hex"},
    {"dtmf", RunDtmf, "print the DTMF keys the detector finds in a recording"},
    {"beep", RunBeep, "write the beep block that follows the welcome text"},
};

void PrintUsage(FILE* out) {
  std::fputs("usage: parlavo-tool COMMAND [ARGS...]   (COMMAND --help for details)\n\ncommands:\n", out);
  for (const auto& c : kCommands)
    std::fprintf(out, "  %-10.*s %.*s\n", int(c.name.size()), c.name.data(), int(c.summary.size()), c.summary.data());
}

}  // namespace

bool WantsHelp(const Args& args) {
  // Help wins wherever it appears among the words, so each subcommand checks it before parsing
  // anything.
  for (const auto& a : args)
    if (a == "--help" || a == "-h") return true;
  return false;
}

int UsageError(const std::string& text) {
  std::fprintf(stderr, "parlavo-tool: %s\n", text.c_str());
  return 2;
}

}  // namespace parlavo::tool

int main(int argc, char** argv) {
  using namespace parlavo::tool;
  // No command at all is a usage error (usage on stderr, status 2); asking for help prints the
  // same text on stdout with status 0.
  if (argc < 2 || std::string_view(argv[1]) == "--help" || std::string_view(argv[1]) == "-h") {
    PrintUsage(argc < 2 ? stderr : stdout);
    return argc < 2 ? 2 : 0;
  }
  // Its files hold or come from calls and greetings, which are the user's alone.
  parlavo::os::KeepNewFilesPrivate();
  // Subcommands receive only the words after the command name.
  const Args args(argv + 2, argv + argc);
  for (const auto& c : kCommands)
    if (c.name == argv[1]) return c.run(args);
  return UsageError(std::string("unknown command '") + argv[1] + "' (try --help)");
}
