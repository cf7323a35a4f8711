#pragma once
// The owner's mail commands, shared by the programs: a test mail sent at
// once, and the password set from a terminal or standard input.

#include <cstdio>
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

// Reads a password: from the terminal without echo (asking on stderr) when
// `in` is one, else the first line of `in`. False when nothing could be read.
bool ReadPassword(std::FILE* in, std::string& password);

}  // namespace parlavo::mail
