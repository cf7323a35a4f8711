#include "mail/mail_commands.h"

#include <termios.h>
#include <unistd.h>

#include <ctime>

#include "mail/header_text.h"
#include "mail/mail_texts.h"
#include "mail/new_call_mail.h"
#include "mail/password_file.h"
#include "mail/smtp_sender.h"

namespace parlavo::mail {
namespace {

bool ReadLine(std::FILE* in, std::string& line) {
  line.clear();
  for (int c; (c = std::fgetc(in)) != EOF;) {
    if (c == '\n') return true;
    line += static_cast<char>(c);
  }
  return !line.empty();
}

}  // namespace

std::string SendTestMail(int lcid) {
  const PasswordRead password = ReadMailPassword();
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
  return result.outcome == SendOutcome::kSent ? "" : result.text;
}

bool ReadPassword(std::FILE* in, std::string& password) {
  const int fd = fileno(in);
  termios saved{};
  if (!isatty(fd) || tcgetattr(fd, &saved) != 0) return ReadLine(in, password);
  std::fputs("Mail password: ", stderr);
  termios quiet = saved;
  quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
  tcsetattr(fd, TCSAFLUSH, &quiet);
  const bool read = ReadLine(in, password);
  tcsetattr(fd, TCSAFLUSH, &saved);
  std::fputs("\n", stderr);
  return read;
}

}  // namespace parlavo::mail
