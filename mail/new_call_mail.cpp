/*
 * Builds the spool entry for a stored call: the subject and a plain-text body of labelled lines in
 * the chosen language, the attachment's file name and type, a fresh Message-ID and the mail date.
 * ShouldMail decides whether a call gets a mail at all. WriteAttachment later turns the call's
 * .ALW recording into the WAV or Opus file at the path the spool chooses.
 */
#include "mail/new_call_mail.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <random>

#include "audio/wav_writer.h"
#include "config/list_files.h"
#include "mail/header_text.h"
#include "mail/mail_texts.h"
#include "mail/opus_file.h"

namespace parlavo::mail {
namespace {

std::string CallerOf(const engine::CallRecord& record) {
  // A call without a caller name is shown by its number.
  return record.caller.empty() ? record.callerNumber : record.caller;
}

// The area name of a number, without the " (...)" frame the list gives it.
std::string AreaOf(const std::string& number) {
  // The lookup is given a callback that does nothing.
  const std::string framed = config::LookupAreaName(number, [](const std::string&) {});
  // Strips two characters in front and one behind: " (Area)", 7 characters, gives substr(2, 4) =
  // "Area". Three characters or fewer give no area line.
  return framed.size() > 3 ? framed.substr(2, framed.size() - 3) : "";
}

std::string Line(std::string_view label, const std::string& value) {
  return std::string(label) + ": " + value + "\n";
}

std::string Body(const engine::CallRecord& record, const std::string& subject, int lcid) {
  const MailTexts& t = TextsFor(lcid);
  // The body repeats the subject as its first line.
  std::string body = subject + "\n\n" + Line(t.caller, WithoutControls(CallerOf(record)));
  if (!record.callerNumber.empty()) body += Line(t.number, WithoutControls(record.callerNumber));
  if (const std::string area = AreaOf(record.callerNumber); !area.empty()) body += Line(t.area, area);
  if (!record.port.empty()) body += Line(t.port, WithoutControls(record.port));
  body += Line(t.date, FormatDate(record.when, lcid));
  body += Line(t.time, FormatTime(record.when, lcid));
  // The seconds pattern has only "%d", so the empty value changes nothing; a length of 42 gives
  // "42 s".
  body += Line(t.length, Fill(t.seconds, "", record.length));
  return body;
}

std::string AttachmentName(const engine::CallRecord& record, bool opus, int lcid) {
  char when[64];
  // The time is written with dots between its parts before the whole name goes through
  // FileNameSafe.
  std::snprintf(when, sizeof when, " %04d-%02d-%02d %02d.%02d.%02d", record.when.year, record.when.month,
                record.when.day, record.when.hour, record.when.minute, record.when.second);
  return FileNameSafe(Fill(TextsFor(lcid).attachment, CallerOf(record)) + when) + (opus ? ".opus" : ".wav");
}

}  // namespace

bool ShouldMail(const engine::CallRecord& record, const MailSettings& settings) {
  // A call with number 0 is never mailed.
  if (!settings.enabled || record.number == 0) return false;
  // Without callsWithoutMessage, a call needs a message longer than 0 and at least minLength. With
  // minLength 5, a 3-second message is not mailed, and with minLength 0 an empty one still is not.
  return settings.callsWithoutMessage || (record.length > 0 && record.length >= settings.minLength);
}

SpoolMail MakeCallMail(const engine::CallRecord& record, const MailSettings& settings, int lcid) {
  SpoolMail mail;
  mail.subject = WithoutControls(Fill(TextsFor(lcid).subject, CallerOf(record)));
  mail.body = Body(record, mail.subject, lcid);
  mail.attachmentName = AttachmentName(record, settings.opus, lcid);
  mail.contentType = settings.opus ? "audio/ogg; codecs=opus" : "audio/wav";
  mail.messageId = NewMessageId(settings.from);
  mail.date = MailDate(std::time(nullptr));
  return mail;
}

bool WriteAttachment(const engine::CallRecord& record, const MailSettings& settings, const std::string& path) {
  return settings.opus ? ConvertAlwToOpus(record.alwName, path) : audio::ConvertAlwToWav(record.alwName, path, false);
}

std::string NewMessageId(const std::string& from) {
  std::random_device random;
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  char id[96];
  // The id is the clock count since the epoch, a dot, and two 32-bit random values as 16 hex
  // digits, followed by the sender's domain.
  std::snprintf(id, sizeof id, "<%lld.%08x%08x@", static_cast<long long>(now.count()), random(), random());
  return id + DomainOf(from) + ">";
}

}  // namespace parlavo::mail
