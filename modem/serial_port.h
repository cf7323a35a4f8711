#pragma once
// The serial port layer under the modem back end. A port is opened by name
// ("COMn:" by the rule of com_ports.h, or a device path), configured raw with
// CTS output flow control and DTR on, and gets one event thread that turns
// modem-line changes and receive/transmit conditions into calls of 16
// routine slots. Reads and writes block until done and may start a
// completion routine on a new thread.
//
// Received bytes are kept in the port's own input queue of kInputQueueBytes;
// the event thread fills it and signals kEvRx80Full at 80 %. Where the
// driver has no modem lines (pseudo-terminals, USB modems that report rings
// only as text), the modem's result codes stand in for them: a line holding
// the ring text raises kEvRing, "CONNECT..." turns carrier detect on and
// "NO CARRIER" off (that line is kept out of the data), and CTS and DSR count
// as on.
//
// When the device goes away (a USB modem unplugged, the far side of a
// pseudo-terminal closed), the event thread calls the port's gone routine
// once and ends: the port waits for nothing any more, its writes fail
// quietly, and its owner closes it.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace parlavo::modem {

// Serial events, as their bits in the event mask.
inline constexpr unsigned kEvRxChar = 0x0001;
inline constexpr unsigned kEvRxFlag = 0x0002;
inline constexpr unsigned kEvTxEmpty = 0x0004;
inline constexpr unsigned kEvCts = 0x0008;
inline constexpr unsigned kEvDsr = 0x0010;
inline constexpr unsigned kEvRlsd = 0x0020;  // carrier detect
inline constexpr unsigned kEvBreak = 0x0040;
inline constexpr unsigned kEvErr = 0x0080;
inline constexpr unsigned kEvRing = 0x0100;
inline constexpr unsigned kEvRx80Full = 0x0400;
// The events every port reports; kEvRxChar and kEvRxFlag are not among them.
inline constexpr unsigned kEventMask = 0x5FC;
// A device's report that it has gone for good; no slot, see W32UartSetGoneRoutine.
inline constexpr unsigned kEvDeviceGone = 0x10000;

// Modem status lines for W32UartModemStatus.
inline constexpr unsigned kMsCtsOn = 0x10;
inline constexpr unsigned kMsDsrOn = 0x20;
inline constexpr unsigned kMsRingOn = 0x40;
inline constexpr unsigned kMsRlsdOn = 0x80;

enum Parity : int { kNoParity = 0, kOddParity = 1, kEvenParity = 2 };

inline constexpr int kSlotCount = 16;
inline constexpr size_t kInputQueueBytes = 4096;
inline constexpr size_t kRx80FullBytes = kInputQueueBytes * 8 / 10;

// What the layer needs of a port's device: the terminal device of a real
// port or pseudo-terminal (tty_device.cpp), or a fake in tests.
class UartDevice {
 public:
  virtual ~UartDevice() = default;
  // Waits until bytes arrive (only when `room` > 0), a line event happens or
  // Wake() is called; appends at most `room` received bytes to `input` and
  // returns the events seen (kEv... bits other than kEvRx80Full), with
  // kEvDeviceGone once the device has gone for good.
  virtual unsigned WaitEvents(std::vector<uint8_t>& input, size_t room) = 0;
  // Ends the current and every later wait and write at once (closing).
  virtual void Wake() = 0;
  // Writes all bytes, waiting as flow control asks; false on failure or Wake().
  virtual bool Write(const uint8_t* bytes, size_t count) = 0;
  virtual void Discard(bool input, bool output) = 0;
  // The modem status lines as kMs... bits; nullopt when the driver has none.
  virtual std::optional<unsigned> ModemLines() = 0;
  // False when the driver has no DTR line.
  virtual bool SetDtr(bool on) = 0;
  // Whether CTS holds back the writes: the driver has modem lines and keeps
  // hardware flow control on.
  virtual bool CtsFlowControl() { return ModemLines().has_value(); }
  // Whether the device has gone for good (a failed write may be the first sign).
  virtual bool Gone() { return false; }
};

struct W32UartPort;
using UartRoutine = std::function<void()>;
using UartCompletion = std::function<void(W32UartPort*)>;

// Opens `name` with the given bit rate, data bits (5-8), parity and stop bits
// (1 or 2): 0 and the port in `port`, or 1 (the device cannot be opened or
// does not take the settings). Opened for reading and writing, exclusively,
// existing devices only.
int W32UartOpen(const std::string& name, int bitRate, int dataBits, int parity, int stopBits, W32UartPort** port);
// The same over a device already open (tests' fake ports).
W32UartPort* W32UartOpenDevice(std::unique_ptr<UartDevice> device);
// Stops the event thread, waits for running completion routines, discards
// both queues, closes the device and frees the port. Not to be called from
// the port's own routines.
void W32UartClose(W32UartPort* port);
// 0, or non-zero for a slot outside 0-15.
int W32UartSetCallback(int slot, UartRoutine routine, W32UartPort* port);
// Blocking transfers of exactly `count` bytes: 0 done (then `done`, if given,
// runs on a new thread with the port), 1 failed.
int W32UartWriteBlock(const uint8_t* buffer, size_t count, UartCompletion done, W32UartPort* port);
int W32UartReadBlock(uint8_t* buffer, size_t count, UartCompletion done, W32UartPort* port);
size_t W32UartBytesWaiting(W32UartPort* port);
int W32UartPurgeRx(W32UartPort* port);
int W32UartPurgeTx(W32UartPort* port);
int W32UartPurge(W32UartPort* port);
// The modem status lines ANDed with `mask`.
unsigned W32UartModemStatus(unsigned mask, W32UartPort* port);

// The routine called (on the event thread) when the device has gone; when it
// has gone already, it is not called: W32UartDeviceGone tells.
void W32UartSetGoneRoutine(UartRoutine routine, W32UartPort* port);
bool W32UartDeviceGone(W32UartPort* port);

// Sets the DTR line: 0, or 1 when the port has no modem lines.
int W32UartSetDtr(bool on, W32UartPort* port);
// Whether the port's driver reports modem lines (else result codes stand in).
bool W32UartHasModemLines(W32UartPort* port);
// Whether CTS flow control holds back writes to the port (else nothing paces
// a writer but the port's buffers).
bool W32UartHasFlowControl(W32UartPort* port);
// The text that marks the modem's ring line in the result codes ("RING").
void W32UartSetRingText(const std::string& ring, W32UartPort* port);
// Result codes: the carrier is off from now on, as after a hang-up the modem
// answered with "OK" rather than "NO CARRIER".
void W32UartForgetCarrier(W32UartPort* port);

}  // namespace parlavo::modem
