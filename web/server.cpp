#include "web/server.h"

#include <httplib.h>

#include <arpa/inet.h>

#include <charconv>
#include <filesystem>
#include <fstream>

#include "config/config_store.h"
#include "engine/call_store.h"
#include "web/bounded_pool.h"
#include "web/call_access.h"
#include "web/certificate.h"
#include "web/language.h"
#include "web/password.h"
#include "web/resources.h"

namespace parlavo::web {
namespace {

using httplib::Request;
using httplib::Response;
using HandlerResponse = httplib::Server::HandlerResponse;

constexpr int kIoTimeoutSeconds = 5;
constexpr std::chrono::seconds kEventHeartbeat{15};
constexpr size_t kKeptEvents = 64;
constexpr size_t kAudioChunkBytes = 64 * 1024;
constexpr size_t kMaxRanges = 8;
constexpr int kDefaultPerPage = 50;
constexpr const char* kCallRoute = R"(/api/calls/(\d{1,4}))";

constexpr const char* kContentSecurityPolicy =
    "default-src 'none'; script-src 'self'; style-src 'self'; img-src 'self'; media-src 'self'; "
    "connect-src 'self'; form-action 'self'; frame-ancestors 'none'; base-uri 'none'";

void SetSecurityHeaders(Response& res) {
  res.set_header("Content-Security-Policy", kContentSecurityPolicy);
  res.set_header("X-Content-Type-Options", "nosniff");
  res.set_header("X-Frame-Options", "DENY");
  res.set_header("Referrer-Policy", "no-referrer");
  res.set_header("Cross-Origin-Opener-Policy", "same-origin");
  res.set_header("Cross-Origin-Resource-Policy", "same-origin");
  res.set_header("Cache-Control", "no-store");
}

void SendJson(Response& res, int status, const std::string& json) {
  res.status = status;
  res.set_content(json, "application/json; charset=utf-8");
}

void SendError(Response& res, int status, const std::string& code) {
  SendJson(res, status, "{\"error\":" + JsonString(code) + "}");
}

bool ChangesState(const Request& req) { return req.method != "GET" && req.method != "HEAD"; }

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

void SendResource(Response& res, const Resource& r) {
  res.set_content(r.data, r.size, ContentType(r.path));
  res.set_header("Cache-Control", "no-cache");
}

// A whole decimal number in [low, high], else `fallback` when absent, else -1.
int NumberParam(const Request& req, const char* name, int low, int high, int fallback) {
  if (!req.has_param(name)) return fallback;
  const std::string text = req.get_param_value(name);
  int value = -1;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || text.empty() || value < low || value > high)
    return -1;
  return value;
}

// The call number a kCallRoute match names, or 0 when outside 1..9999.
int CallNumber(const Request& req) {
  int number = 0;
  const std::string text = req.matches[1];
  std::from_chars(text.data(), text.data() + text.size(), number);
  return number >= 1 && number <= engine::kMaxCallNumber ? number : 0;
}

// httplib 0.11 serves a range past the end of the content as a broken
// response; ranges are made to fit the file here first. False when no byte
// of a range exists (416). Too many ranges are ignored (the whole file).
bool FitRanges(httplib::Ranges& ranges, size_t size) {
  if (ranges.size() > kMaxRanges) ranges.clear();
  const auto end = static_cast<ssize_t>(size);
  for (auto& [first, last] : ranges) {
    if (first < 0 ? last == 0 : first >= end) return false;
    if (first >= 0 && last >= end) last = end - 1;
  }
  return true;
}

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
  if (!cert.empty() && !key.empty()) {
    options.certFile = cert;
    options.keyFile = key;
  }
  return options;
}

WebServer::WebServer(WebOptions options) : options_(std::move(options)) {}

WebServer::~WebServer() { Stop(); }

std::string WebServer::Start() {
  if (options_.port < 0 || options_.port > 65535) return "web_port must be 0..65535";
  if (!options_.tls && !IsLoopbackAddress(options_.address))
    return "plain HTTP is only served on a loopback address; set web_tls=1 to listen on " + options_.address;
  if (options_.tls) {
    if (options_.certFile == kOwnCertFile && options_.keyFile == kOwnKeyFile) {
      const std::string error = EnsureSelfSignedCertificate(kOwnCertFile, kOwnKeyFile, options_.address);
      if (!error.empty()) return "self-signed certificate: " + error;
    }
    server_ = std::make_unique<httplib::SSLServer>(options_.certFile.c_str(), options_.keyFile.c_str());
  } else {
    server_ = std::make_unique<httplib::Server>();
  }
  if (!server_->is_valid()) return "cannot load the certificate " + options_.certFile + " and key " + options_.keyFile;
  server_->new_task_queue = [] { return new BoundedPool(kWorkerThreads, kWaitingConnections); };
  server_->set_payload_max_length(kMaxBodyBytes);
  server_->set_read_timeout(kIoTimeoutSeconds);
  server_->set_write_timeout(kIoTimeoutSeconds);
  server_->set_keep_alive_timeout(kIoTimeoutSeconds);
  Route();
  port_ = options_.port == 0 ? server_->bind_to_any_port(options_.address)
                             : (server_->bind_to_port(options_.address, options_.port) ? options_.port : -1);
  if (port_ <= 0) {
    server_.reset();
    return "cannot listen on " + options_.address + " port " + std::to_string(options_.port);
  }
  listener_ = std::thread([this] { server_->listen_after_bind(); });
  // httplib's stop() is lost when it comes before the loop runs.
  while (!server_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  return "";
}

void WebServer::Stop() {
  {
    std::lock_guard lock(eventMutex_);
    stopping_ = true;
  }
  eventArrived_.notify_all();
  if (server_) server_->stop();
  if (listener_.joinable()) listener_.join();
  server_.reset();
}

void WebServer::NotifyNewCall(const engine::CallRecord& record) {
  {
    std::lock_guard lock(eventMutex_);
    events_.push_back({nextEventId_++, CallJson(record)});
    if (events_.size() > kKeptEvents) events_.pop_front();
  }
  eventArrived_.notify_all();
}

void WebServer::Route() {
  httplib::Server& s = *server_;
  s.set_pre_routing_handler([this](const Request& req, Response& res) {
    return Admit(req, res) ? HandlerResponse::Unhandled : HandlerResponse::Handled;
  });
  for (const Resource& r : kResources) {
    if (r.path.starts_with("/lang/")) continue;
    const std::string path = r.path == "/index.html" ? "/" : r.path == "/login.html" ? "/login" : std::string(r.path);
    s.Get(path, [&r](const Request&, Response& res) { SendResource(res, r); });
  }
  s.Get("/lang.json", [](const Request& req, Response& res) {
    const std::string language = ChooseLanguage(req.get_header_value("Accept-Language"));
    SendResource(res, *FindResource("/lang/" + language + ".json"));
    res.set_header("Vary", "Accept-Language");
    res.set_header("Content-Language", language);
  });
  s.Post("/api/login", [this](const Request& req, Response& res) { Login(req, res); });
  s.Post("/api/logout", [this](const Request& req, Response& res) { Logout(req, res); });
  s.Get("/api/session", [this](const Request& req, Response& res) { SessionInfo(req, res); });
  s.Post("/api/active", [](const Request& req, Response& res) {
    if (req.body != "0" && req.body != "1") return SendError(res, 400, "bad-value");
    config::CfgWrite(config::keys::kParlavoActive, req.body == "1" ? 1 : 0);
    SendJson(res, 200, std::string("{\"active\":") + (req.body == "1" ? "true" : "false") + "}");
  });
  s.Get("/api/calls", [this](const Request& req, Response& res) { ListPage(req, res); });
  s.Get(std::string(kCallRoute) + "/audio", [this](const Request& req, Response& res) { SendAudio(req, res, false); });
  s.Get(std::string(kCallRoute) + "/download",
        [this](const Request& req, Response& res) { SendAudio(req, res, true); });
  s.Post(std::string(kCallRoute) + "/heard", [](const Request& req, Response& res) {
    const int number = CallNumber(req);
    if (!number || !MarkHeard(number)) return SendError(res, 404, "no-call");
    engine::AnswerResetNewCalls();
    SendJson(res, 200, "{\"heard\":true}");
  });
  s.Delete(kCallRoute, [](const Request& req, Response& res) {
    const int number = CallNumber(req);
    if (!number || !FindCall(number)) return SendError(res, 404, "no-call");
    const std::string error = DeleteCall(number);
    if (!error.empty()) return SendError(res, 500, error);
    engine::AnswerResetNewCalls();
    res.status = 204;
  });
  s.Get("/api/events", [this](const Request& req, Response& res) { Events(req, res); });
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
      res.set_redirect("/login", 303);
    }
    return false;
  }
  if (!ChangesState(req)) return true;
  const bool tokenOk = req.path == "/api/login" || (csrf && SameSecret(req.get_header_value("X-CSRF-Token"), *csrf));
  if (!SameOrigin(req) || !tokenOk) {
    SendError(res, 403, "forgery");
    return false;
  }
  return true;
}

// The request comes from a page of this server: its Origin is this server's
// own and the browser does not call it cross-site.
bool WebServer::SameOrigin(const Request& req) const {
  const std::string host = req.get_header_value("Host");
  const std::string origin = req.get_header_value("Origin");
  const std::string site = req.get_header_value("Sec-Fetch-Site");
  if (host.empty() || req.get_header_value_count("Origin") != 1) return false;
  if (!site.empty() && site != "same-origin") return false;
  return origin == (options_.tls ? "https://" : "http://") + host;
}

std::string WebServer::SessionToken(const Request& req) const {
  const std::string prefix = CookieName(options_.tls) + "=";
  for (size_t i = 0; i < req.get_header_value_count("Cookie"); ++i) {
    const std::string cookies = req.get_header_value("Cookie", i);
    size_t start = 0;
    while (start < cookies.size()) {
      const size_t end = std::min(cookies.find(';', start), cookies.size());
      std::string_view item(cookies.data() + start, end - start);
      while (item.starts_with(' ')) item.remove_prefix(1);
      if (item.starts_with(prefix)) return std::string(item.substr(prefix.size()));
      start = end + 1;
    }
  }
  return "";
}

void WebServer::Login(const Request& req, Response& res) {
  if (!HasOwnerPassword()) return SendError(res, 503, "no-password");
  std::lock_guard lock(loginMutex_);
  const TimePoint now = options_.now();
  if (const auto wait = guard_.WaitBefore(now); wait.count() > 0) {
    res.set_header("Retry-After", std::to_string(wait.count()));
    return SendJson(res, 429, "{\"error\":\"wait\",\"seconds\":" + std::to_string(wait.count()) + "}");
  }
  if (!CheckOwnerPassword(req.get_param_value("password"))) {
    if (guard_.Failed(now)) {
      options_.warn("web: " + std::to_string(kLockoutFailures) + " wrong passwords in a row; web logins locked for " +
                    std::to_string(kLockoutTime.count()) + " minutes");
    }
    return SendError(res, 401, "wrong-password");
  }
  guard_.Succeeded();
  const NewSession session = sessions_.Create(now);
  const auto maxAge = std::chrono::duration_cast<std::chrono::seconds>(kSessionLifetime).count();
  res.set_header("Set-Cookie", CookieName(options_.tls) + "=" + session.token + "; Path=/; Max-Age=" +
                                   std::to_string(maxAge) + "; HttpOnly; SameSite=Strict" +
                                   (options_.tls ? "; Secure" : ""));
  SendJson(res, 200, "{\"csrf\":" + JsonString(session.csrfToken) + "}");
}

void WebServer::Logout(const Request& req, Response& res) {
  sessions_.Remove(SessionToken(req));
  res.set_header("Set-Cookie", CookieName(options_.tls) + "=; Path=/; Max-Age=0; HttpOnly; SameSite=Strict" +
                                   (options_.tls ? "; Secure" : ""));
  res.status = 204;
}

void WebServer::SessionInfo(const Request& req, Response& res) {
  const auto csrf = sessions_.CsrfToken(SessionToken(req), options_.now());
  const bool active = config::CfgRead(config::keys::kParlavoActive) != 0;
  SendJson(res, 200, "{\"csrf\":" + JsonString(csrf.value_or("")) + ",\"active\":" + (active ? "true" : "false") + "}");
}

void WebServer::ListPage(const Request& req, Response& res) {
  const int page = NumberParam(req, "page", 0, engine::kMaxCallNumber, 0);
  const int perPage = NumberParam(req, "per", 1, kMaxPerPage, kDefaultPerPage);
  if (page < 0 || perPage < 0) return SendError(res, 400, "bad-page");
  const CallPage calls = ListCalls(page, perPage);
  std::string json = "{\"total\":" + std::to_string(calls.total) + ",\"page\":" + std::to_string(page) +
                     ",\"per\":" + std::to_string(perPage) + ",\"calls\":[";
  for (size_t i = 0; i < calls.calls.size(); ++i) json += (i ? "," : "") + CallJson(calls.calls[i]);
  SendJson(res, 200, json + "]}");
}

void WebServer::SendAudio(const Request& req, Response& res, bool download) {
  const int number = CallNumber(req);
  const std::string wav = number ? PlayableWav(number) : "";
  std::error_code ec;
  const auto size = wav.empty() ? 0 : std::filesystem::file_size(wav, ec);
  auto file = std::make_shared<std::ifstream>(wav, std::ios::binary);
  if (wav.empty() || ec || !*file) return SendError(res, 404, "no-audio");
  // The request object is httplib's own, not const; only its ranges are fitted.
  auto& ranges = const_cast<httplib::Ranges&>(req.ranges);
  if (!FitRanges(ranges, size)) {
    ranges.clear();
    res.set_header("Content-Range", "bytes */" + std::to_string(size));
    return SendError(res, 416, "bad-range");
  }
  if (download) res.set_header("Content-Disposition", "attachment; filename=\"" + wav + "\"");
  res.set_header("Accept-Ranges", "bytes");
  res.set_content_provider(size, "audio/wav", [file](size_t offset, size_t length, httplib::DataSink& sink) {
    std::vector<char> buffer(std::min(length, kAudioChunkBytes));
    file->seekg(static_cast<std::streamoff>(offset));
    if (!file->read(buffer.data(), static_cast<std::streamsize>(buffer.size()))) return false;
    return sink.write(buffer.data(), buffer.size());
  });
}

void WebServer::Events(const Request& req, Response& res) {
  if (++openStreams_ > static_cast<int>(kWorkerThreads / 2)) {
    --openStreams_;
    return SendError(res, 503, "too-many-streams");
  }
  auto lastSeen = std::make_shared<uint64_t>(0);
  {
    std::lock_guard lock(eventMutex_);
    *lastSeen = nextEventId_ - 1;
    uint64_t resumeFrom = 0;
    const std::string header = req.get_header_value("Last-Event-ID");
    const auto [end, error] = std::from_chars(header.data(), header.data() + header.size(), resumeFrom);
    if (!header.empty() && error == std::errc() && end == header.data() + header.size() && resumeFrom < nextEventId_)
      *lastSeen = resumeFrom;
  }
  res.set_header("X-Accel-Buffering", "no");
  res.set_chunked_content_provider(
      "text/event-stream",
      [this, lastSeen, token = SessionToken(req)](size_t, httplib::DataSink& sink) {
        std::string out;
        if (!NextEvents(*lastSeen, token, out)) {
          sink.done();
          return true;
        }
        return sink.write(out.data(), out.size());
      },
      [this](bool) { --openStreams_; });
}

// Waits for calls newer than `lastSeen` (or sends a heartbeat comment after
// a while); false when the stream must end (server stopping, session over).
bool WebServer::NextEvents(uint64_t& lastSeen, const std::string& token, std::string& out) {
  std::unique_lock lock(eventMutex_);
  eventArrived_.wait_for(lock, kEventHeartbeat, [&] { return stopping_ || nextEventId_ - 1 > lastSeen; });
  if (stopping_) return false;
  for (const Event& event : events_) {
    if (event.id <= lastSeen) continue;
    out += "id: " + std::to_string(event.id) + "\nevent: call\ndata: " + event.data + "\n\n";
    lastSeen = event.id;
  }
  lastSeen = nextEventId_ - 1;
  if (out.empty()) out = ": keep-alive\n\n";
  lock.unlock();
  return sessions_.CsrfToken(token, options_.now()).has_value();
}

}  // namespace parlavo::web
