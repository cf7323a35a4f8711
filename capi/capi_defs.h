#pragma once
// CAPI 2.0 message codes and the fixed message header, as the standard
// defines them. A message is little-endian: total length (2), application
// id (2), command (1), subcommand (1), message number (2), then parameters.

#include <cstddef>
#include <cstdint>

namespace parlavo::capi {

// Commands.
inline constexpr uint8_t CAPI_ALERT = 0x01;
inline constexpr uint8_t CAPI_CONNECT = 0x02;
inline constexpr uint8_t CAPI_CONNECT_ACTIVE = 0x03;
inline constexpr uint8_t CAPI_DISCONNECT = 0x04;
inline constexpr uint8_t CAPI_LISTEN = 0x05;
inline constexpr uint8_t CAPI_INFO = 0x08;
inline constexpr uint8_t CAPI_SELECT_B_PROTOCOL = 0x41;
inline constexpr uint8_t CAPI_FACILITY = 0x80;
inline constexpr uint8_t CAPI_CONNECT_B3 = 0x82;
inline constexpr uint8_t CAPI_CONNECT_B3_ACTIVE = 0x83;
inline constexpr uint8_t CAPI_DISCONNECT_B3 = 0x84;
inline constexpr uint8_t CAPI_DATA_B3 = 0x86;
inline constexpr uint8_t CAPI_RESET_B3 = 0x87;
inline constexpr uint8_t CAPI_CONNECT_B3_T90_ACTIVE = 0x88;
inline constexpr uint8_t CAPI_MANUFACTURER = 0xFF;

// Subcommands.
inline constexpr uint8_t CAPI_REQ = 0x80;
inline constexpr uint8_t CAPI_CONF = 0x81;
inline constexpr uint8_t CAPI_IND = 0x82;
inline constexpr uint8_t CAPI_RESP = 0x83;

inline constexpr size_t kHeaderBytes = 8;
inline constexpr size_t kOffsetLength = 0;
inline constexpr size_t kOffsetApplId = 2;
inline constexpr size_t kOffsetCommand = 4;
inline constexpr size_t kOffsetSubcommand = 5;
inline constexpr size_t kOffsetMessageNumber = 6;

// Little-endian field access within a message buffer.
inline uint16_t GetWord(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
inline uint32_t GetDword(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
         (static_cast<uint32_t>(p[3]) << 24);
}
inline void PutWord(uint8_t* p, uint16_t v) {
  p[0] = static_cast<uint8_t>(v);
  p[1] = static_cast<uint8_t>(v >> 8);
}
inline void PutDword(uint8_t* p, uint32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(v >> (8 * i));
}

}  // namespace parlavo::capi
