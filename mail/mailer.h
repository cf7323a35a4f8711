#pragma once
// Mails every new message to the owner. Stored calls are handed over with
// OnCallStored from any thread, which puts the call's mail into the spool on
// disk before it returns, so a stop, a kill or a power loss afterwards loses
// no mail. A thread of the mailer's own sends the spool in order, so neither
// a slow server nor a missing one ever delays a call.
//
// Calls the mailer never took (mail/handled_calls.h) are spooled when the
// program calls SpoolUnmailedCalls at start.
//
// A mail leaves the spool only after the server accepted it. Temporary
// failures are tried again after pauses that grow from one minute to an hour,
// and at once when the program starts again; a refused mail stays in the
// spool, marked, and the owner is told once. A program ended between the
// server's acceptance and the removal from the spool sends that mail once
// more at the next start, with the same Message-ID.

#include <functional>
#include <mutex>
#include <set>
#include <stop_token>
#include <string>
#include <thread>

#include "engine/answer.h"
#include "mail/handled_calls.h"
#include "mail/mail_settings.h"
#include "mail/mail_spool.h"
#include "mail/smtp_sender.h"

namespace parlavo::mail {

inline constexpr int kFirstRetryPauseMs = 60'000;
inline constexpr int kLongestRetryPauseMs = 3'600'000;

// The pause after `failures` temporary failures in a row (at least one).
int RetryPauseMs(int failures);

class Mailer {
 public:
  using Warn = std::function<void(const std::string& text)>;

  // Starts the mail thread in the working directory (the data directory);
  // mails are written in the language `lcid`; `warn` tells the owner.
  Mailer(int lcid, Warn warn);
  ~Mailer();
  Mailer(const Mailer&) = delete;
  Mailer& operator=(const Mailer&) = delete;

  // Spools the mail of `record` when it is to be mailed (durably, on the
  // caller's thread), marks the call taken and wakes the mail thread.
  void OnCallStored(const engine::CallRecord& record);
  // Spools the mail of every listed call the mailer never took (see
  // mail/handled_calls.h); call once at start, after interrupted calls have
  // been listed and before new calls come in.
  void SpoolUnmailedCalls();

 private:
  void Run(std::stop_token stop);
  void Spool(const engine::CallRecord& record, const MailSettings& settings);
  // Sends what is due; false when the server is away for the time being.
  bool SendSpool(std::stop_token stop);
  bool SendOne(const std::string& id, SpoolMail& mail, std::stop_token stop);
  void WarnOnce(const std::string& text);
  void WarnAboutSettings();
  std::stop_token WakeToken();
  void Wake();

  int lcid_;
  Warn warn_;
  MailSpool spool_;
  std::mutex handledMutex_;  // spooling a call and marking it handled are one step
  HandledCalls handled_;
  int failuresInARow_ = 0;
  std::mutex warnedMutex_;
  std::set<std::string> warned_;
  std::mutex wakeMutex_;
  std::stop_source wake_;
  std::jthread thread_;
};

}  // namespace parlavo::mail
