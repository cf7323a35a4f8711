/*
 * Builds the CAPI messages the back end sends and reads the ones it receives without going past a
 * message's own length. MessageBuilder starts each message with a zeroed header holding the
 * application id, command, subcommand and message number. It appends parameters low byte first and
 * writes the total length in Finish, and each Build* function is one chain of such appends.
 * MessageView cuts a received buffer to its length word, so reads past it give 0 or an empty span;
 * DataB3Payload and the number-text functions rely on that. BuildDataB3Req copies its message into
 * the caller's library-sized buffer instead of returning it.
 */
#include "capi/capi_messages.h"

#include <algorithm>
#include <cstring>

namespace parlavo::capi {
namespace {

// Limit on caller and called text: DigitsText stops appending here, and CallingNumberText trims
// again after adding its prefix.
constexpr size_t kMaxNumberChars = 199;
// A number sent in a one-byte structure: its octets plus type octets fit 254.
constexpr size_t kMaxSentNumberChars = 250;

// B protocol 1/1/0: 64 kbit/s bit-transparent, transparent, transparent, with
// three empty configurations.
constexpr uint8_t kBProtocol[] = {9, 1, 0, 1, 0, 0, 0, 0, 0, 0};

// Type of number and plan 0; for the calling number also presentation
// allowed, user-provided, not screened.
constexpr uint8_t kCalledType[] = {0x80};
// Its first octet lacks bit 0x80, so CallingNumberText's rule expects a second type octet before
// the digits; the called type sets that bit and has one octet.
constexpr uint8_t kCallingType[] = {0x00, 0x80};

// Parameters land in call order, so a Build* chain's order is the wire order. Finish must come
// last: it writes the length and moves the bytes out, and the builder is not reused afterwards.
class MessageBuilder {
 public:
  // Zero-filled first, so header bytes not set here stay 0 and the length is filled in by Finish.
  MessageBuilder(Header header, uint8_t command, uint8_t subcommand) : bytes_(kHeaderBytes, 0) {
    PutWord(&bytes_[kOffsetApplId], header.applId);
    bytes_[kOffsetCommand] = command;
    bytes_[kOffsetSubcommand] = subcommand;
    PutWord(&bytes_[kOffsetMessageNumber], header.number);
  }
  // Low byte first: Word(0x1234) appends 0x34, then 0x12.
  MessageBuilder& Word(uint16_t value) {
    bytes_.push_back(static_cast<uint8_t>(value));
    bytes_.push_back(static_cast<uint8_t>(value >> 8));
    return *this;
  }
  // Low word first: Dword(0x00010002) appends 02 00 01 00.
  MessageBuilder& Dword(uint32_t value) {
    return Word(static_cast<uint16_t>(value)).Word(static_cast<uint16_t>(value >> 16));
  }
  MessageBuilder& Raw(std::span<const uint8_t> bytes) {
    bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
    return *this;
  }
  // Each zero byte is an empty structure (length 0), so Empty(4) stands for four absent structure
  // parameters.
  MessageBuilder& Empty(int count = 1) {
    bytes_.insert(bytes_.end(), count, 0);
    return *this;
  }
  // The length counts the header and all parameters and is cut to 16 bits.
  Message Finish() {
    PutWord(&bytes_[kOffsetLength], static_cast<uint16_t>(bytes_.size()));
    return std::move(bytes_);
  }

 private:
  Message bytes_;
};

// For messages whose only parameter is a PLCI or NCCI dword.
Message IdOnly(Header header, uint8_t command, uint8_t subcommand, uint32_t id) {
  return MessageBuilder(header, command, subcommand).Dword(id).Finish();
}

// The id is followed by one empty structure.
Message IdAndEmptyStruct(Header header, uint8_t command, uint8_t subcommand, uint32_t id) {
  return MessageBuilder(header, command, subcommand).Dword(id).Empty().Finish();
}

// A number structure: its type octets, then the characters.
std::vector<uint8_t> NumberStruct(std::span<const uint8_t> typeOctets, std::string_view digits) {
  // Keeps the length byte below 255: a 300-character number with two type octets sends 250
  // characters and a length byte of 252.
  digits = digits.substr(0, kMaxSentNumberChars);
  std::vector<uint8_t> bytes;
  bytes.reserve(1 + typeOctets.size() + digits.size());
  bytes.push_back(static_cast<uint8_t>(typeOctets.size() + digits.size()));
  for (uint8_t octet : typeOctets) bytes.push_back(octet);
  for (char c : digits) bytes.push_back(static_cast<uint8_t>(c));
  return bytes;
}

// Bytes below 0x20 and 0x7F are dropped, not replaced, bytes from 0x80 up are kept, and appending
// stops at kMaxNumberChars.
std::string DigitsText(std::span<const uint8_t> digits) {
  std::string text;
  for (uint8_t c : digits)
    if (c >= 0x20 && c != 0x7F && text.size() < kMaxNumberChars) text.push_back(static_cast<char>(c));
  return text;
}

}  // namespace

// The first word is the message's total length: a 2176-byte buffer whose word reads 30 gives a
// 30-byte view, a word of 5000 keeps all 2176, and under 2 bytes the span stays as given.
MessageView::MessageView(std::span<const uint8_t> bytes) : bytes_(bytes) {
  if (bytes_.size() >= 2) bytes_ = bytes_.first(std::min<size_t>(bytes_.size(), GetWord(bytes_.data())));
}

// Two little-endian dwords, low first; 0 when the 8 bytes do not lie inside the view.
uint64_t MessageView::Qword(size_t offset) const {
  return Has(offset, 8) ? GetDword(&bytes_[offset]) | (uint64_t{GetDword(&bytes_[offset + 4])} << 32) : 0;
}

// Each step reads a length byte, or 0xFF and a 16-bit length, and skips the content. For 02 AA BB
// 00 03 …, index 0 gives AA BB and index 1 an empty span. A present empty structure, a cut-off
// one, a missing index and a negative index all give an empty span.
std::span<const uint8_t> MessageView::Struct(size_t offset, int index) const {
  for (int i = 0;; ++i) {
    if (!Has(offset, 1)) return {};
    size_t length = bytes_[offset];
    size_t content = offset + 1;
    if (length == 0xFF) {
      if (!Has(offset + 1, 2)) return {};
      length = GetWord(&bytes_[offset + 1]);
      content = offset + 3;
    }
    if (!Has(content, length)) return {};
    if (i == index) return bytes_.subspan(content, length);
    offset = content + length;
  }
}

// The same cut as MessageView, returned as a plain span.
std::span<const uint8_t> MessageBytes(const uint8_t* message, size_t bufferBytes) {
  if (bufferBytes < 2) return {message, bufferBytes};
  return {message, std::min<size_t>(bufferBytes, GetWord(message))};
}

// Without the handle field, or with a length over kMaxB3DataBytes, there is no payload.
std::span<const uint8_t> DataB3Payload(const MessageView& message, size_t bufferBytes) {
  const size_t length = message.Word(kOffsetDataLength);
  if (!message.Has(kOffsetDataHandle, 2) || length > kMaxB3DataBytes) return {};
  // The library places the audio behind the message in the same buffer and
  // points Data64 at it; an address outside that buffer is not followed.
  const uintptr_t behind = reinterpret_cast<uintptr_t>(message.Bytes()) + message.Length();
  // The buffer end is reckoned from the message's start, so the message must begin at the start of
  // its buffer.
  const uintptr_t bufferEnd = reinterpret_cast<uintptr_t>(message.Bytes()) + bufferBytes;
  uintptr_t data = behind;
  // A 22-byte message has no Data64: Qword(22) needs bytes 22 to 29 and returns 0, so the payload
  // is taken from right behind the message.
  if (uint64_t data64 = message.Qword(kOffsetData64); data64 != 0) data = static_cast<uintptr_t>(data64);
  // The payload must start at or behind the message's end and end inside the buffer. The
  // subtraction is evaluated only once data is at most bufferEnd, so it cannot wrap.
  if (data < behind || data > bufferEnd || bufferEnd - data < length) return {};
  return {reinterpret_cast<const uint8_t*>(data), length};
}

// Info mask and the second CIP mask are 0; the two empty structures end the parameter list.
Message BuildListenReq(Header header, uint32_t controller, uint32_t cipMask) {
  return MessageBuilder(header, CAPI_LISTEN, CAPI_REQ)
      .Dword(controller)
      .Dword(0)
      .Dword(cipMask)
      .Dword(0)
      .Empty(2)
      .Finish();
}

Message BuildAlertReq(Header header, uint32_t plci) { return IdAndEmptyStruct(header, CAPI_ALERT, CAPI_REQ, plci); }

// An empty calling number becomes an empty structure rather than one holding only type octets.
Message BuildConnectReq(Header header, uint32_t controller, uint16_t cipValue, std::string_view calledNumber,
                        std::string_view callingNumber) {
  MessageBuilder builder(header, CAPI_CONNECT, CAPI_REQ);
  builder.Dword(controller).Word(cipValue).Raw(NumberStruct(kCalledType, calledNumber));
  if (callingNumber.empty())
    builder.Empty();
  else
    builder.Raw(NumberStruct(kCallingType, callingNumber));
  // Called and calling subaddress; B protocol; BC, LLC, HLC, Additional info.
  return builder.Empty(2).Raw(kBProtocol).Empty(4).Finish();
}

// The reject word is written straight after the PLCI, before the B protocol.
Message BuildConnectResp(Header header, uint32_t plci, uint16_t reject) {
  // Connected number, Connected subaddress, LLC and Additional info empty.
  return MessageBuilder(header, CAPI_CONNECT, CAPI_RESP).Dword(plci).Word(reject).Raw(kBProtocol).Empty(4).Finish();
}

Message BuildConnectActiveResp(Header header, uint32_t plci) {
  return IdOnly(header, CAPI_CONNECT_ACTIVE, CAPI_RESP, plci);
}

Message BuildConnectB3Req(Header header, uint32_t plci) {
  return IdAndEmptyStruct(header, CAPI_CONNECT_B3, CAPI_REQ, plci);
}

Message BuildConnectB3Resp(Header header, uint32_t ncci) {
  // The NCCI, a reject word of 0 and one empty structure.
  return MessageBuilder(header, CAPI_CONNECT_B3, CAPI_RESP).Dword(ncci).Word(0).Empty().Finish();
}

Message BuildConnectB3ActiveResp(Header header, uint32_t ncci) {
  return IdOnly(header, CAPI_CONNECT_B3_ACTIVE, CAPI_RESP, ncci);
}

// Echoes the handle of the DATA_B3_IND being acknowledged, so the peer can match the two.
Message BuildDataB3Resp(Header header, uint32_t ncci, uint16_t handle) {
  return MessageBuilder(header, CAPI_DATA_B3, CAPI_RESP).Dword(ncci).Word(handle).Finish();
}

Message BuildDisconnectB3Resp(Header header, uint32_t ncci) {
  return IdOnly(header, CAPI_DISCONNECT_B3, CAPI_RESP, ncci);
}

Message BuildDisconnectReq(Header header, uint32_t plci) {
  return IdAndEmptyStruct(header, CAPI_DISCONNECT, CAPI_REQ, plci);
}

Message BuildDisconnectResp(Header header, uint32_t plci) { return IdOnly(header, CAPI_DISCONNECT, CAPI_RESP, plci); }

// The 64-bit chain is NCCI, 32-bit Data 0, length, handle, flags 0, then Data64 as low and high
// dword. The 32-bit chain puts the address in Data and has no Data64. The return value tells how
// many leading bytes of `buffer` are the message.
size_t BuildDataB3Req(Header header, uint32_t ncci, const uint8_t* data, uint16_t length, uint16_t handle,
                      std::array<uint8_t, kLibraryBufferBytes>& buffer) {
  const auto address = reinterpret_cast<uintptr_t>(data);
  MessageBuilder builder(header, CAPI_DATA_B3, CAPI_REQ);
  builder.Dword(ncci);
  if constexpr (sizeof(uintptr_t) > 4)
    builder.Dword(0)
        .Word(length)
        .Word(handle)
        .Word(0)
        .Dword(static_cast<uint32_t>(address))
        .Dword(static_cast<uint32_t>(static_cast<uint64_t>(address) >> 32));
  else
    builder.Dword(static_cast<uint32_t>(address)).Word(length).Word(handle).Word(0);
  Message message = builder.Finish();
  // The buffer holds kLibraryBufferBytes, far more than the 30 bytes of the longer form.
  std::memcpy(buffer.data(), message.data(), message.size());
  return message.size();
}

// Type octet without 0x80 means a second type octet follows. For {0x11, 0x80, '4', '9', '3', '0'},
// digits start at index 2, bit 0x10 adds "00", and the text is "004930".
std::string CallingNumberText(std::span<const uint8_t> number) {
  if (number.empty()) return {};
  const uint8_t type = number[0];
  const size_t digitsAt = (type & 0x80) ? 1 : 2;
  std::string text;
  if (type & 0x10) text += "00";
  if (type & 0x20) text += "0";
  if (number.size() > digitsAt) text += DigitsText(number.subspan(digitsAt));
  // The prefix can push the text past the limit, so it is trimmed again.
  return text.substr(0, kMaxNumberChars);
}

// Skips exactly one type octet, whatever bit 0x80 says.
std::string CalledNumberText(std::span<const uint8_t> number) {
  return number.size() > 1 ? DigitsText(number.subspan(1)) : std::string();
}

}  // namespace parlavo::capi
