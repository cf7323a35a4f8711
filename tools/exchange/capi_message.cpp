/*
 * Decodes and encodes the CAPI messages exchanged with a back end. ParseMessage reads the fixed
 * header, looks up the parameter layout for its command and subcommand, reads the parameters with
 * ReadParams, and requires the frame to end exactly where the message plus any DATA_B3 data ends.
 * MessageWriter lays down the header first and fills in the total length in Finish, once all
 * parameters have been appended. MessageName and Hex render messages for the log.
 */
#include "tools/exchange/capi_message.h"

#include <cstdio>
#include <string_view>

namespace parlavo::exchange {
namespace {

using namespace parlavo::capi;

struct CommandName {
  uint8_t code;
  std::string_view name;
};

// Commands missing from this table print as UNKNOWN_0x.._0x.. in MessageName.
constexpr CommandName kCommandNames[] = {
    {CAPI_ALERT, "ALERT"},
    {CAPI_CONNECT, "CONNECT"},
    {CAPI_CONNECT_ACTIVE, "CONNECT_ACTIVE"},
    {CAPI_DISCONNECT, "DISCONNECT"},
    {CAPI_LISTEN, "LISTEN"},
    {CAPI_INFO, "INFO"},
    {CAPI_SELECT_B_PROTOCOL, "SELECT_B_PROTOCOL"},
    {CAPI_FACILITY, "FACILITY"},
    {CAPI_CONNECT_B3, "CONNECT_B3"},
    {CAPI_CONNECT_B3_ACTIVE, "CONNECT_B3_ACTIVE"},
    {CAPI_DISCONNECT_B3, "DISCONNECT_B3"},
    {CAPI_DATA_B3, "DATA_B3"},
    {CAPI_RESET_B3, "RESET_B3"},
    {CAPI_CONNECT_B3_T90_ACTIVE, "CONNECT_B3_T90_ACTIVE"},
    {CAPI_MANUFACTURER, "MANUFACTURER"},
};

// Parameter layouts of the requests and responses a back end may send:
// d dword, w word, s structure, q optional qword (Data64).
struct Layout {
  uint8_t command;
  uint8_t subcommand;
  std::string_view params;
};

// Only these command and subcommand pairs parse; anything else, such as a CONF or IND from the
// back end, is rejected as an unexpected command.
constexpr Layout kLayouts[] = {
    {CAPI_ALERT, CAPI_REQ, "ds"},
    {CAPI_CONNECT, CAPI_REQ, "dwsssssssss"},
    {CAPI_CONNECT, CAPI_RESP, "dwsssss"},
    {CAPI_CONNECT_ACTIVE, CAPI_RESP, "d"},
    {CAPI_DISCONNECT, CAPI_REQ, "ds"},
    {CAPI_DISCONNECT, CAPI_RESP, "d"},
    {CAPI_LISTEN, CAPI_REQ, "ddddss"},
    {CAPI_INFO, CAPI_REQ, "dss"},
    {CAPI_INFO, CAPI_RESP, "d"},
    {CAPI_SELECT_B_PROTOCOL, CAPI_REQ, "ds"},
    {CAPI_FACILITY, CAPI_REQ, "dws"},
    {CAPI_FACILITY, CAPI_RESP, "dws"},
    {CAPI_CONNECT_B3, CAPI_REQ, "ds"},
    {CAPI_CONNECT_B3, CAPI_RESP, "dws"},
    {CAPI_CONNECT_B3_ACTIVE, CAPI_RESP, "d"},
    {CAPI_DISCONNECT_B3, CAPI_REQ, "ds"},
    {CAPI_DISCONNECT_B3, CAPI_RESP, "d"},
    {CAPI_DATA_B3, CAPI_REQ, "ddwwwq"},
    {CAPI_DATA_B3, CAPI_RESP, "dw"},
    {CAPI_RESET_B3, CAPI_REQ, "ds"},
    {CAPI_RESET_B3, CAPI_RESP, "d"},
    {CAPI_CONNECT_B3_T90_ACTIVE, CAPI_RESP, "d"},
    {CAPI_MANUFACTURER, CAPI_REQ, "dddds"},
    {CAPI_MANUFACTURER, CAPI_RESP, "dddds"},
};

// Linear search that returns the first matching entry, or null.
const Layout* FindLayout(uint8_t command, uint8_t subcommand) {
  for (const auto& l : kLayouts)
    if (l.command == command && l.subcommand == subcommand) return &l;
  return nullptr;
}

// Reads the parameters of `layout` from bytes [pos, end). False with a
// reason when a parameter does not fit.
bool ReadParams(const uint8_t* m, size_t end, std::string_view layout, std::vector<Param>& params, std::string& error) {
  // Parameters start right after the fixed header. `end` is the message's total length rather than
  // the frame size, so DATA_B3 data that follows it is never read here.
  size_t pos = kHeaderBytes;
  for (char kind : layout) {
    Param p;
    if (kind == 'q') {
      // A Data64 that is exactly at the end is simply absent; q is the last letter of the only
      // layout that uses it.
      if (pos == end) break;  // Data64 is optional
      if (end - pos < 8) return error = "truncated Data64", false;
      pos += 8;
      continue;
    }
    if (kind == 'd' || kind == 'w') {
      const size_t size = kind == 'd' ? 4 : 2;
      // pos never passes end, so end - pos is the number of bytes left.
      if (end - pos < size) return error = "parameter past the total length", false;
      p.value = size == 4 ? GetDword(m + pos) : GetWord(m + pos);
      pos += size;
    } else {
      if (pos >= end) return error = "structure past the total length", false;
      // A one-byte length, where 0xFF announces a word length that follows, e.g. a 300-byte
      // structure is written as FF and then 300 as a word.
      size_t len = m[pos++];
      if (len == 0xFF) {
        if (end - pos < 2) return error = "structure length past the total length", false;
        len = GetWord(m + pos);
        pos += 2;
      }
      if (end - pos < len) return error = "structure content past the total length", false;
      p.content.assign(m + pos, m + pos + len);
      pos += len;
    }
    params.push_back(std::move(p));
  }
  // Bytes left over before the total length are as much an error as a shortfall.
  if (pos != end)
    return error = "total length " + std::to_string(end) + " but parameters end at " + std::to_string(pos), false;
  return true;
}

}  // namespace

std::string MessageName(uint8_t command, uint8_t subcommand) {
  // The range check keeps the index within these four suffixes; any other subcommand prints as
  // UNKNOWN.
  static constexpr std::string_view kSub[] = {"_REQ", "_CONF", "_IND", "_RESP"};
  for (const auto& c : kCommandNames)
    if (c.code == command && subcommand >= CAPI_REQ && subcommand <= CAPI_RESP)
      return std::string(c.name) + std::string(kSub[subcommand - CAPI_REQ]);
  char text[32];
  std::snprintf(text, sizeof text, "UNKNOWN_0x%02x_0x%02x", command, subcommand);
  return text;
}

std::string Hex(const uint8_t* bytes, size_t count) {
  // Two lowercase digits per byte, high nibble first, with no separators, e.g. {0x81, 0x0a} gives
  // "810a".
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string text;
  text.reserve(count * 2);
  for (size_t i = 0; i < count; ++i) {
    text += kDigits[bytes[i] >> 4];
    text += kDigits[bytes[i] & 15];
  }
  return text;
}

// The header is zero-filled, and its length field stays zero until Finish.
MessageWriter::MessageWriter(uint8_t command, uint8_t subcommand, uint16_t messageNumber, uint16_t applId) {
  bytes_.resize(kHeaderBytes);
  PutWord(&bytes_[kOffsetApplId], applId);
  bytes_[kOffsetCommand] = command;
  bytes_[kOffsetSubcommand] = subcommand;
  PutWord(&bytes_[kOffsetMessageNumber], messageNumber);
}

// Low byte first, e.g. 0x1234 is appended as 34 12.
MessageWriter& MessageWriter::Word(uint16_t v) {
  bytes_.push_back(static_cast<uint8_t>(v));
  bytes_.push_back(static_cast<uint8_t>(v >> 8));
  return *this;
}

// Low word first, so the four bytes run from least to most significant.
MessageWriter& MessageWriter::Dword(uint32_t v) {
  Word(static_cast<uint16_t>(v));
  return Word(static_cast<uint16_t>(v >> 16));
}

MessageWriter& MessageWriter::Struct(const Bytes& content) {
  bytes_.push_back(static_cast<uint8_t>(content.size()));
  bytes_.insert(bytes_.end(), content.begin(), content.end());
  return *this;
}

// The length counts every byte appended so far, so Finish must come last; anything appended
// afterwards would not be counted.
Bytes MessageWriter::Finish() {
  PutWord(&bytes_[kOffsetLength], static_cast<uint16_t>(bytes_.size()));
  return bytes_;
}

std::optional<Message> ParseMessage(const uint8_t* body, size_t count, std::string& error) {
  if (count < kHeaderBytes) return error = "message shorter than its header", std::nullopt;
  Message m;
  m.length = GetWord(body);
  m.applId = GetWord(body + kOffsetApplId);
  m.command = body[kOffsetCommand];
  m.subcommand = body[kOffsetSubcommand];
  m.number = GetWord(body + kOffsetMessageNumber);
  // The total length must cover at least the header and must fit in the frame; the bytes beyond it
  // can only be DATA_B3 data.
  if (m.length < kHeaderBytes || m.length > count)
    return error = "total length " + std::to_string(m.length) + " in a frame of " + std::to_string(count), std::nullopt;
  const Layout* layout = FindLayout(m.command, m.subcommand);
  if (!layout) return error = "unexpected command " + m.Name(), std::nullopt;
  if (!ReadParams(body, m.length, layout->params, m.params, error)) return std::nullopt;
  m.raw.assign(body, body + m.length);
  const bool dataReq = m.command == CAPI_DATA_B3 && m.subcommand == CAPI_REQ;
  // The data length is DATA_B3_REQ's third parameter, e.g. a total length of 22 with data length
  // 160 requires a 182-byte frame; every other message must fill the frame exactly.
  const size_t payload = dataReq ? m.params[2].value : 0;
  if (count != m.length + payload)
    return error = "frame of " + std::to_string(count) + " bytes for a message of " + std::to_string(m.length) +
                   " with " + std::to_string(payload) + " bytes of data",
           std::nullopt;
  // Empty for every message except DATA_B3_REQ.
  m.payload.assign(body + m.length, body + count);
  return m;
}

}  // namespace parlavo::exchange
