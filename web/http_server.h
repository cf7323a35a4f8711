#pragma once
// The web page's HTTP(S) transport, event-driven (Boost.Asio/Beast): one
// network thread serves every connection and a few worker threads run the
// handlers, so a connection costs a socket and a buffer, not a thread.
// Idle and slow clients cannot starve the owner: every request must arrive
// within a deadline, and when the connection limit is reached the
// connection that has waited longest for a request makes room for a new one.
//
//   HttpServer server(options, [](HttpRequest& req) { HttpReply r; ...; return r; });
//   if (auto error = server.Start(); !error.empty()) report(error);

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "web/http_message.h"

namespace parlavo::web {

struct HttpServerOptions {
  std::string address = "127.0.0.1";
  int port = 0;  // 0: any free port
  bool tls = true;
  std::string certFile;
  std::string keyFile;
  size_t workerThreads = 4;
  size_t maxConnections = 256;
  // From the connection's start or the previous reply to the whole next
  // request (TLS handshake included); also the longest stall of a write.
  std::chrono::milliseconds requestDeadline{10000};
  // The deadline for a request whose body may be larger than 64 KiB (an upload).
  std::chrono::milliseconds uploadDeadline{180000};
  std::chrono::milliseconds heartbeat{15000};  // a comment on idle event streams
  size_t maxHeaderBytes = 8192;
  // The largest body a request may carry, by its method and path.
  std::function<size_t(const HttpRequest&)> bodyLimit = [](const HttpRequest&) { return size_t{16 * 1024}; };
};

// Runs on a worker thread; the request's headers and body are complete.
using HttpHandler = std::function<HttpReply(HttpRequest&)>;

class HttpServer {
 public:
  HttpServer(HttpServerOptions options, HttpHandler handler);
  ~HttpServer();
  HttpServer(const HttpServer&) = delete;
  HttpServer& operator=(const HttpServer&) = delete;

  // Binds and starts serving; returns "" or what went wrong.
  std::string Start();
  // Closes every connection (event streams too) and waits for the handlers.
  void Stop();
  int port() const { return port_; }

  struct Impl;  // the network side, in http_server.cpp

 private:
  std::unique_ptr<Impl> impl_;
  int port_ = 0;
};

}  // namespace parlavo::web
