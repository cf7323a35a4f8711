/*
 * Emulates a serial port with numbered event slots over a UartDevice. Opening creates the port
 * record and an event thread. That thread waits on the device and queues received bytes; on ports
 * without modem lines, the bytes first pass through ResultCodes, which derives ring and carrier
 * events from the modem's text. The thread then dispatches the signalled events to the routines in
 * the slots. Reads wait on the input queue, and writes go out whole under a lock. Either can hand
 * a completion to a detached thread, which is counted so that closing can wait for it.
 */
#include "modem/serial_port.h"

#include <array>
#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <mutex>
#include <span>
#include <thread>

#include "modem/com_ports.h"
#include "modem/result_codes.h"
#include "modem/tty_device.h"

namespace parlavo::modem {

struct W32UartPort {
  std::unique_ptr<UartDevice> device;
  // Fixed at open. Without modem lines, CTS and DSR read as on, RLSD follows the result codes, and
  // DTR cannot be set.
  bool hasModemLines = false;
  bool hasFlowControl = false;
  std::atomic<bool> closing{false};
  std::atomic<bool> gone{false};

  std::mutex slotLock;
  std::array<UartRoutine, kSlotCount> slots;
  UartRoutine goneRoutine;

  std::mutex inputLock;
  std::condition_variable inputChanged;
  std::deque<uint8_t> input;

  std::mutex writeLock;  // one block goes out whole
  ResultCodes resultCodes;

  std::mutex completionLock;
  std::condition_variable completionEnded;
  int completionsRunning = 0;

  std::thread eventThread;
};

namespace {

// Lets WaitForCompletions and W32UartClose see that the caller is itself a completion of the port
// being closed.
thread_local W32UartPort* completionOf = nullptr;  // the port whose completion routine this thread runs

void CallSlot(W32UartPort* port, int slot) {
  UartRoutine routine;
  {
    std::lock_guard lock(port->slotLock);
    // The routine is copied under slotLock and run after the lock is released, so the routine may
    // set slots itself.
    routine = port->slots[slot];
  }
  if (routine) routine();
}

// Calls the routines of the signalled events in their fixed order; "on" and
// "off" routines by the line's state read now.
void Dispatch(W32UartPort* port, unsigned events) {
  struct LineGroup {
    unsigned event;
    unsigned line;
    int anySlot;
  };
  // Each line owns three slots: any change, on, and off. CTS uses 0 to 2, DSR 3 to 5 and RLSD 6 to
  // 8, so a carrier change calls slot 6, then 7 if RLSD reads on now, else 8.
  static constexpr LineGroup kLineGroups[] = {{kEvCts, kMsCtsOn, 0}, {kEvDsr, kMsDsrOn, 3}, {kEvRlsd, kMsRlsdOn, 6}};
  for (const auto& group : kLineGroups) {
    if (!(events & group.event)) continue;
    CallSlot(port, group.anySlot);
    CallSlot(port, W32UartModemStatus(group.line, port) ? group.anySlot + 1 : group.anySlot + 2);
  }
  static constexpr std::pair<unsigned, int> kOtherEvents[] = {{kEvRing, 9},    {kEvBreak, 10},  {kEvErr, 11},
                                                              {kEvRxChar, 12}, {kEvRxFlag, 13}, {kEvRx80Full, 14},
                                                              {kEvTxEmpty, 15}};
  for (const auto& [event, slot] : kOtherEvents)
    if (events & event) CallSlot(port, slot);
}

// Queues received bytes; kEvRx80Full when they fill the queue to 80 %.
unsigned Queue(W32UartPort* port, const std::vector<uint8_t>& bytes) {
  size_t waiting = 0;
  {
    std::lock_guard lock(port->inputLock);
    port->input.insert(port->input.end(), bytes.begin(), bytes.end());
    waiting = port->input.size();
  }
  port->inputChanged.notify_all();
  // Reported on every arrival that leaves the queue at or above kRx80FullBytes, not only when the
  // queue first crosses that level.
  return !bytes.empty() && waiting >= kRx80FullBytes ? kEvRx80Full : 0;
}

// Queues received bytes and returns the events they bring. On ports without
// modem lines the result codes are judged first, and each carrier change is
// dispatched on its own (a carrier that came and went within one read gives
// both the "on" and the "off" routine), after the bytes before it.
unsigned Receive(W32UartPort* port, std::span<const uint8_t> bytes) {
  if (port->hasModemLines) return Queue(port, std::vector<uint8_t>(bytes.begin(), bytes.end()));
  for (;;) {
    std::vector<uint8_t> kept;
    size_t used = 0;
    unsigned events = port->resultCodes.Scan(bytes, kept, used);
    events |= Queue(port, kept);
    // Example: "CONNECT\r\nabc" is scanned up to the CR, queued, and its carrier event dispatched
    // here. The next pass drops the LF, queues "abc" and returns any remaining events to the event
    // thread.
    bytes = bytes.subspan(used);
    if (bytes.empty()) return events;
    Dispatch(port, events & kEventMask);
  }
}

// The device has gone: readers stop waiting, the owner hears of it once.
void ReportGone(W32UartPort* port) {
  UartRoutine routine;
  {
    std::lock_guard lock(port->slotLock);
    port->gone = true;
    routine = port->goneRoutine;
  }
  {
    std::lock_guard lock(port->inputLock);
    port->inputChanged.notify_all();
  }
  if (routine) routine();
}

void EventThread(W32UartPort* port) {
  std::vector<uint8_t> received;
  while (!port->closing) {
    received.clear();
    // The device is asked for no more than the queue still has room for.
    const size_t room = kInputQueueBytes - W32UartBytesWaiting(port);
    unsigned events = port->device->WaitEvents(received, room);
    // Checked after the wait, so that the Wake from W32UartClose ends the thread without
    // dispatching anything.
    if (port->closing) return;
    if (!received.empty()) events |= Receive(port, received);
    Dispatch(port, events & kEventMask);
    // The last read's events are dispatched before the gone routine runs; no events follow it.
    if (events & kEvDeviceGone) return ReportGone(port);
  }
}

void StartCompletion(W32UartPort* port, const UartCompletion& done) {
  {
    std::lock_guard lock(port->completionLock);
    // Counted under the same lock under which W32UartClose sets closing, so a completion is either
    // counted before the close waits or never started.
    if (port->closing) return;
    ++port->completionsRunning;
  }
  std::thread([port, done] {
    completionOf = port;
    done(port);
    completionOf = nullptr;
    std::lock_guard lock(port->completionLock);
    --port->completionsRunning;
    port->completionEnded.notify_all();
  }).detach();
}

void WaitForCompletions(W32UartPort* port) {
  // Without this, a completion that closes its own port would wait for itself.
  const int own = completionOf == port ? 1 : 0;
  std::unique_lock lock(port->completionLock);
  port->completionEnded.wait(lock, [&] { return port->completionsRunning <= own; });
}

}  // namespace

W32UartPort* W32UartOpenDevice(std::unique_ptr<UartDevice> device) {
  auto* port = new W32UartPort;
  port->device = std::move(device);
  port->hasModemLines = port->device->ModemLines().has_value();
  port->hasFlowControl = port->device->CtsFlowControl();
  // Bytes pending from before the open are discarded in both directions.
  port->device->Discard(true, true);
  port->eventThread = std::thread(EventThread, port);
  return port;
}

int W32UartOpen(const std::string& name, int bitRate, int dataBits, int parity, int stopBits, W32UartPort** port) {
  *port = nullptr;
  const std::string path = DeviceForPortName(name);
  if (path.empty()) return 1;
  auto device = OpenTtyDevice(path, {bitRate, dataBits, parity, stopBits});
  if (!device) return 1;
  *port = W32UartOpenDevice(std::move(device));
  return 0;
}

void W32UartClose(W32UartPort* port) {
  if (!port) return;
  {
    std::lock_guard lock(port->completionLock);
    port->closing = true;
  }
  // Wake makes WaitEvents return, and the notify releases waiting readers, which then return 1.
  port->device->Wake();
  {
    std::lock_guard lock(port->inputLock);
    port->inputChanged.notify_all();
  }
  if (port->eventThread.joinable()) port->eventThread.join();
  WaitForCompletions(port);
  port->device->Discard(true, true);
  if (completionOf == port) {
    // Closed from its own completion routine: the record stays until that
    // thread has ended, which it does without touching the port again.
    port->device.reset();
    return;
  }
  delete port;
}

int W32UartSetCallback(int slot, UartRoutine routine, W32UartPort* port) {
  if (slot < 0 || slot >= kSlotCount) return 1;
  std::lock_guard lock(port->slotLock);
  port->slots[slot] = std::move(routine);
  return 0;
}

int W32UartWriteBlock(const uint8_t* buffer, size_t count, UartCompletion done, W32UartPort* port) {
  if (port->closing || port->gone) return 1;
  bool written = false;
  {
    std::lock_guard lock(port->writeLock);
    written = port->device->Write(buffer, count);
  }
  if (!written) {
    // The message is printed only when the write failed on a port that is neither closing nor
    // gone.
    if (!port->closing && !port->gone && !port->device->Gone())
      std::fputs("Error 1 in W32UartWriteBlock()\r\n", stdout);
    return 1;
  }
  if (done) StartCompletion(port, done);
  return 0;
}

int W32UartReadBlock(uint8_t* buffer, size_t count, UartCompletion done, W32UartPort* port) {
  {
    std::unique_lock lock(port->inputLock);
    // A read waits for all `count` bytes and returns 1 only if the port closes or goes first; a
    // count of 0 returns at once.
    port->inputChanged.wait(lock, [&] { return port->input.size() >= count || port->closing || port->gone; });
    if (port->input.size() < count) return 1;  // closed or gone while waiting
    std::copy_n(port->input.begin(), count, buffer);
    port->input.erase(port->input.begin(), port->input.begin() + static_cast<std::ptrdiff_t>(count));
  }
  if (done) StartCompletion(port, done);
  return 0;
}

size_t W32UartBytesWaiting(W32UartPort* port) {
  std::lock_guard lock(port->inputLock);
  return port->input.size();
}

int W32UartPurgeRx(W32UartPort* port) {
  port->device->Discard(true, false);
  std::lock_guard lock(port->inputLock);
  port->input.clear();
  return 0;
}

int W32UartPurgeTx(W32UartPort* port) {
  port->device->Discard(false, true);
  return 0;
}

int W32UartPurge(W32UartPort* port) {
  W32UartPurgeTx(port);
  return W32UartPurgeRx(port);
}

unsigned W32UartModemStatus(unsigned mask, W32UartPort* port) {
  unsigned lines = 0;
  if (port->hasModemLines)
    lines = port->device->ModemLines().value_or(0);
  else
    lines = kMsCtsOn | kMsDsrOn | (port->resultCodes.Carrier() ? kMsRlsdOn : 0);
  return lines & mask;
}

void W32UartSetGoneRoutine(UartRoutine routine, W32UartPort* port) {
  std::lock_guard lock(port->slotLock);
  port->goneRoutine = std::move(routine);
}

bool W32UartDeviceGone(W32UartPort* port) { return port->gone; }

// Returns 1 when there are no modem lines or the device refuses; HangUp then escapes with "+++"
// and "ATH" instead.
int W32UartSetDtr(bool on, W32UartPort* port) { return port->hasModemLines && port->device->SetDtr(on) ? 0 : 1; }

bool W32UartHasModemLines(W32UartPort* port) { return port->hasModemLines; }

bool W32UartHasFlowControl(W32UartPort* port) { return port->hasFlowControl; }

void W32UartSetRingText(const std::string& ring, W32UartPort* port) { port->resultCodes.SetRingText(ring); }

// With the carrier on, ResultCodes looks only for "NO CARRIER", so clearing it after a hang-up
// lets the next "CONNECT" be recognised.
void W32UartForgetCarrier(W32UartPort* port) { port->resultCodes.ForgetCarrier(); }

}  // namespace parlavo::modem
