#pragma once
// The web page server: the owner's call list, playback, download, marking,
// deleting, the answering machine's on/off switch, the greetings, the line's
// state and a stream of new calls and line changes, over HTTPS (or plain HTTP
// on a loopback address, behind a reverse proxy). It runs on threads of its
// own (see web/http_server.h), so a slow or hostile client never holds up the
// answering of calls nor the owner's page.
//
//   WebServer server(WebOptionsFromSettings());
//   if (auto error = server.Start(); !error.empty()) report(error);
//   ... server.NotifyNewCall(record) for each stored call ...
//   ... server.NotifyLineState() at each SIG_LINE_STATE ...
//   server.Stop();

#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/answer.h"
#include "engine/call_index.h"
#include "web/http_message.h"
#include "web/login_guard.h"
#include "web/phone_recording.h"
#include "web/sessions.h"

namespace parlavo::web {

class HttpServer;

inline constexpr const char* kOwnCertFile = "WEB.CRT";
inline constexpr const char* kOwnKeyFile = "WEB.KEY";
inline constexpr size_t kWorkerThreads = 4;
// Open connections of all clients; past it, the one waiting longest for a request is closed.
inline constexpr size_t kMaxConnections = 256;
// Pages following new calls: two for each session the table keeps, at most a
// quarter of the connections so requests always find room.
inline constexpr size_t kMaxEventStreams = 2 * kMaxSessions;
inline constexpr size_t kMaxBodyBytes = 16 * 1024;
inline constexpr size_t kMaxHeaders = 64;
inline constexpr int kMaxPerPage = 200;
inline constexpr size_t kMaxQueryBytes = 200;  // the list's search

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
  // Receives one line for each change the owner makes through the page.
  std::function<void(const std::string&)> log = [](const std::string&) {};
  // The line's state now (tests give their own).
  std::function<engine::LineState()> lineState = engine::AnswerLineState;
  // The program's index of the stored calls; without one the server makes its own of the working directory.
  std::shared_ptr<engine::CallIndex> calls;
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
  int port() const;
  // Tells every open page about a newly stored call.
  void NotifyNewCall(const engine::CallRecord& record);
  // Tells every open page the line's state as lineState gives it now.
  void NotifyLineState();

 private:
  struct Event {
    uint64_t id;
    std::string data;
    // The event as the stream sends it.
    std::string Text() const { return "id: " + std::to_string(id) + "\nevent: call\ndata: " + data + "\n\n"; }
  };

  HttpReply Handle(const HttpRequest& req);
  bool Admit(const HttpRequest& req, HttpReply& res);
  bool SameOrigin(const HttpRequest& req) const;
  std::string SessionToken(const HttpRequest& req) const;
  // The routes' handlers; `number` is the call the path names (0 where it names none).
  void Login(const HttpRequest& req, int, HttpReply& res);
  void Logout(const HttpRequest& req, int, HttpReply& res);
  void SessionInfo(const HttpRequest& req, int, HttpReply& res);
  void SetActive(const HttpRequest& req, int, HttpReply& res);
  void ListPage(const HttpRequest& req, int, HttpReply& res);
  void PlayAudio(const HttpRequest& req, int number, HttpReply& res);
  void DownloadAudio(const HttpRequest& req, int number, HttpReply& res);
  void MarkCallHeard(const HttpRequest& req, int number, HttpReply& res);
  void DeleteCallFiles(const HttpRequest& req, int number, HttpReply& res);
  void Events(const HttpRequest& req, int, HttpReply& res);
  void CurrentLineState(const HttpRequest& req, int, HttpReply& res);
  // Sends `text` to every open stream whose session holds; under eventMutex_.
  void Broadcast(const std::string& text);
  std::string LineEvent() const;
  void GreetingList(const HttpRequest& req, int, HttpReply& res);
  void PlayGreeting(const HttpRequest& req, int, HttpReply& res);
  void UploadGreeting(const HttpRequest& req, int, HttpReply& res);
  void RestoreGreeting(const HttpRequest& req, int, HttpReply& res);
  void AnsweringTimes(const HttpRequest& req, int, HttpReply& res);
  void SetAnsweringTimes(const HttpRequest& req, int, HttpReply& res);
  void PhoneRecordingState(const HttpRequest& req, int, HttpReply& res);
  void ArmPhoneRecording(const HttpRequest& req, int, HttpReply& res);
  void SendWavFile(const HttpRequest& req, const std::string& wav, HttpReply& res, bool download);

  WebOptions options_;
  std::unique_ptr<HttpServer> http_;
  SessionTable sessions_;
  std::mutex loginMutex_;  // one login check at a time, so the guard's delays hold
  LoginGuard guard_;
  PhoneRecording phoneRecording_;

  std::mutex eventMutex_;
  std::deque<Event> events_;
  uint64_t nextEventId_ = 1;
  std::vector<std::shared_ptr<EventSink>> streams_;
};

}  // namespace parlavo::web
