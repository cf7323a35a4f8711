// The message layer and the dispatch by state of the CAPI back end.

#include "tests/capi/capi_line_fixture.h"

namespace parlavo::capi::test {
namespace {

using engine::EV_AUDIO_CLOSED;
using engine::EV_AUDIO_IN;
using engine::EV_CALL_ENDED;
using engine::EV_CALL_OFFERED;
using engine::EV_CONNECTED;
using engine::EV_TX_READY;

TEST_F(CapiLineTest, OpenFailsWithTheReasonAsFatalEvent) {
  // The binder returns no API and a report naming the library. LineOpen must return 1 and pass the
  // report on unchanged as EV_FATAL.
  line_ = std::make_unique<CapiLine>(engine_.Link(), [](const std::string& name) {
    return BindResult{nullptr, "ISDNAPI: Unable to load " + name + "!\nShutting down."};
  });
  config::CfgWrite(keys::kParlavoCapiLibrary, "libmissing.so");
  EXPECT_EQ(line_->LineOpen([this](int code, const void* payload) { events_.Record(code, payload); }), 1);
  ASSERT_EQ(events_.texts.size(), 1u);
  EXPECT_EQ(events_.texts[0], "ISDNAPI: Unable to load libmissing.so!\nShutting down.");
  EXPECT_EQ(events_.codes[0], engine::EV_FATAL);

  // A nonzero result from the fake's register call makes the second open fail as well, and the
  // text also lands in the trace file named in SetUp.
  capi_->registerResult = 0x1008;
  EXPECT_EQ(Open(), 1);
  EXPECT_EQ(events_.texts.back(), "ISDNAPI: API_REGISTER failed!\nShutting down.");
  EXPECT_NE(dir_.Read("capi.dbg").find("ISDNAPI: API_REGISTER failed!\nShutting down."), std::string::npos);
}

TEST_F(CapiLineTest, ListenRequestCarriesTheCipMaskOfTheSettings) {
  ASSERT_EQ(Open(), 0);
  // With no library configured, the default libcapi20.so.3 is requested.
  EXPECT_EQ(library_, "libcapi20.so.3");
  struct Case {
    int callerId, enable;
    uint32_t mask;
  } const cases[] = {{1, 1, 0x00010016}, {0, 1, 0x00010012}, {1, 0, 0}};
  // 0x102 & 0xFF = 2, the controller expected at offset 8.
  config::CfgWrite(keys::kCapiController, 0x102);  // only the low 8 bits count
  for (const auto& c : cases) {
    config::CfgWrite(keys::kParlavoIsCallerId, c.callerId);
    line_->LineListen(c.enable);
    const PutRecord put = LastPut();
    const MessageView listen(put.message);
    ASSERT_EQ(listen.Length(), 26);
    EXPECT_EQ(listen.Dword(8), 2u);
    EXPECT_EQ(listen.Dword(16), c.mask) << c.callerId << c.enable;
  }
}

TEST_F(CapiLineTest, AnsweredCallRunsFromOfferToClearing) {
  config::CfgWrite(keys::kDebugDataB3, 1);
  OpenListening();
  // The port entry's fields end up in the log line, and the caller entry supplies the name.
  dir_.Write("PARLAVO.PRT", "1234567|Office|*|0|300|0|1|*|*\n");
  dir_.Write("PARLAVO.NAM", "030123|Anna|*|*|*|*|1|*|*\n");
  const size_t before = PutCount();
  ConnectCall();
  // Five puts bring the call up in this order. Comparing command/subcommand pairs keeps the check
  // independent of request numbers.
  EXPECT_EQ(PutKinds(before), (std::vector<std::string>{"0180", "0283", "0383", "8283", "8383"}));
  const auto puts = Puts();
  // The second put is the connect response with Reject 0, byte for byte as BuildConnectResp builds
  // it.
  EXPECT_EQ(ToHex(puts[before + 1].message), ToHex(BuildConnectResp({1, 0x10}, kPlci, 0)));
  ASSERT_EQ(events_.offers.size(), 1u);
  EXPECT_EQ(events_.offers[0].caller, "030123");
  EXPECT_EQ(events_.offers[0].callerNumber, "030123");
  EXPECT_EQ(events_.offers[0].called, "1234567");
  EXPECT_EQ(events_.offers[0].digital, 0);
  EXPECT_EQ(engine_.ctiNumbers, std::vector<std::string>{"030123"});
  // The timestamp comes from the fixed local time of CountingClock. The trailing fields are the
  // port entry's fourth to sixth fields.
  EXPECT_EQ(dir_.Read("parlavo.log"), "24/12/2001 18:05:33, 030123, Anna, 1234567, Office, 0, 300, 0\n");
  EXPECT_EQ(clock_.Count(100), 1);  // the pause before the seven EV_TX_READY
  EXPECT_EQ(events_.codes, (std::vector<int>{EV_CALL_OFFERED, EV_CONNECTED, EV_TX_READY, EV_TX_READY, EV_TX_READY,
                                             EV_TX_READY, EV_TX_READY, EV_TX_READY, EV_TX_READY}));

  // Audio in: answered once with its own handle, then readable.
  const std::vector<uint8_t> audio(160, 0xD5);
  // Deliver also registers the data handle as held in the fake before the back end sees the
  // indication.
  Deliver(Incoming(CAPI_DATA_B3, CAPI_IND, 0x14, "01010100 00000000 a000 0900 0000"), audio);
  // The response echoes the indication's number and data handle.
  EXPECT_EQ(ToHex(LastPut().message), ToHex(Hex("0e00 0100 86 83 1400 01010100 0900")));
  EXPECT_TRUE(line_->LineHasAudio());
  std::vector<uint8_t> read(engine::kRxBufferBytes);
  // One read drains all buffered audio, so LineHasAudio turns false afterwards.
  EXPECT_EQ(line_->LineReadAudio(read.data()), 160u);
  EXPECT_EQ(read[159], 0xD5);
  EXPECT_FALSE(line_->LineHasAudio());

  // The network takes the B3 connection down, then clears the call.
  const size_t beforeClearing = PutCount();
  Deliver(Incoming(CAPI_DISCONNECT_B3, CAPI_IND, 0x15, "01010100 0000 00"));
  // Clearing B3 alone leaves the call releasing; only the disconnect indication returns the line
  // to listening.
  EXPECT_EQ(line_->State(), CS_RELEASING);
  Deliver(Incoming(CAPI_DISCONNECT, CAPI_IND, 0x16, "01010000 9034"));
  EXPECT_EQ(line_->State(), CS_LISTENING);
  // Three puts follow the two indications, and the last one is checked byte for byte below.
  EXPECT_EQ(PutKinds(beforeClearing), (std::vector<std::string>{"8483", "0480", "0483"}));
  EXPECT_EQ(ToHex(LastPut().message), ToHex(Hex("0c00 0100 04 83 1600 01010000")));
  EXPECT_EQ(events_.Count(EV_AUDIO_IN), 1);
  EXPECT_EQ(events_.Count(EV_AUDIO_CLOSED), 1);
  EXPECT_EQ(events_.Count(EV_CALL_ENDED), 1);
  EXPECT_FALSE(capi_->badDataResponse);

  const std::string trace = dir_.Read("capi.dbg");
  // State 3 is CS_CONNECTED, as the STATE ERROR test below shows.
  EXPECT_NE(trace.find("State : changed from 2 to 3"), std::string::npos);
  EXPECT_NE(trace.find("GetMsg: 0x86 0x82 (State: 3)"), std::string::npos);
}

struct ReactionCase {
  const char* name;
  const char* portList;    // "" for none
  const char* callerList;  // "" for none
  int active;
  uint16_t cip;
  const char* called;
  uint16_t reject;
  bool announced;
};

class ReactionTest : public CapiLineTest, public ::testing::WithParamInterface<ReactionCase> {};

// Refusals are answered at once with the Reject their reaction stands for;
// Reject 0 after the (zero) answer delay.
TEST_P(ReactionTest, ConnectRespCarriesTheRejectOfTheReaction) {
  // Each case writes only the list files it names and sets the machine's activity before the
  // offer.
  const ReactionCase& c = GetParam();
  OpenListening();
  if (*c.portList) dir_.Write("PARLAVO.PRT", c.portList);
  if (*c.callerList) dir_.Write("PARLAVO.NAM", c.callerList);
  config::CfgWrite(keys::kParlavoActive, c.active);
  Deliver(ConnectInd(0x20, kPlci, c.cip, c.called, "21 80 3330313233"));
  // The response is awaited rather than assumed, because an accepted call is answered only after
  // the answer delay.
  ASSERT_TRUE(WaitFor([](auto& s) { return s.puts.back().message[4] == CAPI_CONNECT; }));
  const PutRecord put = LastPut();
  const MessageView resp(put.message);
  // The Reject sits at offset 12, and the number echoes the indication's 0x20.
  EXPECT_EQ(resp.Word(12), c.reject);
  EXPECT_EQ(resp.Number(), 0x20);
  EXPECT_EQ(resp.Length(), 28);
  EXPECT_EQ(events_.Count(EV_CALL_OFFERED), c.announced ? 1 : 0);
  if (c.announced && c.cip == 2) {
    EXPECT_EQ(events_.offers[0].digital, 1);
  }

  // The caller's clearing ends the call for the engine only when it was offered.
  Deliver(Incoming(CAPI_DISCONNECT, CAPI_IND, 0x21, "01010000 9534"));
  // Clearing an offered call yields EV_CALL_ENDED, while an unoffered one is cleared silently. The
  // line is listening either way.
  EXPECT_EQ(events_.Count(EV_CALL_ENDED), c.announced ? 1 : 0);
  EXPECT_EQ(line_->State(), CS_LISTENING);
}

// In these cases, port reaction 1 gives Reject 3, 3 gives 8, and 6 stays 6. An enabled caller
// entry's reaction replaces the port's, while a disabled one is ignored. Called number "23" lies
// inside "123" but matches no port, so it is refused with 1 yet still offered. The last lambda
// turns the name field into the test name.
INSTANTIATE_TEST_SUITE_P(
    Reactions, ReactionTest,
    ::testing::Values(ReactionCase{"NoListsAnswers", "", "", 1, 16, "1234567", 0, true},
                      ReactionCase{"PortBusy", "1234567|Office|*|1|*|*|1|*|*\n", "", 1, 16, "1234567", 3, true},
                      ReactionCase{"PortUnavailable", "1234567|Office|*|3|*|*|1|*|*\n", "", 1, 16, "1234567", 8, true},
                      ReactionCase{"OtherDigitIsItsOwnReject", "1234567|Office|*|6|*|*|1|*|*\n", "", 1, 16, "1234567",
                                   6, true},
                      ReactionCase{"CallerStarKeepsPortRefusal", "1234567|Office|*|2|*|*|1|*|*\n",
                                   "030123|Anna|*|*|*|*|1|*|*\n", 1, 16, "1234567", 1, true},
                      ReactionCase{"EnabledCallerOverridesPort", "1234567|Office|*|0|*|*|1|*|*\n",
                                   "030123|Anna|*|1|*|*|1|*|*\n", 1, 16, "1234567", 3, true},
                      ReactionCase{"DisabledCallerIsIgnored", "1234567|Office|*|0|*|*|1|*|*\n",
                                   "030123|Anna|*|1|*|*|0|*|*\n", 1, 16, "1234567", 0, true},
                      ReactionCase{"NumberInsidePortsButNoPort", "123|A|*|0|*|*|1|*|*\n456|B|*|0|*|*|1|*|*\n", "", 1,
                                   16, "23", 1, true},
                      ReactionCase{"UnknownNumberNotOffered", "123|A|*|0|*|*|1|*|*\n", "", 1, 16, "999", 1, false},
                      ReactionCase{"DisabledPortNotOffered", "123|A|*|0|*|*|0|*|*\n456|B|*|0|*|*|1|*|*\n", "", 1, 16,
                                   "123", 1, false},
                      ReactionCase{"InactiveMachine", "", "", 0, 16, "1234567", 8, true},
                      ReactionCase{"DigitalCall", "", "", 1, 2, "1234567", 8, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CapiLineTest, SecondCallIsRefusedAsBusyAndForgotten) {
  OpenListening();
  ConnectCall();
  const size_t before = PutCount();
  const std::string logBefore = dir_.Read("parlavo.log");
  // A second offer arrives while the first call is connected.
  Deliver(ConnectInd(0x30, 0x201, 16, "1234567", "21 80 3339"));
  EXPECT_EQ(PutKinds(before), (std::vector<std::string>{"0180", "0283"}));
  // The alert request's number is read from the put itself, because it depends on how many
  // requests came before.
  EXPECT_EQ(ToHex(Puts()[before].message), ToHex(BuildAlertReq({1, Puts()[before].message[6]}, 0x201)));
  // The second call is then refused as busy with Reject 3.
  EXPECT_EQ(ToHex(LastPut().message), ToHex(BuildConnectResp({1, 0x30}, 0x201, 3)));
  Deliver(Incoming(CAPI_DISCONNECT, CAPI_IND, 0x31, "01020000 9034"));
  // The second call's disconnect is still answered, yet the first call stays connected, and the
  // second call produces no event or log line.
  EXPECT_EQ(ToHex(LastPut().message), ToHex(BuildDisconnectResp({1, 0x31}, 0x201)));
  EXPECT_EQ(line_->State(), CS_CONNECTED);
  EXPECT_EQ(events_.Count(EV_CALL_OFFERED), 1);
  EXPECT_EQ(events_.Count(EV_CALL_ENDED), 0);
  EXPECT_EQ(dir_.Read("parlavo.log"), logBefore);
}

TEST_F(CapiLineTest, SevenTransmitBlocksAreInFlightAtMost) {
  OpenListening();
  ConnectCall();
  const size_t before = PutCount();
  std::vector<uint8_t> audio(2049, 0x2A);
  // 2049 bytes exceed the 2048-byte block limit, so nothing is put and no slot is taken.
  line_->LineWriteAudio(audio.data(), 2049);  // too long: nothing
  for (int i = 0; i < 8; ++i) line_->LineWriteAudio(audio.data(), 1024);
  auto puts = Puts();
  // Seven blocks fill every slot, and the eighth write is dropped rather than queued.
  ASSERT_EQ(puts.size() - before, 7u);  // the eighth is dropped
  for (int i = 0; i < 7; ++i) {
    const MessageView req(puts[before + i].message);
    EXPECT_EQ(req.Length(), 30);
    EXPECT_EQ(req.Word(18), i);  // block number as Data handle
    EXPECT_EQ(puts[before + i].payload, std::vector<uint8_t>(1024, 0x2A));
  }
  // The confirm for handle 3 frees that slot and signals EV_TX_READY once more, on top of the
  // seven sent when the call connected.
  Deliver(Incoming(CAPI_DATA_B3, CAPI_CONF, 0x40, "01010100 0300 0000"));
  EXPECT_EQ(events_.Count(EV_TX_READY), 8);
  line_->LineWriteAudio(audio.data(), 2048);
  const PutRecord put = LastPut();
  const MessageView next(put.message);
  // The next block reuses the freed handle 3, and 2048 bytes, the largest accepted length, go out
  // whole.
  EXPECT_EQ(next.Word(18), 3);
  EXPECT_EQ(next.Word(16), 2048);
}

TEST_F(CapiLineTest, ReceiveBufferOverflowDropsEverythingAndWarns) {
  OpenListening();
  ConnectCall();
  const std::vector<uint8_t> block(2000, 1);
  auto fill = [&](size_t last) {
    for (int i = 0; i < 7; ++i) Deliver(Incoming(CAPI_DATA_B3, CAPI_IND, 1, "01010100 00000000 0000 0100 0000"), block);
    Deliver(Incoming(CAPI_DATA_B3, CAPI_IND, 1, "01010100 00000000 0000 0100 0000"), std::vector<uint8_t>(last, 2));
  };
  std::vector<uint8_t> read(engine::kRxBufferBytes);
  // 7 × 2000 + 335 = 14335 bytes, which the receive buffer holds; the read empties it before the
  // next fill.
  fill(335);  // 14335: still fits
  EXPECT_EQ(line_->LineReadAudio(read.data()), 14335u);
  EXPECT_EQ(events_.Count(engine::EV_WARNING), 0);
  // One byte more, 14336, and the whole buffer is discarded with a single warning rather than
  // truncated.
  fill(336);  // 14336: all dropped
  EXPECT_EQ(line_->LineReadAudio(read.data()), 0u);
  ASSERT_EQ(events_.texts.size(), 1u);
  EXPECT_EQ(events_.texts[0], "ISDNAPI: Buffer Overflow");
  EXPECT_FALSE(capi_->badDataResponse);
}

TEST_F(CapiLineTest, DataOutsideAConnectionOrWithBogusLengthIsAnsweredAndDropped) {
  OpenListening();
  // An empty calling structure is sent, and the call is accepted but not yet connected.
  Deliver(ConnectInd(0x10, kPlci, 16, "1234567", ""));
  ASSERT_TRUE(WaitFor([](auto& s) { return s.puts.back().message[4] == CAPI_CONNECT; }));
  Deliver(Incoming(CAPI_DATA_B3, CAPI_IND, 0x50, "01010100 00000000 0000 0200 0000"), std::vector<uint8_t>(100, 7));
  // Data before the connection is still answered with its handle 2, but it is not stored.
  EXPECT_EQ(ToHex(LastPut().message), ToHex(BuildDataB3Resp({1, 0x50}, kNcci, 2)));
  Deliver(Incoming(CAPI_CONNECT_ACTIVE, CAPI_IND, 0x11, "01010000 00 00 00"));
  Deliver(Incoming(CAPI_CONNECT_B3, CAPI_IND, 0x12, "01010100 00"));
  Deliver(Incoming(CAPI_CONNECT_B3_ACTIVE, CAPI_IND, 0x13, "01010100 00"));
  std::vector<uint8_t> read(engine::kRxBufferBytes);
  EXPECT_EQ(line_->LineReadAudio(read.data()), 0u);  // nothing left from before the connection

  auto bogus = LibraryBuffer(Incoming(CAPI_DATA_B3, CAPI_IND, 0x51, "01010100 00000000 0000 0300 0000"),
                             std::vector<uint8_t>(10, 7));
  // The length field is patched after building, so it claims 60000 bytes behind a 10-byte payload.
  PutWord(&bogus[kOffsetDataLength], 60000);
  {
    std::lock_guard lock(capi_->mutex);
    // GetMsgOne is called directly here, bypassing Deliver, so the handle has to be registered by
    // hand.
    capi_->heldHandles.insert(3);
  }
  line_->GetMsgOne(bogus.data());
  EXPECT_EQ(ToHex(LastPut().message), ToHex(BuildDataB3Resp({1, 0x51}, kNcci, 3)));
  // The oversized indication is answered, but nothing is buffered.
  EXPECT_EQ(line_->LineReadAudio(read.data()), 0u);
  EXPECT_FALSE(capi_->badDataResponse);
}

TEST_F(CapiLineTest, MessagesOutsideTheirStatesAreStateErrorsWithoutResponse) {
  OpenListening();
  ConnectCall();
  const size_t before = PutCount();
  // These messages are not expected in CS_CONNECTED, so each one is only traced as a state error,
  // with no response.
  Deliver(Incoming(CAPI_CONNECT_B3, CAPI_IND, 0x60, "01010100 00"));
  Deliver(Incoming(CAPI_INFO, CAPI_IND, 0x61, "01010000 0080 00"));
  // This one is too short to hold its PLCI and is handled the same way.
  Deliver(Incoming(CAPI_DISCONNECT, CAPI_IND, 0x62, "0101"));  // too short for its PLCI
  EXPECT_EQ(PutCount(), before);
  const std::string trace = dir_.Read("capi.dbg");
  EXPECT_NE(trace.find("ISDNAPI: STATE ERROR: State=3 Cmd=0x82 SubCmd=0x82!!!\n"), std::string::npos);
  // Commands are traced in hex without zero padding.
  EXPECT_NE(trace.find("ISDNAPI: STATE ERROR: State=3 Cmd=0x8 SubCmd=0x82!!!\n"), std::string::npos);
  EXPECT_NE(trace.find("ISDNAPI: STATE ERROR: State=3 Cmd=0x4 SubCmd=0x82!!!\n"), std::string::npos);
  EXPECT_EQ(line_->State(), CS_CONNECTED);
}

TEST_F(CapiLineTest, ListenConfirmErrorKeepsTheState) {
  ASSERT_EQ(Open(), 0);
  line_->LineListen(1);
  // The info bytes 02 20 are read little-endian, so the warning shows 0x2002, and the state stays
  // CS_REGISTERED.
  Deliver(Incoming(CAPI_LISTEN, CAPI_CONF, 1, "01000000 0220"));
  EXPECT_EQ(line_->State(), CS_REGISTERED);
  ASSERT_EQ(events_.texts.size(), 1u);
  EXPECT_EQ(events_.texts[0], "ISDNAPI: LISTEN CONFIRM ERROR:\nINFO=0x2002");
}

TEST_F(CapiLineTest, RequestNumbersWrapAfter32767) {
  // Tracing is off, so the many hang-ups below do not each write to the trace file.
  config::CfgWrite(keys::kFilenameDebug, "");
  OpenListening();  // LISTEN_REQ is request 1, number 0
  ConnectCall();    // ALERT_REQ is request 2, number 1
  // Each hang-up during the connected call puts a request, and these 32766 calls use numbers 2
  // through 32767.
  for (int i = 0; i < 32766; ++i) line_->LineHangUp();
  EXPECT_EQ(MessageView(Puts().back().message).Number(), 32767);
  // The next request number wraps from 32767 to 0.
  line_->LineHangUp();  // request 32769
  EXPECT_EQ(MessageView(Puts().back().message).Number(), 0);
}

TEST_F(CapiLineTest, HangUpWithoutACallChangesNothing) {
  OpenListening();
  const size_t before = PutCount();
  // Without a call, a hang-up puts nothing and the line keeps listening.
  line_->LineHangUp();
  EXPECT_EQ(PutCount(), before);
  EXPECT_EQ(line_->State(), CS_LISTENING);
}

TEST_F(CapiLineTest, RecordLimitHangsUpAfterTheLimitAndTwoSeconds) {
  OpenListening();
  dir_.Write("PARLAVO.PRT", "1234567|Office|*|0|30|0|1|*|*\n");
  ConnectCall();
  // The port entry's limit of 30 seconds is applied from here.
  line_->LineStartRecordTimer();
  ASSERT_TRUE(WaitFor([](auto& s) { return s.puts.back().message[4] == CAPI_DISCONNECT; }));
  // A single wait of 30 × 1000 + 2048 = 32048 ms precedes the disconnect, which leaves the line
  // releasing.
  EXPECT_EQ(clock_.Count(32048), 1);
  EXPECT_EQ(line_->State(), CS_RELEASING);
}

// A negative limit (lists or settings) counts as 0, not as "at once".
TEST_F(CapiLineTest, NegativeRecordLimitCountsAsZero) {
  OpenListening();
  // The port entry gives a limit of -30.
  dir_.Write("PARLAVO.PRT", "1234567|Office|*|0|-30|0|1|*|*\n");
  ConnectCall();
  line_->LineStartRecordTimer();
  ASSERT_TRUE(WaitFor([](auto& s) { return s.puts.back().message[4] == CAPI_DISCONNECT; }));
  // Clamped to 0, the wait is only the 2048 ms margin.
  EXPECT_EQ(clock_.Count(2048), 1);
}

}  // namespace
}  // namespace parlavo::capi::test
