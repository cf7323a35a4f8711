#pragma once
// The CAPI debug file: time-stamped lines and an "ISDNcheck" trace block for
// every CAPI message sent or received, for the registration and the release.
//
// The Format* functions and CapiTrace only build text; DebugFile owns the
// file and is what the back end calls:
//   LineOpen:     debug.Open(filename_debug); debug.TraceBanner();
//   registering:  debug.TraceRegistration(applId) after capi20_register, whatever its result
//   PutMsg:       debug.TraceMessage(TraceDirection::kPut, message, state, debugDataB3) before capi20_put_message
//   GetMsg:       debug.TraceMessage(TraceDirection::kGet, message, state, debugDataB3) before dispatch
//   CONNECT_IND:  debug.Open(filename_debug) again when the call is accepted
//   LineClose:    debug.TraceRelease(applId, result) after capi20_release; debug.Close()
//   anywhere:     debug.DebugLine(text)
// Without an open file every call does nothing.
//
// Message parsing never reads past the buffer nor past the message's own
// total length: fields that do not fit are left out, and the walk ends there.
//
// 64-bit layout: addresses are shown as "0x" and 16 hexadecimal digits. A
// DATA_B3_REQ/IND of 30 bytes or more carries Data64 after Flags; its
// "Adresse der Daten" line shows Data64 (16 digits) in place of the unused
// 32-bit Data. A 22-byte message shows the 32-bit Data as a dword.

#include <cstdint>
#include <mutex>
#include <span>
#include <string>
#include <string_view>

namespace parlavo::capi {

// The values the back end registers with; the registration block shows them.
struct RegisterValues {
  uint32_t messageBufferSize = 10240;
  uint32_t maxLogicalConnections = 1;
  uint32_t maxB3Blocks = 7;
  uint32_t maxB3BlockSize = 2048;
};

// "ALERT_REQ", "CONNECT_B3_ACTIVE_IND", ... for the 48 standard messages;
// "UNKNOWN MESSAGE: 0x8209" (subcommand high, command low) for any other pair.
std::string CapiMessageName(uint8_t command, uint8_t subcommand);

// The trace block of one message; `title` is "API PUT MESSAGE" or
// "API GET MESSAGE". The message's address is message.data().
std::string CapiTrace(std::span<const uint8_t> message, std::string_view title);

std::string FormatBanner();
std::string FormatRegistration(uint32_t applId, const RegisterValues& values = {});
std::string FormatRelease(uint32_t applId, uint32_t result);

enum class TraceDirection { kPut, kGet };

// False for DATA_B3 messages while debug_data_b3 is 0: they are neither
// traced nor given a DebugLine.
bool TraceWanted(std::span<const uint8_t> message, int debugDataB3);

// The debug file named by filename_debug. Thread-safe; every line and every
// block goes to the file in one write, so blocks of two threads never mix.
class DebugFile {
 public:
  DebugFile() = default;
  DebugFile(const DebugFile&) = delete;
  DebugFile& operator=(const DebugFile&) = delete;
  ~DebugFile();

  // Closes the file open before, then opens `path` for appending. An empty
  // name, or one that cannot be opened, leaves no file open.
  void Open(const std::string& path);
  void Close();
  bool IsOpen() const;

  // "%02d:%02d:%02d.000  " (local time of day), the text and a newline.
  void DebugLine(std::string_view text);

  void TraceBanner();
  void TraceRegistration(uint32_t applId, const RegisterValues& values = {});
  void TraceRelease(uint32_t applId, uint32_t result);
  // Unless TraceWanted is false: DebugLine("PutMsg: 0x%02x 0x%02x (State: %d)")
  // (or "GetMsg: ...") and the block "API PUT MESSAGE" (or "API GET MESSAGE").
  void TraceMessage(TraceDirection direction, std::span<const uint8_t> message, int state, int debugDataB3);

 private:
  void Write(std::string_view text);

  mutable std::mutex mutex_;
  int fd_ = -1;
};

}  // namespace parlavo::capi
