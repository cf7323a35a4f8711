/*
 * Brings up and runs the modem line. LineOpen searches the configured COM range, and OpenModemPort
 * opens the port found at the configured rate and sends the init string. Attach and TakePort then
 * wire the port's event slots to the ring, connect, disconnect and receive handlers, announce
 * EV_LINE_UP and start the loss watch. While connected, audio is read from and written to the port
 * directly; on ports without flow control, writes are paced through LinePacer. Every event for the
 * engine passes through Raise under one lock.
 */
#include "modem/modem_line.h"

#include <algorithm>

#include "config/config_store.h"
#include "modem/modem_internal.h"
#include "platform/clock.h"

namespace parlavo::modem {
namespace {

using config::CfgRead;
namespace keys = config::keys;

std::string WithPortName(const char* format, const std::string& name) {
  std::string text = format;
  return text.replace(text.find("%s"), 2, name);
}

}  // namespace

std::unique_ptr<engine::LineDriver> MakeModemLine() { return std::make_unique<ModemLine>(); }

ModemLine::~ModemLine() { LineClose(); }

W32UartPort* OpenModemPort(const std::string& name, std::string& failure) {
  W32UartPort* port = nullptr;
  // 8 data bits, no parity and 1 stop bit, at the configured bit rate.
  if (W32UartOpen(name, CfgRead(keys::kModemBitrate), 8, kNoParity, 1, &port) != 0) {
    failure = WithPortName("COMAPI: Unable to open %s!", name);
    return nullptr;
  }
  // Set before the init command, so that a port without modem lines matches the configured ring
  // string in its result codes from the start.
  W32UartSetRingText(CfgRead(keys::kModemRingString), port);
  std::string reply;
  if (ComapiCommand(port, CfgRead(keys::kModemInitString), kOk, reply) != 0) {
    W32UartClose(port);
    failure = WithPortName("COMAPI: Unable to write initstring to %s!", name);
    return nullptr;
  }
  return port;
}

int ModemLine::LineOpen(engine::LineEventHandler handler) {
  handler_ = std::move(handler);
  const std::string name = ComapiFindModem(CfgRead(keys::kModemSearchFromCom), CfgRead(keys::kModemSearchToCom));
  if (name.empty()) {
    Raise(engine::EV_FATAL, "COMAPI: Unable to detect Modem or Ta!\nShutting down.");
    return 1;
  }
  std::string failure;
  W32UartPort* port = OpenModemPort(name, failure);
  if (!port) {
    Raise(engine::EV_FATAL, failure.c_str());
    return 1;
  }
  // Attach takes the handler by value, so handler_ is copied into the argument before being
  // assigned back.
  Attach(port, name, handler_);
  return 0;
}

void ModemLine::Attach(W32UartPort* port, const std::string& name, engine::LineEventHandler handler) {
  handler_ = std::move(handler);
  portName_ = name;
  {
    std::lock_guard lock(lossLock_);
    lost_ = false;
  }
  TakePort(port);
  StartThread(lossWatch_, [this](std::stop_token stop) { WatchForLoss(stop); });
}

void ModemLine::TakePort(W32UartPort* port) {
  // Slots as Dispatch numbers them: 9 is ring, 7 carrier on, 8 carrier off, and 14 input queue 80
  // % full.
  W32UartSetCallback(
      9, [this] { OnRing(); }, port);
  W32UartSetCallback(
      7, [this] { OnConnect(); }, port);
  W32UartSetCallback(
      8, [this] { OnDisconnect(); }, port);
  W32UartSetCallback(
      14, [this] { OnReceive(); }, port);
  W32UartSetGoneRoutine([this] { OnModemGone(); }, port);
  port_ = port;
  if (W32UartDeviceGone(port)) return OnModemGone();  // gone before its routine was set
  const engine::LineReport report{"modem", portName_};
  Raise(engine::EV_LINE_UP, &report);
}

int ModemLine::LineClose() {
  // The watch first, so that it opens no port after this; a loss noticed
  // while the port closes starts no new one either.
  StopThread(lossWatch_);
  StopThread(answerThread_);
  StopThread(hangUpThread_);
  StopThread(recordThread_);
  portName_.clear();
  // The exchange hands the port to be closed exactly once; W32UartClose returns at once on null.
  W32UartClose(port_.exchange(nullptr));
  connected_ = false;
  return 0;
}

bool ModemLine::LineHasAudio() {
  W32UartPort* port = port_;
  return port && connected_ && W32UartBytesWaiting(port) > 0;
}

void ModemLine::LineResetAudio() {
  if (W32UartPort* port = port_) W32UartPurge(port);
}

size_t ModemLine::LineReadAudio(uint8_t* buffer) {
  W32UartPort* port = port_;
  if (!port || !connected_) return 0;
  const size_t count = std::min(W32UartBytesWaiting(port), engine::kRxBufferBytes);
  if (W32UartReadBlock(
          buffer, count, [this](W32UartPort*) { Raise(engine::EV_AUDIO_IN); }, port) != 0)
    return 0;
  return count;
}

void ModemLine::LineWriteAudio(const uint8_t* bytes, size_t count) {
  W32UartPort* port = port_;
  // Outside a connection the modem would take the audio as commands.
  if (!port || !connected_ || hangingUp_) return;
  if (W32UartHasFlowControl(port)) {
    W32UartWriteBlock(
        bytes, count, [this](W32UartPort*) { Raise(engine::EV_TX_READY); }, port);
    return;
  }
  // Nothing holds the writes back: the next block is asked for as the line plays.
  const int64_t nextAt = pacer_.Sent(count);
  W32UartWriteBlock(
      bytes, count,
      [this, nextAt](W32UartPort*) {
        // Runs on the completion thread and sleeps until the pacer's tick, never for a negative
        // time, so EV_TX_READY comes only when the line has at most kPacedAheadBytes left to play.
        os::SleepMs(std::max<int64_t>(0, nextAt - os::TickMs()));
        Raise(engine::EV_TX_READY);
      },
      port);
}

void ModemLine::Raise(int code, const void* payload) {
  std::lock_guard lock(eventLock_);
  // Events raised before a handler is set are dropped.
  if (handler_) handler_(code, payload);
}

}  // namespace parlavo::modem
