/*
 * Turns a SIP host text into numeric hops in the order to try them. A literal address passes
 * through unchanged, and a name with an explicit port only gets its addresses. Otherwise the
 * transport's NAPTR records lead to SRV records, with the transport's SRV name as fallback and
 * finally the name's own addresses on 5060 or 5061. InTryOrder orders the SRV records, and
 * AddAddresses drops repeated address and port pairs, so a server reached through two targets is
 * tried once. Every lookup goes through the DnsLookup passed in.
 */
#include "sip/resolver.h"

#include <arpa/inet.h>
#include <strings.h>

#include <algorithm>
#include <random>

namespace parlavo::sip {
namespace {

// Only "tls" gets 5061; udp, tcp and any other text get 5060.
uint16_t DefaultPort(const std::string& transport) { return transport == "tls" ? 5061 : 5060; }

// The port of "host:port" or "[v6]:port"; 0 when none is given.
uint16_t PortOf(const std::string& hostPort) {
  const size_t close = hostPort.find(']');
  const size_t colon = hostPort.rfind(':');
  // e.g. "host:5070" gives 5070; a bare "::1" has several colons and no bracket, and "[::1]" has
  // its last colon inside the brackets, so both give 0.
  if (colon == std::string::npos || (close == std::string::npos && hostPort.find(':') != colon) ||
      (close != std::string::npos && colon < close))
    return 0;
  // atoi stops at the first non-digit, so "host:50x" gives 50; no digits, zero or values above
  // 65535 give 0.
  const int port = std::atoi(hostPort.c_str() + colon + 1);
  return port > 0 && port <= 65535 ? static_cast<uint16_t>(port) : 0;
}

// The NAPTR service and the SRV prefix of a transport (RFC 3263 4.1).
std::string NaptrService(const std::string& transport) {
  return transport == "tls" ? "SIPS+D2T" : transport == "tcp" ? "SIP+D2T" : "SIP+D2U";
}
std::string SrvName(const std::string& transport, const std::string& domain) {
  return (transport == "tls" ? "_sips._tcp." : transport == "tcp" ? "_sip._tcp." : "_sip._udp.") + domain;
}

// The SRV records that the domain's NAPTR records lead to for `transport`
// (the first in order and preference that has any).
std::vector<SrvRecord> SrvOfNaptr(const std::string& domain, const std::string& transport, const DnsLookup& dns) {
  std::vector<NaptrRecord> naptr = dns.Naptr(domain);
  // Stable, so records equal in order and preference keep the order DNS gave.
  std::stable_sort(naptr.begin(), naptr.end(), [](const NaptrRecord& a, const NaptrRecord& b) {
    return a.order != b.order ? a.order < b.order : a.preference < b.preference;
  });
  for (const NaptrRecord& r : naptr) {
    // Only records flagged "s" (any case) with the transport's service lead to SRV; all others are
    // skipped.
    if (strcasecmp(r.flags.c_str(), "s") != 0 || strcasecmp(r.service.c_str(), NaptrService(transport).c_str()) != 0)
      continue;
    // A replacement without SRV records falls through to the next NAPTR record.
    if (std::vector<SrvRecord> srv = dns.Srv(r.replacement); !srv.empty()) return srv;
  }
  return {};
}

// The order RFC 2782 gives: by priority; within one priority a random pick
// weighted by the weights, again and again.
std::vector<SrvRecord> InTryOrder(std::vector<SrvRecord> records) {
  // One generator per thread, seeded once, so resolves on different threads share no state.
  static thread_local std::mt19937 random{std::random_device{}()};
  std::stable_sort(records.begin(), records.end(),
                   [](const SrvRecord& a, const SrvRecord& b) { return a.priority < b.priority; });
  std::vector<SrvRecord> ordered;
  for (auto group = records.begin(); group != records.end();) {
    // group up to end spans the records of one priority, which the sort placed together.
    auto end = std::find_if(group, records.end(), [&](const SrvRecord& r) { return r.priority != group->priority; });
    std::vector<SrvRecord> left(group, end);
    while (!left.empty()) {
      uint32_t total = 0;
      for (const SrvRecord& r : left) total += r.weight;
      size_t pick = 0;
      if (total > 0) {
        // e.g. weights 10, 30, 0 give total 40; point 25 passes the first (25 > 10, leaving 15)
        // and stops at the second (15 <= 30). A weight-0 record is only picked once every record
        // left weighs 0, and then the first is taken.
        uint32_t point = std::uniform_int_distribution<uint32_t>(1, total)(random);
        while (point > left[pick].weight) point -= left[pick++].weight;
      }
      ordered.push_back(left[pick]);
      left.erase(left.begin() + static_cast<std::ptrdiff_t>(pick));
    }
    group = end;
  }
  return ordered;
}

void AddAddresses(std::vector<SipHop>& hops, const std::string& name, uint16_t port, const DnsLookup& dns) {
  for (const std::string& address : dns.Addresses(name)) {
    const SipHop hop{address, port};
    if (std::find(hops.begin(), hops.end(), hop) == hops.end()) hops.push_back(hop);
  }
}

}  // namespace

std::string HostOf(const std::string& hostPort) {
  // Brackets are stripped: "[::1]:5060" gives "::1".
  if (hostPort.starts_with('[')) return hostPort.substr(1, hostPort.find(']') - 1);
  const size_t colon = hostPort.find(':');
  // Exactly one colon means host:port; none or several, as in a bare IPv6 address, keep the whole
  // text.
  return colon != std::string::npos && hostPort.find(':', colon + 1) == std::string::npos ? hostPort.substr(0, colon)
                                                                                          : hostPort;
}

bool IsAddress(const std::string& host) {
  unsigned char bytes[16];
  return inet_pton(AF_INET, host.c_str(), bytes) == 1 || inet_pton(AF_INET6, host.c_str(), bytes) == 1;
}

std::vector<SipHop> ResolveSipHost(const std::string& hostPort, const std::string& transport, const DnsLookup& dns) {
  const std::string host = HostOf(hostPort);
  const uint16_t port = PortOf(hostPort);
  // A literal address needs no DNS; without a port it gets the transport's default.
  if (IsAddress(host)) return {SipHop{host, port ? port : DefaultPort(transport)}};
  std::vector<SipHop> hops;
  // An explicit port means no NAPTR or SRV lookup.
  if (port) {
    AddAddresses(hops, host, port, dns);
    return hops;
  }
  std::vector<SrvRecord> srv = SrvOfNaptr(host, transport, dns);
  if (srv.empty()) srv = dns.Srv(SrvName(transport, host));
  if (srv.empty()) {
    AddAddresses(hops, host, DefaultPort(transport), dns);
    return hops;
  }
  for (const SrvRecord& r : InTryOrder(srv))
    if (r.target != ".") AddAddresses(hops, r.target, r.port, dns);
  return hops;
}

}  // namespace parlavo::sip
