/*
 * Runs a web::WebServer for each test on a free loopback port and feeds its clock, warnings, log
 * lines and line state from fixture members, which tests read or change between requests. The
 * owner password is hashed once per suite, and its stored line is copied into each test's
 * directory before the first start there. Tests call LogIn only after the server is up, and pass
 * the returned Login to PageHeaders for requests that change state. The server reads now_ and
 * lineState_ through callbacks on its own threads, so lineState_ is only touched under lineMutex_.
 * AddCall writes call files that the server's routes then serve.
 */
#include "tests/web/web_fixture.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace parlavo::test {

// Filled once by SetUpTestSuite and shared by every test of the suite.
std::string WebFixture::passwordLine_;

// The password file SetOwnerPassword writes in the scratch directory is read back as text, so
// later starts can copy it without hashing again. An empty string from SetOwnerPassword means it
// succeeded.
void WebFixture::SetUpTestSuite() {
  TempWorkDir scratch;
  ASSERT_EQ(web::SetOwnerPassword(kOwnerPassword), "");
  passwordLine_ = scratch.Read(web::kPasswordFile);
}

void WebFixture::StartServer(bool tls) {
  // Any running server is destroyed first, so a second start (as the TLS test does) serves the
  // same directory.
  server_.reset();
  tls_ = tls;
  // Only on the first start in a directory: the password line is copied in, and XDG_DATA_HOME
  // points under it, which is where the delete test finds share/Trash.
  if (!std::filesystem::exists(dir_.path() / web::kPasswordFile)) {
    dir_.Write(web::kPasswordFile, passwordLine_);
    setenv("XDG_DATA_HOME", (dir_.path() / "share").c_str(), 1);
  }
  web::WebOptions options;
  // Port 0 lets the system choose a free port; server_->port() reports the chosen one.
  options.port = 0;
  options.tls = tls;
  // Read on every use, so a test moves the server's time forward simply by adding to now_.
  options.now = [this] { return now_; };
  options.warn = [this](const std::string& text) { warnings_.push_back(text); };
  options.log = [this](const std::string& text) { logLines_.push_back(text); };
  // A copy is returned under the lock, so SetLineState on the test thread never races a server
  // thread.
  options.lineState = [this] {
    std::lock_guard lock(lineMutex_);
    return lineState_;
  };
  server_ = std::make_unique<web::WebServer>(options);
  // Start reports success as an empty string and failure as text.
  ASSERT_EQ(server_->Start(), "");
}

httplib::Client WebFixture::Client() const {
  // Certificate checks are off because the TLS server presents a self-signed certificate; the 10 s
  // read timeout bounds a hung request.
  httplib::Client client((tls_ ? "https://127.0.0.1:" : "http://127.0.0.1:") + std::to_string(server_->port()));
  client.enable_server_certificate_verification(false);
  client.set_read_timeout(10);
  return client;
}

std::string WebFixture::Origin() const {
  return (tls_ ? "https://127.0.0.1:" : "http://127.0.0.1:") + std::to_string(server_->port());
}

Login WebFixture::LogIn() {
  auto client = Client();
  auto res = client.Post("/api/login", {{"Origin", Origin()}}, std::string("password=") + kOwnerPassword,
                         "application/x-www-form-urlencoded");
  // On failure an empty Login is returned, so later requests with it are refused rather than
  // crashing the test.
  EXPECT_TRUE(res && res->status == 200);
  if (!res || res->status != 200) return {};
  // Set-Cookie carries "name=token; attributes"; only the part before the first ';' is what a
  // browser sends back in Cookie.
  const std::string cookie = res->get_header_value("Set-Cookie");
  // 8 is the length of "csrf":" including its quotes, and the token runs to the next quote. With a
  // body {"csrf":"ab12"} csrfAt points at 'a' and the substring is 4 characters.
  const size_t csrfAt = res->body.find("\"csrf\":\"") + 8;
  return {cookie.substr(0, cookie.find(';')), res->body.substr(csrfAt, res->body.find('"', csrfAt) - csrfAt)};
}

// The four headers that state-changing routes check: the session cookie, the token, the server's
// own origin and a same-origin fetch.
httplib::Headers WebFixture::PageHeaders(const Login& login) const {
  return {{"Cookie", login.cookie}, {"X-CSRF-Token", login.csrf}, {"Origin", Origin()},
          {"Sec-Fetch-Site", "same-origin"}};
}

// Year and month are fixed, day and hour come from the arguments, and minute and second are always
// 5 and 9. A later call may therefore be "newer" only by day, hour or number.
engine::CallRecord WebFixture::AddCall(int number, int day, int hour, int length, int heard, size_t wavBytes) {
  engine::CallRecord r;
  r.number = number;
  r.heard = heard;
  r.length = length;
  r.when = {2026, 12, 0, static_cast<uint16_t>(day), static_cast<uint16_t>(hour), 5, 9, 0};
  r.caller = "Caller " + std::to_string(number);
  // The caller number is 0301234 followed by the call number, so every call made here shares that
  // prefix.
  r.callerNumber = "0301234" + std::to_string(number);
  r.port = "Home";
  r.wavName = engine::CallFileName(number, ".WAV");
  r.alwName = engine::CallFileName(number, ".ALW");
  r.idxName = engine::CallFileName(number, ".IDX");
  // WriteCallRecord returns 1 when the record was written.
  EXPECT_EQ(engine::WriteCallRecord(r), 1);
  // The WAV starts with "RIFF" and is padded to exactly wavBytes; the ALW gets the same bytes
  // without those first four. For wavBytes 1000 that is a 1000-byte WAV and a 996-byte ALW.
  if (wavBytes) {
    std::string wav = "RIFF";
    // Each byte from offset 4 on depends on its offset ('a' + i % 26), so a wrong range shows up
    // as different bytes.
    for (size_t i = wav.size(); i < wavBytes; ++i) wav += static_cast<char>('a' + i % 26);
    dir_.Write(r.wavName, wav);
    dir_.Write(r.alwName, wav.substr(4));
  }
  return r;
}

// index counts from zero; tests read index 6 of a CALLnnnn.IDX as the heard flag.
std::string WebFixture::Line(const std::string& file, int index) const {
  std::istringstream in(dir_.Read(file));
  std::string line;
  for (int i = 0; i <= index; ++i) std::getline(in, line);
  return line;
}

// The lock pairs with the one in options.lineState, which server threads call.
void WebFixture::SetLineState(const engine::LineState& state) {
  std::lock_guard lock(lineMutex_);
  lineState_ = state;
}

}  // namespace parlavo::test
