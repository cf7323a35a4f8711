// Remote control by DTMF keys in the caller's audio, and the callback call.

#include "tests/e2e/e2e_harness.h"

namespace parlavo::e2e {
namespace {

constexpr const char* kActions =
    "1234|REMOTECONTROL| | | |1\n"
    "4321|DEACTIVATE| | | |1\n"
    "5678|QUIT| | | |1\n"
    "9999|SETCALLBACK| | | |1\n";

TEST_F(E2eTest, RemoteControlPlaysTheMessagesAndStarDeletesThem) {
  WriteData("PARLAVO.ACT", kActions);
  Start();
  Wait(Call({"--from", "0891234567", "--voice", ToneFile(1.5)}));
  ASSERT_TRUE(WaitForFile("CALL0001.IDX"));
  const size_t message = fs::file_size(Data("CALL0001.ALW"));

  // 1234 at 0.3 s; * during the playback; the caller listens for 8 s of line time.
  const auto report =
      Wait(Call({"--from", "0891234567", "--keys", "1234,*", "--keys-at", "0.3", "--hangup-after", "8"}));
  EXPECT_EQ("caller", report.at("by"));
  // The playback: a beep block, the message, then five pauses with beeps.
  EXPECT_GE(std::stoul(report.at("received")), message + 1024 + 5 * 2048);
  ASSERT_EQ(0, StopDaemon());
  EXPECT_FALSE(fs::exists(Data("CALL0001.IDX"))) << "deleted by *";
  EXPECT_FALSE(fs::exists(Data("CALL0002.IDX"))) << "a remote-control call is not stored";
  EXPECT_TRUE(fs::exists(Data("ALL_CALL.ALW")));
}

TEST_F(E2eTest, DeactivateAndSetCallbackChangeTheSettings) {
  WriteData("PARLAVO.ACT", kActions);
  Start();
  Wait(Call({"--from", "111", "--keys", "9999089A55", "--keys-at", "0.3", "--hangup-after", "4"}));
  Wait(Call({"--from", "111", "--keys", "4321", "--keys-at", "0.3", "--hangup-after", "3"}));
  EXPECT_EQ("8", Wait(Call({"--from", "111"})).at("reject")) << "deactivated";
  const std::string cfg = ReadFile(Data("PARLAVO.CFG"));
  EXPECT_NE(std::string::npos, cfg.find("call_back_number=08955\n")) << cfg;
  EXPECT_NE(std::string::npos, cfg.find("parlavo_active=0\n")) << cfg;
}

TEST_F(E2eTest, QuitEndsTheHeadlessProgram) {
  WriteData("PARLAVO.ACT", kActions);
  Start();
  const auto report = Wait(Call({"--from", "111", "--keys", "5678", "--keys-at", "0.3", "--hangup-after", "never"}));
  EXPECT_EQ("product", report.at("by"));
  EXPECT_EQ(0, daemon_.WaitExit(15s)) << "parlavod ends by itself after the QUIT action";
  EXPECT_NE(std::string::npos, Output("parlavod.out").find("parlavod: stopped"));
}

// The callback's recording is gone once every CALLnnnn.WAV has its record.
bool WaitUntilOnlyStoredCallsRemain(const fs::path& data) {
  const auto count = [&](const char* extension) {
    int n = 0;
    for (const auto& entry : fs::directory_iterator(data)) n += entry.path().extension() == extension;
    return n;
  };
  for (int i = 0; i < 200 && count(".WAV") != count(".IDX"); ++i) std::this_thread::sleep_for(50ms);
  return count(".WAV") == count(".IDX");
}

// The CONNECT_REQ of the callback call: 33 + n bytes without a calling
// number, 33 + n + m + 2 with one.
TEST_F(E2eTest, CallbackCallDialsTheCallbackNumberAfterAMessage) {
  Config({{"call_back_number", "0891234"}});
  Start();
  ASSERT_EQ("OK", Control({"outgoing", "--answer", "yes", "--hangup-after", "1", "--speed", "4"}));
  const struct {
    const char* outgoingNumber;
    const char* connectReq;
  } cases[] = {
      {"", "2800....0280....0100000001000880303839313233340000000901000100000000000000000000"},
      {"1234567", "3100....0280....0100000001000880303839313233340900803132333435363700000901000100000000000000000000"},
  };
  int id = 1;
  for (const auto& c : cases) {
    Config({{"outgoing_number", c.outgoingNumber}});
    Wait(Call({"--from", "0301234", "--voice", ToneFile(4)}));
    const auto callback = Wait(std::to_string(id + 1), 20);
    EXPECT_EQ("1", callback.at("outgoing"));
    EXPECT_EQ("0891234", callback.at("called"));
    EXPECT_EQ("1", callback.at("connected"));
    // The callback's own recording is thrown away by a job after the call;
    // until then its number is taken, and the next call would skip it.
    EXPECT_TRUE(WaitUntilOnlyStoredCallsRemain(Data("")));
    id += 2;
  }
  std::vector<std::string> requests;
  for (const auto& m : Messages())
    if (m.name == "CONNECT_REQ") requests.push_back(m.hex);
  ASSERT_EQ(2u, requests.size()) << "one callback per message, none after a callback call";
  for (size_t i = 0; i < 2; ++i) {
    const std::string& pattern = cases[i].connectReq;
    bool match = pattern.size() == requests[i].size();
    for (size_t k = 0; match && k < pattern.size(); ++k) match = pattern[k] == '.' || pattern[k] == requests[i][k];
    EXPECT_TRUE(match) << "\n expected " << pattern << "\n actual   " << requests[i];
  }
  EXPECT_TRUE(fs::exists(Data("CALL0002.IDX")));
  EXPECT_FALSE(fs::exists(Data("CALL0003.IDX"))) << "callback calls are not stored";
}

}  // namespace
}  // namespace parlavo::e2e
