#pragma once
// Where a SIP URI's requests go, as RFC 3263 finds it: an address in the URI
// is used as it is; a name with a port gets its addresses; a name without
// one is looked up as NAPTR (the records for the line's transport), SRV
// (priority, then weight) and then the name's own addresses on the
// transport's default port. Blocking: not on libre's thread once it runs.

#include <cstdint>
#include <string>
#include <vector>

#include "sip/dns_lookup.h"

namespace parlavo::sip {

struct SipHop {
  std::string address;  // numeric
  uint16_t port = 0;
  bool operator==(const SipHop&) const = default;
};

// The hops for `hostPort` ("host", "host:port", "[v6]:port") over
// `transport` (udp, tcp, tls), in the order to try them; none when the
// name is unknown.
std::vector<SipHop> ResolveSipHost(const std::string& hostPort, const std::string& transport, const DnsLookup& dns);

// "host" of "host:port", "[v6]:port" or "host".
std::string HostOf(const std::string& hostPort);

// True for an IPv4 or IPv6 address (without brackets).
bool IsAddress(const std::string& host);

}  // namespace parlavo::sip
