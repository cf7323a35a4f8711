#pragma once
// What the web page benchmarks share: the page's server over TLS on a free
// loopback port in a temporary data directory with the owner's password set,
// a client for it, a login and a summary of timings.

#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/temp_dir.h"
#include "web/password.h"
#include "web/server.h"

namespace parlavo::bench {

inline constexpr const char* kBenchPassword = "bench password";

class WebBenchServer {
 public:
  // `prepare` fills the data directory before the server starts; startMs() is how long Start took.
  explicit WebBenchServer(const std::function<void()>& prepare = {}) {
    if (!web::SetOwnerPassword(kBenchPassword).empty()) std::fputs("cannot set the password\n", stderr);
    if (prepare) prepare();
    web::WebOptions options;
    options.port = 0;
    server_ = std::make_unique<web::WebServer>(options);
    const auto start = std::chrono::steady_clock::now();
    if (const std::string error = server_->Start(); !error.empty()) std::fprintf(stderr, "%s\n", error.c_str());
    startMs_ = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  }
  double startMs() const { return startMs_; }
  int port() const { return server_->port(); }
  std::string Origin() const { return "https://127.0.0.1:" + std::to_string(port()); }

  std::unique_ptr<httplib::SSLClient> Client(int timeoutSeconds = 60) const {
    auto client = std::make_unique<httplib::SSLClient>("127.0.0.1", port());
    client->enable_server_certificate_verification(false);
    client->set_connection_timeout(timeoutSeconds);
    client->set_read_timeout(timeoutSeconds);
    return client;
  }
  // "name=token" for the Cookie header, "" when the login failed.
  std::string LogIn() const {
    auto res = Client()->Post("/api/login", {{"Origin", Origin()}}, std::string("password=") + kBenchPassword,
                              "application/x-www-form-urlencoded");
    if (!res || res->status != 200) return "";
    const std::string cookie = res->get_header_value("Set-Cookie");
    return cookie.substr(0, cookie.find(';'));
  }

 private:
  test::TempWorkDir dir_;
  std::unique_ptr<web::WebServer> server_;
  double startMs_ = 0;
};

inline double MillisecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Prints "what: n=.. min .. median .. max .. ms".
inline void PrintTimes(const char* what, std::vector<double> ms) {
  if (ms.empty()) return void(std::printf("%-44s no sample\n", what));
  std::sort(ms.begin(), ms.end());
  std::printf("%-44s n=%zu  min %8.1f  median %8.1f  max %8.1f ms\n", what, ms.size(), ms.front(), ms[ms.size() / 2],
              ms.back());
}

}  // namespace parlavo::bench
