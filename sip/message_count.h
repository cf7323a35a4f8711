#pragma once
// What the message lamp shows: how many stored calls carry a voice message
// (length above 0, no data or fax call), new and heard. Every way a record changes (a call
// stored, marked heard or deleted from the desktop, the web page or remote
// control, in this process or another) ends in a CALLnnnn.IDX being renamed
// into place, removed or moved away in the data directory (the working
// directory). The count watches that directory with inotify and reads again
// only the records named by its events.

#include <string>
#include <unordered_map>

namespace parlavo::sip {

struct MessageCounts {
  int fresh = 0;  // messages not heard yet
  int heard = 0;
  bool operator==(const MessageCounts&) const = default;
};

// The body of a NOTIFY of the message-summary event (RFC 3842) for `account`.
std::string MessageSummary(const MessageCounts& counts, const std::string& account);

class MessageCount {
 public:
  MessageCount() = default;
  MessageCount(const MessageCount&) = delete;
  MessageCount& operator=(const MessageCount&) = delete;
  ~MessageCount();

  // Counts every record and starts watching the working directory; false
  // when it cannot be watched (the count then stays as first read).
  bool Watch();
  // The descriptor that becomes readable when the directory changed (-1: none).
  int Descriptor() const { return fd_; }
  // Takes the changes reported so far; true when the counts changed.
  bool TakeChanges();
  MessageCounts Counts() const { return counts_; }

 private:
  enum class Kind { kNoMessage, kFresh, kHeard };
  void CountAll();
  void Reread(const std::string& name);
  void Add(Kind kind, int sign);

  int fd_ = -1;
  std::unordered_map<std::string, Kind> records_;
  MessageCounts counts_;
};

}  // namespace parlavo::sip
