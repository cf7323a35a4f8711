#pragma once
// The mail spool: every mail waits in a folder of the data directory until
// the server has accepted it, so nothing is lost when the server is away or
// the program ends. An entry is a folder holding the mail's description
// (mail.txt) and its attachment; it is made under a temporary name and
// renamed into place whole, and its description is rewritten atomically.

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace parlavo::mail {

inline constexpr const char* kSpoolDir = "mail-spool";

struct SpoolMail {
  std::string subject;         // UTF-8, no control characters
  std::string body;            // UTF-8 text
  std::string attachmentName;  // the name the recipient sees
  std::string contentType;     // of the attachment
  std::string messageId;       // "<...>", kept across tries so a resend is the same mail
  std::string date;            // the Date header, the time the mail was made
  int attempts = 0;            // tries that failed for the time being
  std::string failed;          // why the server refused it for good; empty while it is still sent
};

class MailSpool {
 public:
  explicit MailSpool(std::string dir = kSpoolDir) : dir_(std::move(dir)) {}

  // Adds `mail`; `writeAttachment` writes the attachment to the path it is
  // given and returns false on failure. Returns the entry's id once the whole
  // entry is flushed to the disk, or the empty text when the entry could not
  // be made (nothing is left behind then).
  std::string Add(const SpoolMail& mail, const std::function<bool(const std::string& path)>& writeAttachment);
  // Ids of all entries, oldest first.
  std::vector<std::string> Ids() const;
  std::optional<SpoolMail> Read(const std::string& id) const;
  bool Update(const std::string& id, const SpoolMail& mail);
  void Remove(const std::string& id);
  std::string AttachmentPath(const std::string& id) const;
  // Makes refused mails ordinary waiting ones again; how many there were.
  int RetryRefused();
  // Removes entries that were being made when the program ended.
  void RemoveUnfinished();

 private:
  std::string NewId() const;

  std::string dir_;
};

// The description's text, and back; nullopt for a text that is not one.
std::string FormatSpoolMail(const SpoolMail& mail);
std::optional<SpoolMail> ParseSpoolMail(const std::string& text);

}  // namespace parlavo::mail
