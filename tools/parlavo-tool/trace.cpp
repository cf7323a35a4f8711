// parlavo-tool trace: the trace block of one CAPI message given in hex.

#include <cstdio>
#include <optional>
#include <vector>

#include "capi/capi_trace.h"
#include "tools/parlavo-tool/tool.h"

namespace parlavo::tool {
namespace {

constexpr const char* kHelp =
    "usage: parlavo-tool trace [--put] HEX...\n"
    "Prints the trace block of one CAPI message, as the debug file shows it.\n"
    "The message is given in hexadecimal, its bytes separated by blanks or not,\n"
    "for example: parlavo-tool trace 0e00 0200 04 82 4b00 01010000 9034\n"
    "  --put   title the block API PUT MESSAGE (a message sent) instead of\n"
    "          API GET MESSAGE (a message received)\n";

// Returns the value of one hex digit, or -1 for any other character; ParseHex rejects every -1
// before it builds bytes.
int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The bytes of the hex words, or an error text.
std::optional<std::vector<uint8_t>> ParseHex(const std::vector<std::string>& words, std::string& error) {
  // All words are joined into one string first, so a byte may span words: "0e 00" and "0" "e00"
  // give the same bytes.
  std::string digits;
  for (const auto& word : words)
    for (char c : word) {
      // Blanks inside a single quoted word are skipped in the same way.
      if (c == ' ' || c == '\t') continue;
      if (HexValue(c) < 0) {
        error = std::string("trace: '") + c + "' is not a hexadecimal digit";
        return std::nullopt;
      }
      digits += c;
    }
  // Only an even number of digits makes whole bytes; for example, "abc" is refused rather than
  // padded.
  if (digits.empty() || digits.size() % 2 != 0) {
    error = digits.empty() ? "trace: no message given (try --help)" : "trace: odd number of hexadecimal digits";
    return std::nullopt;
  }
  std::vector<uint8_t> bytes;
  for (size_t i = 0; i < digits.size(); i += 2)
    bytes.push_back(static_cast<uint8_t>(HexValue(digits[i]) << 4 | HexValue(digits[i + 1])));
  return bytes;
}

}  // namespace

int RunTrace(const Args& args) {
  if (WantsHelp(args)) {
    std::fputs(kHelp, stdout);
    return 0;
  }
  bool put = false;
  std::vector<std::string> words;
  for (const auto& arg : args) {
    // Any word starting with "-" counts as an option here, since a hex word never starts with one.
    if (arg == "--put")
      put = true;
    else if (arg.starts_with("-"))
      return UsageError("trace: unknown option '" + arg + "' (try --help)");
    else
      words.push_back(arg);
  }
  std::string error;
  const auto message = ParseHex(words, error);
  if (!message) return UsageError(error);
  std::fputs(capi::CapiTrace(*message, put ? "API PUT MESSAGE" : "API GET MESSAGE").c_str(), stdout);
  return 0;
}

}  // namespace parlavo::tool
