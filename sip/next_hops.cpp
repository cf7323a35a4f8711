/*
 * Holds the resolved hops of the proxy or registrar and the one in use. Resolve fills hops_
 * through DNS, KeepFamilyOf narrows them to the local address's family and remembers it for later
 * Resolves, Route turns the current hop into a loose Route, and TryNext walks through them,
 * wrapping to the first. The mutex guards hops_, current_ and family_; Resolve does its lookup
 * before taking it.
 */
#include "sip/next_hops.h"

#include <arpa/inet.h>

#include <algorithm>

#include "sip/sip_settings.h"

namespace parlavo::sip {
namespace {

int FamilyOf(const std::string& address) {
  unsigned char bytes[16];
  if (inet_pton(AF_INET, address.c_str(), bytes) == 1) return AF_INET;
  return inet_pton(AF_INET6, address.c_str(), bytes) == 1 ? AF_INET6 : 0;
}

}  // namespace

NextHops::NextHops(std::string uri, bool proxy, const std::string& transport, const std::string& dnsServer)
    : uri_(std::move(uri)), hostPort_(UriHostPort(uri_)), proxy_(proxy), transport_(transport), dns_(dnsServer) {}

std::string NextHops::Resolve() {
  if (!dns_.Valid()) return "The DNS server \"" + dns_.Server() + "\" is no address (sip_dns_server).";
  std::vector<SipHop> hops = ResolveSipHost(hostPort_, transport_, dns_);
  std::lock_guard lock(lock_);
  // Filtering comes before the empty check, so finding only hops of the other family also fails; a
  // failure leaves the earlier hops_ and current_ as they were.
  if (family_) std::erase_if(hops, [&](const SipHop& hop) { return FamilyOf(hop.address) != family_; });
  if (hops.empty())
    return "The address of \"" + Host() + "\" cannot be found (" +
           (dns_.Server().empty() ? std::string("hosts file and the system's DNS")
                                  : "hosts file and DNS server " + dns_.Server()) +
           ", " + transport_ + ").";
  hops_ = std::move(hops);
  current_ = 0;
  return {};
}

void NextHops::KeepFamilyOf(const std::string& localAddress) {
  std::lock_guard lock(lock_);
  family_ = FamilyOf(localAddress);
  // With family 0 every hop is kept; current_ restarts because erasing moves the indexes.
  if (family_) std::erase_if(hops_, [&](const SipHop& hop) { return FamilyOf(hop.address) != family_; });
  current_ = 0;
}

std::string NextHops::Route() const {
  // A proxy named by address becomes its own Route, with ";lr" added when missing; a registrar
  // named by address needs none. A named server's hop 2001:db8::5 port 5061 over tls gives
  // "sip:[2001:db8::5]:5061;transport=tls;lr".
  if (IsAddress(Host())) return proxy_ ? uri_ + (uri_.find(";lr") == std::string::npos ? ";lr" : "") : "";
  std::lock_guard lock(lock_);
  if (current_ >= hops_.size()) return {};
  const SipHop& hop = hops_[current_];
  const std::string address = FamilyOf(hop.address) == AF_INET6 ? "[" + hop.address + "]" : hop.address;
  return "sip:" + address + ":" + std::to_string(hop.port) + ";transport=" + transport_ + ";lr";
}

bool NextHops::TryNext() {
  std::lock_guard lock(lock_);
  // With three hops, current_ goes 0 to 1 to 2 with true, then wraps to 0 with false.
  if (++current_ < hops_.size()) return true;
  current_ = 0;
  return false;
}

std::vector<std::string> NextHops::Addresses() const {
  std::lock_guard lock(lock_);
  std::vector<std::string> addresses;
  // One address can appear under several ports or records; each is listed once, in the hops'
  // order.
  for (const SipHop& hop : hops_)
    if (std::find(addresses.begin(), addresses.end(), hop.address) == addresses.end()) addresses.push_back(hop.address);
  return addresses;
}

}  // namespace parlavo::sip
