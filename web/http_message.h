#pragma once
// A request as the web server's handlers see it and the reply they give:
// a whole body, a file's parts (read while they are sent) or an event
// stream that stays open for later events.

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace parlavo::web {

using Fields = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
  std::string method;
  std::string path;  // the target up to '?', as sent (never decoded)
  Fields params;     // the query's and, for a form, the body's parameters, decoded
  Fields headers;
  std::string body;

  // The `index`th value of the header `name` (any case), "" when there is none.
  std::string Header(std::string_view name, size_t index = 0) const;
  size_t HeaderCount(std::string_view name) const;
  bool HasParam(std::string_view name) const;
  std::string Param(std::string_view name) const;
};

// Parses "a=1&b=x%20y" (a query or a form body) into `out`; '+' is a space.
void ParseUrlEncoded(std::string_view text, Fields& out);

// A piece of a reply's body: its text, or bytes of the reply's file.
struct BodyPiece {
  std::string text;
  uint64_t fileOffset = 0;
  uint64_t fileLength = 0;
};

// An open event stream: what Send gives is written to the client in order.
// Thread-safe; the server fills in the rest when the stream is open.
class EventSink {
 public:
  void Send(std::string text);
  // Ends the stream after what was sent so far.
  void End();
  // False once the client has gone or the stream was ended.
  bool open() const { return open_; }
  // Checked before each heartbeat; false ends the stream (its session is over).
  std::function<bool()> stillWanted = [] { return true; };

 private:
  friend class EventSinkAccess;
  std::mutex mutex_;
  std::string pending_;
  bool ending_ = false;
  std::function<void()> wake_;  // set by the server once the stream's headers are out
  std::atomic<bool> open_{true};
};

struct HttpReply {
  int status = 200;
  Fields headers;
  // The body: `body`, or when `file` is set the pieces read from it as they are sent.
  std::string body;
  std::string file;
  std::vector<BodyPiece> pieces;
  // Set for an event stream: the reply's headers go out, then what the sink is given.
  std::shared_ptr<EventSink> events;

  // Sets the header `name` to `value`, replacing any earlier value.
  void Set(std::string_view name, std::string value);
  std::string Get(std::string_view name) const;
  void SetContent(std::string text, std::string type);
  void Redirect(std::string location, int status);
};

}  // namespace parlavo::web
