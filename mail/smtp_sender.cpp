/*
 * Sends one spooled mail over SMTP with libcurl. SendMail first rejects unusable settings. It then
 * sets up an easy handle with timeouts, security options, recipients, headers and a MIME body of a
 * text part and an optional attachment, and classifies curl's result and the server's reply into
 * sent, try later or refused. A stop token is watched two ways: the transfer callback aborts, and
 * SocketCutter shuts down the connection's socket.
 */
#include "mail/smtp_sender.h"

#include <curl/curl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <functional>
#include <memory>
#include <mutex>

#include "mail/header_text.h"

namespace parlavo::mail {
namespace {

constexpr long kConnectTimeoutS = 30;
constexpr long kLowSpeedBytesPerS = 1;
constexpr long kLowSpeedTimeS = 120;

struct CurlFree {
  void operator()(CURL* c) const { curl_easy_cleanup(c); }
  void operator()(curl_mime* m) const { curl_mime_free(m); }
  void operator()(curl_slist* l) const { curl_slist_free_all(l); }
};
using Easy = std::unique_ptr<CURL, CurlFree>;
using Mime = std::unique_ptr<curl_mime, CurlFree>;
using List = std::unique_ptr<curl_slist, CurlFree>;

// curl_slist_append is given the list's head and returns the new head, which the unique_ptr owns
// again.
void Append(List& list, const std::string& line) { list.reset(curl_slist_append(list.release(), line.c_str())); }

std::string SettingsProblem(const MailSettings& s) {
  if (s.server.rfind("smtp://", 0) != 0 && s.server.rfind("smtps://", 0) != 0)
    return "MAIL: mail_server must begin with smtp:// or smtps:// (it is \"" + WithoutControls(s.server) + "\").";
  if (s.to.empty()) return "MAIL: mail_to names no recipient.";
  return {};
}

std::string JoinedRecipients(const MailSettings& s) {
  std::string all;
  // Addresses are joined with ", " and no separator before the first.
  for (const std::string& address : s.to) all += (all.empty() ? "" : ", ") + WithoutControls(address);
  return all;
}

List Headers(const MailSettings& s, const SpoolMail& mail) {
  List headers;
  Append(headers, "Date: " + mail.date);
  Append(headers, "From: " + WithoutControls(s.from));
  Append(headers, "To: " + JoinedRecipients(s));
  Append(headers, "Subject: " + EncodeHeaderText(mail.subject));
  Append(headers, "Message-ID: " + WithoutControls(mail.messageId));
  return headers;
}

// Mail text lines end in CR LF; the quoted-printable encoder keeps those as line breaks.
std::string WithCrLf(const std::string& text) {
  std::string out;
  for (char c : text) {
    // Each LF gets a CR in front: "a\nb" becomes "a\r\nb".
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

Mime Body(CURL* curl, const SpoolMail& mail, const std::string& attachmentPath) {
  Mime mime(curl_mime_init(curl));
  curl_mimepart* text = curl_mime_addpart(mime.get());
  const std::string lines = WithCrLf(mail.body);
  curl_mime_data(text, lines.data(), lines.size());
  curl_mime_type(text, "text/plain; charset=UTF-8");
  curl_mime_encoder(text, "quoted-printable");
  if (!attachmentPath.empty()) {
    curl_mimepart* audio = curl_mime_addpart(mime.get());
    curl_mime_filedata(audio, attachmentPath.c_str());
    curl_mime_filename(audio, EncodeHeaderText(mail.attachmentName).c_str());
    curl_mime_type(audio, mail.contentType.c_str());
    curl_mime_encoder(audio, "base64");
  }
  return mime;
}

void SetSecurity(CURL* curl, const MailSettings& s, const std::optional<std::string>& password) {
  // With requireTls, a server that cannot do TLS fails the send; otherwise TLS is only tried.
  curl_easy_setopt(curl, CURLOPT_USE_SSL, static_cast<long>(s.requireTls ? CURLUSESSL_ALL : CURLUSESSL_TRY));
  if (!s.user.empty()) curl_easy_setopt(curl, CURLOPT_USERNAME, s.user.c_str());
  // A password is set only together with a user name.
  if (!s.user.empty() && password) curl_easy_setopt(curl, CURLOPT_PASSWORD, password->c_str());
  if (!s.caFile.empty()) curl_easy_setopt(curl, CURLOPT_CAINFO, s.caFile.c_str());
  if (s.insecure) {
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 0L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 0L);
  }
}

int AbortWhenStopped(void* stop, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  // A nonzero return makes libcurl abort with CURLE_ABORTED_BY_CALLBACK.
  return static_cast<std::stop_token*>(stop)->stop_requested() ? 1 : 0;
}

// libcurl waits for the server's answer to the end of the mail without
// calling back, so a stop alone could wait for a hanging server as long as
// the low-speed limit. A stop therefore also shuts the connection's socket
// down, which ends that wait at once; the socket is known from its opening
// to its closing only, so no other file is ever touched.
class SocketCutter {
 public:
  // If the token is already stopped, the callback runs Cut right here, so a socket opened later is
  // shut down in Open.
  explicit SocketCutter(std::stop_token stop) : onStop_(stop, [this] { Cut(); }) {}

  static curl_socket_t Open(void* cutter, curlsocktype, curl_sockaddr* address) {
    const int fd = socket(address->family, address->socktype | SOCK_CLOEXEC, address->protocol);
    auto* self = static_cast<SocketCutter*>(cutter);
    std::lock_guard lock(self->mutex_);
    self->fd_ = fd;
    // Covers a stop that came before the socket existed.
    if (self->cut_ && fd >= 0) shutdown(fd, SHUT_RDWR);
    return fd < 0 ? CURL_SOCKET_BAD : fd;
  }
  static int Close(void* cutter, curl_socket_t fd) {
    auto* self = static_cast<SocketCutter*>(cutter);
    std::lock_guard lock(self->mutex_);
    // Only forgets the descriptor if it is the one recorded, so Cut never acts on a closed number.
    if (self->fd_ == fd) self->fd_ = -1;
    return close(fd);
  }

 private:
  void Cut() {
    std::lock_guard lock(mutex_);
    cut_ = true;
    if (fd_ >= 0) shutdown(fd_, SHUT_RDWR);
  }

  std::mutex mutex_;
  int fd_ = -1;
  bool cut_ = false;
  std::stop_callback<std::function<void()>> onStop_;
};

bool IsRefusal(CURLcode code) {
  switch (code) {
    case CURLE_LOGIN_DENIED:
    case CURLE_USE_SSL_FAILED:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_URL_MALFORMAT:
    case CURLE_UNSUPPORTED_PROTOCOL:
    case CURLE_READ_ERROR:
      return true;
    default:
      return false;
  }
}

SendResult Classify(CURLcode code, long reply, const char* detail) {
  if (code == CURLE_OK) return {SendOutcome::kSent, {}};
  // An empty error buffer falls back to curl's general text for the code.
  const std::string what = *detail ? detail : curl_easy_strerror(code);
  const std::string text = reply >= 400 ? "MAIL: the mail server answered " + std::to_string(reply) + " (" + what + ")."
                                        : "MAIL: " + what + ".";
  // A reply of 550 is refused, while 421 or no reply with a timeout is tried later. Login and
  // certificate errors without a 4xx reply are refused. An abort by the stop callback is always
  // tried later.
  const bool refused = code != CURLE_ABORTED_BY_CALLBACK && (reply >= 500 || (reply < 400 && IsRefusal(code)));
  return {refused ? SendOutcome::kRefused : SendOutcome::kTryLater, text};
}

}  // namespace

void InitMailLibrary() {
  static std::once_flag once;
  // curl_global_init runs once however many threads call this.
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

SendResult SendMail(const MailSettings& settings, const std::optional<std::string>& password, const SpoolMail& mail,
                    const std::string& attachmentPath, std::stop_token stop) {
  // Unusable settings are refused before any connection.
  if (std::string problem = SettingsProblem(settings); !problem.empty()) return {SendOutcome::kRefused, problem};
  InitMailLibrary();
  SocketCutter cutter(stop);  // outlives the handle, whose cleanup closes the socket
  Easy curl(curl_easy_init());
  if (!curl) return {SendOutcome::kTryLater, "MAIL: libcurl could not start."};
  CURL* c = curl.get();
  char detail[CURL_ERROR_SIZE] = "";
  curl_easy_setopt(c, CURLOPT_ERRORBUFFER, detail);
  curl_easy_setopt(c, CURLOPT_URL, settings.server.c_str());
  // Keeps libcurl from using signals, which a background thread must avoid.
  curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, kConnectTimeoutS);
  curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, kLowSpeedBytesPerS);
  curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, kLowSpeedTimeS);
  // Progress must be on for the transfer callback to be called.
  curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, AbortWhenStopped);
  curl_easy_setopt(c, CURLOPT_XFERINFODATA, &stop);
  curl_easy_setopt(c, CURLOPT_OPENSOCKETFUNCTION, SocketCutter::Open);
  curl_easy_setopt(c, CURLOPT_OPENSOCKETDATA, &cutter);
  curl_easy_setopt(c, CURLOPT_CLOSESOCKETFUNCTION, SocketCutter::Close);
  curl_easy_setopt(c, CURLOPT_CLOSESOCKETDATA, &cutter);
  SetSecurity(c, settings, password);
  const std::string from = "<" + WithoutControls(settings.from) + ">";
  curl_easy_setopt(c, CURLOPT_MAIL_FROM, from.c_str());
  List recipients;
  for (const std::string& address : settings.to) Append(recipients, "<" + WithoutControls(address) + ">");
  curl_easy_setopt(c, CURLOPT_MAIL_RCPT, recipients.get());
  List headers = Headers(settings, mail);
  curl_easy_setopt(c, CURLOPT_HTTPHEADER, headers.get());
  Mime body = Body(c, mail, attachmentPath);
  curl_easy_setopt(c, CURLOPT_MIMEPOST, body.get());
  const CURLcode code = curl_easy_perform(c);
  long reply = 0;
  // reply stays 0 when the server never answered.
  curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &reply);
  return Classify(code, reply, detail);
}

}  // namespace parlavo::mail
