// The debug file: appended to with POSIX writes under one lock, one write
// per line or block, so that lines and blocks of several threads stay whole.

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "capi/capi_defs.h"
#include "capi/capi_messages.h"
#include "capi/capi_trace.h"
#include "platform/clock.h"

namespace parlavo::capi {
namespace {

// Resolution is whole seconds only; the millisecond field is always printed as 000.
std::string TimeStamp() {
  const auto now = os::GetClock().LocalNow();
  char text[32];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d.000  ", now.hour, now.minute, now.second);
  return text;
}

std::string StampedLine(std::string_view text) { return TimeStamp() + std::string(text) + "\n"; }

std::string MessageLine(TraceDirection direction, std::span<const uint8_t> whole, int state) {
  const auto message = MessageBytes(whole.data(), whole.size());
  // A message too short to hold the command and subcommand bytes prints both as 0 instead of
  // reading past its end.
  const bool hasHeader = message.size() > kOffsetSubcommand;
  char text[64];
  std::snprintf(text, sizeof text, "%s: 0x%02x 0x%02x (State: %d)",
                direction == TraceDirection::kPut ? "PutMsg" : "GetMsg", hasHeader ? message[kOffsetCommand] : 0,
                hasHeader ? message[kOffsetSubcommand] : 0, state);
  return text;
}

}  // namespace

DebugFile::~DebugFile() { Close(); }

void DebugFile::Open(const std::string& path) {
  std::lock_guard lock(mutex_);
  if (fd_ >= 0) ::close(fd_);
  // An empty path leaves the file closed, and every trace and debug call then writes nothing.
  // O_APPEND places each write at the file's current end.
  fd_ = path.empty() ? -1 : ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
}

void DebugFile::Close() {
  std::lock_guard lock(mutex_);
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

bool DebugFile::IsOpen() const {
  std::lock_guard lock(mutex_);
  return fd_ >= 0;
}

// IsOpen only spares the formatting when closed; Write checks the descriptor again under its own
// lock.
void DebugFile::DebugLine(std::string_view text) {
  if (IsOpen()) Write(StampedLine(text));
}

void DebugFile::TraceBanner() {
  if (IsOpen()) Write(FormatBanner());
}

void DebugFile::TraceRegistration(uint32_t applId, const RegisterValues& values) {
  if (IsOpen()) Write(FormatRegistration(applId, values));
}

void DebugFile::TraceRelease(uint32_t applId, uint32_t result) {
  if (IsOpen()) Write(FormatRelease(applId, result));
}

void DebugFile::TraceMessage(TraceDirection direction, std::span<const uint8_t> message, int state, int debugDataB3) {
  // Messages that TraceWanted rejects for the given debugDataB3 setting are not traced.
  if (!IsOpen() || !TraceWanted(message, debugDataB3)) return;
  const auto title = direction == TraceDirection::kPut ? "API PUT MESSAGE" : "API GET MESSAGE";
  // The header line and the decoded message go out in one Write, so they stay together in the
  // file.
  Write(StampedLine(MessageLine(direction, message, state)) + CapiTrace(message, title));
}

void DebugFile::Write(std::string_view text) {
  std::lock_guard lock(mutex_);
  // A partial write resumes with the remainder and EINTR retries. An error or a zero-length write
  // drops the rest. The lock is held throughout, so another thread's block never lands inside this
  // one.
  while (fd_ >= 0 && !text.empty()) {
    const ssize_t written = ::write(fd_, text.data(), text.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return;
    text.remove_prefix(static_cast<size_t>(written));
  }
}

}  // namespace parlavo::capi
