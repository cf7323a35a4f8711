// The SIP line behind a NAT, against the home-made peer: the keep-alives that
// hold the router's binding, a path that stops answering or changes, and the
// address the SDP names. The whole way through a real router: tests/e2e/long.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "tests/sip/sip_line_fixture.h"

namespace parlavo::sip::test {
namespace {

using namespace std::chrono_literals;

// A STUN server of the test's own on 127.0.0.1 that reports any address it is
// told to (the real one, coturn, is asked through a real router in tests/e2e/long).
class StunResponder {
 public:
  StunResponder() {
    fd_ = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof a;
    bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a);
    getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &length);
    port_ = ntohs(a.sin_port);
  }
  ~StunResponder() { close(fd_); }
  uint16_t Port() const { return port_; }

  // Answers one binding request with XOR-MAPPED-ADDRESS `address`:`port`; false when none came.
  bool AnswerOne(const char* address, uint16_t port) {
    pollfd p{fd_, POLLIN, 0};
    uint8_t request[548];
    sockaddr_in from{};
    socklen_t length = sizeof from;
    if (poll(&p, 1, 5000) != 1) return false;
    const ssize_t n = recvfrom(fd_, request, sizeof request, 0, reinterpret_cast<sockaddr*>(&from), &length);
    if (n < 20 || request[0] != 0x00 || request[1] != 0x01) return false;
    uint32_t ip = 0;
    inet_pton(AF_INET, address, &ip);
    const uint32_t xip = ntohl(ip) ^ 0x2112A442u;
    const uint16_t xport = port ^ 0x2112;
    std::array<uint8_t, 32> answer{0x01, 0x01, 0x00, 12};
    std::copy(request + 4, request + 20, answer.begin() + 4);  // magic cookie and transaction
    const std::array<uint8_t, 12> mapped{0x00, 0x20, 0x00, 0x08, 0x00, 0x01, static_cast<uint8_t>(xport >> 8),
                                         static_cast<uint8_t>(xport), static_cast<uint8_t>(xip >> 24),
                                         static_cast<uint8_t>(xip >> 16), static_cast<uint8_t>(xip >> 8),
                                         static_cast<uint8_t>(xip)};
    std::copy(mapped.begin(), mapped.end(), answer.begin() + 20);
    return sendto(fd_, answer.data(), answer.size(), 0, reinterpret_cast<sockaddr*>(&from), length) ==
           static_cast<ssize_t>(answer.size());
  }

 private:
  int fd_ = -1;
  uint16_t port_ = 0;
};

class SipNatTest : public SipLineTest {
 protected:
  // Waits for a line event ("up ...", "down ...") that contains `text`, after the first `seen` ones.
  bool WaitLine(const std::string& text, size_t seen = 0, std::chrono::milliseconds timeout = 10s) {
    std::unique_lock lock(events_.mutex);
    return events_.changed.wait_for(lock, timeout, [&] {
      for (size_t i = seen; i < events_.lines.size(); ++i)
        if (events_.lines[i].find(text) != std::string::npos) return true;
      return false;
    });
  }
  size_t LineEvents() {
    std::lock_guard lock(events_.mutex);
    return events_.lines.size();
  }
  // Answers the removal of the lost registration and the new one, until the line is up again.
  bool RegisteredAgain(size_t seen) {
    for (int i = 0; i < 20; ++i) {
      peer_.WaitRequest("REGISTER", 500ms);
      if (WaitLine("up sip ", seen, 10ms)) return true;
    }
    return false;
  }
  // The c= address of the last answer's SDP.
  std::string SdpAddress() const {
    const std::string& answer = peer_.LastResponse();
    const size_t at = answer.find("c=IN IP4 ");
    return at == std::string::npos ? "" : answer.substr(at + 9, answer.find('\r', at) - at - 9);
  }
};

// A keep-alive every second here (20 s by default): two without an answer
// take the line down with the reason, and it registers again by itself.
TEST_F(SipNatTest, UnansweredKeepAlivesTakeTheLineDownUntilItRegistersAgain) {
  UseFastClock();  // the pause before registering again
  Open("sip_keepalive_interval=1\n");
  ASSERT_TRUE(WaitLine("up sip "));
  ASSERT_TRUE(peer_.WaitRequest("OPTIONS", 3s)) << "a keep-alive to the registrar";
  const size_t before = LineEvents();
  // The peer stops answering.
  ASSERT_TRUE(WaitLine("down sip ", before, 10s));
  {
    std::lock_guard lock(events_.mutex);
    EXPECT_NE(std::string::npos, events_.lines.back().find("answered none of the last 2 keep-alives"))
        << events_.lines.back();
  }
  EXPECT_TRUE(RegisteredAgain(before + 1));
}

TEST_F(SipNatTest, KeepAliveAnswerFromANewBindingRenewsTheRegistration) {
  UseFastClock();
  peer_.viaReceived = "203.0.113.7";
  Open("sip_keepalive_interval=1\n");
  ASSERT_TRUE(WaitLine("up sip "));
  const size_t before = LineEvents();
  peer_.viaReceived = "203.0.113.8";  // the router now maps us to another address
  ASSERT_TRUE(peer_.WaitRequest("OPTIONS", 3s));
  ASSERT_TRUE(WaitLine("now sends us as 203.0.113.8", before));
  ASSERT_TRUE(RegisteredAgain(before + 1));
  Connect("nat-new-binding");
  EXPECT_EQ("203.0.113.8", SdpAddress());
}

// Behind a NAT the SDP names the address the registrar saw (Via received
// of the REGISTER's answer), not the local one.
TEST_F(SipNatTest, SdpNamesTheAddressTheRegistrarSaw) {
  peer_.viaReceived = "203.0.113.7";
  Open();
  Connect("nat-sdp");
  EXPECT_EQ("203.0.113.7", SdpAddress());
}

// A STUN server's answer goes before the registrar's view.
TEST_F(SipNatTest, SdpNamesTheAddressTheStunServerReports) {
  StunResponder stun;
  peer_.viaReceived = "203.0.113.7";
  Open("sip_stun_server=127.0.0.1:" + std::to_string(stun.Port()) + "\n", false);
  // Answered before the registration: the line has taken it in by the time it is registered.
  ASSERT_TRUE(stun.AnswerOne("198.51.100.9", 40000));
  ASSERT_TRUE(peer_.WaitRequest("REGISTER"));
  ASSERT_TRUE(WaitLine("up sip "));
  Connect("nat-stun");
  EXPECT_EQ("198.51.100.9", SdpAddress());
}

}  // namespace
}  // namespace parlavo::sip::test
