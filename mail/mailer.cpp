/*
 * Turns stored calls into mails on disk and sends them from a background thread. OnCallStored and
 * SpoolUnmailedCalls write a call's mail into the spool and record its key in the handled file
 * under one mutex, so a call is spooled once. The thread loops: it sends the spool in order, then
 * sleeps for a backoff pause or an hour. It is woken early by a stop_source that Wake fires and
 * WakeToken renews. Warnings reach the owner through the callback, each distinct text only once.
 */
#include "mail/mailer.h"

#include <algorithm>
#include <filesystem>

#include "mail/new_call_mail.h"
#include "mail/password_file.h"
#include "platform/clock.h"

namespace parlavo::mail {

// Doubles from one minute per failure after the first, stopping at the cap: 1 failure gives 60 000
// ms, 2 give 120 000, and 7 would give 3 840 000, which is capped to 3 600 000. Stopping the loop
// at the cap keeps large counts from overflowing, and a count of 0 or 1 gives the first pause.
int RetryPauseMs(int failures) {
  int64_t pause = kFirstRetryPauseMs;
  for (int i = 1; i < failures && pause < kLongestRetryPauseMs; ++i) pause *= 2;
  return static_cast<int>(std::min<int64_t>(pause, kLongestRetryPauseMs));
}

namespace {

constexpr const char* kHandledFile = "handled";

}  // namespace

Mailer::Mailer(int lcid, Warn warn)
    : lcid_(lcid), warn_(std::move(warn)), handled_((std::filesystem::path(kSpoolDir) / kHandledFile).string()) {
  // Leftovers of an interrupted run are cleared before the thread starts reading the spool.
  InitMailLibrary();
  // Before any call can be spooled, so no entry being made is taken for a leftover.
  spool_.RemoveUnfinished();
  // Started last, once every member it uses is set up.
  thread_ = std::jthread([this](std::stop_token stop) { Run(stop); });
}

// thread_ is the last member, so it is destroyed first and its join finishes before the spool and
// the other members go away; Wake cuts a sleep short so the join does not wait for it.
Mailer::~Mailer() {
  thread_.request_stop();
  Wake();
}

void Mailer::OnCallStored(const engine::CallRecord& record) {
  // Settings are read on every call, so a change applies without a restart.
  const MailSettings settings = ReadMailSettings();
  std::lock_guard lock(handledMutex_);
  if (!settings.enabled) {
    handled_.Forget();
    return;
  }
  const std::string key = HandledKey(record);
  handled_.Load(key);
  if (handled_.Contains(key)) return;  // taken by SpoolUnmailedCalls already
  Spool(record, settings);
  // Adding and saving the key under handledMutex_ after the spool entry is written keeps
  // SpoolUnmailedCalls from spooling the same call again.
  handled_.Add(key);
  handled_.Save();
  Wake();
}

void Mailer::SpoolUnmailedCalls() {
  const MailSettings settings = ReadMailSettings();
  std::lock_guard lock(handledMutex_);
  if (!settings.enabled) {
    handled_.Forget();
    return;
  }
  if (!handled_.Load()) return;  // mail has just been turned on: no old call is mailed
  // Collects the keys of all listed calls so KeepOnly can drop keys of calls that are no longer
  // listed.
  std::set<std::string> listed;
  for (const engine::CallRecord& record : ListedCalls()) {
    const std::string key = HandledKey(record);
    listed.insert(key);
    if (handled_.Contains(key)) continue;
    Spool(record, settings);
    handled_.Add(key);
    // Saved after each call, so a stop part way through leaves the handled file in step with the
    // spool.
    handled_.Save();
  }
  handled_.KeepOnly(listed);
  handled_.Save();
  Wake();
}

// Puts the mail of `record` into the spool when it is to be mailed.
void Mailer::Spool(const engine::CallRecord& record, const MailSettings& settings) {
  if (!ShouldMail(record, settings)) return;
  const SpoolMail mail = MakeCallMail(record, settings, lcid_);
  const auto attach = [&](const std::string& path) { return WriteAttachment(record, settings, path); };
  // An empty id from Add means the entry could not be written.
  if (spool_.Add(mail, attach).empty())
    WarnOnce("MAIL: the message of " + record.idxName + " could not be put into " + kSpoolDir + "/.");
}

void Mailer::Wake() {
  std::lock_guard lock(wakeMutex_);
  // Fires the token that the thread's current sleep waits on.
  wake_.request_stop();
}

std::stop_token Mailer::WakeToken() {
  std::lock_guard lock(wakeMutex_);
  // A fired source is replaced before its token is handed out. Because Run takes the token before
  // sending, a Wake that comes during a send stops the next sleep at once, and no wake is lost.
  if (wake_.stop_requested()) wake_ = std::stop_source();
  return wake_.get_token();
}

void Mailer::Run(std::stop_token stop) {
  // A stop also fires the wake token, so a sleeping thread returns at once.
  std::stop_callback wakeOnStop(stop, [this] { Wake(); });
  WarnAboutSettings();
  for (const std::string& id : spool_.Ids())
    if (auto mail = spool_.Read(id)) failuresInARow_ = std::max(failuresInARow_, mail->attempts);
  while (!stop.stop_requested()) {
    const std::stop_token wake = WakeToken();
    const bool serverAway = !SendSpool(stop);
    failuresInARow_ = serverAway ? failuresInARow_ + 1 : 0;
    // After a good pass the thread sleeps the longest pause and relies on Wake for new mail.
    const int pause = serverAway ? RetryPauseMs(failuresInARow_) : kLongestRetryPauseMs;
    if (!stop.stop_requested()) os::SleepMs(pause, wake);
  }
}

bool Mailer::SendSpool(std::stop_token stop) {
  for (const std::string& id : spool_.Ids()) {
    // Returning true on a stop keeps the failure count from growing.
    if (stop.stop_requested()) return true;
    std::optional<SpoolMail> mail = spool_.Read(id);
    // Refused mails, marked by a non-empty failed, are skipped. The first temporary failure ends
    // the pass, so later mails never overtake an earlier one.
    if (mail && mail->failed.empty() && !SendOne(id, *mail, stop)) return false;
  }
  return true;
}

bool Mailer::SendOne(const std::string& id, SpoolMail& mail, std::stop_token stop) {
  const PasswordRead password = ReadMailPassword();
  // A password file that cannot be used is treated like an absent server, so the mail is tried
  // again after a pause.
  if (!password.error.empty()) {
    WarnOnce(password.error);
    return false;
  }
  const SendResult result = SendMail(ReadMailSettings(), password.password, mail, spool_.AttachmentPath(id), stop);
  switch (result.outcome) {
    case SendOutcome::kSent:
      spool_.Remove(id);
      return true;
    case SendOutcome::kRefused:
      mail.failed = result.text;
      spool_.Update(id, mail);
      WarnOnce(result.text + " The mail stays in " + kSpoolDir + "/ and is not sent again.");
      // A refusal does not block the queue; the next mail is tried in the same pass.
      return true;
    case SendOutcome::kTryLater:
      ++mail.attempts;
      spool_.Update(id, mail);
      return false;
  }
  return false;
}

void Mailer::WarnOnce(const std::string& text) {
  {
    std::lock_guard lock(warnedMutex_);
    // insert reports false for a text already warned about. warn_ is then called outside the lock.
    if (!warned_.insert(text).second) return;
  }
  if (warn_) warn_(text);
}

void Mailer::WarnAboutSettings() {
  const MailSettings settings = ReadMailSettings();
  if (!settings.enabled) return;
  if (settings.insecure) WarnOnce("MAIL: the mail server's certificate is not checked (mail_insecure=1).");
  if (!settings.requireTls && settings.server.rfind("smtp://", 0) == 0)
    WarnOnce("MAIL: mail may travel unencrypted when the server offers no STARTTLS (mail_require_tls=0).");
}

}  // namespace parlavo::mail
