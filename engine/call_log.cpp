/*
 * Builds each log line under one mutex and writes it with a single append write. Open and Close
 * discard any half-built line. A failed open leaves fd_ at -1, so lines are still built but then
 * dropped.
 */
#include "engine/call_log.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace parlavo::engine {

CallLog::~CallLog() { Close(); }

void CallLog::Open(const std::string& path) {
  std::lock_guard lock(mutex_);
  if (fd_ >= 0) ::close(fd_);
  // With O_APPEND each write goes to the current end of the file, so separate writers sharing the
  // log do not overwrite each other.
  fd_ = path.empty() ? -1 : ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  pending_.clear();
}

void CallLog::Close() {
  std::lock_guard lock(mutex_);
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  pending_.clear();
}

void CallLog::AddTime(const os::LocalTime& time) {
  char text[32];
  std::snprintf(text, sizeof text, "%02d/%02d/%04d %02d:%02d:%02d", time.day, time.month, time.year, time.hour,
                time.minute, time.second);
  std::lock_guard lock(mutex_);
  pending_ += text;
}

void CallLog::AddField(std::string_view piece) {
  std::lock_guard lock(mutex_);
  pending_ += ", ";
  pending_ += piece;
}

void CallLog::EndLine() {
  std::lock_guard lock(mutex_);
  pending_ += '\n';
  if (fd_ >= 0 && ::write(fd_, pending_.data(), pending_.size()) < 0) {
    // A full disk loses the line; the call is handled as usual.
  }
  pending_.clear();
}

}  // namespace parlavo::engine
