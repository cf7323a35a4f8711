#pragma once
// CAPI 2.0 messages as the exchange sees them on the wire: names for the log,
// a writer for the indications and confirmations it sends, and a bounded
// parser that checks every message the back end sends against the layout of
// its command. The parser never reads past the bytes it is given.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "capi/capi_defs.h"

namespace parlavo::exchange {

using Bytes = std::vector<uint8_t>;

// "CONNECT_IND", or "UNKNOWN_0x12_0x34" for a pair the standard does not name.
std::string MessageName(uint8_t command, uint8_t subcommand);
std::string Hex(const uint8_t* bytes, size_t count);
inline std::string Hex(const Bytes& bytes) { return Hex(bytes.data(), bytes.size()); }

// Builds one message; Finish() writes the total length into the header.
class MessageWriter {
 public:
  MessageWriter(uint8_t command, uint8_t subcommand, uint16_t messageNumber, uint16_t applId = 1);
  MessageWriter& Word(uint16_t v);
  MessageWriter& Dword(uint32_t v);
  // A structure: its length byte (short form, at most 254 bytes), then the bytes.
  MessageWriter& Struct(const Bytes& content);
  MessageWriter& Empty() { return Struct({}); }
  Bytes Finish();

 private:
  Bytes bytes_;
};

// One parameter of a parsed message: its value for words and dwords, its
// content for structures.
struct Param {
  uint32_t value = 0;
  Bytes content;
};

// A message from the back end, checked against its command's layout.
struct Message {
  uint16_t length = 0;  // total length field
  uint16_t applId = 0;
  uint8_t command = 0;
  uint8_t subcommand = 0;
  uint16_t number = 0;
  std::vector<Param> params;
  Bytes payload;  // DATA_B3_REQ: the audio that travels behind the message
  Bytes raw;      // the message itself, without payload
  std::string Name() const { return MessageName(command, subcommand); }
};

// Parses a frame body. On a malformed message returns nothing and puts the
// reason into `error`.
std::optional<Message> ParseMessage(const uint8_t* body, size_t count, std::string& error);

}  // namespace parlavo::exchange
