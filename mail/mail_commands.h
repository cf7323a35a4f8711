#pragma once
// The owner's mail commands, shared by the programs: a test mail sent at once.

#include <optional>
#include <string>

#include "mail/mail_settings.h"

namespace parlavo::mail {

// Sends the test mail with the settings in force. Returns the empty text on
// success, else what went wrong.
std::string SendTestMail(int lcid);
// The same with the given settings and password (nullopt: none), so a
// settings window can try what it shows before anything is saved.
std::string SendTestMail(int lcid, const MailSettings& settings, const std::optional<std::string>& password);

}  // namespace parlavo::mail
