/*
 * Sends a test mail at once with the texts for the given language, a fresh message id and the
 * current date, without making a spool entry.
 */
#include "mail/mail_commands.h"

#include <ctime>

#include "mail/header_text.h"
#include "mail/mail_texts.h"
#include "mail/new_call_mail.h"
#include "mail/password_file.h"
#include "mail/smtp_sender.h"

namespace parlavo::mail {

std::string SendTestMail(int lcid) {
  const PasswordRead password = ReadMailPassword();
  // A password that cannot be read is reported as it is, and nothing is sent.
  if (!password.error.empty()) return password.error;
  return SendTestMail(lcid, ReadMailSettings(), password.password);
}

std::string SendTestMail(int lcid, const MailSettings& settings, const std::optional<std::string>& password) {
  SpoolMail mail;
  mail.subject = std::string(TextsFor(lcid).testSubject);
  mail.body = std::string(TextsFor(lcid).testBody) + "\n";
  mail.messageId = NewMessageId(settings.from);
  mail.date = MailDate(std::time(nullptr));
  const SendResult result = SendMail(settings, password, mail, {});
  // Only a kSent outcome gives the empty text; any other outcome gives the sender's text.
  return result.outcome == SendOutcome::kSent ? "" : result.text;
}

}  // namespace parlavo::mail
