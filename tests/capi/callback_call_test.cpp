// The callback call after an incoming call that left a message.

#include "tests/capi/capi_line_fixture.h"

namespace parlavo::capi::test {
namespace {

// A message's bytes behind its header, in hex.
std::string Parameters(const Message& message) { return ToHex(std::span(message).subspan(kHeaderBytes)); }

class CallbackTest : public CapiLineTest {
 protected:
  void SetUp() override {
    CapiLineTest::SetUp();
    // A last message length of 3 is long enough for a callback in these tests, whereas 2 is not,
    // as EachFailedTestMeansNoCallback shows.
    config::CfgWrite(keys::kCallBackNumber, "0891234");
    engine_.lastMessageLength = 3;
  }
  // An answered call that the network clears; the callback decision follows.
  void AnsweredCallEnds() {
    ConnectCall();
    Deliver(Incoming(CAPI_DISCONNECT_B3, CAPI_IND, 0x15, "01010100 0000 00"));
    Deliver(Incoming(CAPI_DISCONNECT, CAPI_IND, 0x16, "01010000 9034"));
  }
  int ConnectRequests() {
    int count = 0;
    // Byte 4 of a message is its command and byte 5 its subcommand, as Incoming lays them out.
    for (const auto& put : Puts()) count += put.message[4] == CAPI_CONNECT && put.message[5] == CAPI_REQ;
    return count;
  }
};

TEST_F(CallbackTest, CallbackIsPlacedFiveSecondsAfterAMessageLongerThanTheLimit) {
  OpenListening();
  AnsweredCallEnds();
  // CountingClock records the callback's single 5000 ms wait instead of spending it.
  EXPECT_EQ(clock_.Count(5000), 1);
  EXPECT_EQ(MessageView(Puts().back().message).Length(), 40);
  // Only the parameters are compared, because the header carries a request number that the builder
  // cannot know.
  EXPECT_EQ(Parameters(Puts().back().message), Parameters(BuildConnectReq({}, 1, 1, "0891234", "")));
  // The callback is announced to the engine as a second offer, with the callback number as the
  // called number.
  ASSERT_EQ(events_.offers.size(), 2u);
  EXPECT_EQ(events_.offers[1].caller, "Parlavo v3.50");
  EXPECT_EQ(events_.offers[1].callerNumber, "Parlavo v3.50");
  EXPECT_EQ(events_.offers[1].called, "0891234");
  EXPECT_EQ(engine_.remoteControlMarks, 1);
  // Both marks are set by the callback itself, and the suppression is what stops a second callback
  // when this call ends.
  EXPECT_TRUE(engine_.callbackSuppressed);

  // The callee answers: B3 requested by the back end, then connected.
  Deliver(Incoming(CAPI_CONNECT, CAPI_CONF, 0x40, "01030000 0000"));
  EXPECT_EQ(line_->State(), CS_SETUP);
  const size_t before = PutCount();
  Deliver(Incoming(CAPI_CONNECT_ACTIVE, CAPI_IND, 0x41, "01030000 00 00 00"));
  // The answered callback goes on without engine help: the active indication yields exactly these
  // two puts, in this order.
  EXPECT_EQ(PutKinds(before), (std::vector<std::string>{"0383", "8280"}));
  EXPECT_EQ(MessageView(Puts().back().message).Dword(8), 0x301u);
  Deliver(Incoming(CAPI_CONNECT_B3, CAPI_CONF, 0x42, "01030100 0000"));
  Deliver(Incoming(CAPI_CONNECT_B3_ACTIVE, CAPI_IND, 0x43, "01030100 00"));
  EXPECT_EQ(line_->State(), CS_CONNECTED);
  EXPECT_EQ(MessageView(Puts().back().message).Dword(8), 0x10301u);

  // Its end runs the decision again, which stops: no second callback.
  Deliver(Incoming(CAPI_DISCONNECT_B3, CAPI_IND, 0x44, "01030100 0000 00"));
  Deliver(Incoming(CAPI_DISCONNECT, CAPI_IND, 0x45, "01030000 9034"));
  EXPECT_EQ(ConnectRequests(), 1);
  // One end is for the incoming call and one for the callback.
  EXPECT_EQ(events_.Count(engine::EV_CALL_ENDED), 2);
}

TEST_F(CallbackTest, OwnNumberMakesTheRequest49Bytes) {
  config::CfgWrite(keys::kOutgoingNumber, "1234567");
  OpenListening();
  AnsweredCallEnds();
  EXPECT_EQ(Parameters(Puts().back().message), Parameters(BuildConnectReq({}, 1, 1, "0891234", "1234567")));
  // A seven-digit own number lengthens the request from 40 to 49 bytes.
  EXPECT_EQ(MessageView(Puts().back().message).Length(), 49);
}

TEST_F(CallbackTest, NumberComesFromPortThenCallerEntryEvenIfDisabled) {
  struct Case {
    const char* port;
    const char* caller;
    const char* number;
  } const cases[] = {
      {"1234567|Office|*|0|*|0|1|*|*\n", "", "0891234"},
      {"1234567|Office|*|0|*|0|1|*|555\n", "", "555"},
      {"1234567|Office|*|0|*|0|1|*|555\n", "030123|Anna|*|*|*|*|0|*|777\n", "777"},
  };
  OpenListening();
  for (const auto& c : cases) {
    dir_.Write("PARLAVO.PRT", c.port);
    dir_.Write("PARLAVO.NAM", c.caller);
    // Reset in each round, because a callback placed in the previous round leaves suppression set.
    engine_.callbackSuppressed = false;
    AnsweredCallEnds();
    // A port field of "*" falls back to the configured number and "555" replaces it. A matching
    // caller entry's 777 wins over the port even though that entry's seventh field is 0.
    EXPECT_EQ(events_.offers.back().called, c.number);
    // A confirm with nonzero info ends the attempt and returns the line to listening, so the next
    // round starts from the same state.
    Deliver(Incoming(CAPI_CONNECT, CAPI_CONF, 0x40, "01030000 0011"));  // the attempt fails silently
    EXPECT_EQ(line_->State(), CS_LISTENING);
  }
}

TEST_F(CallbackTest, EachFailedTestMeansNoCallback) {
  struct Case {
    const char* name;
    const char* active;
    bool suppressedDuringCall;
    int messageLength;
    const char* number;
  } const cases[] = {
      {"switched off", "0", false, 3, "0891234"},
      {"suppressed by the caller", "1", true, 3, "0891234"},
      {"message not longer than the limit", "1", false, 2, "0891234"},
      {"no number", "1", false, 3, ""},
  };
  OpenListening();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    config::CfgWrite(keys::kCallBackActive, c.active);
    config::CfgWrite(keys::kCallBackNumber, c.number);
    engine_.lastMessageLength = c.messageLength;
    ConnectCall();
    // Set after ConnectCall, so it reflects the state during the call, which the end of the call
    // then consults.
    engine_.callbackSuppressed = c.suppressedDuringCall;
    Deliver(Incoming(CAPI_DISCONNECT_B3, CAPI_IND, 0x15, "01010100 0000 00"));
    Deliver(Incoming(CAPI_DISCONNECT, CAPI_IND, 0x16, "01010000 9034"));
    EXPECT_EQ(ConnectRequests(), 0);
  }
}

TEST_F(CallbackTest, RefusedCallIsNeverCalledBack) {
  // The port's reaction field of 1 refuses the call, so it never connects; that alone prevents a
  // callback even with a number configured.
  dir_.Write("PARLAVO.PRT", "1234567|Office|*|1|*|0|1|*|*\n");
  OpenListening();
  Deliver(ConnectInd(0x10, kPlci, 16, "1234567", "21 80 3330313233"));
  Deliver(Incoming(CAPI_DISCONNECT, CAPI_IND, 0x11, "01010000 9134"));
  EXPECT_EQ(ConnectRequests(), 0);
}

}  // namespace
}  // namespace parlavo::capi::test
