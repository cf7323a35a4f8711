#include "sip/libre.h"
#include "sip/sip_internal.h"

namespace parlavo::sip {

// The keep-alives of the registration's path, and the STUN server's
// question when one is set (a warning when it cannot be asked: the address
// the registrar saw stands in).
void SipLine::StartNatTraversal() {
  std::string route = settings_.outboundProxy;
  if (!route.empty() && route.find(";lr") == std::string::npos) route += ";lr";
  pathKeeper_ = std::make_unique<PathKeeper>(
      sip_, settings_.registrar, AccountUri(), route, settings_.keepaliveSeconds,
      PathKeeper::Handlers{[this](const std::string& why) { OnPathLost(why); },
                           [this](const SeenAddress& seen) { publicAddress_.SeenByRegistrar(seen.host); }});
  if (settings_.stunServer.empty()) return;
  if (const std::string problem = publicAddress_.StartStun(settings_.stunServer, localAddress_); !problem.empty())
    RaiseText(engine::EV_WARNING, problem);
}

// Until the registration is renewed the line is down: calls cannot reach it.
void SipLine::OnPathLost(const std::string& why) {
  RegistrationFailed(std::string(kPrefix) + "The registrar " + settings_.registrar + " cannot reach the line any more: " +
                     why + ".\nThe line registers again by itself.");
}

std::string SipLine::MediaAddress() const { return publicAddress_.For(localAddress_); }

// Behind NAT the router lets the caller's audio in only once we sent some
// from the same port: an empty datagram to the address the caller's SDP
// names, before the answer tells it where to send.
void SipLine::OpenMediaPath(Call& call) {
  if (MediaAddress() == localAddress_ || !sa_isset(sdp_media_raddr(call.media), SA_ALL)) return;
  struct mbuf* empty = mbuf_alloc(1);
  if (!empty) return;
  udp_send(static_cast<struct udp_sock*>(rtp_sock(call.rtp)), sdp_media_raddr(call.media), empty);
  mem_deref(empty);
}

}  // namespace parlavo::sip
