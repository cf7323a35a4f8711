#pragma once
// The servers the line's requests go to first: the outbound proxy when one
// is set, else the registrar, found by RFC 3263 (sip/resolver.h). A server
// named by its address is left to libre; a named one becomes a Route to the
// hop in use, so that the request URI keeps the name. When a hop does not
// answer, the next one is tried. Safe to use from several threads.

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "sip/resolver.h"

namespace parlavo::sip {

class NextHops {
 public:
  // `uri`: the proxy's or registrar's URI; `proxy`: whether it is a proxy
  // (its URI is a Route already); `transport`: the line's one transport,
  // which requests to a named server keep; `dnsServer`: sip_dns_server.
  NextHops(std::string uri, bool proxy, const std::string& transport, const std::string& dnsServer);

  // Looks the hops up (blocking); the owner's text of a failure, else "".
  std::string Resolve();
  // Keeps only the hops of the address family of `localAddress`.
  void KeepFamilyOf(const std::string& localAddress);

  // The Route for requests ("" for none).
  std::string Route() const;
  // Moves on to the next hop; false when none is left, and then the first
  // comes next again.
  bool TryNext();
  std::vector<std::string> Addresses() const;
  // The server's name as the URI gives it (what its certificate must show).
  std::string Host() const { return HostOf(hostPort_); }

 private:
  std::string uri_;
  std::string hostPort_;
  bool proxy_;
  std::string transport_;
  DnsLookup dns_;
  mutable std::mutex lock_;
  std::vector<SipHop> hops_;
  size_t current_ = 0;
  int family_ = 0;  // AF_INET, AF_INET6; 0: any
};

}  // namespace parlavo::sip
