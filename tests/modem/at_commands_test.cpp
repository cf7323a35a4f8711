// The AT command exchange over a fake device answering each command.

#include <gtest/gtest.h>

#include <thread>

#include "modem/modem_internal.h"
#include "platform/clock.h"
#include "tests/modem/fake_device.h"

namespace parlavo::modem::test {
namespace {

struct ClockScope {
  explicit ClockScope(int speedup) : clock(speedup) { os::SetClock(&clock); }
  ~ClockScope() { os::SetClock(nullptr); }
  os::TestClock clock;
};

TEST(ComapiCommand, CollectsTheReplyUntilTheExpectedTextOrTheTimeOut) {
  ClockScope clock(10);
  const struct {
    const char* command;
    const char* answer;  // to "<command>\r"; "" none
    int lateMs;          // clock time before the answer comes
    int result;
    const char* reply;
  } cases[] = {
      {"AT", "\r\nOK\r\n", 0, 0, "\r\nOK\r\n"},
      {"AT\r", "AT\r\r\nOK\r\n", 0, 0, "OK\r\n"},  // echo and the line end after it removed
      {"ATZ", "\r\nERROR\r\n", 0, 1, "\r\nERROR\r\n"},
      {"AT", "", 0, 1, ""},
      {"AT", "\r\nOK\r\n", 2500, 1, ""},  // after the 1800 ms
  };
  for (const auto& c : cases) {
    auto device = std::make_unique<FakeDevice>(kMsCtsOn);
    FakeDevice* fake = device.get();
    W32UartPort* port = W32UartOpenDevice(std::move(device));
    std::jthread late;
    fake->AnswerWrites([&](const std::string&) {
      if (c.lateMs == 0) return std::string(c.answer);
      late = std::jthread([fake, &c] {
        os::SleepMs(c.lateMs);
        fake->Push(0, c.answer);
      });
      return std::string();
    });
    std::string reply = "stale";
    EXPECT_EQ(c.result, ComapiCommand(port, c.command, kOk, reply)) << c.answer;
    if (c.result == 0) {
      EXPECT_EQ(c.reply, reply);
    }
    EXPECT_EQ(std::string(c.command).ends_with('\r') ? c.command : std::string(c.command) + "\r", fake->Written());
    if (late.joinable()) late.join();
    W32UartClose(port);
  }
}

// Ring texts as they come from modems, and the malformed ones: the fields
// are what stands between the ring string's separator and the line end,
// never control characters, never longer than 199 characters.
TEST(ParseRingText, TakesCallerAndCalledFromTheRingLine) {
  const std::string noise(300, '7');
  const struct {
    std::string text;
    std::string ring;
    std::string caller;
    std::string called;
  } cases[] = {
      {"\r\nRING 0301234567;12345\r\n", "RING", "0301234567", "12345"},
      {"RING/0301234567;12345\r", "RING", "0301234567", "12345"},
      {"RING 0301234567\r\n", "RING", "0301234567", "?"},  // no separator between the numbers
      {"RING ;12345\r\n", "RING", "?", "12345"},
      {"RING 0301234567;\r\n", "RING", "0301234567", "?"},
      {"RING\r\n", "RING", "?", "?"},
      {"RING", "RING", "?", "?"},
      {"CONNECT\r\n", "RING", "?", "?"},
      {"RING 1;2\r\n", "", "?", "?"},
      {"+CRING: VOICE 0891;77\r\n", "+CRING: VOICE", "0891", "77"},
      {"RING " + noise, "RING", noise.substr(0, 199), "?"},  // 300 bytes without a line end
      {"RING " + noise + ";" + noise + "\r", "RING", noise.substr(0, 199), noise.substr(0, 199)},
      {std::string("RING 08\0\x01\x1b[2J9\n1;\xff\x80"
                   "5\r",
                   21),
       "RING", "08[2J91",
       "\xff\x80"
       "5"},
      {"RING 0301\t23\x7f"
       "4;1\r",
       "RING", "0301234", "1"},
  };
  for (const auto& c : cases) {
    engine::CallInfo info{"?", "?", "?", 0};
    ParseRingText(c.text, c.ring, info);
    EXPECT_EQ(c.caller, info.caller) << c.text;
    EXPECT_EQ(c.called, info.called) << c.text;
    EXPECT_EQ("?", info.callerNumber);
  }
}

}  // namespace
}  // namespace parlavo::modem::test
