// HTTP-level tests of the web page server: access before login, sessions,
// forgery checks, the lock-out, the call routes and hostile requests.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <memory>
#include <set>
#include <thread>

#include "tests/web/web_fixture.h"
#include "web/call_access.h"

namespace parlavo::test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// -1 stands for "no response", so a status assertion fails instead of dereferencing an empty
// result.
int Status(const httplib::Result& res) { return res ? res->status : -1; }

// A blocking TCP connection to the server on loopback; -1 when it failed.
int ConnectTo(int port) {
  // The address is loopback, so only the port varies between servers.
  sockaddr_in to{};
  to.sin_family = AF_INET;
  to.sin_port = htons(static_cast<uint16_t>(port));
  to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  if (connect(fd, reinterpret_cast<const sockaddr*>(&to), sizeof to) != 0) {
    close(fd);
    return -1;
  }
  return fd;
}

// A page's event stream on a connection of its own, open until destroyed
// (the page goes away): the request as a browser sends it, then the answer.
class EventStream {
 public:
  // The 10 s receive timeout keeps every read from blocking forever. status_ stays -1 when
  // connecting, sending or reading the header block fails.
  EventStream(int port, const std::string& cookie) : fd_(ConnectTo(port)) {
    timeval limit{10, 0};
    setsockopt(fd_, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
    const std::string request = "GET /api/events HTTP/1.1\r\nHost: 127.0.0.1\r\nAccept: text/event-stream\r\nCookie: " +
                                cookie + "\r\n\r\n";
    // The code is read from the status line, e.g. "HTTP/1.1 503 ..." gives 503.
    if (send(fd_, request.data(), request.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(request.size()) &&
        ReadUntil("\r\n\r\n") && received_.starts_with("HTTP/1.1 "))
      status_ = std::stoi(received_.substr(9, 3));
  }
  // Closing the socket is what the server sees when a page goes away.
  ~EventStream() { close(fd_); }
  int status() const { return status_; }
  // Reads until `text` has arrived; false when the connection ends or 10 s pass first.
  bool ReadUntil(const std::string& text) {
    char buffer[4096];
    // received_ keeps everything read so far, so text that already arrived, even before an earlier
    // match, is found without reading again.
    while (received_.find(text) == std::string::npos) {
      const ssize_t n = recv(fd_, buffer, sizeof buffer, 0);
      // 0 means the server closed the connection; -1 includes the receive timeout.
      if (n <= 0) return false;
      received_.append(buffer, static_cast<size_t>(n));
    }
    return true;
  }

 private:
  int fd_;
  int status_ = -1;
  std::string received_;
};

// A new stream, tried again for up to five seconds while the server answers 503.
std::unique_ptr<EventStream> OpenStreamWithin5s(int port, const std::string& cookie) {
  // Up to 101 tries 50 ms apart, about five seconds. Any status other than 503 returns at once,
  // and after the last try the stream is returned whatever its status. Each refused stream is
  // destroyed, and so closed, when the loop goes round.
  for (int attempt = 0;; ++attempt) {
    auto stream = std::make_unique<EventStream>(port, cookie);
    if (stream->status() != 503 || attempt == 100) return stream;
    std::this_thread::sleep_for(50ms);
  }
}

struct Part {
  std::string contentRange;
  std::string body;
};

// The parts of a multipart/byteranges answer; none when it is not one.
std::vector<Part> MultipartBody(const httplib::Response& res) {
  // The delimiter is "--" plus the boundary from Content-Type. Each part's headers run from a
  // delimiter to the blank line, and its body runs to the CRLF before the next delimiter. The loop
  // stops at the delimiter followed by "--", and a part without either end makes the whole result
  // empty.
  const std::string type = res.get_header_value("Content-Type");
  const std::string prefix = "multipart/byteranges; boundary=";
  if (!type.starts_with(prefix)) return {};
  const std::string delimiter = "--" + type.substr(prefix.size());
  std::vector<Part> parts;
  size_t at = res.body.find(delimiter);
  while (at != std::string::npos && res.body.compare(at + delimiter.size(), 2, "--") != 0) {
    const size_t headersEnd = res.body.find("\r\n\r\n", at);
    const size_t next = res.body.find("\r\n" + delimiter, headersEnd);
    if (headersEnd == std::string::npos || next == std::string::npos) return {};
    const std::string headers = res.body.substr(at, headersEnd - at);
    const size_t rangeAt = headers.find("Content-Range: ");
    // 15 is the length of "Content-Range: "; the value is cut at the CR that ends the header line.
    const std::string range = rangeAt == std::string::npos ? "" : headers.substr(rangeAt + 15);
    parts.push_back({range.substr(0, range.find('\r')), res.body.substr(headersEnd + 4, next - headersEnd - 4)});
    // Skipping the CRLF leaves at on the next delimiter.
    at = next + 2;
  }
  return parts;
}

// Reads by full path, for files outside the working directory such as the trash.
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Before login: the login page and its files give 200, other pages redirect with 303 to /login,
// and API routes give 401. Every answer carries the same security headers.
TEST_F(WebFixture, NothingButTheLoginPageBeforeLogin) {
  auto client = Client();
  struct Case {
    const char* path;
    int status;
  };
  for (const Case& c : {Case{"/login", 200}, Case{"/login.js", 200}, Case{"/app.css", 200}, Case{"/lang.json", 200},
                        Case{"/", 303}, Case{"/app.js", 303}, Case{"/index.html", 303}, Case{"/no-such-page", 303},
                        Case{"/api/calls", 401}, Case{"/api/session", 401}, Case{"/api/calls/1/audio", 401},
                        Case{"/api/events", 401}, Case{"/api/line", 401}}) {
    auto res = client.Get(c.path);
    ASSERT_TRUE(res) << c.path;
    EXPECT_EQ(res->status, c.status) << c.path;
    EXPECT_NE(res->get_header_value("Content-Security-Policy").find("default-src 'none'"), std::string::npos) << c.path;
    EXPECT_EQ(res->get_header_value("X-Content-Type-Options"), "nosniff") << c.path;
    // Exactly one Cache-Control header, not two added by different layers.
    EXPECT_EQ(res->get_header_value_count("Cache-Control"), 1u) << c.path;
    if (c.status == 303) {
      EXPECT_EQ(res->get_header_value("Location"), "/login") << c.path;
    }
  }
  // A call with audio, then a mark-heard and a delete without a session: both 401, the heard line
  // stays 0 and the WAV stays.
  AddCall(1, 3, 10, 5, 0, 500);
  auto changes = client.Post("/api/calls/1/heard", {{"Origin", Origin()}}, "", "text/plain");
  EXPECT_EQ(Status(changes), 401);
  EXPECT_EQ(Status(client.Delete("/api/calls/1", {{"Origin", Origin()}})), 401);
  EXPECT_EQ(Line("CALL0001.IDX", 6), "0");
  EXPECT_TRUE(fs::exists("CALL0001.WAV"));
}

TEST_F(WebFixture, PageTextsFollowTheBrowsersLanguage) {
  auto client = Client();
  // The first listed language is served when known ("nn-NO" gives nn), a region is dropped
  // ("de-AT" gives de), and an unknown language falls back to en.
  for (const auto& [header, language] : {std::pair{"nn-NO,nb;q=0.9", "nn"}, std::pair{"de-AT", "de"},
                                         std::pair{"ja", "en"}}) {
    auto res = client.Get("/lang.json", {{"Accept-Language", header}});
    ASSERT_EQ(Status(res), 200);
    EXPECT_NE(res->body.find(std::string("\"lang\": \"") + language + "\""), std::string::npos) << header;
    // Vary tells caches the answer depends on Accept-Language.
    EXPECT_EQ(res->get_header_value("Vary"), "Accept-Language");
  }
}

TEST_F(WebFixture, LoginGivesHttpOnlyStrictCookieAndSessionEndsAtLogoutAndExpiry) {
  auto client = Client();
  auto wrong = client.Post("/api/login", {{"Origin", Origin()}}, "password=wrong", "application/x-www-form-urlencoded");
  EXPECT_EQ(Status(wrong), 401);
  EXPECT_FALSE(wrong->has_header("Set-Cookie"));
  // After one failure the next login is delayed by 1 s (see the lock-out test), so time moves on
  // before logging in.
  now_ += 1s;

  auto res = client.Post("/api/login", {{"Origin", Origin()}}, std::string("password=") + kOwnerPassword,
                         "application/x-www-form-urlencoded");
  ASSERT_EQ(Status(res), 200);
  const std::string cookie = res->get_header_value("Set-Cookie");
  EXPECT_NE(cookie.find("HttpOnly"), std::string::npos);
  EXPECT_NE(cookie.find("SameSite=Strict"), std::string::npos);
  // 43200 seconds are 12 hours.
  EXPECT_NE(cookie.find("Max-Age=43200"), std::string::npos);
  // Over plain HTTP the cookie carries no Secure flag.
  EXPECT_EQ(cookie.find("Secure"), std::string::npos) << "plain HTTP on loopback";

  const Login first = LogIn();
  EXPECT_EQ(Status(client.Get("/api/calls", {{"Cookie", first.cookie}})), 200);
  // A cookie with one character added matches no session.
  EXPECT_EQ(Status(client.Get("/api/calls", {{"Cookie", first.cookie + "x"}})), 401);
  EXPECT_EQ(Status(client.Post("/api/logout", PageHeaders(first), "", "text/plain")), 204);
  EXPECT_EQ(Status(client.Get("/api/calls", {{"Cookie", first.cookie}})), 401);

  const Login second = LogIn();
  // One second before the lifetime ends the session still works; one second after it, it is
  // refused.
  now_ += web::kSessionLifetime - 1s;
  EXPECT_EQ(Status(client.Get("/api/calls", {{"Cookie", second.cookie}})), 200);
  now_ += 2s;
  EXPECT_EQ(Status(client.Get("/api/calls", {{"Cookie", second.cookie}})), 401);
}

TEST_F(WebFixture, HttpsWithSelfSignedCertificateKeptForTheNextStart) {
  StartServer(true);
  struct stat key {};
  // The private key is readable and writable by its owner only.
  ASSERT_EQ(stat(web::kOwnKeyFile, &key), 0);
  EXPECT_EQ(key.st_mode & 0777, 0600u);
  const std::string certificate = dir_.Read(web::kOwnCertFile);
  EXPECT_NE(certificate.find("BEGIN CERTIFICATE"), std::string::npos);

  auto client = Client();
  auto res = client.Post("/api/login", {{"Origin", Origin()}}, std::string("password=") + kOwnerPassword,
                         "application/x-www-form-urlencoded");
  ASSERT_EQ(Status(res), 200);
  const std::string cookie = res->get_header_value("Set-Cookie");
  // A __Host- cookie is only accepted by browsers with Secure, Path=/ and no Domain, which ties it
  // to this host.
  EXPECT_TRUE(cookie.starts_with("__Host-parlavo_session="));
  EXPECT_NE(cookie.find("; Secure"), std::string::npos);
  EXPECT_EQ(Status(client.Get("/api/calls", {{"Cookie", cookie.substr(0, cookie.find(';'))}})), 200);

  // A second start must reuse the stored certificate, not make a new one.
  StartServer(true);
  EXPECT_EQ(dir_.Read(web::kOwnCertFile), certificate);
}

TEST_F(WebFixture, PlainHttpOnlyOnLoopback) {
  for (const char* address : {"127.0.0.1", "127.1.2.3", "::1", "localhost"})
    EXPECT_TRUE(web::IsLoopbackAddress(address)) << address;
  for (const char* address : {"0.0.0.0", "192.168.1.5", "::", "128.0.0.1", "example.org", ""})
    EXPECT_FALSE(web::IsLoopbackAddress(address)) << address;
  web::WebOptions options;
  options.address = "0.0.0.0";
  options.port = 0;
  options.tls = false;
  web::WebServer server(options);
  // Plain HTTP on a non-loopback address is refused at Start, and the error names it.
  EXPECT_NE(server.Start().find("plain HTTP"), std::string::npos);
}

TEST_F(WebFixture, StateChangesNeedTheSessionTokenAndTheOwnOrigin) {
  AddCall(1, 3, 10, 5);
  const Login login = LogIn();
  auto client = Client();
  struct Case {
    const char* what;
    const char* header;
    std::string value;  // "" removes the header
  };
  // Each case changes exactly one of the four headers PageHeaders sets; all three routes must
  // answer 403.
  for (const Case& c : {Case{"no token", "X-CSRF-Token", ""}, Case{"wrong token", "X-CSRF-Token", login.csrf + "0"},
                        Case{"no origin", "Origin", ""}, Case{"foreign origin", "Origin", "https://evil.example"},
                        Case{"origin of another port", "Origin", "http://127.0.0.1:1"},
                        Case{"cross-site fetch", "Sec-Fetch-Site", "cross-site"}}) {
    httplib::Headers headers = PageHeaders(login);
    headers.erase(c.header);
    // An empty value leaves the header removed; any other value replaces it.
    if (!c.value.empty()) headers.emplace(c.header, c.value);
    EXPECT_EQ(Status(client.Post("/api/calls/1/heard", headers, "", "text/plain")), 403) << c.what;
    EXPECT_EQ(Status(client.Delete("/api/calls/1", headers)), 403) << c.what;
    EXPECT_EQ(Status(client.Post("/api/active", headers, "0", "text/plain")), 403) << c.what;
  }
  // None of the refused requests changed the call.
  EXPECT_EQ(Line("CALL0001.IDX", 6), "0");
  EXPECT_TRUE(fs::exists("CALL0001.IDX"));
  auto foreignLogin = client.Post("/api/login", {{"Origin", "https://evil.example"}},
                                  std::string("password=") + kOwnerPassword, "application/x-www-form-urlencoded");
  EXPECT_EQ(Status(foreignLogin), 403);
  // With the headers unchanged the same request succeeds, so each refusal above came from its one
  // changed header.
  EXPECT_EQ(Status(client.Post("/api/calls/1/heard", PageHeaders(login), "", "text/plain")), 200);
}

TEST_F(WebFixture, FailedLoginsDelayMoreAndTenLockOutWithOneWarning) {
  auto client = Client();
  const auto attempt = [&](const std::string& password) {
    return client.Post("/api/login", {{"Origin", Origin()}}, "password=" + password,
                       "application/x-www-form-urlencoded");
  };
  // Each of the first kLockoutFailures - 1 failures delays the next attempt, even with the right
  // password. Retry-After doubles from 1 s and is capped at 60, e.g. 4 after the third failure.
  // Adding 61 s moves past any delay.
  for (int failure = 1; failure < web::kLockoutFailures; ++failure) {
    ASSERT_EQ(Status(attempt("guess")), 401) << failure;
    auto early = attempt(kOwnerPassword);
    ASSERT_EQ(Status(early), 429) << "even the right password waits, failure " << failure;
    EXPECT_EQ(early->get_header_value("Retry-After"), std::to_string(std::min(1 << (failure - 1), 60)));
    now_ += 61s;
  }
  EXPECT_TRUE(warnings_.empty());
  // This failure reaches kLockoutFailures: the account locks and exactly one warning is given.
  EXPECT_EQ(Status(attempt("guess")), 401);
  ASSERT_EQ(warnings_.size(), 1u);
  EXPECT_NE(warnings_[0].find("locked"), std::string::npos);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Status(attempt(kOwnerPassword)), 429);
  EXPECT_EQ(warnings_.size(), 1u) << "refused attempts do not warn again";
  // After kLockoutTime the right password works and resets the count, so the next failure delays
  // only 1 s.
  now_ += web::kLockoutTime;
  EXPECT_EQ(Status(attempt(kOwnerPassword)), 200);
  EXPECT_EQ(Status(attempt("guess")), 401) << "a success clears the count";
  now_ += 1s;
  EXPECT_EQ(Status(attempt(kOwnerPassword)), 200);
}

TEST_F(WebFixture, CallListIsNewestFirstInPages) {
  AddCall(7, 1, 9, 12);
  AddCall(2, 5, 8, 0, 1);
  AddCall(3, 5, 9, 30);
  AddCall(9, 3, 23, 4);
  // Expected order: 4 and 3 (day 5 at 9, higher number first), 2 (day 5 at 8), 9 (day 3), 7 (day
  // 1).
  AddCall(4, 5, 9, 8);  // same minute as call 3: the higher number is newer
  const Login login = LogIn();
  auto client = Client();
  std::string order;
  // Three pages of two hold 2, 2 and 1 calls; every number is one digit, so one character after
  // "number": is enough.
  for (int page = 0; page < 3; ++page) {
    auto res = client.Get("/api/calls?per=2&page=" + std::to_string(page), {{"Cookie", login.cookie}});
    ASSERT_EQ(Status(res), 200);
    EXPECT_NE(res->body.find("\"total\":5"), std::string::npos);
    for (size_t at = res->body.find("\"number\":"); at != std::string::npos; at = res->body.find("\"number\":", at + 1))
      order += res->body.substr(at + 9, 1);
  }
  EXPECT_EQ(order, "43297");
  auto first = client.Get("/api/calls?per=1", {{"Cookie", login.cookie}});
  EXPECT_NE(first->body.find(R"("caller":"Caller 4","callerNumber":"03012344","port":"Home",)"
                             R"("when":"2026-12-05T09:05:09","length":8,"heard":false,"digital":false)"),
            std::string::npos)
      << first->body;
  // Zero, over 200, negative, non-numeric, exponent and overflowing values are all 400.
  for (const char* query : {"per=0", "per=201", "page=-1", "page=abc", "per=1e3", "page=99999999999"})
    EXPECT_EQ(Status(client.Get(std::string("/api/calls?") + query, {{"Cookie", login.cookie}})), 400) << query;
}

// The list's search: the matches are counted and paged, the query echoed;
// each call carries its level strip once made, a call without a message an empty one.
TEST_F(WebFixture, CallListSearchesAndCarriesStrips) {
  for (const auto& [number, caller] : {std::pair{1, "Jürgen Müller"}, {2, "MUELLER GmbH"}, {3, "Anna Schmidt"}}) {
    // Call 3 has length 0 (no message); only call 1 gets audio, for its level strip.
    engine::CallRecord r = AddCall(number, number, 9, number == 3 ? 0 : 5, 0, number == 1 ? 16004 : 0);
    r.caller = caller;
    ASSERT_EQ(engine::WriteCallRecord(r), 1);
  }
  const Login login = LogIn();
  auto client = Client();
  const auto list = [&](const std::string& query) {
    auto res = client.Get("/api/calls?per=1&" + query, {{"Cookie", login.cookie}});
    return res && res->status == 200 ? res->body : "status " + std::to_string(Status(res));
  };
  // The UTF-8 query matches both the ü spelling and the capitalised UE spelling. With one per
  // page, the newer call 2 comes first and call 1 is on page 1.
  const std::string muller = list("q=m%C3%BCller");
  EXPECT_NE(muller.find(R"("total":2,"page":0,"per":1,"q":"müller","calls":[{"number":2,)"), std::string::npos)
      << muller;
  EXPECT_NE(list("q=m%C3%BCller&page=1").find(R"("calls":[{"number":1,)"), std::string::npos);
  // All caller numbers start 0301234, so matching all three shows the country code and spaces are
  // not compared literally.
  EXPECT_NE(list("q=%2B49%2030%201234").find(R"("total":3,)"), std::string::npos) << "+49 30 1234: all three";
  // A name word with the call's day and month narrows the match to call 3.
  EXPECT_NE(list("q=schmidt%2003.12.").find(R"("total":1,)"), std::string::npos);
  EXPECT_NE(list("q=nobody").find(R"("total":0,"page":0,"per":1,"q":"nobody","calls":[]})"), std::string::npos);
  // 201 characters are refused with 400.
  EXPECT_EQ(list("q=" + std::string(201, 'a')), "status 400");

  // 200 points are 268 characters of base64.
  const auto strip = [&](int number) {
    // Finds the call's object in the list and cuts out its strip string.
    const std::string body = client.Get("/api/calls?per=3", {{"Cookie", login.cookie}})->body;
    const size_t call = body.find("{\"number\":" + std::to_string(number) + ",");
    const size_t at = body.find("\"strip\":\"", call) + 9;
    return body.substr(at, body.find('"', at) - at);
  };
  // Strips are made in the background, so this waits up to 20 s for call 1's.
  const auto start = std::chrono::steady_clock::now();
  while (strip(1).empty() && std::chrono::steady_clock::now() - start < 20s) std::this_thread::sleep_for(5ms);
  EXPECT_EQ(strip(1).size(), 268u);
  EXPECT_EQ(strip(3), "") << "no message, no strip";
}

// Changes made by others show in the very next list, without waiting: the
// numbers listed are those a fresh read of the files gives.
TEST_F(WebFixture, CallListShowsChangesFromOutside) {
  for (int n = 1; n <= 5; ++n) AddCall(n, n, 9, 3);
  const Login login = LogIn();
  auto client = Client();
  // Four pages of 200 hold far more than the calls made; atoi at +10 skips {"number":.
  const auto listed = [&] {
    std::set<int> numbers;
    for (int page = 0; page < 4; ++page) {
      const std::string body =
          client.Get("/api/calls?per=200&page=" + std::to_string(page), {{"Cookie", login.cookie}})->body;
      for (size_t at = body.find("{\"number\":"); at != std::string::npos; at = body.find("{\"number\":", at + 1))
        numbers.insert(std::atoi(body.c_str() + at + 10));
    }
    return numbers;
  };
  // A record counts only when its file name matches its own number. A renamed file or a directory
  // that cannot be read as a record is left out.
  const auto fresh = [] {
    std::set<int> numbers;
    for (const std::string& idx : engine::ListCallFiles(".IDX")) {
      engine::CallRecord record;
      if (engine::ReadCallRecord(record, idx) && idx == engine::CallFileName(record.number, ".IDX"))
        numbers.insert(record.number);
    }
    return numbers;
  };
  namespace fs = std::filesystem;
  const struct {
    const char* what;
    std::function<void()> make;
  } changes[] = {
      {"a record added", [&] { AddCall(6, 6, 9, 2); }},
      {"a record deleted", [] { fs::remove("CALL0004.IDX"); }},
      {"a record renamed", [] { fs::rename("CALL0005.IDX", "CALL0105.IDX"); }},
      {"a burst of 500 copied in",
       [&] {
         // 500 records are made in a staging directory beside the working one, then copied in one
         // after another, so the server sees many files appear in quick succession.
         fs::create_directories("../burst-" + std::to_string(getpid()));
         const fs::path staging = fs::absolute("../burst-" + std::to_string(getpid()));
         for (int n = 1000; n < 1500; ++n) {
           engine::CallRecord r = AddCall(n, 1, 1, 1);
           fs::rename(r.idxName, staging / r.idxName);
         }
         for (const auto& file : fs::directory_iterator(staging)) fs::copy_file(file.path(), file.path().filename());
         fs::remove_all(staging);
       }},
      {"an unreadable record", [] { fs::create_directory("CALL0009.IDX"); }},
  };
  for (const auto& change : changes) {
    change.make();
    // After each change the very next list must equal a fresh read of the files.
    EXPECT_EQ(listed(), fresh()) << change.what;
  }
  EXPECT_EQ(listed().size(), 505u);
}

TEST_F(WebFixture, AudioServesRangesAndDownloads) {
  AddCall(5, 1, 9, 2, 0, 1000);
  const std::string wav = dir_.Read("CALL0005.WAV");
  const Login login = LogIn();
  auto client = Client();
  auto whole = client.Get("/api/calls/5/audio", {{"Cookie", login.cookie}});
  ASSERT_EQ(Status(whole), 200);
  EXPECT_EQ(whole->body, wav);
  EXPECT_EQ(whole->get_header_value("Content-Type"), "audio/wav");
  EXPECT_EQ(whole->get_header_value("Accept-Ranges"), "bytes");

  // A single range answers 206 with that slice and its place in the 1000 bytes.
  auto middle = client.Get("/api/calls/5/audio", {{"Cookie", login.cookie}, {"Range", "bytes=100-199"}});
  ASSERT_EQ(Status(middle), 206);
  EXPECT_EQ(middle->body, wav.substr(100, 100));
  EXPECT_EQ(middle->get_header_value("Content-Range"), "bytes 100-199/1000");
  // Each answer's parts as "first-last"; overlapping and adjacent parts are joined.
  struct Case {
    const char* range;
    int status;
    std::vector<std::string> parts;
  };
  // Open ends are clipped to the last byte, suffixes count from the end, overlapping or adjacent
  // parts are joined and sorted, and unsatisfiable parts are dropped while another part fits.
  // Another unit is ignored (whole file, 200); no part fitting or bad syntax gives 416.
  for (const Case& c : {Case{"bytes=990-", 206, {"990-999"}}, Case{"bytes=990-5000", 206, {"990-999"}},
                        Case{"bytes=-10", 206, {"990-999"}}, Case{"bytes=-5000", 206, {"0-999"}},
                        Case{"bytes=0-99,50-149", 206, {"0-149"}}, Case{"bytes=50-149, 0-99", 206, {"0-149"}},
                        Case{"bytes=0-9,10-19", 206, {"0-19"}}, Case{"bytes=0-9,20-29", 206, {"0-9", "20-29"}},
                        Case{"bytes=900-,20-29,0-9,5-12", 206, {"0-12", "20-29", "900-999"}},
                        Case{"bytes=0-9,5000-6000", 206, {"0-9"}}, Case{"items=0-9", 200, {"0-999"}},
                        Case{"bytes=1000-", 416, {}}, Case{"bytes=5000-6000", 416, {}}, Case{"bytes=-0", 416, {}},
                        Case{"bytes=9-3", 416, {}}, Case{"bytes=x", 416, {}}, Case{"bytes=0-9,x", 416, {}}}) {
    auto res = client.Get("/api/calls/5/audio", {{"Cookie", login.cookie}, {"Range", c.range}});
    ASSERT_EQ(Status(res), c.status) << c.range;
    if (c.status == 416) {
      EXPECT_EQ(res->get_header_value("Content-Range"), "bytes */1000") << c.range;
      continue;
    }
    // Only answers expected to have several parts are split; a single part is taken from the
    // header and body, and for the 200 case the empty Content-Range goes unchecked.
    const auto parts = c.parts.size() > 1 ? MultipartBody(*res) : std::vector<Part>{{res->get_header_value("Content-Range"), res->body}};
    ASSERT_EQ(parts.size(), c.parts.size()) << c.range;
    for (size_t i = 0; i < parts.size(); ++i) {
      // stoul stops at the '-', so this reads the first byte.
      const size_t first = std::stoul(c.parts[i]);
      const size_t last = std::stoul(c.parts[i].substr(c.parts[i].find('-') + 1));
      if (c.status == 206) {
        EXPECT_EQ(parts[i].contentRange, "bytes " + c.parts[i] + "/1000") << c.range;
      }
      EXPECT_EQ(parts[i].body, wav.substr(first, last - first + 1)) << c.range << " part " << i;
    }
  }

  auto download = client.Get("/api/calls/5/download", {{"Cookie", login.cookie}});
  ASSERT_EQ(Status(download), 200);
  EXPECT_EQ(download->get_header_value("Content-Disposition"), "attachment; filename=\"CALL0005.WAV\"");
  EXPECT_EQ(download->body, wav);

  // A WAV that does not begin with RIFF is not served: 404.
  dir_.Write("CALL0005.WAV", "raw line bytes of a call still being converted");
  EXPECT_EQ(Status(client.Get("/api/calls/5/audio", {{"Cookie", login.cookie}})), 404);
}

TEST_F(WebFixture, MarkHeardRewritesOnlyTheHeardLine) {
  AddCall(12, 1, 9, 7);
  const std::string before = dir_.Read("CALL0012.IDX");
  const Login login = LogIn();
  auto client = Client();
  ASSERT_EQ(Status(client.Post("/api/calls/12/heard", PageHeaders(login), "", "text/plain")), 200);
  std::string expected = before;
  // The expected file changes only the heard flag, the first 0 of the first "\n0\n0\n", to 1.
  expected.replace(expected.find("\n0\n0\n") + 1, 1, "1");
  EXPECT_EQ(dir_.Read("CALL0012.IDX"), expected);
  // No temporary file is left next to the rewritten record.
  EXPECT_FALSE(fs::exists("CALL0012.IDX.TMP"));
  EXPECT_EQ(Status(client.Post("/api/calls/13/heard", PageHeaders(login), "", "text/plain")), 404);
}

TEST_F(WebFixture, DeleteMovesAlwAndIdxToTheTrashAndRemovesTheWav) {
  AddCall(1, 1, 9, 7, 0, 400);
  AddCall(2, 1, 9, 0);
  dir_.Write("CALL0002.WAV", "");
  dir_.Write("CALL0002.ALW", "");
  // The trash lives under XDG_DATA_HOME, set by StartServer to the directory's share folder, in
  // the files/ and info/ layout.
  const fs::path trash = dir_.path() / "share/Trash";
  fs::create_directories(trash / "files");
  // A same-named file already in the trash makes the IDX go in as CALL0001.IDX.2.
  std::ofstream(trash / "files/CALL0001.IDX") << "an older trashed file";
  const std::string idx = dir_.Read("CALL0001.IDX");
  const Login login = LogIn();
  auto client = Client();

  ASSERT_EQ(Status(client.Delete("/api/calls/1", PageHeaders(login))), 204);
  EXPECT_FALSE(fs::exists("CALL0001.WAV") || fs::exists("CALL0001.ALW") || fs::exists("CALL0001.IDX"));
  EXPECT_EQ(ReadFile(trash / "files/CALL0001.IDX.2"), idx);
  EXPECT_TRUE(fs::exists(trash / "files/CALL0001.ALW"));
  const std::string info = ReadFile(trash / "info/CALL0001.ALW.trashinfo");
  EXPECT_TRUE(info.starts_with("[Trash Info]\nPath=" + (dir_.path() / "CALL0001.ALW").string() + "\nDeletionDate="))
      << info;
  EXPECT_TRUE(fs::exists(trash / "info/CALL0001.IDX.2.trashinfo"));

  ASSERT_EQ(Status(client.Delete("/api/calls/2", PageHeaders(login))), 204);
  // Call 2's empty ALW is removed outright instead of going to the trash; its IDX still goes
  // there.
  EXPECT_FALSE(fs::exists("CALL0002.ALW")) << "an empty file is deleted outright";
  EXPECT_FALSE(fs::exists(trash / "files/CALL0002.ALW"));
  EXPECT_TRUE(fs::exists(trash / "files/CALL0002.IDX"));
  // A second delete of the same call finds nothing: 404.
  EXPECT_EQ(Status(client.Delete("/api/calls/2", PageHeaders(login))), 404);
  EXPECT_NE(client.Get("/api/calls", {{"Cookie", login.cookie}})->body.find("\"total\":0"), std::string::npos);
}

TEST_F(WebFixture, RequestsReachOnlyFilesOfListedCallsByNumber) {
  AddCall(1, 1, 9, 7, 0, 400);
  // A record whose file names point outside the call store must not lead the server there.
  dir_.Write("outside.txt", "not a call");
  // Call 2's record now names a file in the directory and one above it; requests must still reach
  // only files named by a call's number.
  engine::CallRecord tampered = AddCall(2, 1, 9, 7, 0, 400);
  tampered.wavName = "outside.txt";
  tampered.alwName = "../outside.txt";
  ASSERT_EQ(engine::WriteCallRecord(tampered), 1);
  const Login login = LogIn();
  auto client = Client();
  for (const char* path :
       {"/api/calls/0/audio", "/api/calls/-1/audio", "/api/calls/10000/audio", "/api/calls/99999999999999999999/audio",
        "/api/calls/4294967297/audio", "/api/calls/1.0/audio", "/api/calls/+1/audio", "/api/calls/0x1/audio",
        "/api/calls/1%2F..%2F..%2Foutside.txt", "/api/calls/..%2Foutside.txt/audio", "/api/calls/../../outside.txt",
        "/%2e%2e/outside.txt", "/..%2foutside.txt", "/outside.txt", "/lang/../outside.txt", "/lang/de.json",
        "/api/calls/3/audio", "/api/calls/1/audio/../../../outside.txt", "/api/calls/1%00/audio"}) {
    // Malformed numbers, encoded or plain "..", NUL bytes and unknown calls all get 404 or 400,
    // never the outside file's text.
    auto res = client.Get(path, {{"Cookie", login.cookie}});
    ASSERT_TRUE(res) << path;
    EXPECT_TRUE(res->status == 404 || res->status == 400) << path << " gave " << res->status;
    EXPECT_EQ(res->body.find("not a call"), std::string::npos) << path;
  }
  for (const char* path : {"/api/calls/0", "/api/calls/-1", "/api/calls/99999", "/api/calls/1%2F..%2F2"})
    EXPECT_EQ(Status(client.Delete(path, PageHeaders(login))), 404) << path;
  // Leading zeros still name call 1.
  EXPECT_EQ(Status(client.Get("/api/calls/0001/audio", {{"Cookie", login.cookie}})), 200) << "leading zeros name call 1";

  // Deleting the changed record removes only call 2's own files; outside.txt and call 1's WAV
  // stay.
  ASSERT_EQ(Status(client.Delete("/api/calls/2", PageHeaders(login))), 204);
  EXPECT_EQ(dir_.Read("outside.txt"), "not a call");
  EXPECT_TRUE(fs::exists("CALL0001.WAV"));
}

TEST_F(WebFixture, OversizedRequestsAreRefused) {
  const Login login = LogIn();
  auto client = Client();
  // One byte over the body limit gets 413.
  const std::string bigBody(web::kMaxBodyBytes + 1, '1');
  EXPECT_EQ(Status(client.Post("/api/active", PageHeaders(login), bigBody, "text/plain")), 413);
  // With the "password=" prefix the login body is over the same limit.
  const std::string bigLogin = "password=" + std::string(web::kMaxBodyBytes, 'x');
  EXPECT_EQ(Status(client.Post("/api/login", {{"Origin", Origin()}}, bigLogin, "application/x-www-form-urlencoded")),
            413);
  httplib::Headers many = {{"Cookie", login.cookie}};
  // The fillers plus the Cookie and the client's own headers go past kMaxHeaders, giving 431.
  for (size_t i = 0; i < web::kMaxHeaders; ++i) many.emplace("X-Filler-" + std::to_string(i), "1");
  EXPECT_EQ(Status(client.Get("/api/calls", many)), 431);
  // A very long query or header must be refused; the exact 4xx or 5xx code is left open.
  EXPECT_GE(Status(client.Get("/api/calls?page=" + std::string(10000, '0'), {{"Cookie", login.cookie}})), 400);
  EXPECT_GE(Status(client.Get("/api/calls", {{"Cookie", login.cookie}, {"X-Long", std::string(10000, 'y')}})), 400);
  EXPECT_EQ(Status(client.Get("/api/calls", {{"Cookie", login.cookie}})), 200) << "the server still serves";
}

TEST_F(WebFixture, OnOffSwitchWritesParlavoActive) {
  const Login login = LogIn();
  auto client = Client();
  ASSERT_EQ(Status(client.Post("/api/active", PageHeaders(login), "0", "text/plain")), 200);
  EXPECT_NE(dir_.Read("PARLAVO.CFG").find("parlavo_active=0"), std::string::npos);
  EXPECT_NE(client.Get("/api/session", {{"Cookie", login.cookie}})->body.find("\"active\":false"), std::string::npos);
  ASSERT_EQ(Status(client.Post("/api/active", PageHeaders(login), "1", "text/plain")), 200);
  EXPECT_NE(dir_.Read("PARLAVO.CFG").find("parlavo_active=1"), std::string::npos);
  // Anything other than "0" or "1" is refused with 400.
  EXPECT_EQ(Status(client.Post("/api/active", PageHeaders(login), "yes", "text/plain")), 400);
}

TEST_F(WebFixture, NewCallsArePushedToOpenPages) {
  const Login login = LogIn();
  engine::CallRecord call = AddCall(42, 1, 9, 7);
  // The page's stream is open (its first event, the line's state, has come)
  // before the call is stored; it then reads until the call's event.
  std::string received;
  // Signals once the first event, the line's state, has ended with a blank line, so the call is
  // only announced to a stream that is already open.
  std::promise<void> opened;
  std::thread reader([&] {
    auto client = Client();
    bool open = false;
    client.Get("/api/events", {{"Cookie", login.cookie}}, [&](const char* data, size_t size) {
      received.append(data, size);
      if (!open && received.find("\n\n") != std::string::npos) {
        open = true;
        opened.set_value();
      }
      const size_t call = received.find("event: call");
      // Returning false stops the Get once the call event has arrived up to its blank line.
      return call == std::string::npos || received.find("\n\n", call) == std::string::npos;
    });
  });
  EXPECT_EQ(opened.get_future().wait_for(10s), std::future_status::ready);
  server_->NotifyNewCall(call);
  reader.join();
  EXPECT_TRUE(received.starts_with("event: line\n")) << received;
  // The first call event carries id 1.
  EXPECT_NE(received.find("\n\nid: 1\nevent: call\ndata: {\"number\":42,"), std::string::npos) << received;

  // An open stream does not hold up the server's stop.
  std::thread waiting([&] {
    auto client = Client();
    client.Get("/api/events", {{"Cookie", login.cookie}}, [](const char*, size_t) { return true; });
  });
  std::this_thread::sleep_for(200ms);
  server_->Stop();
  waiting.join();
}

TEST_F(WebFixture, ReloadsAndClosedPagesNeverUseUpTheEventStreams) {
  const Login login = LogIn();
  // Each page is destroyed at the end of its loop, closing its socket; ten opens in a row show
  // closed streams are given back.
  for (int reload = 1; reload <= 10; ++reload) {
    EventStream page(server_->port(), login.cookie);
    ASSERT_EQ(page.status(), 200) << "reload " << reload;
  }
  // HEAD on the event route answers 200 as well.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Status(Client().Head("/api/events", {{"Cookie", login.cookie}})), 200);
  // As many pages as the limit follow the list at once; one more is refused.
  std::vector<std::unique_ptr<EventStream>> pages;
  // OpenStreamWithin5s rides out a 503 while a closed stream may still be counted.
  for (size_t i = 0; i < web::kMaxEventStreams; ++i) {
    pages.push_back(OpenStreamWithin5s(server_->port(), login.cookie));
    ASSERT_EQ(pages.back()->status(), 200) << "page " << i;
  }
  // One stream beyond the limit is refused with 503.
  EXPECT_EQ(EventStream(server_->port(), login.cookie).status(), 503);
  server_->NotifyNewCall(AddCall(7, 1, 9, 3));
  // Every open page receives the new call.
  for (size_t i = 0; i < pages.size(); ++i) EXPECT_TRUE(pages[i]->ReadUntil("\"number\":7,")) << "page " << i;
  // Closed pages are noticed at once, not at the stream's next heartbeat.
  pages.clear();
  // After all pages close, a new stream opens.
  EXPECT_EQ(OpenStreamWithin5s(server_->port(), login.cookie)->status(), 200);
}

// The line's state on the page's first load and on its event stream: the
// state of the moment when the stream opens, then each change; a stream
// whose session has ended gets no more.
TEST_F(WebFixture, LineStateIsServedAndPushedWithinTheSession) {
  engine::LineState state;
  state.status = engine::LineStatus::kUp;
  state.backEnd = "capi";
  state.where = "controller 1";
  state.since = {2026, 12, 17, 4, 14, 2, 5, 0};
  SetLineState(state);
  const Login login = LogIn();
  auto res = Client().Get("/api/line", {{"Cookie", login.cookie}});
  ASSERT_EQ(Status(res), 200);
  EXPECT_EQ(res->body, R"({"state":"up","backEnd":"capi","where":"controller 1","since":"2026-12-17T14:02:05",)"
                       R"("lastError":"","lastErrorAt":""})");

  EventStream page(server_->port(), login.cookie);
  ASSERT_EQ(page.status(), 200);
  // A stream's first event is the state of the moment it opens.
  EXPECT_TRUE(page.ReadUntil("event: line\ndata: {\"state\":\"up\",\"backEnd\":\"capi\""));
  state.status = engine::LineStatus::kDown;
  state.since.minute = 5;
  state.lastError = "ISDNAPI: The connection to CAPI was lost (0x1108).\nThe line is registered again when CAPI is back.";
  state.lastErrorAt = state.since;
  SetLineState(state);
  server_->NotifyLineState();
  EXPECT_TRUE(page.ReadUntil(R"("state":"down","backEnd":"capi","where":"controller 1","since":"2026-12-17T14:05:05",)"
                             R"("lastError":"ISDNAPI: The connection to CAPI was lost (0x1108).\u000aThe line is )"
                             R"(registered again when CAPI is back.","lastErrorAt":"2026-12-17T14:05:05"})"));

  // Past the session's lifetime the stream gets no more events: ReadUntil fails on close or after
  // 10 s.
  now_ += web::kSessionLifetime + 1s;
  state.status = engine::LineStatus::kUp;
  state.where = "controller 2";
  SetLineState(state);
  server_->NotifyLineState();
  EXPECT_FALSE(page.ReadUntil("controller 2")) << "the stream ends with its session";
  // The ended session is refused on the plain route too.
  EXPECT_EQ(Status(Client().Get("/api/line", {{"Cookie", login.cookie}})), 401);
}

TEST_F(WebFixture, IdleConnectionsBeyondTheLimitDoNotStarveTheOwner) {
  const Login login = LogIn();
  std::vector<int> crowd;
  // kMaxConnections + 50 idle connections, none sending anything; every connect must succeed.
  for (size_t i = 0; i < web::kMaxConnections + 50; ++i) crowd.push_back(ConnectTo(server_->port()));
  EXPECT_EQ(std::count(crowd.begin(), crowd.end(), -1), 0);
  auto client = Client();
  // The owner's request is still answered while the crowd stays open.
  EXPECT_EQ(Status(client.Get("/api/calls", {{"Cookie", login.cookie}})), 200);
  for (int fd : crowd) close(fd);
}

}  // namespace
}  // namespace parlavo::test
