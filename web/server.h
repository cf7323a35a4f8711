#pragma once
// The web page server: the owner's call list, playback, download, marking,
// deleting, the answering machine's on/off switch and a stream of new calls,
// over HTTPS (or plain HTTP on a loopback address, behind a reverse proxy).
// It runs on threads of its own with a bounded number of connections, so a
// slow or hostile client never holds up the answering of calls.
//
//   WebServer server(WebOptionsFromSettings());
//   if (auto error = server.Start(); !error.empty()) report(error);
//   ... server.NotifyNewCall(record) for each stored call ...
//   server.Stop();

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "engine/answer.h"
#include "web/login_guard.h"
#include "web/sessions.h"

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace parlavo::web {

inline constexpr const char* kOwnCertFile = "WEB.CRT";
inline constexpr const char* kOwnKeyFile = "WEB.KEY";
inline constexpr size_t kWorkerThreads = 8;
inline constexpr size_t kWaitingConnections = 16;
inline constexpr size_t kMaxBodyBytes = 16 * 1024;
inline constexpr size_t kMaxHeaders = 64;
inline constexpr int kMaxPerPage = 200;

struct WebOptions {
  std::string address = "127.0.0.1";
  int port = 8443;  // 0: any free port (see WebServer::port)
  bool tls = true;
  std::string certFile = kOwnCertFile;  // generated with the key when both are missing
  std::string keyFile = kOwnKeyFile;
  // Time source for sessions and the login guard (tests move it forward).
  std::function<TimePoint()> now = [] { return std::chrono::steady_clock::now(); };
  // Receives warnings for the owner (the login lock-out).
  std::function<void(const std::string&)> warn = [](const std::string&) {};
};

// The options from the web_* settings of PARLAVO.CFG.
WebOptions WebOptionsFromSettings();
bool IsLoopbackAddress(const std::string& address);

class WebServer {
 public:
  explicit WebServer(WebOptions options);
  ~WebServer();
  WebServer(const WebServer&) = delete;
  WebServer& operator=(const WebServer&) = delete;

  // Binds and starts serving; returns "" or what went wrong.
  std::string Start();
  void Stop();
  int port() const { return port_; }
  // Tells every open page about a newly stored call.
  void NotifyNewCall(const engine::CallRecord& record);

 private:
  struct Event {
    uint64_t id;
    std::string data;
  };

  void Route();
  bool Admit(const httplib::Request& req, httplib::Response& res);
  bool SameOrigin(const httplib::Request& req) const;
  std::string SessionToken(const httplib::Request& req) const;
  void Login(const httplib::Request& req, httplib::Response& res);
  void Logout(const httplib::Request& req, httplib::Response& res);
  void SessionInfo(const httplib::Request& req, httplib::Response& res);
  void ListPage(const httplib::Request& req, httplib::Response& res);
  void SendAudio(const httplib::Request& req, httplib::Response& res, bool download);
  void Events(const httplib::Request& req, httplib::Response& res);
  bool NextEvents(uint64_t& lastSeen, const std::string& token, std::string& out);

  WebOptions options_;
  std::unique_ptr<httplib::Server> server_;
  std::thread listener_;
  int port_ = 0;
  SessionTable sessions_;
  std::mutex loginMutex_;  // one login check at a time, so the guard's delays hold
  LoginGuard guard_;

  std::mutex eventMutex_;
  std::condition_variable eventArrived_;
  std::deque<Event> events_;
  uint64_t nextEventId_ = 1;
  bool stopping_ = false;
  std::atomic<int> openStreams_{0};
};

}  // namespace parlavo::web
