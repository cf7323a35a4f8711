// Incoming calls: caller texts, the answer delay, the call log.

#include "tests/capi/capi_line_fixture.h"

namespace parlavo::capi::test {
namespace {

// An empty calling string means the message has no calling number; cti lists the numbers the
// engine must receive.
struct CallerCase {
  const char* calling;  // octets of the Calling party number
  uint16_t cip;
  int zeroBehavior;
  const char* caller;
  std::vector<std::string> cti;
};

TEST_F(CapiLineTest, CallerTextFromNumberTypeNoNumberTextsAndZeroBehavior) {
  // With no number, the CIP decides the text: 16 gives Unknown ISDN and 1 gives Unknown analog.
  // For the digits 0301234, zeroBehavior 1 drops the leading 0 and 2 prefixes one, even to Unknown
  // ISDN. The CTI number keeps the raw digits, and a structure without digits still passes an
  // empty number.
  const CallerCase cases[] = {
      {"", 16, 0, "Unknown ISDN", {}},
      {"", 1, 0, "Unknown analog", {}},
      {"01 80", 1, 0, "Unknown analog", {""}},  // presentation octet, no digits
      {"21 80", 1, 0, "0", {"0"}},              // national, no digits
      {"11 80 34393330313233", 16, 0, "004930123", {"004930123"}},
      {"01 80 30333031323334", 16, 1, "301234", {"0301234"}},
      {"01 80 30333031323334", 16, 2, "00301234", {"0301234"}},
      {"", 16, 2, "0Unknown ISDN", {}},
  };
  OpenListening();
  // Each call uses two message numbers, one for CONNECT_IND and one for its DISCONNECT_IND, hence
  // number += 2.
  uint16_t number = 0x100;
  for (const auto& c : cases) {
    engine_.ctiNumbers.clear();
    config::CfgWrite(keys::kZeroBehavior, c.zeroBehavior);
    Deliver(ConnectInd(number, kPlci, c.cip, "1234567", c.calling));
    // Waits until the last message put is of the CONNECT command, so the offer has been made
    // before its caller text is checked.
    ASSERT_TRUE(WaitFor([](auto& s) { return s.puts.back().message[4] == CAPI_CONNECT; }));
    EXPECT_EQ(events_.offers.back().caller, c.caller) << c.calling;
    EXPECT_EQ(engine_.ctiNumbers, c.cti) << c.calling;
    // Ends the call so the next case starts from a listening line.
    Deliver(Incoming(CAPI_DISCONNECT, CAPI_IND, number + 1, "01010000 9034"));
    number += 2;
  }
}

TEST_F(CapiLineTest, CallLogLineShowsTheListValuesOfEachCall) {
  dir_.Write("PARLAVO.PRT", "1234567|Office|*|0|120|0|1|*|*\n");
  dir_.Write("PARLAVO.NAM", "0891234567|Anna|*|2|*|*|1|*|*\n");
  config::CfgWrite(keys::kFilenameLog, "calls.txt");
  OpenListening();
  // The national digits 891234567 become 0891234567, which matches the name list. The second call
  // has neither a number nor a listed called number, so its names fall back to Unknown ISDN and to
  // the number itself.
  Deliver(ConnectInd(0x10, kPlci, 16, "1234567", "21 80 3839313233343536 37"));
  Deliver(Incoming(CAPI_DISCONNECT, CAPI_IND, 0x11, "01010000 9034"));
  Deliver(ConnectInd(0x12, kPlci, 16, "7654321", ""));
  ASSERT_TRUE(WaitFor([](auto& s) { return s.puts.back().message[4] == CAPI_CONNECT; }));
  EXPECT_EQ(dir_.Read("calls.txt"),
            "24/12/2001 18:05:33, 0891234567, Anna, 1234567, Office, 2, 120, 0\n"
            "24/12/2001 18:05:33, Unknown ISDN, Unknown ISDN, 7654321, 7654321, 0, 300, 0\n");
}

struct DelayCase {
  const char* name;
  int delaySeconds;
  int activeTime;
  int conversions;
  int steps300;  // 300 ms steps before the answer
  int polls250;  // checks for greeting conversions
  int settle1500;
};

// Steps round up: 5 s is 5000 / 300 = 16.67, giving 17 steps, and 1 s gives 4. A delay of 0 never
// waits. With conversions running, two 250 ms checks and one 1500 ms pause also appear.
TEST_F(CapiLineTest, AnswerDelayCountsWhole300MsStepsAndWaitsForConversions) {
  const DelayCase cases[] = {
      {"five seconds", 5, 1, 0, 17, 0, 0},
      {"none", 0, 1, 0, 0, 0, 0},
      {"conversions running", 1, 1, 2, 4, 2, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    clock_.Reset();
    config::CfgWrite(keys::kDefaultAnswerDelay, c.delaySeconds);
    engine_.conversionsRunning = c.conversions;
    OpenListening();
    Deliver(ConnectInd(0x10, kPlci, 16, "1234567", ""));
    ASSERT_TRUE(WaitFor([](auto& s) { return s.puts.back().message[4] == CAPI_CONNECT; }));
    // Word 12 of the CONNECT_RESP holds the value given as BuildConnectResp's last argument: 0
    // here and 3 for the busy answer below.
    EXPECT_EQ(MessageView(Puts().back().message).Word(12), 0);
    EXPECT_EQ(clock_.Count(300), c.steps300);
    EXPECT_EQ(clock_.Count(250), c.polls250);
    EXPECT_EQ(clock_.Count(1500), c.settle1500);
    // Closing the line lets the next case open it again from the start.
    line_->LineClose();
  }
}

// The answer delay in force when each call is offered governs it: a
// weekday/time alternative that begins while the line listens, then a value
// written as the web page writes it.
TEST_F(CapiLineTest, EachCallTakesTheAnswerDelayInForceWhenItIsOffered) {
  config::CfgWrite(keys::kDefaultAnswerDelayText, "1~MO-MO,18:30-23:59,3");
  OpenListening();
  uint16_t number = 0x10;
  const auto stepsBeforeTheAnswer = [&] {
    clock_.Reset();
    Deliver(ConnectInd(number, kPlci, 16, "1234567", ""));
    EXPECT_TRUE(WaitFor([](auto& s) { return s.puts.back().message[4] == CAPI_CONNECT; }));
    Deliver(Incoming(CAPI_DISCONNECT, CAPI_IND, number + 1, "01010000 9034"));
    number += 2;
    return clock_.Count(300);
  };
  // Each delay is counted in rounded-up 300 ms steps: 1 s gives 4, 3 s gives 10 and 2 s gives 7.
  EXPECT_EQ(stepsBeforeTheAnswer(), 4) << "18:05, 1 s";
  clock_.SetLocalTime({2001, 12, 24, 1, 18, 30, 0, 0});
  EXPECT_EQ(stepsBeforeTheAnswer(), 10) << "18:30, 3 s";
  // Written straight to the config file, yet still picked up when the next call is offered.
  config::CfgWriteString(config::kConfigFile, "default_answer_delay", "2~SA-SU,00:00-23:59,9");
  EXPECT_EQ(stepsBeforeTheAnswer(), 7) << "a Monday, 2 s";
}

// While the two switches ANDed are 0 the call is never answered; once the
// caller hangs up it is sent a busy response after 200 ms.
TEST_F(CapiLineTest, CallerWhoHangsUpDuringTheDelayGetsBusyResponse) {
  config::CfgWrite(keys::kParlavoActiveTime, 0);
  config::CfgWrite(keys::kDefaultAnswerDelay, 5);
  OpenListening();
  Deliver(ConnectInd(0x10, kPlci, 16, "1234567", ""));
  // 20 steps is more than the 17 that a 5 s delay takes, so the call would already have been
  // answered if it could be.
  ASSERT_TRUE(WaitFor([&](auto&) { return clock_.Count(300) >= 20; }));
  EXPECT_NE(Puts().back().message[4], CAPI_CONNECT);
  Deliver(Incoming(CAPI_DISCONNECT, CAPI_IND, 0x11, "01010000 9034"));
  ASSERT_TRUE(WaitFor([](auto& s) { return s.puts.back().message[4] == CAPI_CONNECT; }));
  // The busy answer is a CONNECT_RESP with value 3, carrying the same message number 0x10 as the
  // CONNECT_IND it answers.
  EXPECT_EQ(ToHex(Puts().back().message), ToHex(BuildConnectResp({1, 0x10}, kPlci, 3)));
  EXPECT_EQ(clock_.Count(200), 1);
}

}  // namespace
}  // namespace parlavo::capi::test
