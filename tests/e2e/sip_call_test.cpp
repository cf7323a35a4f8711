// Whole calls on the SIP line: parlavod (com_device 4) registered at
// kamailio takes calls that baresip places through it.

#include <regex>

#include "tests/audio/greeting_fixture.h"
#include "tests/e2e/sip_harness.h"
#include "tests/support/signal_kit.h"

namespace parlavo::e2e {
namespace {

class SipCallTest : public SipE2eTest {
 protected:
  // The caller `from` dials `to` through kamailio; false unless answered.
  bool Answered(Baresip& caller, const std::string& to) {
    caller.Dial(At(to));
    return caller.WaitEvent("CALL_ESTABLISHED", 10s).has_value();
  }
  std::vector<std::string> Idx(int call) const {
    char name[16];
    std::snprintf(name, sizeof name, "CALL%04d.IDX", call);
    return Lines(ReadFile(Data(name)));
  }
  // Line bytes of silence (A-law zero).
  static std::string Quiet(double seconds) { return std::string(static_cast<size_t>(seconds * 8000), '\xab'); }
  static std::string DtmfBytes(const std::string& keys) {
    const auto bytes = test::DtmfAlaw(keys);
    return std::string(bytes.begin(), bytes.end());
  }
};

TEST_F(SipCallTest, WholeCallStoresTheCallersAudioAndTheCallerHearsTheWelcomeUnchanged) {
  const std::string welcome = NoiseBytes(2.5, 3);  // longer than the transmit window
  WriteData("welcome.wav", WavOfLineBytes(welcome));
  StartRegistered();
  const std::string voice = NoiseBytes(6, 11);
  Baresip& caller = Agent("0891234567", voice);
  ASSERT_TRUE(Answered(caller, "1234567")) << Output("parlavod.err") << proxy_->Log();
  ASSERT_TRUE(caller.WaitEvent("CALL_CLOSED", 15s)) << "the caller hangs up when its voice ends";
  ASSERT_TRUE(WaitForFile("CALL0001.IDX")) << Output("parlavod.err");

  const auto idx = Idx(1);
  ASSERT_EQ(9u, idx.size());
  EXPECT_EQ("0891234567 (München)", idx[0]);
  EXPECT_EQ("1234567", idx[4]) << "the called number";
  EXPECT_EQ("0891234567", idx[8]);
  // What was recorded is a stretch of what the caller sent, byte for byte.
  const std::string recorded = ReadFile(Data("CALL0001.ALW"));
  EXPECT_GE(recorded.size(), 8000u * 2) << "the caller's last two seconds at least";
  EXPECT_TRUE(IsStretchOf(voice, recorded)) << recorded.size() << " recorded bytes are no stretch of the caller's voice";
  EXPECT_NE(std::string::npos, caller.Heard().find(AsTheEngineCodesIt(welcome)))
      << "the caller did not hear the welcome text unchanged";
}

// The default answer delay is long; the second caller's list entry has none.
TEST_F(SipCallTest, CallerWhoCancelsDuringTheAnswerDelayLeavesAnUnansweredCallAndTheLineIsFreeAgain) {
  Config({{"default_answer_delay", "10"}});
  WriteData("PARLAVO.NAM", "0301234|Ben|*|0|*|0|1|*|*\n");
  StartRegistered();
  Baresip& anna = Agent("0891234567", NoiseBytes(2, 1));
  anna.Dial(At("1234567"));
  ASSERT_TRUE(anna.WaitEvent("CALL_RINGING", 10s)) << "180 Ringing during the answer delay\n" << proxy_->Log();
  anna.HangUp();
  ASSERT_TRUE(anna.WaitEvent("CALL_CLOSED", 5s));
  EXPECT_TRUE(proxy_->WaitForEvents("CANCEL", 1, 2s)) << proxy_->Log();
  ASSERT_TRUE(WaitForFile("CALL0001.IDX")) << Output("parlavod.err");
  EXPECT_EQ("0", Idx(1).at(3)) << "no message";

  Baresip& ben = Agent("0301234", NoiseBytes(2, 2));
  EXPECT_TRUE(Answered(ben, "1234567")) << Output("parlavod.err");
}

// The port list picks calls by the number dialled (the account has several),
// the caller list names the caller by the number it calls from.
TEST_F(SipCallTest, PortListAndCallerListGoByNumber) {
  WriteData("PARLAVO.PRT",
            "12345|Office|*|0|*|*|1|*|*\n"
            "99999|Home|*|0|*|*|0|*|*\n");
  WriteData("PARLAVO.NAM", "0891234567|Anna|*|0|*|*|1|*|*\n");
  StartRegistered();
  Baresip& anna = Agent("0891234567", NoiseBytes(2, 2));
  anna.Dial(At("99999"));
  const auto refused = anna.WaitEvent("CALL_CLOSED", 10s);
  ASSERT_TRUE(refused);
  EXPECT_NE(std::string::npos, refused->find("480")) << "a port that is not enabled: " << *refused;
  EXPECT_TRUE(Answered(anna, "12345")) << Output("parlavod.err");
  ASSERT_TRUE(anna.WaitEvent("CALL_CLOSED", 10s));
  ASSERT_TRUE(WaitForFile("CALL0001.IDX"));
  EXPECT_EQ("Anna", Idx(1).at(0));
  EXPECT_EQ("Office", Idx(1).at(4)) << "the port of the number dialled";
  ASSERT_EQ(0, StopDaemon());
  EXPECT_FALSE(fs::exists(Data("CALL0002.IDX"))) << "calls not taken are not stored";
}

// The keys 4321 switch the machine off (DEACTIVATE), sent as telephone
// events and as tones in the caller's voice.
TEST_F(SipCallTest, RemoteControlByTelephoneEventsAndByTones) {
  WriteData("PARLAVO.ACT", "4321|DEACTIVATE| | | |1\n");
  StartRegistered();
  const struct {
    const char* how;
    bool events;
    std::string voice;
  } cases[] = {
      {"RFC 4733", true, Quiet(6)},
      {"in-band tones", false, Quiet(0.3) + DtmfBytes("4321") + Quiet(5)},
  };
  for (const auto& c : cases) {
    Config({{"parlavo_active", "1"}});
    Baresip& caller = Agent("0891234567", c.voice);
    ASSERT_TRUE(Answered(caller, "1234567")) << c.how << Output("parlavod.err");
    if (c.events) {
      std::this_thread::sleep_for(300ms);
      caller.SendDigits("4321");
    }
    EXPECT_TRUE(WaitUntil([&] { return ReadFile(Data("PARLAVO.CFG")).find("parlavo_active=0\n") != std::string::npos; },
                          10s))
        << c.how;
    caller.HangUp();
    caller.WaitEvent("CALL_CLOSED", 5s);
  }
}

// Silence and the record limit end the call from parlavod's side: a BYE to
// the caller, sent while the caller still had seconds of voice to play.
TEST_F(SipCallTest, SilenceAndTheRecordLimitHangUpWithBye) {
  StartRegistered();
  const struct {
    const char* limit;
    std::map<std::string, std::string> settings;
    std::string voice;
  } cases[] = {
      {"silence", {{"default_max_silence_time", "1"}}, NoiseBytes(0.5, 4) + Quiet(20)},
      {"record limit", {{"default_max_silence_time", "0"}, {"default_max_record_time", "1"}}, NoiseBytes(20, 5)},
  };
  for (const auto& c : cases) {
    Config(c.settings);
    Baresip& caller = Agent("0891234567", c.voice);
    ASSERT_TRUE(Answered(caller, "1234567")) << c.limit << Output("parlavod.err");
    EXPECT_TRUE(caller.WaitEvent("CALL_CLOSED", 8s)) << c.limit;
    const auto byes = proxy_->Events("DIALOG BYE");
    ASSERT_FALSE(byes.empty()) << c.limit;
    EXPECT_EQ("0891234567", Field(byes.back(), "to")) << c.limit << ": the BYE goes to the caller";
  }
}

TEST_F(SipCallTest, CallerWhoVanishesEndsTheCallAndTheRecordingIsStored) {
  Config({{"sip_media_timeout", "2"}});
  StartRegistered();
  Baresip& caller = Agent("0891234567", NoiseBytes(20, 6));
  ASSERT_TRUE(Answered(caller, "1234567")) << Output("parlavod.err");
  std::this_thread::sleep_for(2500ms);
  caller.Vanish();
  ASSERT_TRUE(WaitForFile("CALL0001.IDX", 15s)) << Output("parlavod.err");
  EXPECT_GT(fs::file_size(Data("CALL0001.ALW")), 4000u);
}

// After a message the machine calls the callback number through the
// registrar, which asks for the account's credentials first.
TEST_F(SipCallTest, CallbackCallGoesThroughTheRegistrarWithAuthentication) {
  Config({{"call_back_number", "0301234"}, {"call_back_limit", "0"}});
  StartRegistered();
  Baresip& owner = Agent("0301234", Quiet(20), true);
  Baresip& caller = Agent("0891234567", NoiseBytes(3, 9));
  ASSERT_TRUE(Answered(caller, "1234567")) << Output("parlavod.err");
  ASSERT_TRUE(owner.WaitEvent("CALL_ESTABLISHED", 20s)) << Output("parlavod.err") << proxy_->Log();
  bool placed = false;
  for (const auto& invite : proxy_->Events("INVITE"))
    placed |= Field(invite, "from") == kAccount && Field(invite, "to") == "0301234";
  EXPECT_TRUE(placed) << proxy_->Log();
}

TEST_F(SipCallTest, OfferWithoutACommonCodecIsRefusedWith488) {
  StartRegistered();
  Baresip& caller = Agent("0891234567", NoiseBytes(2, 1), false, "G722/16000/1");
  caller.Dial(At("1234567"));
  const auto closed = caller.WaitEvent("CALL_CLOSED", 10s);
  ASSERT_TRUE(closed) << Output("parlavod.err");
  EXPECT_NE(std::string::npos, closed->find("488")) << *closed;
}

// An INVITE that does not come through the registrar (here: from another
// loopback address) is refused unless direct calls are allowed.
TEST_F(SipCallTest, DirectInviteIsRefusedUnlessAllowed) {
  const auto contactPort = [this] {
    std::smatch port;
    const std::string contact = Field(proxy_->Events("REGISTER").back(), "contact");
    return std::regex_search(contact, port, std::regex("@127\\.0\\.0\\.1:([0-9]+)")) ? port[1].str() : "0";
  };
  StartRegistered();
  Baresip& scanner = Agent("0891234567", NoiseBytes(2, 1), false, "pcma", "127.0.0.2");
  scanner.Dial("sip:1234567@127.0.0.1:" + contactPort());
  const auto closed = scanner.WaitEvent("CALL_CLOSED", 10s);
  ASSERT_TRUE(closed);
  EXPECT_NE(std::string::npos, closed->find("403")) << *closed;
  ASSERT_EQ(0, StopDaemon());
  EXPECT_FALSE(fs::exists(Data("CALL0001.IDX"))) << "a refused INVITE leaves no call";

  Config({{"sip_allow_direct_calls", "1"}});
  StartRegistered();
  scanner.Dial("sip:1234567@127.0.0.1:" + contactPort());
  EXPECT_TRUE(scanner.WaitEvent("CALL_ESTABLISHED", 10s)) << Output("parlavod.err");
}

}  // namespace
}  // namespace parlavo::e2e
