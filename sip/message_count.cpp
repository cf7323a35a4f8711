/*
 * Keeps counts of new and heard messages over the call records in the working directory, updated
 * from inotify events instead of rereading everything. records_ keeps each file's last kind, so a
 * reread first takes back its old share of counts_. Watch takes the first count; TakeChanges is
 * then polled and reports whether the counts moved; MessageSummary renders them as a
 * message-summary body.
 */
#include "sip/message_count.h"

#include <sys/inotify.h>
#include <unistd.h>

#include <array>
#include <cstring>

#include "config/text_file.h"
#include "engine/call_store.h"

namespace parlavo::sip {
namespace {

// CALL*.IDX in any case, as the call store lists its records.
bool IsCallRecord(std::string_view name) {
  // Size over 8 demands at least one character between "CALL" and ".IDX".
  return name.size() > 8 && config::EqualsIgnoreCase(name.substr(0, 4), "CALL") &&
         config::EqualsIgnoreCase(name.substr(name.size() - 4), ".IDX");
}

}  // namespace

std::string MessageSummary(const MessageCounts& counts, const std::string& account) {
  // fresh 2, heard 5 gives "Messages-Waiting: yes" and "Voice-Message: 2/5".
  return std::string("Messages-Waiting: ") + (counts.fresh > 0 ? "yes" : "no") + "\r\nMessage-Account: " + account +
         "\r\nVoice-Message: " + std::to_string(counts.fresh) + "/" + std::to_string(counts.heard) + "\r\n";
}

MessageCount::~MessageCount() {
  if (fd_ >= 0) close(fd_);
}

bool MessageCount::Watch() {
  fd_ = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  // When the watch fails, the counts are still taken once and false is returned; TakeChanges then
  // reads nothing.
  if (fd_ >= 0 && inotify_add_watch(fd_, ".", IN_MOVED_TO | IN_MOVED_FROM | IN_DELETE | IN_CLOSE_WRITE) < 0) {
    close(fd_);
    fd_ = -1;
  }
  CountAll();
  return fd_ >= 0;
}

bool MessageCount::TakeChanges() {
  const MessageCounts before = counts_;
  alignas(inotify_event) std::array<char, 16384> buffer;
  // Non-blocking reads drain every queued event until read returns nothing.
  for (ssize_t n; fd_ >= 0 && (n = read(fd_, buffer.data(), buffer.size())) > 0;) {
    for (ssize_t at = 0; at + static_cast<ssize_t>(sizeof(inotify_event)) <= n;) {
      const auto* event = reinterpret_cast<const inotify_event*>(buffer.data() + at);
      at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
      // A record cut off at the buffer's end is not parsed.
      if (at > n) break;
      if (event->mask & IN_Q_OVERFLOW) {
        CountAll();  // events were lost: every record is read again
        continue;
      }
      // The kernel pads names with NULs up to len; strnlen trims them.
      const std::string name = event->len ? std::string(event->name, strnlen(event->name, event->len)) : "";
      if (IsCallRecord(name)) Reread(name);
    }
  }
  return !(counts_ == before);
}

void MessageCount::CountAll() {
  records_.clear();
  counts_ = {};
  for (const std::string& name : engine::ListCallFiles(".IDX")) Reread(name);
}

// The record as it is now: gone, without message, new or heard.
void MessageCount::Reread(const std::string& name) {
  if (const auto it = records_.find(name); it != records_.end()) {
    Add(it->second, -1);
    records_.erase(it);
  }
  engine::CallRecord record;
  // A deleted or unreadable record counts for nothing once its old kind is taken back.
  if (access(name.c_str(), F_OK) != 0 || !engine::ReadCallRecord(record, name)) return;
  // A record without length, or a digital one, holds no message.
  const Kind kind = record.length <= 0 || record.digital ? Kind::kNoMessage : record.heard ? Kind::kHeard : Kind::kFresh;
  records_[name] = kind;
  Add(kind, 1);
}

void MessageCount::Add(Kind kind, int sign) {
  if (kind == Kind::kFresh) counts_.fresh += sign;
  if (kind == Kind::kHeard) counts_.heard += sign;
}

}  // namespace parlavo::sip
