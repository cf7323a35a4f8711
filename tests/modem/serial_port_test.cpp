// The serial port layer over a fake device: the order in which events reach
// their slots, completion routines, closing, and result codes standing in
// for modem lines.

#include "modem/serial_port.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "tests/modem/fake_device.h"

namespace parlavo::modem::test {
namespace {

constexpr unsigned kEveryEvent =
    kEvRxChar | kEvRxFlag | kEvTxEmpty | kEvCts | kEvDsr | kEvRlsd | kEvBreak | kEvErr | kEvRing | kEvRx80Full;

class SerialPortTest : public ::testing::Test {
 protected:
  void Open(std::optional<unsigned> lines) {
    auto device = std::make_unique<FakeDevice>(lines);
    device_ = device.get();
    port_ = W32UartOpenDevice(std::move(device));
    for (int slot = 0; slot < kSlotCount; ++slot)
      W32UartSetCallback(
          slot,
          [this, slot] {
            std::lock_guard lock(mutex_);
            slots_.push_back(slot);
          },
          port_);
  }
  void TearDown() override { W32UartClose(port_); }

  std::vector<int> Slots() {
    std::lock_guard lock(mutex_);
    return slots_;
  }
  // The slots called once `count` calls have been made.
  std::vector<int> AwaitSlots(size_t count) {
    EXPECT_TRUE(Eventually([&] { return Slots().size() >= count; }));
    std::this_thread::sleep_for(std::chrono::milliseconds(20));  // and nothing more follows
    std::lock_guard lock(mutex_);
    auto slots = std::move(slots_);
    slots_.clear();
    return slots;
  }
  std::string Queue() {
    std::string bytes(W32UartBytesWaiting(port_), '\0');
    W32UartReadBlock(reinterpret_cast<uint8_t*>(bytes.data()), bytes.size(), nullptr, port_);
    return bytes;
  }

  FakeDevice* device_ = nullptr;
  W32UartPort* port_ = nullptr;
  std::mutex mutex_;
  std::vector<int> slots_;
};

TEST_F(SerialPortTest, EventsReachTheirSlotsInTheFixedOrderWithLineStatesReadAtDispatch) {
  Open(kMsCtsOn | kMsRlsdOn);
  // Every event at once; the received bytes fill the queue past 80 %. The
  // port's mask leaves out "character received" and "event character".
  device_->Push(kEveryEvent, std::string(kRx80FullBytes, 'x'));
  EXPECT_EQ((std::vector<int>{0, 1, 3, 5, 6, 7, 9, 10, 11, 14, 15}), AwaitSlots(11));

  device_->SetLines(kMsDsrOn);
  device_->Push(kEvCts | kEvDsr | kEvRlsd);
  EXPECT_EQ((std::vector<int>{0, 2, 3, 4, 6, 8}), AwaitSlots(6));
}

TEST_F(SerialPortTest, ReceiveBufferEightyPercentFullIsSignalledOnlyAtTheThreshold) {
  Open(0u);
  device_->Push(0, std::string(kRx80FullBytes - 1, 'x'));
  device_->Push(kEvBreak);
  EXPECT_EQ((std::vector<int>{10}), AwaitSlots(1));
  EXPECT_EQ(kRx80FullBytes - 1, W32UartBytesWaiting(port_));
  device_->Push(0, "y");
  EXPECT_EQ((std::vector<int>{14}), AwaitSlots(1));
  EXPECT_EQ(0, W32UartPurge(port_));
  EXPECT_EQ(0u, W32UartBytesWaiting(port_));
}

TEST_F(SerialPortTest, OnlySlotsZeroToFifteenCanBeFilled) {
  Open(0u);
  for (int slot : {-1, 16, 100})
    EXPECT_NE(0, W32UartSetCallback(
                     slot, [] {}, port_))
        << slot;
  for (int slot : {0, 15})
    EXPECT_EQ(0, W32UartSetCallback(
                     slot, [] {}, port_))
        << slot;
}

TEST_F(SerialPortTest, CompletionRoutinesRunOnNewThreadsWithThePort) {
  Open(kMsCtsOn);
  std::mutex mutex;
  std::vector<std::pair<std::thread::id, W32UartPort*>> runs;
  const auto done = [&](W32UartPort* port) {
    std::lock_guard lock(mutex);
    runs.emplace_back(std::this_thread::get_id(), port);
  };
  const uint8_t block[] = {1, 2, 3};
  EXPECT_EQ(0, W32UartWriteBlock(block, sizeof block, done, port_));
  device_->Push(0, "abc");
  ASSERT_TRUE(Eventually([&] { return W32UartBytesWaiting(port_) == 3; }));
  uint8_t read[3] = {};
  EXPECT_EQ(0, W32UartReadBlock(read, 3, done, port_));
  EXPECT_EQ("abc", std::string(read, read + 3));
  EXPECT_EQ(std::string("\1\2\3"), device_->Written());
  ASSERT_TRUE(Eventually([&] {
    std::lock_guard lock(mutex);
    return runs.size() == 2;
  }));
  for (const auto& [thread, port] : runs) {
    EXPECT_NE(std::this_thread::get_id(), thread);
    EXPECT_EQ(port_, port);
  }

  device_->FailWrites();
  EXPECT_EQ(1, W32UartWriteBlock(block, sizeof block, done, port_));
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  std::lock_guard lock(mutex);
  EXPECT_EQ(2u, runs.size()) << "a failed write starts no routine";
}

TEST_F(SerialPortTest, CloseEndsTheEventThreadAndWaitsForRunningCompletions) {
  Open(kMsCtsOn);
  std::atomic<bool> finished = false;
  const uint8_t byte = 0;
  W32UartWriteBlock(
      &byte, 1,
      [&](W32UartPort*) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        finished = true;
      },
      port_);
  W32UartClose(port_);  // the event thread is waiting in the device
  port_ = nullptr;
  EXPECT_TRUE(finished);
}

// On a port without modem lines the modem's result codes raise the ring and
// carrier events, and the carrier's end stays out of the data.
TEST_F(SerialPortTest, ResultCodesStandInForModemLines) {
  Open(std::nullopt);
  EXPECT_FALSE(W32UartHasModemLines(port_));
  EXPECT_EQ(kMsCtsOn | kMsDsrOn, W32UartModemStatus(0xFF, port_));
  EXPECT_EQ(1, W32UartSetDtr(false, port_));

  device_->Push(0, "\r\nRING 0301234567;12345\r\n");
  EXPECT_EQ((std::vector<int>{9}), AwaitSlots(1));
  EXPECT_EQ("\r\nRING 0301234567;12345\r\n", Queue()) << "the ring text stays for the ring handler";

  device_->Push(0, std::string(300, 'z') + "RING 1;2\r\n");  // a long line without line end before it
  EXPECT_EQ((std::vector<int>{9}), AwaitSlots(1));

  device_->Push(0, "\r\nCONNECT 64000\r\n");
  EXPECT_EQ((std::vector<int>{6, 7}), AwaitSlots(2));
  EXPECT_EQ(kMsRlsdOn, W32UartModemStatus(kMsRlsdOn, port_));
  W32UartPurge(port_);

  // On line, a ring text is data; "NO CARRIER" ends the carrier.
  const std::string binary("x\r\nRING 1;2\r\nab\xff\x00", 17);
  device_->Push(0, binary);
  device_->Push(0, "cd\r\nNO CARRIER\r\n");
  EXPECT_EQ((std::vector<int>{6, 8}), AwaitSlots(2));
  const std::string data = Queue();
  EXPECT_EQ(binary + "cd", data);
  EXPECT_EQ(std::string::npos, data.find("NO CARRIER"));
  EXPECT_EQ(0u, W32UartModemStatus(kMsRlsdOn, port_));

  // A carrier that comes and goes within one read gives both routines.
  device_->Push(0, "\r\nCONNECT\r\nab\r\nNO CARRIER\r\n");
  EXPECT_EQ((std::vector<int>{6, 7, 6, 8}), AwaitSlots(4));
  EXPECT_EQ("CONNECTab", Queue()) << "the line ends of both result codes dropped";

  // A custom ring text; the carrier forgotten after a hang-up answered "OK".
  W32UartSetRingText("CALL", port_);
  device_->Push(0, "RING\r\nCALL 5;6\r\nCONNECT\r\n");
  EXPECT_EQ((std::vector<int>{6, 7, 9}), AwaitSlots(3));
  W32UartForgetCarrier(port_);
  EXPECT_EQ(0u, W32UartModemStatus(kMsRlsdOn, port_));
}

// A device that has gone: its routine is called once, a reader waiting for
// bytes is let go, writes fail without the write error's message, and the
// event thread has ended.
TEST_F(SerialPortTest, DeviceGoneCallsItsRoutineOnceAndLetsWaitingReadersGo) {
  Open(kMsCtsOn);
  std::atomic<int> gone = 0;
  W32UartSetGoneRoutine([&] { ++gone; }, port_);
  std::thread reader([this] {
    uint8_t bytes[4];
    EXPECT_EQ(1, W32UartReadBlock(bytes, sizeof bytes, nullptr, port_));
  });
  device_->Push(kEvDeviceGone);
  reader.join();
  EXPECT_TRUE(Eventually([&] { return gone == 1; }));
  EXPECT_TRUE(W32UartDeviceGone(port_));
  testing::internal::CaptureStdout();
  const uint8_t byte = 0;
  EXPECT_EQ(1, W32UartWriteBlock(&byte, 1, nullptr, port_));
  EXPECT_EQ("", testing::internal::GetCapturedStdout());
  device_->Push(kEvRing);
  EXPECT_EQ(std::vector<int>{}, AwaitSlots(0));
  EXPECT_EQ(1, gone.load());
}

}  // namespace
}  // namespace parlavo::modem::test
