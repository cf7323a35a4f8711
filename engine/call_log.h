#pragma once
// The call log (filename_log): one line per accepted incoming call, collected
// piece by piece while the call is examined and written in one write when
// the line is complete, so lines of a log shared with others never mix.

#include <mutex>
#include <string>
#include <string_view>

#include "platform/clock.h"

namespace parlavo::engine {

class CallLog {
 public:
  CallLog() = default;
  CallLog(const CallLog&) = delete;
  CallLog& operator=(const CallLog&) = delete;
  ~CallLog();

  // Closes the log open before and opens `path` for appending; the pending
  // line is emptied. An empty name, or one that cannot be opened, means no log.
  void Open(const std::string& path);
  void Close();

  // Starts the line with "dd/mm/yyyy hh:mm:ss".
  void AddTime(const os::LocalTime& time);
  // Appends ", " and `piece`.
  void AddField(std::string_view piece);
  // Adds the newline and writes the line.
  void EndLine();

 private:
  std::mutex mutex_;
  int fd_ = -1;
  std::string pending_;
};

}  // namespace parlavo::engine
