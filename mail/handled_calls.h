#pragma once
// The stored calls the mailer has taken (spooled their mail, or found they
// are not to be mailed), so that a call it never took is mailed at the next
// start, and no call twice. A call is missed when a program ends between
// writing the call's record and spooling its mail, and when a call
// interrupted by a crash is listed at the next start.
//
// The list is mail-spool/handled: one line per call, its record's name and
// time ("CALL0003.IDX 2026-12-16 09:50:15"; numbers are reused, times tell
// the calls apart). It is started holding every listed call when mail is
// first found on, so turning mail on never mails old calls, and removed when
// mail is found off, so calls stored meanwhile are never mailed later.

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/answer.h"

namespace parlavo::mail {

// The line of `record` in the list.
std::string HandledKey(const engine::CallRecord& record);

// Every listed call: the CALL*.IDX of the working directory, read.
std::vector<engine::CallRecord> ListedCalls();

class HandledCalls {
 public:
  explicit HandledCalls(std::string path);

  // Reads the list. Without one it is started with every listed call but
  // the one of `newKey` (being handed over now) and saved; returns false then.
  bool Load(const std::string& newKey = {});
  bool Contains(const std::string& key) const { return keys_.contains(key); }
  void Add(const std::string& key) { keys_.insert(key); }
  // Keeps only the calls of `listed` (deleted calls leave the list).
  void KeepOnly(const std::set<std::string>& listed);
  // Replaces the file atomically and durably; false when it could not.
  bool Save() const;
  // Removes the file (mail is off).
  void Forget();

 private:
  std::string path_;
  std::set<std::string> keys_;
};

}  // namespace parlavo::mail
