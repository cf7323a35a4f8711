#pragma once
// Keeps the registration's path through a home router's NAT open and tells
// when it is gone. A router forgets a UDP binding after some 30 s without
// traffic; after that the registrar's calls end at the router.
//
// UDP: an OPTIONS request to the registrar every interval. Any answer (even
// 404 or 405) proves the path both ways; when the next keep-alive is due and
// the last two got no answer, the path counts as lost. The answers' Via
// (received, rport) name the address the registrar sees us at: a change means
// the router made a new binding, and the address the registrar stored is stale.
// TCP and TLS: RFC 5626 CRLF pings on the registration's connection; libre
// closes a connection whose pong stays away 10 s, which loses the path.
//
// On the back end's thread only; the handlers are called there, from inside
// libre's handlers (they must not free the keeper).

#include <cstdint>
#include <functional>
#include <string>

struct sip;
struct sip_msg;
struct sip_dialog;
struct sip_request;
struct sip_keepalive;
struct tmr;

namespace parlavo::sip {

// The address and port the far end saw a response's request come from:
// Via received and rport, else the Via's own sent-by.
struct SeenAddress {
  std::string host;
  uint16_t port = 0;
  bool operator==(const SeenAddress&) const = default;
};
SeenAddress SeenAddressOf(const struct sip_msg* response);

class PathKeeper {
 public:
  struct Handlers {
    std::function<void(const std::string& why)> lost;
    std::function<void(const SeenAddress& address)> seen;  // at each successful registration
  };
  // `registrar`, `account` and `route` (outbound proxy, may be empty) as the registration has them.
  PathKeeper(struct sip* sip, std::string registrar, std::string account, std::string route, uint32_t intervalSeconds,
             Handlers handlers);
  ~PathKeeper();
  PathKeeper(const PathKeeper&) = delete;
  PathKeeper& operator=(const PathKeeper&) = delete;

  // After each successful registration: keeps the path of `response` (its
  // transport and connection) open from now on.
  void Registered(const struct sip_msg* response);
  // No keep-alives until the next registration (the line registers anew).
  void Stop();

  // libre's handlers reach the keeper through these.
  void OnDue();
  void OnAnswer(int err, const struct sip_msg* msg);
  void OnConnectionLost(int err);

 private:
  void SendOptions();

  struct sip* sip_;
  std::string registrar_;
  std::string account_;
  std::string route_;
  uint32_t intervalSeconds_;
  Handlers handlers_;
  struct sip_dialog* dialog_ = nullptr;
  struct sip_request* request_ = nullptr;  // the keep-alive awaiting its answer
  struct sip_keepalive* connection_ = nullptr;  // TCP, TLS
  struct tmr* timer_ = nullptr;
  SeenAddress registered_;  // as the registrar saw the registration
  bool awaiting_ = false;  // the last keep-alive has no answer yet
  int unanswered_ = 0;
  bool udp_ = false;
};

}  // namespace parlavo::sip
