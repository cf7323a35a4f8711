// Incoming calls end to end: the messages on the line, the stored call, the
// call log, the trace, and every way a call is refused or ended.

#include <cctype>

#include "tests/e2e/e2e_harness.h"

namespace parlavo::e2e {
namespace {

// Hex with '.' matching any digit (ApplID and message numbers that depend on
// how much audio went before).
bool HexMatches(const std::string& pattern, const std::string& hex) {
  if (pattern.size() != hex.size()) return false;
  for (size_t i = 0; i < hex.size(); ++i)
    if (pattern[i] != '.' && pattern[i] != hex[i]) return false;
  return true;
}

// True when `text` has a digit wherever `shape` has '0' and the same character elsewhere.
bool Shaped(const std::string& text, const std::string& shape) {
  if (text.size() != shape.size()) return false;
  for (size_t i = 0; i < text.size(); ++i)
    if (shape[i] == '0' ? !std::isdigit(static_cast<unsigned char>(text[i])) : text[i] != shape[i]) return false;
  return true;
}

TEST_F(E2eTest, AnsweredCallFromOfferToCallRecord) {
  Start();
  const auto report = Wait(Call({"--from", "0891234567", "--to", "1234567", "--voice", ToneFile(3.5)}));
  EXPECT_EQ("caller", report.at("by"));
  ASSERT_EQ(0, StopDaemon());

  // Message numbers: the back end counts its requests from 0, the exchange its indications from 1.
  const std::pair<const char*, const char*> expected[] = {
      {"LISTEN_REQ",
       "1a00....0580"
       "0000"
       "01000000"
       "00000000"
       "16000100"
       "00000000"
       "0000"},
      {"LISTEN_CONF",
       "0e00....0581"
       "0000"
       "01000000"
       "0000"},
      {"CONNECT_IND",
       "2e00....0282"
       "0100"
       "01010000"
       "1000"
       "088131323334353637"
       "0b2180383931323334353637"
       "0000"
       "038090a3"
       "00"
       "029181"
       "00"},
      {"ALERT_REQ",
       "0d00....0180010001010000"
       "00"},
      {"ALERT_CONF",
       "0e00....0181010001010000"
       "0000"},
      {"CONNECT_RESP",
       "1c00....0283010001010000"
       "0000"
       "09010001000000000000"
       "00000000"},
      {"CONNECT_ACTIVE_IND", "0f00....0382020001010000000000"},
      {"CONNECT_ACTIVE_RESP", "0c00....0383020001010000"},
      {"CONNECT_B3_IND",
       "0d00....8282030001010100"
       "00"},
      {"CONNECT_B3_RESP",
       "0f00....8283030001010100"
       "0000"
       "00"},
      {"CONNECT_B3_ACTIVE_IND",
       "0d00....8382040001010100"
       "00"},
      {"CONNECT_B3_ACTIVE_RESP", "0c00....8383040001010100"},
      {"DISCONNECT_B3_IND",
       "0f00....8482....01010100"
       "0000"
       "00"},
      {"DISCONNECT_B3_RESP", "0c00....8483....01010100"},
      {"DISCONNECT_REQ",
       "0d00....0480....01010000"
       "00"},
      {"DISCONNECT_CONF",
       "0e00....0481....01010000"
       "0000"},
      {"DISCONNECT_IND",
       "0e00....0482....01010000"
       "0000"},
      {"DISCONNECT_RESP", "0c00....0483....01010000"},
      {"LISTEN_REQ",
       "1a00....0580...."
       "01000000"
       "00000000"
       "00000000"
       "00000000"
       "0000"},
  };
  const auto messages = Messages();
  ASSERT_GE(messages.size(), std::size(expected));
  for (size_t i = 0; i < std::size(expected); ++i) {
    EXPECT_EQ(expected[i].first, messages[i].name) << i;
    EXPECT_TRUE(HexMatches(expected[i].second, messages[i].hex))
        << messages[i].name << "\n expected " << expected[i].second << "\n actual   " << messages[i].hex;
  }

  const auto idx = Lines(ReadFile(Data("CALL0001.IDX")));
  ASSERT_EQ(9u, idx.size()) << ReadFile(Data("CALL0001.IDX"));
  EXPECT_EQ("0891234567 (München)", idx[0]);
  EXPECT_GE(std::stoi(idx[3]), 2);  // seconds of message
  EXPECT_EQ("1234567", idx[4]);
  EXPECT_EQ("CALL0001.WAV", idx[5]);
  EXPECT_EQ("0891234567", idx[8]);
  EXPECT_GT(fs::file_size(Data("CALL0001.WAV")), 16000u);
  // "dd/mm/yyyy hh:mm:ss, caller, name, called, port, reaction, record limit, answer delay"
  const std::string logLine = Lines(ReadFile(Data("parlavo.log"))).at(0);
  EXPECT_TRUE(Shaped(logLine.substr(0, 19), "00/00/0000 00:00:00")) << logLine;
  EXPECT_EQ(", 0891234567, 0891234567, 1234567, 1234567, 0, 300, 0", logLine.substr(19));
  const std::string trace = ReadFile(Data("trace.txt"));
  EXPECT_NE(std::string::npos, trace.find("| | Message................: CONNECT_IND"));
  EXPECT_NE(std::string::npos, trace.find("| | Message................: CONNECT_RESP"));
  EXPECT_EQ(std::string::npos, trace.find("DATA_B3_IND")) << "audio is traced only with debug_data_b3";
}

TEST_F(E2eTest, AnswerDelayRingsInThreeHundredMillisecondSteps) {
  Config({{"default_answer_delay", "1"}});
  Start();
  Wait(Call({"--from", "123", "--voice", ToneFile(0.5)}));
  long offered = -1, answered = -1;
  for (const auto& m : Messages()) {
    if (m.name == "CONNECT_IND") offered = m.ms;
    if (m.name == "CONNECT_RESP") answered = m.ms;
  }
  ASSERT_GE(offered, 0);
  // 1 s is four steps of 300 ms; only the lower bound is certain on a busy machine.
  EXPECT_GE(answered - offered, 1000);
}

// Reactions from the port list, the active switch and the service, each with
// the Reject value of its CONNECT_RESP.
TEST_F(E2eTest, EachReactionAndRefusalAnswersWithItsRejectValue) {
  WriteData("PARLAVO.PRT",
            "111|Busy line|*|1|*|*|1|*|*\n"
            "222|Refusing line|*|2|*|*|1|*|*\n"
            "333|Unavailable line|*|3|*|*|1|*|*\n"
            "444|Normal line|*|0|*|*|1|*|*\n"
            "555|Disabled line|*|0|*|*|0|*|*\n");
  Start();
  const struct {
    std::vector<std::string> options;
    const char* reject;
  } cases[] = {
      {{"--to", "111"}, "3"},
      {{"--to", "222"}, "1"},
      {{"--to", "333"}, "8"},
      {{"--to", "555"}, "1"},                // not an enabled port
      {{"--to", "444", "--cip", "2"}, "8"},  // data call
  };
  for (const auto& c : cases) {
    auto options = c.options;
    options.insert(options.end(), {"--from", "0301234"});
    const auto report = Wait(Call(options));
    EXPECT_EQ(c.reject, report.at("reject")) << options[1];
    EXPECT_EQ("refused", report.at("by")) << options[1];
  }
  Config({{"parlavo_active", "0"}});
  EXPECT_EQ("8", Wait(Call({"--to", "444", "--from", "0301234"})).at("reject"));
  EXPECT_EQ(6u, Lines(ReadFile(Data("parlavo.log"))).size()) << "every offered call is logged";
}

TEST_F(E2eTest, KnownCallerGetsTheReactionOfTheCallersList) {
  WriteData("PARLAVO.NAM", "0891234567|Anna|*|1|*|*|1|*|*\n");
  Start();
  EXPECT_EQ("3", Wait(Call({"--from", "0891234567"})).at("reject"));
  EXPECT_EQ("0", Wait(Call({"--from", "0891234568", "--voice", ToneFile(0.3)})).at("reject"));
  EXPECT_NE(std::string::npos, ReadFile(Data("parlavo.log")).find(", 0891234567, Anna, "));
}

TEST_F(E2eTest, SecondCallDuringACallIsRefusedAsBusy) {
  Start();
  const std::string first = Call({"--from", "111", "--voice", ToneFile(2), "--speed", "1"});
  for (int i = 0; i < 100 && ParseReport(Control({"report", first})).at("connected") != "1"; ++i)
    std::this_thread::sleep_for(50ms);
  const auto second = Wait(Call({"--from", "222"}), 10);
  EXPECT_EQ("3", second.at("reject"));
  const auto report = Wait(first);
  EXPECT_EQ("caller", report.at("by"));
  EXPECT_EQ(1u, Lines(ReadFile(Data("parlavo.log"))).size()) << "busy refusals are not logged";
}

TEST_F(E2eTest, SilenceEndsTheRecording) {
  Config({{"default_max_silence_time", "1"}});
  Start();
  const auto report = Wait(Call({"--from", "111", "--hangup-after", "never", "--speed", "2"}));
  EXPECT_EQ("product", report.at("by"));
  EXPECT_EQ("1", report.at("connected"));
}

TEST_F(E2eTest, RecordLimitEndsTheCall) {
  Config({{"default_max_record_time", "1"}});
  Start();
  const auto report = Wait(Call({"--from", "111", "--voice", ToneFile(30), "--speed", "1"}));
  EXPECT_EQ("product", report.at("by"));
  // The limit of 1 s plus 2048 ms, at line pace: well short of the 30 s offered.
  EXPECT_LT(std::stoul(report.at("sent")), 30u * 8000);
  EXPECT_NE(std::string::npos, ReadFile(Data("parlavo.log")).find(", 0, 1, 0"));
}

}  // namespace
}  // namespace parlavo::e2e
