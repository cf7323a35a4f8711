/*
 * Puts the answering machine's web page and JSON API on HttpServer. Start checks the options,
 * prepares a self-signed certificate when the program's own files are named, and sends every
 * request to Handle on a worker thread. Handle runs Admit, then serves /lang.json, an embedded
 * page file or the first matching /api route, else 404. Sessions, the login guard and the phone
 * recording are members that every worker uses. events_ and streams_ are guarded by eventMutex_:
 * NotifyNewCall and NotifyLineState write to them, and Events replays them and adds streams.
 */
#include "web/server.h"

#include <arpa/inet.h>

#include <charconv>
#include <filesystem>
#include <fstream>
#include <regex>

#include "config/config_store.h"
#include "engine/call_store.h"
#include "web/answering_times.h"
#include "web/byte_ranges.h"
#include "web/call_access.h"
#include "web/certificate.h"
#include "web/greetings.h"
#include "web/http_server.h"
#include "web/language.h"
#include "web/line_status.h"
#include "web/password.h"
#include "web/resources.h"

namespace parlavo::web {
namespace {

using Request = HttpRequest;
using Response = HttpReply;

// Only the newest 64 call events are kept for replay to a reconnecting page; NotifyNewCall drops
// the oldest.
constexpr size_t kKeptEvents = 64;
constexpr int kDefaultPerPage = 50;

// media-src blob: lets the page play a greeting it has recorded before sending it.
constexpr const char* kContentSecurityPolicy =
    "default-src 'none'; script-src 'self'; style-src 'self'; img-src 'self'; media-src 'self' blob:; "
    "connect-src 'self'; form-action 'self'; frame-ancestors 'none'; base-uri 'none'";

// Admit sets these before any other step, so refusals and redirects carry them too; SendResource
// later relaxes Cache-Control to no-cache for page files.
void SetSecurityHeaders(Response& res) {
  res.Set("Content-Security-Policy", kContentSecurityPolicy);
  res.Set("X-Content-Type-Options", "nosniff");
  res.Set("X-Frame-Options", "DENY");
  res.Set("Referrer-Policy", "no-referrer");
  res.Set("Cross-Origin-Opener-Policy", "same-origin");
  res.Set("Cross-Origin-Resource-Policy", "same-origin");
  res.Set("Cache-Control", "no-store");
}

void SendJson(Response& res, int status, const std::string& json) {
  res.status = status;
  res.SetContent(json, "application/json; charset=utf-8");
}

void SendError(Response& res, int status, const std::string& code) {
  SendJson(res, status, "{\"error\":" + JsonString(code) + "}");
}

// Every method but GET and HEAD, DELETE included, needs a session, the same origin and the CSRF
// token.
bool ChangesState(const Request& req) { return req.method != "GET" && req.method != "HEAD"; }

// A route's request method; HEAD is answered as GET without the body. Both
// branches are views: `"GET" : req.method` would make a temporary string,
// gone before the view is read.
std::string_view RouteMethod(const Request& req) {
  return req.method == "HEAD" ? std::string_view("GET") : std::string_view(req.method);
}

// Without a session only POST /api/login and GET or HEAD of the login page's own files pass; PUT
// /login, for one, is not public.
bool IsPublic(const Request& req) {
  if (req.method == "POST") return req.path == "/api/login";
  if (ChangesState(req)) return false;
  return req.path == "/login" || req.path == "/login.js" || req.path == "/app.css" || req.path == "/lang.json";
}

const Resource* FindResource(std::string_view path) {
  for (const Resource& r : kResources)
    if (r.path == path) return &r;
  return nullptr;
}

std::string ContentType(std::string_view path) {
  if (path.ends_with(".html")) return "text/html; charset=utf-8";
  if (path.ends_with(".css")) return "text/css; charset=utf-8";
  if (path.ends_with(".js")) return "text/javascript; charset=utf-8";
  if (path.ends_with(".json")) return "application/json; charset=utf-8";
  if (path.ends_with(".svg")) return "image/svg+xml";
  return "application/octet-stream";
}

// The page file a GET names: "/" is the list, "/login" the login page; the
// language files only through /lang.json.
const Resource* PageFile(std::string_view path) {
  // /index.html and /login.html are refused by name below, so each page has exactly one URL.
  if (path == "/") return FindResource("/index.html");
  if (path == "/login") return FindResource("/login.html");
  if (path.starts_with("/lang/") || path == "/index.html" || path == "/login.html") return nullptr;
  return FindResource(path);
}

void SendResource(Response& res, const Resource& r) {
  // The embedded bytes are copied into the reply; no-cache lets the browser keep the file but
  // revalidate it.
  res.SetContent(std::string(r.data, r.size), ContentType(r.path));
  res.Set("Cache-Control", "no-cache");
}

// A whole decimal number in [low, high], else `fallback` when absent, else -1.
int NumberParam(const Request& req, const char* name, int low, int high, int fallback) {
  if (!req.HasParam(name)) return fallback;
  const std::string text = req.Param(name);
  int value = -1;
  // "page=12" gives 12; "12x" fails the end check, "" and "-3" with low 0 fail too, each giving
  // -1.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || text.empty() || value < low || value > high)
    return -1;
  return value;
}

// The call number the route's "(\d{1,4})" names, or 0 when outside 1..9999.
int CallNumber(const std::smatch& match) {
  // Routes without a capture group match with size 1 and get 0; at most four digits, so stoi
  // cannot overflow.
  if (match.size() < 2) return 0;
  const int number = std::stoi(match[1]);
  return number >= 1 && number <= engine::kMaxCallNumber ? number : 0;
}

// The answer's body: the file's parts a Range header asks for, a single
// part as it is, several as multipart/byteranges.
void SetFileParts(Response& res, const std::string& file, uint64_t size, const std::vector<ByteRange>& ranges,
                  const std::string& type) {
  // The transport sends res.file as pieces, each a text prefix followed by length bytes from
  // offset first.
  res.file = file;
  // A 1000-byte file with first 0 and length 500 gives "bytes 0-499/1000".
  const auto contentRange = [size](const ByteRange& r) {
    return "bytes " + std::to_string(r.first) + "-" + std::to_string(r.first + r.length - 1) + "/" +
           std::to_string(size);
  };
  // An empty list means the whole file, with the status left as it is.
  if (ranges.empty()) {
    res.Set("Content-Type", type);
    res.pieces = {{"", 0, size}};
    return;
  }
  res.status = 206;
  if (ranges.size() == 1) {
    res.Set("Content-Type", type);
    res.Set("Content-Range", contentRange(ranges.front()));
    res.pieces = {{"", ranges.front().first, ranges.front().length}};
    return;
  }
  // Each part gets the boundary and its own headers, the first without a leading CRLF; the last
  // piece has length 0 and adds only the closing delimiter.
  const std::string boundary = RandomHex(12);
  res.Set("Content-Type", "multipart/byteranges; boundary=" + boundary);
  for (const ByteRange& r : ranges) {
    res.pieces.push_back({std::string(res.pieces.empty() ? "" : "\r\n") + "--" + boundary +
                              "\r\nContent-Type: " + type + "\r\nContent-Range: " + contentRange(r) + "\r\n\r\n",
                          r.first, r.length});
  }
  res.pieces.push_back({"\r\n--" + boundary + "--\r\n", 0, 0});
}

// Browsers accept a __Host- cookie only with Secure and Path=/ over HTTPS, which Login sets only
// with TLS; plain HTTP uses the plain name.
std::string CookieName(bool tls) { return tls ? "__Host-parlavo_session" : "parlavo_session"; }

}  // namespace

bool IsLoopbackAddress(const std::string& address) {
  in_addr v4{};
  if (inet_pton(AF_INET, address.c_str(), &v4) == 1) return (ntohl(v4.s_addr) >> 24) == 127;
  in6_addr v6{};
  return address == "localhost" || (inet_pton(AF_INET6, address.c_str(), &v6) == 1 && IN6_IS_ADDR_LOOPBACK(&v6));
}

WebOptions WebOptionsFromSettings() {
  using namespace config;
  WebOptions options;
  options.address = CfgRead(keys::kWebAddress);
  options.port = CfgRead(keys::kWebPort);
  options.tls = CfgRead(keys::kWebTls) != 0;
  const std::string cert = CfgRead(keys::kWebCertFile);
  const std::string key = CfgRead(keys::kWebKeyFile);
  // Certificate and key are taken only as a pair; one without the other keeps the defaults for
  // both.
  if (!cert.empty() && !key.empty()) {
    options.certFile = cert;
    options.keyFile = key;
  }
  return options;
}

namespace {

// The request routes below /api/; "(\d{1,4})" is a call's number.
struct Route {
  const char* method;
  std::regex path;
  void (WebServer::*handle)(const HttpRequest&, int, HttpReply&);
};

}  // namespace

WebServer::WebServer(WebOptions options) : options_(std::move(options)) {}

WebServer::~WebServer() { Stop(); }

int WebServer::port() const { return http_ ? http_->port() : 0; }

std::string WebServer::Start() {
  // Without a call index given, one over the current directory is used.
  if (!options_.calls) options_.calls = std::make_shared<engine::CallIndex>(".");
  if (options_.port < 0 || options_.port > 65535) return "web_port must be 0..65535";
  if (!options_.tls && !IsLoopbackAddress(options_.address))
    return "plain HTTP is only served on a loopback address; set web_tls=1 to listen on " + options_.address;
  // A certificate is ensured only when both paths are the program's own files; other files are the
  // owner's to provide.
  if (options_.tls && options_.certFile == kOwnCertFile && options_.keyFile == kOwnKeyFile) {
    const std::string error = EnsureSelfSignedCertificate(kOwnCertFile, kOwnKeyFile, options_.address);
    if (!error.empty()) return "self-signed certificate: " + error;
  }
  HttpServerOptions http;
  http.address = options_.address;
  http.port = options_.port;
  http.tls = options_.tls;
  http.certFile = options_.certFile;
  http.keyFile = options_.keyFile;
  http.workerThreads = kWorkerThreads;
  http.maxConnections = kMaxConnections;
  // Greetings are the only large bodies, and only in a session.
  http.bodyLimit = [this](const HttpRequest& head) {
    const bool upload = head.method == "POST" && head.path == "/api/greetings/upload" &&
                        sessions_.CsrfToken(SessionToken(head), options_.now());
    return upload ? kMaxGreetingBytes : kMaxBodyBytes;
  };
  http_ = std::make_unique<HttpServer>(http, [this](HttpRequest& req) { return Handle(req); });
  // On failure http_ is dropped, so port() reports 0 and Stop has nothing to stop.
  if (std::string error = http_->Start(); !error.empty()) {
    http_.reset();
    return error;
  }
  return "";
}

// The transport stops first, so no handler touches streams_ while it is cleared; a second call, as
// from the destructor, finds http_ empty.
void WebServer::Stop() {
  if (http_) http_->Stop();
  http_.reset();
  std::lock_guard lock(eventMutex_);
  streams_.clear();
}

void WebServer::NotifyNewCall(const engine::CallRecord& record) {
  std::lock_guard lock(eventMutex_);
  // Ids grow by one per call, so Last-Event-ID can name where a page left off.
  const uint64_t id = nextEventId_++;
  events_.push_back({id, CallJson(record)});
  if (events_.size() > kKeptEvents) events_.pop_front();
  // Events holds this same lock while it replays and registers a stream, so each call reaches a
  // new stream once, by replay or by broadcast.
  Broadcast(events_.back().Text());
}

// Line events carry no id: a page that comes back gets the state of the
// moment first, so none are kept for it.
void WebServer::NotifyLineState() {
  std::lock_guard lock(eventMutex_);
  Broadcast(LineEvent());
}

// Server-sent event format: a blank line ends the event.
std::string WebServer::LineEvent() const {
  return "event: line\ndata: " + LineStateJson(options_.lineState()) + "\n\n";
}

// Callers hold eventMutex_. Closed streams are skipped and later pruned by Events; a stream whose
// session has ended is closed instead of fed.
void WebServer::Broadcast(const std::string& text) {
  for (const auto& stream : streams_) {
    if (!stream->open()) continue;
    if (stream->stillWanted()) {
      stream->Send(text);
    } else {
      stream->End();
    }
  }
}

HttpReply WebServer::Handle(const HttpRequest& req) {
  // Built once, on the first request; the first route whose method matches and whose regex matches
  // the whole path wins.
  static const Route kRoutes[] = {
      {"POST", std::regex("/api/login"), &WebServer::Login},
      {"POST", std::regex("/api/logout"), &WebServer::Logout},
      {"GET", std::regex("/api/session"), &WebServer::SessionInfo},
      {"POST", std::regex("/api/active"), &WebServer::SetActive},
      {"GET", std::regex("/api/calls"), &WebServer::ListPage},
      {"GET", std::regex(R"(/api/calls/(\d{1,4})/audio)"), &WebServer::PlayAudio},
      {"GET", std::regex(R"(/api/calls/(\d{1,4})/download)"), &WebServer::DownloadAudio},
      {"POST", std::regex(R"(/api/calls/(\d{1,4})/heard)"), &WebServer::MarkCallHeard},
      {"DELETE", std::regex(R"(/api/calls/(\d{1,4}))"), &WebServer::DeleteCallFiles},
      {"GET", std::regex("/api/events"), &WebServer::Events},
      {"GET", std::regex("/api/line"), &WebServer::CurrentLineState},
      {"GET", std::regex("/api/greetings"), &WebServer::GreetingList},
      {"GET", std::regex("/api/greetings/audio"), &WebServer::PlayGreeting},
      {"POST", std::regex("/api/greetings/upload"), &WebServer::UploadGreeting},
      {"POST", std::regex("/api/greetings/restore"), &WebServer::RestoreGreeting},
      {"GET", std::regex("/api/answering"), &WebServer::AnsweringTimes},
      {"POST", std::regex("/api/answering"), &WebServer::SetAnsweringTimes},
      {"GET", std::regex("/api/record-welcome"), &WebServer::PhoneRecordingState},
      {"POST", std::regex("/api/record-welcome"), &WebServer::ArmPhoneRecording},
  };
  HttpReply res;
  // On refusal Admit has already filled res.
  if (!Admit(req, res)) return res;
  const std::string_view method = RouteMethod(req);
  if (method == "GET" && req.path == "/lang.json") {
    const std::string language = ChooseLanguage(req.Header("Accept-Language"));
    // Vary tells caches the answer depends on Accept-Language.
    SendResource(res, *FindResource("/lang/" + language + ".json"));
    res.Set("Vary", "Accept-Language");
    res.Set("Content-Language", language);
    return res;
  }
  // Embedded page files take precedence over the routes, for GET and HEAD only.
  if (const Resource* file = method == "GET" ? PageFile(req.path) : nullptr) {
    SendResource(res, *file);
    return res;
  }
  for (const Route& route : kRoutes) {
    std::smatch match;
    if (method != route.method || !std::regex_match(req.path, match, route.path)) continue;
    const int number = CallNumber(match);
    // A number outside the range, as in /api/calls/0/audio, ends the search with 404 instead of
    // trying later routes.
    if (match.size() > 1 && !number) break;
    (this->*route.handle)(req, number, res);
    return res;
  }
  SendError(res, 404, "not-found");
  return res;
}

// Runs before every route: bounds the headers, sets the security headers,
// lets only the login page through without a session and checks every
// state-changing request against cross-site forgery.
bool WebServer::Admit(const Request& req, Response& res) {
  SetSecurityHeaders(res);
  if (req.headers.size() > kMaxHeaders) {
    SendError(res, 431, "too-many-headers");
    return false;
  }
  const auto csrf = sessions_.CsrfToken(SessionToken(req), options_.now());
  if (!csrf && !IsPublic(req)) {
    if (req.path.starts_with("/api/")) {
      SendError(res, 401, "login");
    } else {
      res.Redirect("/login", 303);
    }
    return false;
  }
  if (!ChangesState(req)) return true;
  const bool tokenOk = req.path == "/api/login" || (csrf && SameSecret(req.Header("X-CSRF-Token"), *csrf));
  if (!SameOrigin(req) || !tokenOk) {
    SendError(res, 403, "forgery");
    return false;
  }
  return true;
}

// The request comes from a page of this server: its Origin is this server's
// own and the browser does not call it cross-site.
bool WebServer::SameOrigin(const Request& req) const {
  const std::string host = req.Header("Host");
  const std::string origin = req.Header("Origin");
  const std::string site = req.Header("Sec-Fetch-Site");
  // Exactly one Origin header is needed, so a state-changing request without one is refused; an
  // absent Sec-Fetch-Site is accepted, a present one must say same-origin.
  if (host.empty() || req.HeaderCount("Origin") != 1) return false;
  if (!site.empty() && site != "same-origin") return false;
  return origin == (options_.tls ? "https://" : "http://") + host;
}

// Scans every Cookie header and each ';'-separated item; the first item beginning with the
// cookie's name and '=' wins: "a=1; parlavo_session=abc" gives "abc", no such item gives "".
std::string WebServer::SessionToken(const Request& req) const {
  const std::string prefix = CookieName(options_.tls) + "=";
  for (size_t i = 0; i < req.HeaderCount("Cookie"); ++i) {
    const std::string cookies = req.Header("Cookie", i);
    size_t start = 0;
    while (start < cookies.size()) {
      const size_t end = std::min(cookies.find(';', start), cookies.size());
      std::string_view item(cookies.data() + start, end - start);
      while (item.starts_with(' ')) item.remove_prefix(1);
      if (item.starts_with(prefix)) return std::string(item.substr(prefix.size()));
      // end + 1 steps over the ';'; at the string's end the loop stops.
      start = end + 1;
    }
  }
  return "";
}

// With no password set the answer is 503 before any guard step. loginMutex_ serializes attempts,
// so two parallel guesses cannot both pass WaitBefore. An early attempt gets 429 and its wait
// without the password being checked.
void WebServer::Login(const Request& req, int, Response& res) {
  if (!HasOwnerPassword()) return SendError(res, 503, "no-password");
  std::lock_guard lock(loginMutex_);
  const TimePoint now = options_.now();
  if (const auto wait = guard_.WaitBefore(now); wait.count() > 0) {
    res.Set("Retry-After", std::to_string(wait.count()));
    return SendJson(res, 429, "{\"error\":\"wait\",\"seconds\":" + std::to_string(wait.count()) + "}");
  }
  if (!CheckOwnerPassword(req.Param("password"))) {
    // Failed is true only for the failure that starts the lock-out, so the warning is logged once
    // per lock-out.
    if (guard_.Failed(now)) {
      options_.warn("web: " + std::to_string(kLockoutFailures) + " wrong passwords in a row; web logins locked for " +
                    std::to_string(kLockoutTime.count()) + " minutes");
    }
    return SendError(res, 401, "wrong-password");
  }
  guard_.Succeeded();
  const NewSession session = sessions_.Create(now);
  // The cookie lives as long as a session does.
  const auto maxAge = std::chrono::duration_cast<std::chrono::seconds>(kSessionLifetime).count();
  res.Set("Set-Cookie", CookieName(options_.tls) + "=" + session.token + "; Path=/; Max-Age=" +
                                   std::to_string(maxAge) + "; HttpOnly; SameSite=Strict" +
                                   (options_.tls ? "; Secure" : ""));
  SendJson(res, 200, "{\"csrf\":" + JsonString(session.csrfToken) + "}");
}

void WebServer::Logout(const Request& req, int, Response& res) {
  sessions_.Remove(SessionToken(req));
  // Max-Age=0 with the same attributes as at login makes the browser drop the cookie.
  res.Set("Set-Cookie", CookieName(options_.tls) + "=; Path=/; Max-Age=0; HttpOnly; SameSite=Strict" +
                                   (options_.tls ? "; Secure" : ""));
  res.status = 204;
}

void WebServer::SessionInfo(const Request& req, int, Response& res) {
  const auto csrf = sessions_.CsrfToken(SessionToken(req), options_.now());
  const bool active = config::CfgRead(config::keys::kParlavoActive) != 0;
  // value_or keeps the JSON valid when no live session matches the cookie.
  SendJson(res, 200, "{\"csrf\":" + JsonString(csrf.value_or("")) + ",\"active\":" + (active ? "true" : "false") + "}");
}

void WebServer::SetActive(const Request& req, int, Response& res) {
  // The body must be exactly "0" or "1"; anything else changes nothing.
  if (req.body != "0" && req.body != "1") return SendError(res, 400, "bad-value");
  config::CfgWrite(config::keys::kParlavoActive, req.body == "1" ? 1 : 0);
  options_.log(std::string("web: answering machine switched ") + (req.body == "1" ? "on" : "off"));
  SendJson(res, 200, std::string("{\"active\":") + (req.body == "1" ? "true" : "false") + "}");
}

void WebServer::ListPage(const Request& req, int, Response& res) {
  const int page = NumberParam(req, "page", 0, engine::kMaxCallNumber, 0);
  const int perPage = NumberParam(req, "per", 1, kMaxPerPage, kDefaultPerPage);
  // NumberParam gives -1 for a malformed or out-of-range value; absent values use the fallbacks 0
  // and kDefaultPerPage.
  if (page < 0 || perPage < 0) return SendError(res, 400, "bad-page");
  const std::string query = req.Param("q");
  if (query.size() > kMaxQueryBytes) return SendError(res, 400, "bad-query");
  const CallPage calls = ListCalls(*options_.calls, page, perPage, query);
  std::string json = "{\"total\":" + std::to_string(calls.total) + ",\"page\":" + std::to_string(page) +
                     ",\"per\":" + std::to_string(perPage) + ",\"q\":" + JsonString(query) + ",\"calls\":[";
  for (size_t i = 0; i < calls.calls.size(); ++i) {
    if (i) json += ',';
    json += CallJson(*calls.calls[i]);
  }
  SendJson(res, 200, json + "]}");
}

void WebServer::PlayAudio(const Request& req, int number, Response& res) {
  SendWavFile(req, PlayableWav(*options_.calls, number), res, false);
}

void WebServer::DownloadAudio(const Request& req, int number, Response& res) {
  SendWavFile(req, PlayableWav(*options_.calls, number), res, true);
}

void WebServer::SendWavFile(const Request& req, const std::string& wav, Response& res, bool download) {
  std::error_code ec;
  // An empty path or a file whose size cannot be read is answered 404.
  const uint64_t size = wav.empty() ? 0 : std::filesystem::file_size(wav, ec);
  if (wav.empty() || ec) return SendError(res, 404, "no-audio");
  const auto ranges = RangesInFile(req.Header("Range"), size);
  // An empty list serves the whole file; no list at all means an unsatisfiable Range, answered 416
  // with the file's size.
  if (!ranges) {
    res.Set("Content-Range", "bytes */" + std::to_string(size));
    return SendError(res, 416, "bad-range");
  }
  // The file name offered is the path PlayableWav returned.
  if (download) res.Set("Content-Disposition", "attachment; filename=\"" + wav + "\"");
  res.Set("Accept-Ranges", "bytes");
  SetFileParts(res, wav, size, *ranges, "audio/wav");
}

void WebServer::MarkCallHeard(const Request&, int number, Response& res) {
  if (!MarkHeard(*options_.calls, number)) return SendError(res, 404, "no-call");
  engine::AnswerResetNewCalls();
  options_.log("web: call " + std::to_string(number) + " marked as heard");
  SendJson(res, 200, "{\"heard\":true}");
}

void WebServer::DeleteCallFiles(const Request&, int number, Response& res) {
  // FindCall first separates an unknown number (404) from a deletion that failed (500).
  if (!FindCall(*options_.calls, number)) return SendError(res, 404, "no-call");
  const std::string error = DeleteCall(*options_.calls, number);
  if (!error.empty()) return SendError(res, 500, error);
  engine::AnswerResetNewCalls();
  options_.log("web: call " + std::to_string(number) + " deleted");
  res.status = 204;
}

// An event stream of new calls and of the line's changes, beginning with
// the calls a reconnecting page missed and the line's state now. Streams
// whose page has gone are closed by the transport at once, so reloads never
// use up the limit.
void WebServer::Events(const Request& req, int, Response& res) {
  std::lock_guard lock(eventMutex_);
  // Closed streams are pruned before counting, so a page that reloaded no longer takes a slot.
  std::erase_if(streams_, [](const auto& stream) { return !stream->open(); });
  if (streams_.size() >= kMaxEventStreams) return SendError(res, 503, "too-many-streams");
  // A browser that reconnects by itself names the last event it has seen.
  uint64_t lastSeen = nextEventId_ - 1;
  const std::string header = req.Header("Last-Event-ID");
  uint64_t resumeFrom = 0;
  const auto [end, error] = std::from_chars(header.data(), header.data() + header.size(), resumeFrom);
  // The header must be a whole decimal below nextEventId_: with nextEventId_ 42 and "40", event 41
  // is replayed if it is still kept; "99" or "4x" is ignored.
  if (!header.empty() && error == std::errc() && end == header.data() + header.size() && resumeFrom < nextEventId_)
    lastSeen = resumeFrom;
  auto stream = std::make_shared<EventSink>();
  // Checked at each broadcast, so a logout or an expired session ends the stream at the next
  // event.
  stream->stillWanted = [this, token = SessionToken(req)] {
    return sessions_.CsrfToken(token, options_.now()).has_value();
  };
  std::string missed;
  for (const Event& event : events_)
    if (event.id > lastSeen) missed += event.Text();
  // The first send is the missed calls, then the current line state.
  stream->Send(missed + LineEvent());
  streams_.push_back(stream);
  res.Set("Content-Type", "text/event-stream");
  // Asks a buffering reverse proxy to pass each event on at once.
  res.Set("X-Accel-Buffering", "no");
  // The transport keeps the connection open and writes to it what later reaches this sink.
  res.events = std::move(stream);
}

void WebServer::CurrentLineState(const Request&, int, Response& res) {
  SendJson(res, 200, LineStateJson(options_.lineState()));
}

void WebServer::GreetingList(const Request&, int, Response& res) { SendJson(res, 200, GreetingsJson(ListGreetings())); }

// Only a listed greeting that is a RIFF file is played; the client names it
// as the list does.
void WebServer::PlayGreeting(const Request& req, int, Response& res) {
  const auto greetings = ListGreetings();
  const Greeting* greeting = FindGreeting(greetings, req.Param("file"));
  char head[4] = {};
  std::ifstream in(greeting ? greeting->file : std::string(), std::ios::binary);
  // A missing entry, an unreadable file or a header other than "RIFF" is answered 404.
  if (!greeting || !in.read(head, sizeof head) || std::string_view(head, 4) != "RIFF")
    return SendError(res, 404, "no-audio");
  SendWavFile(req, greeting->file, res, false);
}

void WebServer::UploadGreeting(const Request& req, int, Response& res) {
  const std::string file = req.Param("file");
  if (const std::string error = ReplaceGreeting(file, req.body); !error.empty())
    return SendError(res, error == "unknown-greeting" ? 404 : error == "write-failed" ? 500 : 400, error);
  options_.log("web: greeting " + file + " replaced (" + std::to_string(req.body.size()) + " bytes)");
  SendJson(res, 200, GreetingsJson(ListGreetings()));
}

void WebServer::RestoreGreeting(const Request& req, int, Response& res) {
  const std::string file = req.Param("file");
  if (const std::string error = RestorePreviousGreeting(file); !error.empty())
    return SendError(res, error == "unknown-greeting" ? 404 : error == "write-failed" ? 500 : 400, error);
  options_.log("web: previous greeting " + file + " put back");
  SendJson(res, 200, GreetingsJson(ListGreetings()));
}

void WebServer::AnsweringTimes(const Request&, int, Response& res) { SendJson(res, 200, AnsweringTimesJson()); }

// One setting as "key=...&value=default~DD-DD,HH:MM-HH:MM,value~...".
void WebServer::SetAnsweringTimes(const Request& req, int, Response& res) {
  const std::string key = req.Param("key");
  std::string written;
  // written receives the value as stored, which the log line reports.
  if (const std::string error = SetAnsweringTime(key, req.Param("value"), written); !error.empty())
    return SendError(res, 400, error);
  options_.log("web: " + key + " set to " + written);
  SendJson(res, 200, AnsweringTimesJson());
}

// Asked by the page while armed; takes over a recording whose call is over.
void WebServer::PhoneRecordingState(const Request&, int, Response& res) {
  std::string adopted;
  const std::string json = phoneRecording_.StateJson(adopted);
  // Logged here, after StateJson has released the recording's lock.
  if (!adopted.empty()) options_.log(adopted);
  SendJson(res, 200, json);
}

void WebServer::ArmPhoneRecording(const Request& req, int, Response& res) {
  if (const std::string error = phoneRecording_.Arm(); !error.empty()) return SendError(res, 400, error);
  options_.log("web: the next call records the welcome text");
  // The reply is the state right after arming, as the page would poll it.
  PhoneRecordingState(req, 0, res);
}

}  // namespace parlavo::web
