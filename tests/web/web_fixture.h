#pragma once
// A web server on a free loopback port over a temporary call store, with a
// settable time, a logged-in client and helpers to make calls.

#include <gtest/gtest.h>
#include <httplib.h>
#include <stdlib.h>

#include <mutex>
#include <string>
#include <vector>

#include "engine/call_store.h"
#include "tests/support/temp_dir.h"
#include "web/password.h"
#include "web/server.h"

namespace parlavo::test {

inline constexpr const char* kOwnerPassword = "correct horse";

struct Login {
  std::string cookie;  // "name=token" for the Cookie header
  std::string csrf;
};

class WebFixture : public ::testing::Test {
 protected:
  // Hashing costs a fraction of a second and 64 MiB: once for the whole suite.
  static void SetUpTestSuite();

  void SetUp() override { StartServer(false); }
  void TearDown() override { server_.reset(); }

  void StartServer(bool tls);
  httplib::Client Client() const;
  std::string Origin() const;
  Login LogIn();
  // Headers of a state-changing request from the page itself.
  httplib::Headers PageHeaders(const Login& login) const;
  // Writes CALLnnnn.IDX (and a RIFF CALLnnnn.WAV of `wavBytes` when non-zero).
  engine::CallRecord AddCall(int number, int day, int hour, int length, int heard = 0, size_t wavBytes = 0);
  std::string Line(const std::string& file, int index) const;
  // The line's state the server is given from now on.
  void SetLineState(const engine::LineState& state);

  TempWorkDir dir_;
  web::TimePoint now_ = std::chrono::steady_clock::now();
  std::vector<std::string> warnings_;
  std::vector<std::string> logLines_;
  std::mutex lineMutex_;
  engine::LineState lineState_;
  std::unique_ptr<web::WebServer> server_;
  bool tls_ = false;

 private:
  static std::string passwordLine_;
};

}  // namespace parlavo::test
