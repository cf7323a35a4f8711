#pragma once
// The CAPI messages the back end sends, built byte for byte, and a reader for
// the ones it receives that never looks past a message's total length.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "capi/capi_defs.h"

namespace parlavo::capi {

// Size of one of libcapi20's message buffers (128 + 2048): a received
// message never lies beyond it, and a DATA_B3_REQ's buffer must be this
// large, because the library copies the payload in behind the message.
inline constexpr size_t kLibraryBufferBytes = 2176;
inline constexpr size_t kMaxB3DataBytes = 2048;

// Offsets of the fixed parameters of the messages the back end reads.
inline constexpr size_t kOffsetIdent = 8;      // PLCI, NCCI or controller
inline constexpr size_t kOffsetInfo = 12;      // Info of a CONF
inline constexpr size_t kOffsetCipValue = 12;  // CONNECT_IND
inline constexpr size_t kOffsetConnectIndStructs = 14;
inline constexpr size_t kOffsetDataLength = 16;  // DATA_B3_IND
inline constexpr size_t kOffsetDataHandle = 18;  // DATA_B3_IND
inline constexpr size_t kOffsetData64 = 22;      // DATA_B3_IND/REQ of 30 bytes
inline constexpr size_t kOffsetConfHandle = 12;  // DATA_B3_CONF

using Message = std::vector<uint8_t>;

// Application id and message number of a message to send.
struct Header {
  uint16_t applId = 0;
  uint16_t number = 0;
};

// A received message. Fields that do not lie within the total length read
// as 0, structures past the end as empty.
class MessageView {
 public:
  explicit MessageView(std::span<const uint8_t> bytes);

  uint16_t Length() const { return static_cast<uint16_t>(bytes_.size()); }
  uint8_t Command() const { return Has(kOffsetCommand, 1) ? bytes_[kOffsetCommand] : 0; }
  uint8_t Subcommand() const { return Has(kOffsetSubcommand, 1) ? bytes_[kOffsetSubcommand] : 0; }
  uint16_t Number() const { return Word(kOffsetMessageNumber); }
  bool Has(size_t offset, size_t size) const { return offset + size <= bytes_.size(); }
  uint16_t Word(size_t offset) const { return Has(offset, 2) ? GetWord(&bytes_[offset]) : 0; }
  uint32_t Dword(size_t offset) const { return Has(offset, 4) ? GetDword(&bytes_[offset]) : 0; }
  uint64_t Qword(size_t offset) const;
  // Content of structure number `index` (0-based) of the run of structures
  // that begins at `offset`, walked by their length bytes.
  std::span<const uint8_t> Struct(size_t offset, int index) const;
  const uint8_t* Bytes() const { return bytes_.data(); }

 private:
  std::span<const uint8_t> bytes_;
};

// `bytes` cut to the message's own total length (at most the buffer).
std::span<const uint8_t> MessageBytes(const uint8_t* message, size_t bufferBytes = kLibraryBufferBytes);

// The audio of a DATA_B3_IND: at Data64 in the 30-byte layout, else right
// behind the message, which lies at the start of a buffer of `bufferBytes`
// (one of the library's buffers). Empty when the data length is bogus (over
// 2048 bytes, or not inside that buffer).
std::span<const uint8_t> DataB3Payload(const MessageView& message, size_t bufferBytes = kLibraryBufferBytes);

Message BuildListenReq(Header header, uint32_t controller, uint32_t cipMask);
Message BuildAlertReq(Header header, uint32_t plci);
Message BuildConnectReq(Header header, uint32_t controller, uint16_t cipValue, std::string_view calledNumber,
                        std::string_view callingNumber);
Message BuildConnectResp(Header header, uint32_t plci, uint16_t reject);
Message BuildConnectActiveResp(Header header, uint32_t plci);
Message BuildConnectB3Req(Header header, uint32_t plci);
Message BuildConnectB3Resp(Header header, uint32_t ncci);
Message BuildConnectB3ActiveResp(Header header, uint32_t ncci);
Message BuildDataB3Resp(Header header, uint32_t ncci, uint16_t handle);
Message BuildDisconnectB3Resp(Header header, uint32_t ncci);
Message BuildDisconnectReq(Header header, uint32_t plci);
Message BuildDisconnectResp(Header header, uint32_t plci);

// DATA_B3_REQ for `data`, which stays in place until CAPI confirms it. On a
// 64-bit platform the message has 30 bytes and the data's address is in
// Data64 (the 32-bit Data is 0); elsewhere it has 22 bytes with the address
// in Data. The library writes the payload into `buffer` behind the message.
// Returns the message's total length.
size_t BuildDataB3Req(Header header, uint32_t ncci, const uint8_t* data, uint16_t length, uint16_t handle,
                      std::array<uint8_t, kLibraryBufferBytes>& buffer);

// Caller text of a Calling party number: "00" for an international number,
// "0" for a national one, then the digits. Control characters are dropped,
// and the text is cut to the longest caller text.
std::string CallingNumberText(std::span<const uint8_t> number);
// Digits of a Called party number (the type octet skipped), filtered the same way.
std::string CalledNumberText(std::span<const uint8_t> number);

}  // namespace parlavo::capi
