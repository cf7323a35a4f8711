#pragma once
// The address our SDP names, so that a far end outside the home router can
// send us its audio: the one a STUN server (sip_stun_server) reports for a
// socket of our own, else the one the registrar saw the registration come
// from (Via received), else the local address. Only the address is taken:
// the RTP port stays the local one, which a masquerading router keeps when it
// is free; the call's first packet, sent before the answer, makes the router's
// binding for it (OpenMediaPath). On the back end's thread only.

#include <cstdint>
#include <string>

struct udp_sock;
struct stun_keepalive;
struct sa;

namespace parlavo::sip {

inline constexpr uint16_t kStunPort = 3478;
// The STUN server is asked again this often: a router may change its public address.
inline constexpr uint32_t kStunRefreshSeconds = 300;

class PublicAddress {
 public:
  PublicAddress() = default;
  ~PublicAddress();
  PublicAddress(const PublicAddress&) = delete;
  PublicAddress& operator=(const PublicAddress&) = delete;

  // Asks `server` ("host", "host:port", "[v6]:port") from a socket on
  // `localAddress`; the text of what went wrong, else empty.
  std::string StartStun(const std::string& server, const std::string& localAddress);
  void Stop();

  // The address the registrar saw the registration come from.
  void SeenByRegistrar(const std::string& address) { registrarSaw_ = address; }
  // The address for the SDP.
  std::string For(const std::string& localAddress) const;

  void OnMapped(int err, const struct sa* mapped);

 private:
  struct udp_sock* socket_ = nullptr;
  struct stun_keepalive* stun_ = nullptr;
  std::string stunSaw_;
  std::string registrarSaw_;
};

}  // namespace parlavo::sip
