#pragma once
// Sends one mail through libcurl's SMTP: smtp:// with STARTTLS (required
// unless mail_require_tls is 0) or smtps://, with authentication and checked
// server certificates. The mail is built with libcurl's MIME API: a UTF-8
// text part and the attachment in base64.

#include <optional>
#include <stop_token>
#include <string>

#include "mail/mail_settings.h"
#include "mail/mail_spool.h"

namespace parlavo::mail {

enum class SendOutcome {
  kSent,      // the server accepted the mail
  kTryLater,  // no connection, a 4xx reply, an interrupted transfer
  kRefused,   // a 5xx reply, refused login or certificate, unusable settings
};

struct SendResult {
  SendOutcome outcome = SendOutcome::kTryLater;
  std::string text;  // what went wrong, for the owner; empty when sent
};

// Sends `mail` with the attachment at `attachmentPath` (none when empty).
// A requested `stop` aborts the transfer (kTryLater).
SendResult SendMail(const MailSettings& settings, const std::optional<std::string>& password, const SpoolMail& mail,
                    const std::string& attachmentPath, std::stop_token stop = {});

// Initialises libcurl once for the process; call before any thread sends.
void InitMailLibrary();

}  // namespace parlavo::mail
