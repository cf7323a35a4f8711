// The SIP back end against the home-made peer: the line events of a call,
// audio both ways, the requests that get no call, CANCEL, keys, the ends.

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <numeric>

#include "audio/g711.h"
#include "config/config_store.h"
#include "platform/clock.h"
#include "sip/payload_codec.h"
#include "tests/sip/sip_line_fixture.h"

namespace parlavo::sip::test {
namespace {

using namespace std::chrono_literals;
using engine::EV_AUDIO_CLOSED;
using engine::EV_CALL_ENDED;
using engine::EV_CALL_OFFERED;
using engine::EV_CONNECTED;
using engine::EV_DTMF_KEY;

class AudioTest : public SipLineTest, public ::testing::WithParamInterface<const char*> {};

// The caller hears exactly the engine's bytes, paced at 20 ms; the engine
// gets the caller's audio in order, whatever the order of the packets.
TEST_P(AudioTest, BothWaysByteForByteThenByeEndsTheCall) {
  Open();
  const bool pcma = std::string(GetParam()).starts_with("8");
  std::vector<uint8_t> welcome(3 * 1024);
  std::iota(welcome.begin(), welcome.end(), 0);
  for (size_t i = 0; i < welcome.size(); i += 1024) events_.Send({welcome.begin() + i, welcome.begin() + i + 1024});
  Connect("audio", GetParam(), "P-Asserted-Identity: <tel:+49-89-555>\r\n");

  std::vector<uint8_t> heard;
  std::vector<std::chrono::steady_clock::time_point> arrivals;
  while (heard.size() < welcome.size()) {
    const auto packet = peer_.ReceiveRtp(1s);
    ASSERT_TRUE(packet);
    ASSERT_EQ(packet->pt, pcma ? 8 : 0);
    ASSERT_EQ(packet->payload.size(), 160u);
    for (uint8_t byte : packet->payload) heard.push_back(pcma ? LineOfPcma(byte) : LineOfPcmu(byte));
    arrivals.push_back(packet->arrived);
  }
  heard.resize(welcome.size());
  if (pcma) {
    EXPECT_EQ(heard, welcome);
  }
  const auto span = std::chrono::duration_cast<std::chrono::milliseconds>(arrivals.back() - arrivals.front());
  EXPECT_GE(span.count(), 20 * (static_cast<int64_t>(arrivals.size()) - 1) - 20);  // paced, not a burst

  // Ten packets: 3 and 4 swapped, 6 twice.
  std::vector<uint8_t> said;
  const uint16_t order[] = {0, 1, 2, 4, 3, 5, 6, 6, 7, 8, 9};
  for (uint16_t n : order) {
    RtpPacket packet{pcma ? uint8_t{8} : uint8_t{0}, false, static_cast<uint16_t>(500 + n), 160u * n, 77, {}, {}};
    for (int i = 0; i < 160; ++i) packet.payload.push_back(static_cast<uint8_t>(n * 16 + i % 16));
    peer_.SendRtp(packet);
  }
  for (uint16_t n = 0; n < 10; ++n)
    for (int i = 0; i < 160; ++i) {
      const auto code = static_cast<uint8_t>(n * 16 + i % 16);
      said.push_back(pcma ? LineOfPcma(code) : LineOfPcmu(code));
    }
  for (int i = 0; i < 100; ++i) {
    {
      std::lock_guard lock(events_.mutex);
      if (events_.received.size() >= said.size()) break;
    }
    std::this_thread::sleep_for(10ms);
  }
  {
    std::lock_guard lock(events_.mutex);
    EXPECT_EQ(events_.received, said);
    ASSERT_EQ(events_.offers.size(), 1u);
    EXPECT_EQ(events_.offers[0].caller, "089555");  // P-Asserted-Identity, national form
  }
  peer_.Bye("audio");
  ASSERT_TRUE(events_.WaitFor(EV_CALL_ENDED));
  EXPECT_EQ(events_.CallEvents(), (std::vector<int>{EV_CALL_OFFERED, EV_CONNECTED, EV_AUDIO_CLOSED, EV_CALL_ENDED}));
  EXPECT_NE(dir_.Read("parlavo.log").find(", 089555, 089555, parlavo, parlavo, 0, 300, 0\n"), std::string::npos)
      << dir_.Read("parlavo.log");
}

INSTANTIATE_TEST_SUITE_P(Codecs, AudioTest, ::testing::Values("8 0 101", "0 101"));

// Requests that get no call: with sip_max_calls 1, a second call while one
// runs (486, so a proxy tries the next instance), an offer without G.711
// (488), an INVITE from an address other than the registrar's (403), and any
// while not listening (480).
TEST_F(SipLineTest, RequestsThatGetNoCall) {
  Open("sip_max_calls=1\n");
  peer_.Invite("nocodec", "<sip:1@127.0.0.1>", "9 101");
  EXPECT_EQ(peer_.WaitResponse("nocodec"), 488);
  SipPeer stranger("127.0.0.2");
  stranger.SetTarget(line_->LocalPort());
  stranger.Invite("direct", "<sip:1@127.0.0.2>");
  EXPECT_EQ(stranger.WaitResponse("direct"), 403);
  Connect("first");
  SipPeer proxy2;
  proxy2.SetTarget(line_->LocalPort());
  proxy2.Invite("second", "<sip:2@127.0.0.1>");
  EXPECT_EQ(proxy2.WaitResponse("second"), 486);
  peer_.Bye("first");
  ASSERT_TRUE(events_.WaitFor(EV_CALL_ENDED));
  line_->LineListen(0);
  proxy2.Invite("closed", "<sip:3@127.0.0.1>");
  EXPECT_EQ(proxy2.WaitResponse("closed"), 480);
  EXPECT_EQ(events_.CallEvents(), (std::vector<int>{EV_CALL_OFFERED, EV_CONNECTED, EV_AUDIO_CLOSED, EV_CALL_ENDED}));
}

// Anyone can send datagrams to the SIP port: a burst of undecodable ones
// and responses to no request of the line leave standard error quiet (not a
// line each), and the line still answers the registrar's next call.
TEST_F(SipLineTest, JunkDatagramsLeaveStandardErrorQuiet) {
  Open();
  const int junk = socket(AF_INET, SOCK_DGRAM, 0);
  ASSERT_GE(junk, 0);
  sockaddr_in to{};
  to.sin_family = AF_INET;
  to.sin_port = htons(line_->LocalPort());
  inet_pton(AF_INET, "127.0.0.1", &to.sin_addr);
  const std::string stray =
      "SIP/2.0 200 OK\r\nVia: SIP/2.0/UDP 127.0.0.1:9;branch=z9hG4bKstray\r\nFrom: <sip:a@127.0.0.1>;tag=1\r\n"
      "To: <sip:b@127.0.0.1>;tag=2\r\nCall-ID: stray\r\nCSeq: 1 OPTIONS\r\nContent-Length: 0\r\n\r\n";
  testing::internal::CaptureStderr();
  for (int i = 0; i < 200; ++i) {
    const std::string datagram = i % 2 ? stray : "junk datagram " + std::to_string(i) + "\r\n\r\n";
    sendto(junk, datagram.data(), datagram.size(), 0, reinterpret_cast<const sockaddr*>(&to), sizeof to);
  }
  close(junk);
  Connect("after-junk");  // the line has read the burst before this call's INVITE
  const std::string output = testing::internal::GetCapturedStderr();
  EXPECT_LE(std::count(output.begin(), output.end(), '\n'), 2) << output;
}

// A caller who gives up during the answer delay: offered, then ended, as an
// unanswered ISDN call.
TEST_F(SipLineTest, CancelDuringTheAnswerDelay) {
  Open("default_answer_delay=30\n");
  peer_.Invite("cancel", "<sip:0301234@127.0.0.1>");
  int code = 0;
  while ((code = peer_.WaitResponse("cancel")) == 100) {
  }
  EXPECT_EQ(code, 180);
  peer_.Cancel("cancel");
  ASSERT_TRUE(events_.WaitFor(EV_CALL_ENDED));
  EXPECT_EQ(events_.CallEvents(), (std::vector<int>{EV_CALL_OFFERED, EV_CALL_ENDED}));
  EXPECT_EQ(events_.offers[0].caller, "0301234");
}

// The answer delay in force when each call is offered governs it: a
// weekday/time alternative that begins while the line runs, then a value
// written as the web page writes it. The clock runs ten times fast with its
// local time set by the test; each call is timed on that clock from the
// INVITE to the 200, which the line sends no earlier than the delay.
class AnswerDelayTest : public SipLineTest {
 protected:
  os::TestClock clock_{10};
};

TEST_F(AnswerDelayTest, EachCallTakesTheAnswerDelayInForceWhenItIsOffered) {
  clock_.SetLocalTime({2001, 12, 24, 1, 18, 5, 33, 0});  // a Monday
  os::SetClock(&clock_);
  Open("default_answer_delay=0~MO-MO,18:30-23:59,4\n");
  int calls = 0;
  const auto answerMs = [&](const std::string& callId) {
    const int64_t invited = clock_.TickMs();
    peer_.Invite(callId, "<sip:0301234@127.0.0.1>");
    int code = 0;
    while ((code = peer_.WaitResponse(callId)) == 100 || code == 180) {
    }
    const int64_t answered = clock_.TickMs();
    EXPECT_EQ(code, 200) << callId;
    peer_.Ack(callId);
    peer_.Bye(callId);
    EXPECT_TRUE(events_.WaitFor(EV_CALL_ENDED, ++calls));
    return answered - invited;
  };
  answerMs("at-18-05");
  clock_.SetLocalTime({2001, 12, 24, 1, 18, 30, 0, 0});
  EXPECT_GE(answerMs("at-18-30"), 4000);
  config::CfgWriteString(config::kConfigFile, "default_answer_delay", "6~SA-SU,00:00-23:59,0");
  EXPECT_GE(answerMs("changed"), 6000);
  const std::string log = dir_.Read("parlavo.log");
  EXPECT_NE(log.find("24/12/2001 18:05:33, 0301234, 0301234, parlavo, parlavo, 0, 300, 0\n"
                     "24/12/2001 18:30:00, 0301234, 0301234, parlavo, parlavo, 0, 300, 4\n"
                     "24/12/2001 18:30:00, 0301234, 0301234, parlavo, parlavo, 0, 300, 6\n"),
            std::string::npos)
      << log;
}

// RFC 4733 events give one key per press however many packets repeat it;
// SIP INFO gives keys too.
TEST_F(SipLineTest, KeysFromTelephoneEventsAndInfo) {
  Open();
  Connect("keys");
  uint16_t seq = 10;
  for (uint8_t event : {1, 11}) {
    for (int i = 0; i < 6; ++i) {
      const bool end = i >= 3;
      peer_.SendRtp({101, i == 0, seq++, 8000u * (event + 1), 5, {event, uint8_t(end ? 0x8A : 0x0A), 0, 160}, {}});
    }
  }
  ASSERT_TRUE(events_.WaitFor(EV_DTMF_KEY, 2));  // RTP and SIP come on two sockets: one after the other
  peer_.Info("keys", "application/dtmf-relay", "Signal=7\r\nDuration=160\r\n");
  EXPECT_EQ(peer_.WaitResponse("keys"), 200);
  ASSERT_TRUE(events_.WaitFor(EV_DTMF_KEY, 3));
  std::this_thread::sleep_for(100ms);
  std::lock_guard lock(events_.mutex);
  EXPECT_EQ(events_.keys, "1#7");
}

// The engine's hang-up is a BYE; a caller who sends no RTP for
// sip_media_timeout seconds is hung up the same way.
TEST_F(SipLineTest, HangUpAndVanishedCallerSendBye) {
  Open("sip_media_timeout=2\n");
  Connect("hangup");
  line_->CallHangUp(events_.lastCall);
  EXPECT_TRUE(peer_.WaitRequest("BYE"));
  ASSERT_TRUE(events_.WaitFor(EV_CALL_ENDED));
  Connect("vanish");
  EXPECT_TRUE(peer_.WaitRequest("BYE", 4s));
  ASSERT_TRUE(events_.WaitFor(EV_CALL_ENDED, 2));
}

// RTP is taken from where it comes from first (a peer with several
// addresses, or behind NAT), then from there only.
TEST_F(SipLineTest, RtpIsLatchedToItsFirstSource) {
  Open();
  Connect("latch");
  SipPeer elsewhere("127.0.0.2");
  elsewhere.SetRemoteRtpPort(peer_.RemoteRtpPort());
  for (uint16_t seq = 0; seq < 3; ++seq)
    elsewhere.SendRtp({8, false, seq, 160u * seq, 1, std::vector<uint8_t>(160, 0x2A), {}});
  ASSERT_TRUE(events_.WaitFor(engine::EV_AUDIO_IN, 3));
  for (uint16_t seq = 3; seq < 6; ++seq) peer_.SendRtp({8, false, seq, 160u * seq, 1, std::vector<uint8_t>(160, 0x55), {}});
  std::this_thread::sleep_for(200ms);
  std::lock_guard lock(events_.mutex);
  EXPECT_EQ(events_.received, std::vector<uint8_t>(480, LineOfPcma(0x2A)));
}

// Calls at once up to sip_max_calls, each with its own audio; one more is
// busy (486), and a call that ends frees its place.
TEST_F(SipLineTest, CallsAtOnceUpToTheLimitKeepTheirAudioApart) {
  Open("sip_max_calls=2\n");
  Connect("first");
  SipPeer second;
  second.SetTarget(line_->LocalPort());
  second.Invite("second", "<sip:0302222@127.0.0.1>");
  int code = 0;
  while ((code = second.WaitResponse("second")) == 100 || code == 180) {
  }
  ASSERT_EQ(code, 200);
  second.Ack("second");
  ASSERT_TRUE(events_.WaitFor(engine::EV_CONNECTED, 2));
  SipPeer third;
  third.SetTarget(line_->LocalPort());
  third.Invite("third", "<sip:0403333@127.0.0.1>");
  while ((code = third.WaitResponse("third")) == 100) {
  }
  EXPECT_EQ(code, 486);

  for (uint16_t seq = 0; seq < 3; ++seq) {
    peer_.SendRtp({8, false, seq, 160u * seq, 1, std::vector<uint8_t>(160, 0x11), {}});
    second.SendRtp({8, false, seq, 160u * seq, 2, std::vector<uint8_t>(160, 0x22), {}});
  }
  ASSERT_TRUE(events_.WaitFor(engine::EV_AUDIO_IN, 6));
  {
    std::lock_guard lock(events_.mutex);
    ASSERT_EQ(events_.connected.size(), 2u);
    EXPECT_NE(events_.connected[0], events_.connected[1]);
    EXPECT_EQ(events_.receivedBy[events_.connected[0]], std::vector<uint8_t>(480, LineOfPcma(0x11)));
    EXPECT_EQ(events_.receivedBy[events_.connected[1]], std::vector<uint8_t>(480, LineOfPcma(0x22)));
  }
  second.Bye("second");
  second.WaitResponse("second");
  ASSERT_TRUE(events_.WaitFor(engine::EV_CALL_ENDED));
  third.Invite("fourth", "<sip:0403333@127.0.0.1>");
  while ((code = third.WaitResponse("fourth")) == 100 || code == 180) {
  }
  EXPECT_EQ(code, 200) << "the ended call's place is free again";
}

// Re-INVITEs: hold (sendonly) stops our audio and is answered recvonly;
// resuming with PCMU only switches the codec.
TEST_F(SipLineTest, ReInviteHoldsAndChangesTheCodec) {
  Open();
  Connect("hold");
  ASSERT_TRUE(peer_.ReceiveRtp(1s));
  peer_.ReInvite("hold", "8 101", "sendonly");
  ASSERT_EQ(peer_.WaitResponse("hold"), 200);
  EXPECT_NE(peer_.LastResponse().find("a=recvonly"), std::string::npos) << peer_.LastResponse();
  peer_.Ack("hold");
  while (peer_.ReceiveRtp(100ms)) {
  }
  EXPECT_FALSE(peer_.ReceiveRtp(300ms));
  peer_.ReInvite("hold", "0 101", "sendrecv");
  ASSERT_EQ(peer_.WaitResponse("hold"), 200);
  EXPECT_NE(peer_.LastResponse().find("m=audio " + std::to_string(peer_.RemoteRtpPort()) + " RTP/AVP 0 101"),
            std::string::npos) << peer_.LastResponse();
  peer_.Ack("hold");
  const auto packet = peer_.ReceiveRtp(1s);
  ASSERT_TRUE(packet);
  EXPECT_EQ(packet->pt, 0);
  EXPECT_EQ(events_.CallEvents(), (std::vector<int>{EV_CALL_OFFERED, EV_CONNECTED}));
}

// A refused registration is told once (the line down) and tried again after
// growing pauses (of the clock service, run fast here) until it succeeds (the
// line up); a registrar that never answers is told as unreachable; settings
// that cannot work stop the start.
TEST_F(SipLineTest, RefusedRegistrationIsToldOnceAndRetried) {
  UseFastClock();
  peer_.registerAnswer = 403;
  Open("", false);
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(peer_.WaitRequest("REGISTER"));
  peer_.registerAnswer = 200;
  EXPECT_TRUE(peer_.WaitRequest("REGISTER"));
  std::this_thread::sleep_for(100ms);
  std::lock_guard lock(events_.mutex);
  ASSERT_EQ(events_.texts.size(), 1u);
  EXPECT_NE(events_.texts[0].find("SIPAPI: The registrar sip:127.0.0.1:"), std::string::npos) << events_.texts[0];
  EXPECT_NE(events_.texts[0].find("refused the registration of parlavo (403 Refused)"), std::string::npos);
  const std::string account = "sip:parlavo@127.0.0.1:" + std::to_string(peer_.SipPort());
  EXPECT_EQ(events_.lines, (std::vector<std::string>{"down sip " + events_.texts[0], "up sip " + account}));
}

// Over TCP to a port where no one listens: told once as unreachable.
TEST_F(SipLineTest, UnreachableRegistrarIsToldOnce) {
  UseFastClock();
  Open("sip_transport=tcp\n", false);
  std::this_thread::sleep_for(300ms);  // several tries meanwhile
  std::lock_guard lock(events_.mutex);
  ASSERT_EQ(events_.texts.size(), 1u);
  EXPECT_NE(events_.texts[0].find("cannot be reached (Connection refused)"), std::string::npos) << events_.texts[0];
}

TEST_F(SipLineTest, SettingsThatCannotWorkStopTheStart) {
  dir_.Write("PARLAVO.CFG", "sip_user=parlavo\n");
  SipLine line(Link());
  std::string text;
  EXPECT_EQ(line.LineOpen([&](int code, const void* payload) {
    if (code == engine::EV_FATAL) text = static_cast<const char*>(payload);
  }), 1);
  EXPECT_EQ(text, "SIPAPI: No registrar is set (sip_registrar, e.g. sip:192.168.178.1).\nShutting down.");
}

}  // namespace
}  // namespace parlavo::sip::test
