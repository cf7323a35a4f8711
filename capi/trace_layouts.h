#pragma once
// The parameter layout of the 48 standard CAPI 2.0 messages as the trace
// shows them: each parameter with its label and its value format.

#include <cstdint>
#include <string_view>
#include <vector>

namespace parlavo::capi::trace {

enum class Format : uint8_t {
  kDword,        // 4 bytes, "0x%08X"
  kDwordBits,    // 4 bytes, dword then " / " and 32 bits
  kWord,         // 2 bytes, "0x%04X"
  kWordBits,     // 2 bytes, word then " / " and 32 bits (16 leading zeros)
  kDecimal,      // 2 bytes, decimal
  kInfo,         // 2 bytes, word then " (high/low)"
  kStructure,    // length byte(s) and content, "len = 0x.. / data: ..."
  kNcpi,         // length byte(s) and content, "n / ..."
  kDataAddress,  // 4-byte Data, or Data64 when the message carries it
};

struct Field {
  std::string_view label;  // without the leading "| " and the dots
  Format format;
};

struct MessageLayout {
  uint8_t command;
  uint8_t subcommand;
  std::string_view name;
  std::vector<Field> fields;
};

// The layout of a standard message, nullptr for any other pair.
const MessageLayout* FindLayout(uint8_t command, uint8_t subcommand);

// Every standard message, for callers that need the whole set.
const std::vector<MessageLayout>& AllLayouts();

}  // namespace parlavo::capi::trace
