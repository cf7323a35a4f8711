// The SIP line behind a NAT, against the home-made peer: the keep-alives that
// hold the router's binding, a path that stops answering or changes, and the
// address the SDP names. The whole way through a real router: tests/e2e/long.

#include "tests/sip/sip_line_fixture.h"

namespace parlavo::sip::test {
namespace {

using namespace std::chrono_literals;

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

}  // namespace
}  // namespace parlavo::sip::test
