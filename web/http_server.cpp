/*
 * Serves HTTP/1.1, plain or over TLS, with Boost.Asio and Beast: one network thread runs every
 * socket, timer and connection state change, while a thread pool runs the handler. Impl accepts
 * sockets into a bounded list; each Connection reads a header, checks the body limit for that
 * request, reads the body, hands the request to a worker and writes the reply posted back to the
 * network thread. A reply goes out whole, in file chunks, or as a chunked event stream fed by its
 * EventSink; a keep-alive connection then reads its next request.
 */
#include "web/http_server.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/thread_pool.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/stream_traits.hpp>
#include <boost/beast/http/error.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/status.hpp>
#include <boost/beast/http/string_body.hpp>

#include <netinet/in.h>
#include <netinet/tcp.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <future>
#include <limits>
#include <list>
#include <optional>
#include <thread>

namespace parlavo::web {

// The server's side of an EventSink.
class EventSinkAccess {
 public:
  static void Attach(EventSink& sink, std::function<void()> wake) {
    std::lock_guard lock(sink.mutex_);
    sink.wake_ = std::move(wake);
    // Text queued before the stream opened, or an End already given, is flushed at once instead of
    // waiting for the next Send.
    if (!sink.pending_.empty() || sink.ending_) sink.wake_();
  }
  // What is waiting to be written, and whether the stream ends after it.
  static std::pair<std::string, bool> Take(EventSink& sink) {
    std::lock_guard lock(sink.mutex_);
    return {std::exchange(sink.pending_, {}), sink.ending_};
  }
  static void Closed(EventSink& sink) {
    std::lock_guard lock(sink.mutex_);
    // With the wake function cleared, later Send and End calls post no work for a connection that
    // is gone.
    sink.wake_ = nullptr;
    sink.open_ = false;
  }
};

namespace {

namespace net = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = net::ip::tcp;
using Clock = std::chrono::steady_clock;

constexpr size_t kFileChunkBytes = 64 * 1024;
// A peer that stops acknowledging what an event stream sends is dropped after this.
constexpr unsigned kUnacknowledgedMs = 20000;

std::string StatusLine(int status) {
  const auto reason = http::obsolete_reason(http::int_to_status(static_cast<unsigned>(status)));
  return "HTTP/1.1 " + std::to_string(status) + " " + std::string(reason.data(), reason.size()) + "\r\n";
}

// A reply made by the transport itself (a request it could not read whole).
constexpr size_t kSmallBodyBytes = 64 * 1024;

HttpReply ErrorReply(int status) {
  HttpReply reply;
  reply.status = status;
  reply.SetContent("{\"error\":" + std::to_string(status) + "}", "application/json; charset=utf-8");
  reply.Set("Cache-Control", "no-store");
  return reply;
}

// The query's parameters come before a form body's, so Param returns the query's value when both
// give the same name. Called once on the header alone, for the body limit, and again on the whole
// request.
HttpRequest RequestOf(http::request<http::string_body>& message) {
  HttpRequest req;
  req.method = std::string(message.method_string());
  const std::string_view target(message.target().data(), message.target().size());
  const size_t query = std::min(target.find('?'), target.size());
  req.path = std::string(target.substr(0, query));
  if (query < target.size()) ParseUrlEncoded(target.substr(query + 1), req.params);
  for (const auto& field : message)
    req.headers.emplace_back(std::string(field.name_string()), std::string(field.value()));
  req.body = std::move(message.body());
  if (req.Header("Content-Type").starts_with("application/x-www-form-urlencoded")) ParseUrlEncoded(req.body, req.params);
  return req;
}

}  // namespace

// The part of a connection the server's list needs whatever the stream type; MakeRoom uses
// waiting() and waitingSince() to choose a connection to close.
class ConnectionBase {
 public:
  virtual ~ConnectionBase() = default;
  virtual void Begin() = 0;
  virtual void Close() = 0;
  // Waiting for a request (not handling or answering one), and since when.
  bool waiting() const { return waiting_ && !closed_; }
  Clock::time_point waitingSince() const { return waitingSince_; }
  bool closed() const { return closed_; }

 protected:
  bool waiting_ = false;
  bool closed_ = false;
  Clock::time_point waitingSince_;
};

struct HttpServer::Impl {
  Impl(HttpServerOptions o, HttpHandler h) : options(std::move(o)), handler(std::move(h)) {}

  void Accept();
  // Makes room for one more connection; false when every connection is busy.
  bool MakeRoom();
  void CloseAll();

  HttpServerOptions options;
  HttpHandler handler;
  std::optional<net::ssl::context> tls;  // outlives the connections, which the context's end destroys
  net::io_context io;
  tcp::acceptor acceptor{io};
  std::optional<net::thread_pool> workers;
  std::list<std::weak_ptr<ConnectionBase>> connections;  // oldest first; network thread only
  std::thread network;
};

namespace {

template <class Stream>
class Connection final : public ConnectionBase, public std::enable_shared_from_this<Connection<Stream>> {
 public:
  // The arguments build the stream: a socket alone, or a socket and the TLS context; both timers
  // run on the server's io context.
  template <class... Args>
  Connection(HttpServer::Impl& server, Args&&... args)
      : server_(server), stream_(std::forward<Args>(args)...), deadline_(server.io), heartbeat_(server.io) {}

  // The request deadline covers the TLS handshake too, and the connection counts as waiting from
  // its start.
  void Begin() override {
    waiting_ = true;
    waitingSince_ = Clock::now();
    Arm();
    if constexpr (std::is_same_v<Stream, tcp::socket>) {
      ReadRequest();
    } else {
      stream_.async_handshake(net::ssl::stream_base::server, [self = Self()](beast::error_code ec) {
        if (ec) return self->Close();
        self->ReadRequest();
      });
    }
  }

  // Repeated calls do nothing. Closing the socket ends pending reads and writes with errors, and
  // the cancelled timers close nothing further.
  void Close() override {
    if (closed_) return;
    closed_ = true;
    beast::error_code ignored;
    Socket().shutdown(tcp::socket::shutdown_both, ignored);
    Socket().close(ignored);
    deadline_.cancel();
    heartbeat_.cancel();
    if (events_) EventSinkAccess::Closed(*events_);
  }

 private:
  std::shared_ptr<Connection> Self() { return this->shared_from_this(); }
  tcp::socket& Socket() { return beast::get_lowest_layer(stream_); }

  // Closes the connection unless the next step comes within the deadline.
  void Arm() { Arm(server_.options.requestDeadline); }
  void Arm(std::chrono::milliseconds deadline) {
    deadline_.expires_after(deadline);
    // The timer holds only a weak pointer so it does not keep the connection alive; a cancelled
    // wait reports an error and closes nothing.
    deadline_.async_wait([weak = this->weak_from_this()](beast::error_code ec) {
      if (auto self = weak.lock(); self && !ec) self->Close();
    });
  }

  void ReadRequest() {
    if (closed_) return;
    waiting_ = true;
    waitingSince_ = Clock::now();
    Arm();
    // A fresh parser per request; buffer_ is kept, so bytes already read past the previous request
    // stay for this one.
    parser_.emplace();
    parser_->header_limit(static_cast<uint32_t>(server_.options.maxHeaderBytes));
    // Checked by path once the header is read (boost::none would refuse every body in Boost 1.74).
    parser_->body_limit(std::numeric_limits<uint64_t>::max());
    http::async_read_header(stream_, buffer_, *parser_, [self = Self()](beast::error_code ec, size_t) {
      self->OnHeader(ec);
    });
  }

  void OnHeader(beast::error_code ec) {
    if (ec) return Refuse(ec);
    HttpRequest head = RequestOf(parser_->get());
    const size_t limit = server_.options.bodyLimit(head);
    // A declared length over the limit is refused before any body is read, and the connection
    // closes after the 413; a body without a declared length that grows past the limit fails later
    // in Refuse.
    if (parser_->content_length().value_or(0) > limit) return Answer(ErrorReply(413), false, false);
    parser_->body_limit(limit);
    if (parser_->is_done()) return OnRequest({});
    // Bodies allowed to exceed kSmallBodyBytes get the longer upload deadline.
    if (limit > kSmallBodyBytes) Arm(server_.options.uploadDeadline);
    http::async_read(stream_, buffer_, *parser_, [self = Self()](beast::error_code error, size_t) {
      self->OnRequest(error);
    });
  }

  void OnRequest(beast::error_code ec) {
    if (ec) return Refuse(ec);
    waiting_ = false;
    deadline_.cancel();
    auto& message = parser_->get();
    const bool keepAlive = message.keep_alive();
    auto req = std::make_shared<HttpRequest>(RequestOf(message));
    // The handler runs on a worker; its reply, or a 500 when it throws, is posted back so the
    // connection's state is only touched on the network thread.
    net::post(*server_.workers, [self = Self(), req, keepAlive] {
      HttpReply reply;
      try {
        reply = self->server_.handler(*req);
      } catch (const std::exception&) {
        reply = ErrorReply(500);
      }
      net::post(self->server_.io, [self, reply = std::move(reply), head = req->method == "HEAD", keepAlive]() mutable {
        self->Answer(std::move(reply), head, keepAlive);
      });
    });
  }

  // A request that could not be read whole: a reply where one helps, else the connection just ends.
  void Refuse(beast::error_code ec) {
    if (closed_) return;
    // Over-long headers give 431, an over-long body 413, any other parse error 400; a client that
    // hung up, or a transport error, only closes the connection.
    if (ec == http::error::header_limit) return Answer(ErrorReply(431), false, false);
    if (ec == http::error::body_limit) return Answer(ErrorReply(413), false, false);
    if (ec.category() == http::make_error_code(http::error::end_of_stream).category() &&
        ec != http::error::end_of_stream && ec != http::error::partial_message)
      return Answer(ErrorReply(400), false, false);
    Close();
  }

  void Answer(HttpReply reply, bool headOnly, bool keepAlive) {
    // An event stream that never opens (the client has gone, or asked for the headers only) is closed here.
    if (reply.events && (closed_ || headOnly)) {
      EventSinkAccess::Closed(*reply.events);
      reply.events.reset();
      keepAlive = false;
    }
    if (closed_) return;
    waiting_ = false;
    reply_ = std::move(reply);
    events_ = reply_.events;  // from now on closed with the connection
    keepAlive_ = keepAlive && !reply_.events;
    // A file that cannot be opened becomes a 500 reply through this same method.
    if (!reply_.file.empty() && !file_.is_open()) {
      file_.open(reply_.file, std::ios::binary);
      if (!file_) return Answer(ErrorReply(500), headOnly, keepAlive);
    }
    std::string head = StatusLine(reply_.status);
    for (const auto& [name, value] : reply_.headers) head += name + ": " + value + "\r\n";
    if (reply_.events) {
      head += "Transfer-Encoding: chunked\r\n";
    } else {
      // For a HEAD request this is the full body's length, taken before the body is dropped below.
      head += "Content-Length: " + std::to_string(BodyLength()) + "\r\n";
    }
    if (!keepAlive_ && !reply_.events) head += "Connection: close\r\n";
    head += "\r\n";
    if (headOnly) {
      reply_.body.clear();
      reply_.pieces.clear();
      reply_.file.clear();
    }
    piece_ = 0;
    offsetInPiece_ = 0;
    if (reply_.file.empty()) head += reply_.body;
    Write(std::move(head), [](Connection& self) { self.SendBody(); });
  }

  // With a file, the length sums each piece's text and file bytes: pieces ("--b\r\n", 100 file
  // bytes) and ("\r\n--b--", none) give 5 + 100 + 7 = 112.
  uint64_t BodyLength() const {
    if (reply_.file.empty()) return reply_.body.size();
    uint64_t length = 0;
    for (const BodyPiece& piece : reply_.pieces) length += piece.text.size() + piece.fileLength;
    return length;
  }

  // Writes `text`, then runs `next`; a write that stalls past the deadline closes the connection.
  void Write(std::string text, void (*next)(Connection&)) {
    // out_ keeps the bytes alive until the write completes; only one write is in flight at a time.
    out_ = std::move(text);
    Arm();
    net::async_write(stream_, net::buffer(out_), [self = Self(), next](beast::error_code ec, size_t) {
      self->deadline_.cancel();
      if (ec || self->closed_) return self->Close();
      next(*self);
    });
  }

  // The next part of the body: a piece's text, then its file bytes a chunk at a time.
  void SendBody() {
    if (reply_.events) return OpenEventStream();
    while (piece_ < reply_.pieces.size()) {
      const BodyPiece& piece = reply_.pieces[piece_];
      if (offsetInPiece_ == 0 && !piece.text.empty()) {
        offsetInPiece_ = 1;  // the text is on its way; the file bytes follow
        return Write(piece.text, [](Connection& self) { self.SendBody(); });
      }
      // Example: a piece with text and 100000 file bytes sends the text (offset 1), then 65536
      // bytes (offset 65537), then 34464 (offset 100001), and moves on once done equals its
      // length.
      const uint64_t done = offsetInPiece_ > 0 ? offsetInPiece_ - 1 : 0;
      if (done < piece.fileLength) {
        std::string chunk(static_cast<size_t>(std::min<uint64_t>(kFileChunkBytes, piece.fileLength - done)), '\0');
        // Seeking before every chunk makes each read start at the piece's own place in the file. A
        // short read closes the connection, as the Content-Length already sent cannot be met.
        file_.seekg(static_cast<std::streamoff>(piece.fileOffset + done));
        if (!file_.read(chunk.data(), static_cast<std::streamsize>(chunk.size()))) return Close();
        offsetInPiece_ = done + chunk.size() + 1;
        return Write(std::move(chunk), [](Connection& self) { self.SendBody(); });
      }
      ++piece_;
      offsetInPiece_ = 0;
    }
    Finish();
  }

  void Finish() {
    file_.close();
    reply_ = {};
    // The reply is dropped before the next read, so its file and body are not held while the
    // connection waits.
    if (!keepAlive_) return Close();
    ReadRequest();
  }

  // Event streams: what the sink is given goes out as chunks; a read that
  // completes means the client has gone (it sends nothing on this connection).
  void OpenEventStream() {
    SetUnacknowledgedLimit();
    // The wait completes when the client sends anything, hangs up, or the socket is closed, and
    // each case closes the connection.
    Socket().async_wait(tcp::socket::wait_read, [self = Self()](beast::error_code) { self->Close(); });
    Heartbeat();
    // The wake function may be called from any thread; it posts FlushEvents to the network thread
    // and holds only a weak pointer.
    EventSinkAccess::Attach(*events_, [weak = this->weak_from_this(), &io = server_.io] {
      net::post(io, [weak] {
        if (auto self = weak.lock()) self->FlushEvents();
      });
    });
  }

  void SetUnacknowledgedLimit() {
    unsigned limit = kUnacknowledgedMs;
    // A Linux TCP option; a failure to set it is ignored.
    setsockopt(Socket().native_handle(), IPPROTO_TCP, TCP_USER_TIMEOUT, &limit, sizeof limit);
  }

  void Heartbeat() {
    heartbeat_.expires_after(server_.options.heartbeat);
    heartbeat_.async_wait([weak = this->weak_from_this()](beast::error_code ec) {
      auto self = weak.lock();
      if (!self || ec || self->closed_) return;
      // Each heartbeat either ends a stream whose session is over or sends an event-stream comment
      // line; the next one is scheduled either way until the connection closes or the timer is
      // cancelled.
      if (!self->events_->stillWanted()) {
        self->events_->End();
      } else {
        self->events_->Send(": keep-alive\n\n");
      }
      self->Heartbeat();
    });
  }

  void FlushEvents() {
    // writingEvents_ keeps one chunk in flight; when it completes, FlushEvents runs again and
    // sends whatever arrived meanwhile as one chunk.
    if (closed_ || writingEvents_) return;
    auto [text, ending] = EventSinkAccess::Take(*events_);
    if (text.empty() && !ending) return;
    std::string chunk;
    if (!text.empty()) {
      char size[20];
      // Chunked framing: the heartbeat's 14 bytes become "e\r\n: keep-alive\n\n\r\n"; 20 bytes
      // hold any 64-bit size in hex with its line end.
      std::snprintf(size, sizeof size, "%zx\r\n", text.size());
      chunk = size + text + "\r\n";
    }
    // The zero-length chunk ends the chunked body; the connection closes once it is written.
    if (ending) chunk += "0\r\n\r\n";
    writingEvents_ = true;
    ending_ = ending;
    Write(std::move(chunk), [](Connection& self) {
      self.writingEvents_ = false;
      if (self.ending_) return self.Close();
      self.FlushEvents();
    });
  }

  HttpServer::Impl& server_;
  Stream stream_;
  net::steady_timer deadline_;
  net::steady_timer heartbeat_;
  beast::flat_buffer buffer_;
  std::optional<http::request_parser<http::string_body>> parser_;
  HttpReply reply_;
  bool keepAlive_ = false;
  std::ifstream file_;
  size_t piece_ = 0;
  uint64_t offsetInPiece_ = 0;  // 0: nothing of the piece sent; else 1 + file bytes sent
  std::string out_;
  std::shared_ptr<EventSink> events_;
  bool writingEvents_ = false;
  bool ending_ = false;
};

}  // namespace

void HttpServer::Impl::Accept() {
  acceptor.async_accept([this](beast::error_code ec, tcp::socket socket) {
    // A closed acceptor or an aborted accept ends the loop; any other accept error only skips that
    // socket.
    if (ec == net::error::operation_aborted || !acceptor.is_open()) return;
    // When MakeRoom refuses, the accepted socket is destroyed at the end of this handler, which
    // closes it.
    if (!ec && MakeRoom()) {
      std::shared_ptr<ConnectionBase> connection;
      if (tls) {
        connection = std::make_shared<Connection<net::ssl::stream<tcp::socket>>>(*this, std::move(socket), *tls);
      } else {
        connection = std::make_shared<Connection<tcp::socket>>(*this, std::move(socket));
      }
      connections.push_back(connection);
      connection->Begin();
    }
    Accept();
  });
}

bool HttpServer::Impl::MakeRoom() {
  // Example: with maxConnections 4 and four live connections, the one that has waited longest for
  // a request is closed; if all four are handling or answering requests, the new one is refused.
  connections.remove_if([](const std::weak_ptr<ConnectionBase>& weak) {
    auto connection = weak.lock();
    return !connection || connection->closed();
  });
  if (connections.size() < options.maxConnections) return true;
  std::shared_ptr<ConnectionBase> longestWaiting;
  for (const auto& weak : connections) {
    auto connection = weak.lock();
    if (connection && connection->waiting() &&
        (!longestWaiting || connection->waitingSince() < longestWaiting->waitingSince()))
      longestWaiting = connection;
  }
  if (!longestWaiting) return false;
  longestWaiting->Close();
  return true;
}

void HttpServer::Impl::CloseAll() {
  beast::error_code ignored;
  // Closing the acceptor makes its pending accept finish with operation_aborted.
  acceptor.close(ignored);
  for (const auto& weak : connections)
    if (auto connection = weak.lock()) connection->Close();
  connections.clear();
}

HttpServer::HttpServer(HttpServerOptions options, HttpHandler handler)
    : impl_(std::make_unique<Impl>(std::move(options), std::move(handler))) {}

HttpServer::~HttpServer() { Stop(); }

std::string HttpServer::Start() {
  Impl& s = *impl_;
  beast::error_code ec;
  if (s.options.tls) {
    s.tls.emplace(net::ssl::context::tls_server);
    // SSL and TLS versions before 1.2 are turned off.
    s.tls->set_options(net::ssl::context::default_workarounds | net::ssl::context::no_sslv2 |
                       net::ssl::context::no_sslv3 | net::ssl::context::no_tlsv1 | net::ssl::context::no_tlsv1_1);
    s.tls->use_certificate_chain_file(s.options.certFile, ec);
    if (!ec) s.tls->use_private_key_file(s.options.keyFile, net::ssl::context::pem, ec);
    if (ec) return "cannot load the certificate " + s.options.certFile + " and key " + s.options.keyFile;
  }
  tcp::resolver resolver(s.io);
  const auto found = resolver.resolve(s.options.address, std::to_string(s.options.port),
                                      tcp::resolver::passive | tcp::resolver::numeric_service, ec);
  const tcp::endpoint endpoint = ec || found.empty() ? tcp::endpoint() : found.begin()->endpoint();
  if (!ec && found.empty()) ec = net::error::host_not_found;
  if (!ec) s.acceptor.open(endpoint.protocol(), ec);
  if (!ec) s.acceptor.set_option(tcp::acceptor::reuse_address(true), ec);
  if (!ec) s.acceptor.bind(endpoint, ec);
  if (!ec) s.acceptor.listen(net::socket_base::max_listen_connections, ec);
  if (ec) {
    s.acceptor.close(ec);
    return "cannot listen on " + s.options.address + " port " + std::to_string(s.options.port);
  }
  // Read back so that port 0 reports the port the system chose.
  port_ = s.acceptor.local_endpoint().port();
  s.workers.emplace(s.options.workerThreads);
  // The first accept is queued before io.run starts, so the network thread has work and does not
  // return at once.
  s.Accept();
  s.network = std::thread([&s] { s.io.run(); });
  return "";
}

void HttpServer::Stop() {
  Impl& s = *impl_;
  // Does nothing before a successful Start or after an earlier Stop, so the destructor may call
  // it.
  if (!s.network.joinable()) return;
  std::promise<void> closed;
  // The connection list belongs to the network thread, so CloseAll runs there and Stop waits for
  // it to finish.
  net::post(s.io, [&s, &closed] {
    s.CloseAll();
    closed.set_value();
  });
  closed.get_future().wait();
  s.workers->join();  // handlers still running finish; their replies find the connection closed
  s.io.stop();
  s.network.join();
}

}  // namespace parlavo::web
