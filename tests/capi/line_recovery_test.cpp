// The message thread on the scripted library: it waits before it fetches,
// stops at LineClose, and recovers a lost line by itself, telling the
// engine when the line is up and when it is lost.

#include <random>

#include "tests/capi/capi_line_fixture.h"

namespace parlavo::capi::test {
namespace {

// Runs the same call setup once for each value of the signal setting, then after LineClose checks
// the fake's counters: no fetch found the queue empty, timed waits happened only when the setting
// was 1, and the library was released exactly once.
TEST_F(CapiLineTest, MessageThreadFetchesOnlyAfterTheWaitFoundMessages) {
  struct Case {
    int useSignal;
    bool waitsWithTimeout;
  } const cases[] = {{1, true}, {0, false}};
  for (const auto& c : cases) {
    config::CfgWrite(keys::kCapiSetSignal, c.useSignal);
    ASSERT_EQ(Open(), 0);
    line_->LineListen(1);
    Queue(Incoming(CAPI_LISTEN, CAPI_CONF, 0, "01000000 0000"));
    Queue(ConnectInd(0x10, 0x101, 16, "1234567", ""));
    // Waits until the newest put message carries CAPI_CONNECT in its command byte, that is, until
    // the line has answered the queued connect indication.
    ASSERT_TRUE(WaitFor([](auto& s) { return s.puts.back().message[4] == CAPI_CONNECT; }));
    EXPECT_EQ(line_->State(), CS_SETUP);
    line_->LineClose();
    EXPECT_FALSE(capi_->fetchedWhileEmpty);
    EXPECT_EQ(capi_->waitsWithTimeout > 0, c.waitsWithTimeout);
    EXPECT_EQ(capi_->releases, 1);
    // A fresh shared state for the next case; keeping this one would carry its counters over, so
    // the second case would count two releases.
    capi_ = std::make_shared<FakeCapi::Shared>();
  }
}

// Once a connected call is up, the fake reports the line lost; the call must end once, audio must
// close once, and the state falls back to CS_REGISTERED.
TEST_F(CapiLineTest, LostLineEndsTheCallOnceAndRegistersAgainWhenCapiIsBack) {
  OpenListening();
  ConnectCall();
  {
    // lost is set under the fake's mutex and the waiters are woken, so the message thread can
    // notice the loss at once.
    std::lock_guard lock(capi_->mutex);
    capi_->lost = true;
    capi_->changed.notify_all();
  }
  ASSERT_TRUE(WaitForEvent(engine::EV_CALL_ENDED));
  EXPECT_EQ(events_.Count(engine::EV_AUDIO_CLOSED), 1);
  // Three retry delays give the thread several recovery attempts; the checks after it show that
  // they raised only one error and one release, and fetched no more.
  ASSERT_TRUE(WaitFor([&](auto&) { return clock_.Count(kLostLineRetryMs) >= 3; }));
  EXPECT_EQ(events_.Count(engine::EV_ERROR), 1);
  EXPECT_EQ(capi_->releases, 1);
  EXPECT_EQ(capi_->fetches, 2);  // no fetching while the line is down
  EXPECT_EQ(line_->State(), CS_REGISTERED);
  ASSERT_EQ(events_.texts.size(), 1u);
  // rfind from position 0 can match only at the start, so this is a prefix test.
  EXPECT_EQ(events_.texts[0].rfind("ISDNAPI: The connection to CAPI was lost", 0), 0u);
  EXPECT_EQ(events_.lines, (std::vector<std::string>{"up capi 1", "down capi " + events_.texts[0]}));

  // Any put after this count belongs to the renewed registration.
  const size_t before = PutCount();
  {
    std::lock_guard lock(capi_->mutex);
    capi_->lost = false;
  }
  ASSERT_TRUE(WaitFor([&](auto& s) { return s.puts.size() > before; }));
  EXPECT_EQ(capi_->registrations, 2);
  EXPECT_EQ(MessageView(Puts().back().message).Dword(16), 0x00010016u);  // listening again
  Queue(Incoming(CAPI_LISTEN, CAPI_CONF, 0, "01000000 0000"));
  ASSERT_TRUE(WaitFor([&](auto&) { return line_->State() == CS_LISTENING; }));
  // The message thread may still append to events_, so its lines are read under its lock.
  std::lock_guard lock(events_.mutex);
  ASSERT_EQ(events_.lines.size(), 3u);
  EXPECT_EQ(events_.lines[2], "up capi 1");
}

TEST_F(CapiLineTest, MalformedMessagesNeitherCrashNorLeaveDataUnanswered) {
  OpenListening();
  // A fixed seed makes every run feed the same 3000 messages.
  std::mt19937 random(4);
  const uint8_t commands[] = {
      CAPI_ALERT,    CAPI_CONNECT,    CAPI_CONNECT_ACTIVE,    CAPI_DISCONNECT, CAPI_LISTEN,   CAPI_INFO,
      CAPI_FACILITY, CAPI_CONNECT_B3, CAPI_CONNECT_B3_ACTIVE, CAPI_DATA_B3,    CAPI_RESET_B3, CAPI_DISCONNECT_B3,
      0x77};
  int dataIndications = 0;
  for (int i = 0; i < 3000; ++i) {
    std::vector<uint8_t> buffer(kLibraryBufferBytes);
    for (auto& b : buffer) b = static_cast<uint8_t>(random());
    buffer[kOffsetCommand] = commands[random() % std::size(commands)];
    buffer[kOffsetSubcommand] = static_cast<uint8_t>(0x80 + random() % 4);
    // The total length is set to 0 to 63 bytes, so many messages claim fewer bytes than their
    // fields, or even the header, need.
    PutWord(&buffer[0], static_cast<uint16_t>(random() % 64));
    const MessageView view(MessageBytes(buffer.data()));
    // A data indication of at least 20 bytes has its handle put into heldHandles before GetMsgOne
    // sees it, and is counted.
    const bool data = view.Command() == CAPI_DATA_B3 && view.Subcommand() == CAPI_IND && view.Length() >= 20;
    if (data) {
      std::lock_guard lock(capi_->mutex);
      capi_->heldHandles.insert(view.Word(kOffsetDataHandle));
      ++dataIndications;
    }
    line_->GetMsgOne(buffer.data());
    std::vector<uint8_t> read(engine::kRxBufferBytes);
    // Whatever the message was, one audio read must leave at least one byte of the receive buffer
    // unused.
    ASSERT_LE(line_->LineReadAudio(read.data()), engine::kRxBufferBytes - 1);
  }
  // Without at least one data indication, the badDataResponse check below would test nothing.
  EXPECT_GT(dataIndications, 0);
  EXPECT_FALSE(capi_->badDataResponse);
}

}  // namespace
}  // namespace parlavo::capi::test
