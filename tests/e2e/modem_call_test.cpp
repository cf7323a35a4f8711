// Whole calls on the modem line: parlavod with com_device 3 finds the
// simulated modem of parlavo-exchange on a pseudo-terminal through the real
// serial layer, and takes its calls.

#include <sys/wait.h>

#include "tests/e2e/e2e_harness.h"
#include "tests/support/pty_peer.h"

namespace parlavo::e2e {
namespace {

class ModemE2eTest : public E2eTest {
 protected:
  void SetUp() override {
    E2eTest::SetUp();
    link_ = (root_.path() / "modem").string();
    Config({{"com_device", "3"},
            {"modem_search_from_com", "9"},
            {"modem_search_to_com", "9"},
            {"parlavo_com_devices", link_}});
  }

  void StartModem() {
    exchange_ = Child({bin_ + "/parlavo-exchange", "serve", "--port", std::to_string(capiPort_), "--control-port",
                       std::to_string(controlPort_), "--log", (root_.path() / "log").string(), "--modem", link_},
                      root_.path() / "exchange", Home());
    for (int i = 0; i < 100 && !Control({"status"}).starts_with("OK"); ++i) std::this_thread::sleep_for(50ms);
  }
  // The simulated modem and parlavod, which has initialised the modem.
  void StartBoth() {
    StartModem();
    StartDaemon();
    ASSERT_EQ("OK", Control({"wait-listen", "15000"})) << Output("parlavod.err");
    std::this_thread::sleep_for(200ms);  // the ring routines are registered right after the initialisation
  }

  // Milliseconds of the exchange log's lines holding `text`.
  std::vector<long> LogTimes(const std::string& text) const {
    std::vector<long> times;
    std::ifstream in(root_.path() / "log/exchange.log");
    for (std::string line; std::getline(in, line);)
      if (line.find(text) != std::string::npos) times.push_back(std::stol(line));
    return times;
  }

  // Bytes that are neither silence nor a tone: any change to them shows.
  std::string NoiseFile(double seconds) const {
    std::string bytes;
    uint32_t state = 12345;
    for (int i = 0; i < seconds * 8000; ++i) {
      state = state * 1103515245 + 12345;
      bytes += static_cast<char>(state >> 23);
    }
    std::ofstream(root_.path() / "log/noise.alw", std::ios::binary) << bytes;
    return bytes;
  }

  std::string link_;
};

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

TEST_F(ModemE2eTest, AnsweredCallIsStoredWithTheCallersAudioUnchanged) {
  StartBoth();
  const std::string voice = NoiseFile(4);
  const auto report =
      Wait(Call({"--from", "0891234567", "--to", "1234567", "--voice", (root_.path() / "log/noise.alw").string()}));
  EXPECT_EQ("1", report.at("connected"));
  EXPECT_EQ("caller", report.at("by"));
  ASSERT_TRUE(WaitForFile("CALL0001.IDX"));
  ASSERT_EQ(0, StopDaemon());

  const auto idx = Lines(ReadFile(Data("CALL0001.IDX")));
  ASSERT_EQ(9u, idx.size());
  EXPECT_EQ("0891234567 (München)", idx[0]);
  EXPECT_EQ("1234567", idx[4]);
  EXPECT_EQ("0891234567", idx[8]);
  // The recording is the caller's audio as sent (its last part, still in the
  // port's queue when the carrier went, is not).
  const std::string recorded = ReadFile(Data("CALL0001.ALW"));
  EXPECT_GE(recorded.size(), voice.size() / 2);
  EXPECT_NE(std::string::npos, voice.find(recorded)) << "recorded audio differs from the caller's";
  EXPECT_EQ(4096u, std::stoul(report.at("received"))) << "the four beep blocks (no welcome file)";
}

// Rings repeat every 2 s while the caller list's delay of 3 s runs; the
// answer comes after the ring text pause of 750 ms and the delay.
TEST_F(ModemE2eTest, CallersDelayIsWaitedWhileTheRingsRepeat) {
  WriteData("PARLAVO.NAM", "0891234567|Anna|*|0|*|3|1|*|*\n");
  StartBoth();
  EXPECT_EQ("1", Wait(Call({"--from", "0891234567", "--voice", ToneFile(0.5)})).at("connected"));
  const auto rings = LogTimes("MODEM > RING");
  const auto answers = LogTimes("MODEM < ATA");
  ASSERT_EQ(1u, answers.size());
  ASSERT_GE(rings.size(), 2u);
  EXPECT_GE(answers[0] - rings[0], 3750);
  ASSERT_TRUE(WaitForFile("CALL0001.IDX"));
  EXPECT_EQ("Anna", Lines(ReadFile(Data("CALL0001.IDX"))).at(0));
}

TEST_F(ModemE2eTest, CallerWhoGivesUpBeforeTheAnswerEndsTheCallAndTheLineIsFreeAgain) {
  Config({{"default_answer_delay", "10"}});
  StartBoth();
  const auto gaveUp = Wait(Call({"--from", "111", "--ring", "1", "--speed", "1"}));
  EXPECT_EQ("0", gaveUp.at("connected"));
  // The product ends its side of the call once no ring came for 3 s.
  ASSERT_TRUE(WaitForFile("CALL0001.IDX"));
  EXPECT_EQ("0", Lines(ReadFile(Data("CALL0001.IDX"))).at(3)) << "no message";
  EXPECT_TRUE(LogTimes("MODEM < ATA").empty());

  Config({{"default_answer_delay", "0"}});
  EXPECT_EQ("1", Wait(Call({"--from", "222", "--voice", ToneFile(0.5)})).at("connected"));
}

TEST_F(ModemE2eTest, PortListDecidesWhichCallsAreTaken) {
  WriteData("PARLAVO.PRT",
            "12345|Office|*|0|*|*|1|*|*\n"
            "99999|Home|*|0|*|*|0|*|*\n");
  StartBoth();
  const struct {
    std::vector<std::string> options;
    const char* connected;
  } cases[] = {
      {{"--to", "12345", "--voice", ToneFile(0.5)}, "1"},
      {{"--to", "99999"}, "0"},  // not enabled
      {{}, "0"},                 // no called number: the unknown text matches no port
  };
  for (const auto& c : cases) {
    auto options = c.options;
    options.insert(options.end(), {"--from", "0301234", "--ring", "2", "--speed", "1"});
    EXPECT_EQ(c.connected, Wait(Call(options)).at("connected")) << (options.size() > 1 ? options[1] : "");
  }
  ASSERT_EQ(0, StopDaemon()) << Output("parlavod.err");
  EXPECT_TRUE(fs::exists(Data("CALL0001.IDX")));
  EXPECT_FALSE(fs::exists(Data("CALL0002.IDX"))) << "calls not taken are not offered";
}

// Silence and the record limit end the call through the product's hang-up:
// "+++", a pause, "ATH" on a port without DTR.
TEST_F(ModemE2eTest, SilenceAndTheRecordLimitHangUp) {
  StartBoth();
  Config({{"default_max_silence_time", "1"}});
  const auto silent = Wait(Call({"--from", "111", "--voice", ToneFile(1), "--hangup-after", "never", "--speed", "2"}));
  EXPECT_EQ("product", silent.at("by"));
  EXPECT_EQ(1u, LogTimes("MODEM escape to command mode").size());
  EXPECT_EQ(1u, LogTimes("MODEM < ATH").size());

  Config({{"default_max_silence_time", "0"}, {"default_max_record_time", "1"}});
  const auto limited = Wait(Call({"--from", "111", "--voice", ToneFile(30), "--speed", "1"}));
  EXPECT_EQ("product", limited.at("by"));
  EXPECT_LT(std::stoul(limited.at("sent")), 10u * 8000) << "ended near the limit of 1 s, not by the caller";
}

TEST_F(ModemE2eTest, QuitKeysHangUpAndEndTheProgram) {
  WriteData("PARLAVO.ACT", "5678|QUIT| | | |1\n");
  StartBoth();
  const auto report = Wait(Call({"--from", "111", "--keys", "5678", "--keys-at", "0.3", "--hangup-after", "never"}));
  EXPECT_EQ("product", report.at("by"));
  EXPECT_EQ(0, daemon_.WaitExit(15s)) << "parlavod ends by itself after the QUIT action\n" << Output("parlavod.err");
}

// The modem goes away in the middle of a call and comes back later at the
// same link: the call is stored with its audio so far, the user hears of it
// once, and the modem is initialised again and takes calls.
TEST_F(ModemE2eTest, UnpluggedModemEndsTheCallAndIsTakenAgainWhenBack) {
  StartBoth();
  const std::string id = Call({"--from", "0891234567", "--voice", ToneFile(20), "--speed", "1"});
  for (int i = 0; i < 100 && ParseReport(Control({"report", id})).at("connected") != "1"; ++i)
    std::this_thread::sleep_for(50ms);
  std::this_thread::sleep_for(1500ms);
  ASSERT_EQ("OK", Control({"unplug"}));
  ASSERT_TRUE(WaitForFile("CALL0001.IDX")) << "the call ends with the modem\n" << Output("parlavod.err");
  EXPECT_GT(fs::file_size(Data("CALL0001.ALW")), 0u);

  ASSERT_EQ("OK", Control({"plug"}));
  EXPECT_EQ("OK", Control({"wait-listen", "20000"})) << "initialised again\n" << Output("parlavod.err");
  std::this_thread::sleep_for(200ms);
  EXPECT_EQ("1", Wait(Call({"--from", "111", "--voice", ToneFile(0.5)})).at("connected"));
  ASSERT_TRUE(WaitForFile("CALL0002.IDX"));
  EXPECT_EQ(1u, Count(Output("parlavod.err"), "COMAPI: The modem on COM9: is gone.")) << Output("parlavod.err");
  EXPECT_EQ(std::string::npos, Output("parlavod.out").find("Error 1")) << "a write to a modem that has gone is no error";
}

// On a port without flow control (a pty has no modem lines) the welcome text
// leaves at the line's pace, so '#' during it skips the rest: the caller
// hears no more than a few blocks of it after the key.
TEST_F(ModemE2eTest, HashSkipsTheWelcomeOnAPortWithoutFlowControl) {
  std::string samples;
  for (int i = 0; i < 20 * 8000; ++i) samples += std::string("\x00\x10", 2);  // 20 s of one level
  WriteData("welcome.wav", test::Wav(8000, 1, 16, samples));
  StartBoth();
  const auto report =
      Wait(Call({"--from", "111", "--keys", "#", "--keys-at", "1", "--hangup-after", "4", "--speed", "1"}));
  const std::string received = ReadFile(report.at("file"));
  ASSERT_GT(received.size(), 8000u);
  const size_t welcomeEnd = received.find_first_not_of(received[4000], 4000);
  EXPECT_LT(welcomeEnd, 20000u) << "welcome bytes heard: the key came after 8000";
}

// The search skips an absent device, a silent port and a device that is no
// terminal, and takes the port that answers.
TEST_F(ModemE2eTest, SearchTakesTheFirstPortThatAnswers) {
  const std::string silent = (root_.path() / "silent").string();
  test::PtyPeer silentPort(silent, [](const std::string&) { return std::string(); });
  Config({{"modem_search_from_com", "9"},
          {"modem_search_to_com", "12"},
          {"parlavo_com_devices", (root_.path() / "absent").string() + "," + silent + ",/dev/null," + link_}});
  StartBoth();
  EXPECT_EQ("1", Wait(Call({"--from", "111", "--voice", ToneFile(0.5)})).at("connected"));
}

TEST_F(ModemE2eTest, StartFailuresAreReportedWithTheirTexts) {
  const std::string onlyAt = (root_.path() / "only-at").string();
  test::PtyPeer onlyAtPort(onlyAt, [](const std::string& line) { return line == "AT" ? "\r\nOK\r\n" : ""; });
  const struct {
    std::string devices;
    std::string bitrate;
    const char* text;
  } cases[] = {
      {(root_.path() / "absent").string(), "115200", "COMAPI: Unable to detect Modem or Ta!\nShutting down."},
      {onlyAt, "12345", "COMAPI: Unable to open COM9:!"},
      {onlyAt, "115200", "COMAPI: Unable to write initstring to COM9:!"},
  };
  for (const auto& c : cases) {
    Config({{"parlavo_com_devices", c.devices}, {"modem_bitrate", c.bitrate}});
    fs::remove(root_.path() / "parlavod.err");
    StartDaemon();
    EXPECT_EQ(1, daemon_.WaitExit(15s));
    EXPECT_NE(std::string::npos, Output("parlavod.err").find(c.text)) << Output("parlavod.err");
  }
}

}  // namespace
}  // namespace parlavo::e2e
