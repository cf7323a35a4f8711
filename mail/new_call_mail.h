#pragma once
// The mail of a stored call: whether it is sent, and its subject, text and
// attachment in the interface language.

#include <string>

#include "engine/answer.h"
#include "mail/mail_settings.h"
#include "mail/mail_spool.h"

namespace parlavo::mail {

// Whether `record` is mailed: a listed call whose message is long enough, or
// any listed call when calls without a message are mailed too.
bool ShouldMail(const engine::CallRecord& record, const MailSettings& settings);

// The spool entry of `record`'s mail (its attachment is made by WriteAttachment).
SpoolMail MakeCallMail(const engine::CallRecord& record, const MailSettings& settings, int lcid);

// Writes the call's recording to `path` as 16-bit WAV or as Opus.
bool WriteAttachment(const engine::CallRecord& record, const MailSettings& settings, const std::string& path);

// A new Message-ID for a mail from `from`.
std::string NewMessageId(const std::string& from);

}  // namespace parlavo::mail
