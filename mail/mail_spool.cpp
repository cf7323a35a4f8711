/*
 * Stores each outgoing mail as a directory entry holding a key=value description and the
 * attachment. Add builds the entry under a .new- name, flushes it and renames it into place. Ids
 * lists finished entries in time order, Read and Update go through the description, and Remove
 * renames an entry back to a .new- name before deleting it. RemoveUnfinished clears every .new-
 * directory, which covers both interrupted Adds and interrupted Removes.
 */
#include "mail/mail_spool.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <system_error>

#include <unistd.h>

#include "config/config_store.h"
#include "platform/atomic_file.h"

namespace parlavo::mail {
namespace fs = std::filesystem;

namespace {

constexpr const char* kDescription = "mail.txt";
constexpr const char* kAttachment = "attachment";
constexpr const char* kUnfinishedPrefix = ".new-";
// A description is read up to 1 MiB; anything past that is cut off before parsing.
constexpr std::streamsize kMaxDescriptionBytes = 1 << 20;

bool WriteWhole(const std::string& path, const std::string& text) {
  os::AtomicFile file(path);
  return file.ok() && file.Write(text.data(), text.size()) && file.Commit(true);
}

// Unknown keys are ignored.
void SetField(SpoolMail& mail, const std::string& key, const std::string& value) {
  if (key == "subject") mail.subject = value;
  else if (key == "attachment") mail.attachmentName = value;
  else if (key == "type") mail.contentType = value;
  else if (key == "message-id") mail.messageId = value;
  else if (key == "date") mail.date = value;
  else if (key == "attempts") mail.attempts = config::ParseSettingInt(value);
  else if (key == "failed") mail.failed = value;
}

}  // namespace

// Header lines of key=value come first, then a blank line, then the body; failed appears only when
// it is set.
std::string FormatSpoolMail(const SpoolMail& mail) {
  std::ostringstream out;
  out << "subject=" << mail.subject << "\nattachment=" << mail.attachmentName << "\ntype=" << mail.contentType
      << "\nmessage-id=" << mail.messageId << "\ndate=" << mail.date << "\nattempts=" << mail.attempts << "\n";
  if (!mail.failed.empty()) out << "failed=" << mail.failed << "\n";
  out << "\n" << mail.body;
  return out.str();
}

std::optional<SpoolMail> ParseSpoolMail(const std::string& text) {
  // The first blank line ends the header, so the body may itself hold blank lines.
  const size_t bodyAt = text.find("\n\n");
  if (bodyAt == std::string::npos) return std::nullopt;
  SpoolMail mail;
  std::istringstream header(text.substr(0, bodyAt));
  for (std::string line; std::getline(header, line);) {
    const size_t eq = line.find('=');
    // A header line without '=' makes the whole text invalid.
    if (eq == std::string::npos) return std::nullopt;
    SetField(mail, line.substr(0, eq), line.substr(eq + 1));
  }
  mail.body = text.substr(bodyAt + 2);
  // An entry must have a message id and an attachment name.
  if (mail.messageId.empty() || mail.attachmentName.empty()) return std::nullopt;
  return mail;
}

std::string MailSpool::NewId() const {
  static std::atomic<unsigned> sequence = 0;
  // The microseconds are zero-padded to 20 digits so that ids sort by time as text; the process id
  // and a counter tell apart ids made in the same microsecond.
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  char id[64];
  std::snprintf(id, sizeof id, "%020lld-%d-%u",
                static_cast<long long>(std::chrono::duration_cast<std::chrono::microseconds>(now).count()),
                static_cast<int>(getpid()), sequence++);
  return id;
}

std::string MailSpool::Add(const SpoolMail& mail,
                           const std::function<bool(const std::string& path)>& writeAttachment) {
  std::error_code ec;
  fs::create_directories(dir_, ec);
  const std::string id = NewId();
  const fs::path unfinished = fs::path(dir_) / (kUnfinishedPrefix + id);
  const std::string attachment = (unfinished / kAttachment).string();
  // The description's durable commit also flushes the entry's folder, so the
  // attachment's data and name are on the disk before the entry is renamed.
  const bool made = fs::create_directory(unfinished, ec) && writeAttachment(attachment) && os::SyncToDisk(attachment) &&
                    WriteWhole((unfinished / kDescription).string(), FormatSpoolMail(mail));
  // A failed rename leaves ec set, which the next test catches.
  if (made) fs::rename(unfinished, fs::path(dir_) / id, ec);
  if (!made || ec) {
    // On any failure the half-made entry is removed, so no partial entry stays.
    fs::remove_all(unfinished, ec);
    return {};
  }
  // Flushes the spool folder so the rename itself is on the disk before the id is returned.
  os::SyncToDisk(dir_);
  return id;
}

std::vector<std::string> MailSpool::Ids() const {
  std::vector<std::string> ids;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(dir_, ec)) {
    const std::string name = entry.path().filename().string();
    // Entries still being made or removed, and anything that is not a directory, are skipped.
    if (name.rfind(kUnfinishedPrefix, 0) != 0 && entry.is_directory(ec)) ids.push_back(name);
  }
  // The zero-padded time prefixes make this order oldest first.
  std::sort(ids.begin(), ids.end());
  return ids;
}

std::optional<SpoolMail> MailSpool::Read(const std::string& id) const {
  std::ifstream in(fs::path(dir_) / id / kDescription, std::ios::binary);
  if (!in) return std::nullopt;
  std::string text(static_cast<size_t>(kMaxDescriptionBytes), '\0');
  in.read(text.data(), kMaxDescriptionBytes);
  text.resize(static_cast<size_t>(in.gcount()));
  return ParseSpoolMail(text);
}

bool MailSpool::Update(const std::string& id, const SpoolMail& mail) {
  return WriteWhole((fs::path(dir_) / id / kDescription).string(), FormatSpoolMail(mail));
}

void MailSpool::Remove(const std::string& id) {
  // Renamed out of the way first, so a kill half-way through never leaves a
  // description whose attachment is gone.
  std::error_code ec;
  const fs::path doomed = fs::path(dir_) / (kUnfinishedPrefix + id);
  fs::rename(fs::path(dir_) / id, doomed, ec);
  // If the rename fails, the entry stays untouched.
  if (!ec) fs::remove_all(doomed, ec);
}

std::string MailSpool::AttachmentPath(const std::string& id) const {
  return (fs::path(dir_) / id / kAttachment).string();
}

int MailSpool::RetryRefused() {
  int count = 0;
  for (const std::string& id : Ids()) {
    std::optional<SpoolMail> mail = Read(id);
    if (!mail || mail->failed.empty()) continue;
    mail->failed.clear();
    mail->attempts = 0;
    // Only descriptions that were rewritten successfully are counted.
    count += Update(id, *mail) ? 1 : 0;
  }
  return count;
}

void MailSpool::RemoveUnfinished() {
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(dir_, ec)) {
    // Entries left half-removed by Remove share the prefix, so they are removed too.
    if (entry.path().filename().string().rfind(kUnfinishedPrefix, 0) == 0) {
      std::error_code ignored;
      fs::remove_all(entry.path(), ignored);
    }
  }
}

}  // namespace parlavo::mail
