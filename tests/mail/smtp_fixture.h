#pragma once
// A real mail server for the tests (tests/mail/smtp_server.py, on
// 127.0.0.1 with STARTTLS, a certificate of its own and a login), and the
// mails it received as a mail program shows them.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "tests/e2e/e2e_harness.h"

namespace parlavo::mail::test {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

struct ReceivedMail {
  std::string raw, subject, body, name, attachment;
};

class SmtpServer {
 public:
  // Starts the server on `port` (0: a free one) and waits until it listens.
  SmtpServer(const fs::path& dir, int port = 0) : dir_(dir) {
    fs::create_directories(dir_);
    const char* source = std::getenv("PARLAVO_SOURCE");
    const std::string script = std::string(source ? source : ".") + "/tests/mail/smtp_server.py";
    child_ = e2e::Child({"/usr/bin/python3", script, "--dir", dir_.string(), "--port", std::to_string(port)},
                        dir_ / "server", std::getenv("HOME") ? std::getenv("HOME") : "/");
    const auto end = std::chrono::steady_clock::now() + 30s;
    while (!fs::exists(dir_ / "ready") && std::chrono::steady_clock::now() < end) std::this_thread::sleep_for(20ms);
    port_ = std::atoi(Read("ready").c_str());
  }
  ~SmtpServer() {
    child_.Kill(SIGTERM);
    child_.WaitExit(5s);
  }
  bool Listening() const { return port_ > 0; }
  int port() const { return port_; }
  std::string Url() const { return "smtp://127.0.0.1:" + std::to_string(port_); }
  std::string CaFile() const { return (dir_ / "cert.pem").string(); }
  void SetMode(const std::string& mode) const {
    std::ofstream(dir_ / "mode.new") << mode;
    fs::rename(dir_ / "mode.new", dir_ / "mode");
  }
  // In mode "hang": a mail is being held.
  bool Holding() const { return fs::exists(dir_ / "holding"); }

  std::vector<ReceivedMail> Mails() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir_))
      if (entry.path().extension() == ".eml") names.push_back(entry.path().stem().string());
    std::sort(names.begin(), names.end());
    std::vector<ReceivedMail> mails;
    for (const auto& n : names)
      mails.push_back({Read(n + ".eml"), Read(n + ".eml.subject"), Read(n + ".eml.body"), Read(n + ".eml.name"),
                       Read(n + ".eml.attachment")});
    return mails;
  }
  // Waits until `count` mails arrived (bounded); the mails then.
  std::vector<ReceivedMail> WaitForMails(size_t count, std::chrono::seconds limit = 30s) const {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (Mails().size() < count && std::chrono::steady_clock::now() < end) std::this_thread::sleep_for(50ms);
    return Mails();
  }
  std::string Read(const std::string& name) const {
    std::ifstream in(dir_ / name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

 private:
  fs::path dir_;
  e2e::Child child_;
  int port_ = 0;
};

// PARLAVO.CFG of the working directory with mail set up for `server`.
inline void WriteMailSettings(const std::string& url, const std::string& caFile,
                              const std::map<std::string, std::string>& more = {}) {
  std::map<std::string, std::string> keys = {{"mail_enabled", "1"},       {"mail_server", url},
                                             {"mail_user", "owner"},      {"mail_to", "owner@home.example"},
                                             {"mail_from", "machine@home.example"}, {"mail_ca_file", caFile}};
  for (const auto& [k, v] : more) keys[k] = v;
  // Written aside and renamed over, as the programs do: a mailer reading the
  // settings meanwhile must never see them half written.
  {
    std::ofstream out("PARLAVO.CFG.new");
    for (const auto& [k, v] : keys) out << k << "=" << v << "\n";
  }
  fs::rename("PARLAVO.CFG.new", "PARLAVO.CFG");
}

}  // namespace parlavo::mail::test
