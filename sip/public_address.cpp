/*
 * Finds the address the SDP should name by asking a STUN server from a socket of our own.
 * StartStun parses the server text and resolves it in the family of the local address. It then
 * opens a UDP socket on that address and starts a libre STUN keepalive on it, repeating every
 * kStunRefreshSeconds. Each mapped address reaches OnMapped through MappedHandler and is kept in
 * stunSaw_, which For prefers over the registrar's view and the local address. Stop releases the
 * keepalive first and then the socket, and the destructor calls it.
 */
#include "sip/public_address.h"

#include <netdb.h>
#include <netinet/in.h>

#include "sip/libre.h"
#include "sip/sip_internal.h"

namespace parlavo::sip {
namespace {

void MappedHandler(int err, const struct sa* mapped, void* arg) {
  // arg is the PublicAddress given to stun_keepalive_alloc, so the object must outlive the
  // keepalive, which Stop ends.
  static_cast<PublicAddress*>(arg)->OnMapped(err, mapped);
}
// The socket's own receive handler does nothing with the datagrams it gets.
void IgnoreDatagram(const struct sa*, struct mbuf*, void*) {}

// Splits "host", "host:port", "[v6]" and "[v6]:port"; false when the port is no number.
bool SplitServer(const std::string& server, std::string& host, std::string& port) {
  std::string rest;
  if (server.starts_with('[')) {
    const size_t close = server.find(']');
    if (close == std::string::npos) return false;
    host = server.substr(1, close - 1);
    rest = server.substr(close + 1);
  } else if (server.find(':') != server.rfind(':')) {
    host = server;  // a bare IPv6 address
  } else {
    // With one colon, "host:3479" gives host "host" and rest ":3479"; with none, find gives npos,
    // substr takes everything and rest is empty.
    host = server.substr(0, server.find(':'));
    rest = server.substr(host.size());
  }
  port = std::to_string(kStunPort);
  if (rest.empty()) return !host.empty();
  // rest must be a colon and one to five digits, so stoul cannot overflow; "[v6]x" fails here.
  if (rest.size() < 2 || rest.size() > 6 || rest[0] != ':' || rest.find_first_not_of("0123456789", 1) != std::string::npos) return false;
  port = rest.substr(1);
  // Port 0 and five-digit values above 65535, such as 99999, are refused.
  return !host.empty() && std::stoul(port) > 0 && std::stoul(port) <= 65535;
}

// The server's address of the family of `local`, resolved as the system resolves names.
bool Resolve(const std::string& host, const std::string& port, int family, struct sa& address) {
  addrinfo hints{};
  hints.ai_family = family;
  hints.ai_socktype = SOCK_DGRAM;
  addrinfo* found = nullptr;
  // Only the first result is used; a lookup error or an empty result gives false.
  if (getaddrinfo(host.c_str(), port.c_str(), &hints, &found) != 0 || !found) return false;
  const bool ok = sa_set_sa(&address, found->ai_addr) == 0;
  freeaddrinfo(found);
  return ok;
}

}  // namespace

PublicAddress::~PublicAddress() { Stop(); }

std::string PublicAddress::StartStun(const std::string& server, const std::string& localAddress) {
  const std::string p = kPrefix;
  std::string host, port;
  if (!SplitServer(server, host, port)) return p + "\"" + server + "\" is no STUN server (sip_stun_server: host or host:port).";
  struct sa local;
  struct sa destination;
  // Port 0 lets the system pick the socket's port.
  if (sa_set_str(&local, localAddress.c_str(), 0) != 0) return p + "No local address to ask the STUN server from.";
  // Resolving in the local address's family gives a destination the socket can reach.
  if (!Resolve(host, port, sa_af(&local), destination))
    return p + "The STUN server \"" + server + "\" cannot be resolved; the SDP names the address the registrar saw.";
  int err = udp_listen(&socket_, &local, IgnoreDatagram, nullptr);
  if (!err) err = stun_keepalive_alloc(&stun_, IPPROTO_UDP, socket_, 0, &destination, nullptr, MappedHandler, this);
  // Stop also releases a socket already made when only the keepalive failed.
  if (err) {
    Stop();
    return p + "The STUN server " + server + " cannot be asked: " + ErrorText(err) + ".";
  }
  stun_keepalive_enable(stun_, kStunRefreshSeconds);
  return {};
}

void PublicAddress::Stop() {
  stun_ = static_cast<struct stun_keepalive*>(mem_deref(stun_));
  socket_ = static_cast<struct udp_sock*>(mem_deref(socket_));
}

// A failed question keeps the address last reported.
void PublicAddress::OnMapped(int err, const struct sa* mapped) {
  if (err || !mapped) return;
  char text[64] = "";
  if (sa_ntop(mapped, text, sizeof text) == 0) stunSaw_ = text;
}

std::string PublicAddress::For(const std::string& localAddress) const {
  if (!stunSaw_.empty()) return stunSaw_;
  if (!registrarSaw_.empty()) return registrarSaw_;
  return localAddress;
}

}  // namespace parlavo::sip
