/*
 * Drives a termios terminal device for the serial port layer. OpenTtyDevice opens and configures
 * the device and wraps it in a TtyDevice. The event thread blocks in WaitEvents on a poll of the
 * device and a wake pipe. When the driver reports modem lines, a watcher thread waits for line
 * changes and hands them over through lineEvents_ plus a byte in the same pipe. Wake sets closing_
 * and writes the pipe so that waits and writes end; the destructor then signals the watcher until
 * it stops, and only then closes the descriptors.
 */
#include "modem/tty_device.h"

#include <fcntl.h>
#include <linux/serial.h>
#include <poll.h>
#include <pthread.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <mutex>
#include <thread>

#include "platform/clock.h"

namespace parlavo::modem {
namespace {

// While a write is pending, WaitEvents polls with this timeout so it can notice the output queue
// emptying and report kEvTxEmpty.
constexpr int kTxEmptyPollMs = 10;
constexpr int kLinePollMs = 20;     // line watch where TIOCMIWAIT is not supported
constexpr int kHangupPauseMs = 50;  // after a poll error or a hang-up the device lives through
constexpr size_t kReadChunk = 1024;

// Interrupts the line watcher's TIOCMIWAIT at close.
int WakeSignal() { return SIGRTMIN + 4; }

// The handler does nothing; its only effect is to interrupt the watcher's blocking ioctl. It is
// installed once per process.
void InstallWakeSignal() {
  static std::once_flag once;
  std::call_once(once, [] {
    struct sigaction action {};
    action.sa_handler = [](int) {};
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;  // no SA_RESTART: the waiting ioctl returns EINTR
    sigaction(WakeSignal(), &action, nullptr);
  });
}

// Any rate not in the table gives B0, which Configure takes as a refusal; 14400, for example,
// makes the open fail.
speed_t SpeedFor(int bitRate) {
  static constexpr std::pair<int, speed_t> kSpeeds[] = {
      {300, B300},       {600, B600},       {1200, B1200},     {2400, B2400},     {4800, B4800},
      {9600, B9600},     {19200, B19200},   {38400, B38400},   {57600, B57600},   {115200, B115200},
      {230400, B230400}, {460800, B460800}, {500000, B500000}, {576000, B576000}, {921600, B921600},
  };
  for (const auto& [rate, speed] : kSpeeds)
    if (rate == bitRate) return speed;
  return B0;
}

bool Configure(int fd, const LineSettings& s) {
  const speed_t speed = SpeedFor(s.bitRate);
  // Checked before kSizes is indexed with dataBits - 5, so data bits 5 to 8 map to indexes 0 to 3.
  if (speed == B0 || s.dataBits < 5 || s.dataBits > 8 || (s.stopBits != 1 && s.stopBits != 2)) return false;
  termios t{};
  if (tcgetattr(fd, &t) != 0) return false;
  t.c_iflag &= ~(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXON | IXOFF | IXANY);
  t.c_oflag &= ~OPOST;
  t.c_lflag &= ~(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
  static constexpr tcflag_t kSizes[] = {CS5, CS6, CS7, CS8};
  t.c_cflag &= ~(CSIZE | PARENB | PARODD | CSTOPB);
  // CLOCAL keeps carrier changes from hanging the device up. CRTSCTS asks for hardware flow
  // control, and OpenTtyDevice later checks whether the driver kept it.
  t.c_cflag |= kSizes[s.dataBits - 5] | CREAD | CLOCAL | CRTSCTS | HUPCL;
  if (s.parity == kOddParity) t.c_cflag |= PARENB | PARODD;
  if (s.parity == kEvenParity) t.c_cflag |= PARENB;
  if (s.stopBits == 2) t.c_cflag |= CSTOPB;
  t.c_cc[VMIN] = 1;
  t.c_cc[VTIME] = 0;
  cfsetispeed(&t, speed);
  cfsetospeed(&t, speed);
  return tcsetattr(fd, TCSANOW, &t) == 0;
}

unsigned StatusBits(int tiocm) {
  return (tiocm & TIOCM_CTS ? kMsCtsOn : 0) | (tiocm & TIOCM_DSR ? kMsDsrOn : 0) | (tiocm & TIOCM_RNG ? kMsRingOn : 0) |
         (tiocm & TIOCM_CD ? kMsRlsdOn : 0);
}

class TtyDevice final : public UartDevice {
 public:
  TtyDevice(int fd, int wakeRead, int wakeWrite, bool modemLines, bool ctsFlowControl)
      : fd_(fd), wakeRead_(wakeRead), wakeWrite_(wakeWrite), modemLines_(modemLines), ctsFlowControl_(ctsFlowControl) {
    if (modemLines_) watcher_ = std::thread([this] { WatchLines(); });
  }

  // Wake comes first so that the watcher's loop sees closing_. TIOCNXCL lifts the exclusive mode
  // before the descriptor closes.
  ~TtyDevice() override {
    Wake();
    if (watcher_.joinable()) {
      // The signal may come just before the watcher enters its wait: repeat it.
      while (!watcherDone_) {
        pthread_kill(watcher_.native_handle(), WakeSignal());
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
      }
      watcher_.join();
    }
    ioctl(fd_, TIOCNXCL);
    close(fd_);
    close(wakeRead_);
    close(wakeWrite_);
  }

  unsigned WaitEvents(std::vector<uint8_t>& input, size_t room) override {
    // With room 0 (the port's input queue is full) the device is not polled for input, so bytes
    // stay in the driver. The wake pipe is always polled, so both Wake and the watcher can end the
    // wait.
    pollfd fds[2] = {{fd_, static_cast<short>(room > 0 ? POLLIN : 0), 0}, {wakeRead_, POLLIN, 0}};
    const int timeout = txPending_ ? kTxEmptyPollMs : -1;
    const int ready = poll(fds, 2, timeout);
    // EINTR is not treated as an error. Other poll errors are printed and followed by a pause, so
    // a failing poll does not spin.
    if (ready < 0 && errno != EINTR) {
      std::fputs("Error 1 in W32UartEventThread()\r\n", stdout);
      os::SleepMs(kHangupPauseMs);
    }
    // Once closing_ is set, nothing more is reported. The wake byte is left in the pipe, so every
    // later wait also returns at once.
    if (closing_) return 0;
    if (fds[1].revents & POLLIN) DrainWakePipe();
    // Takes and clears the watcher's collected events in one step, so none set in between are
    // lost.
    unsigned events = lineEvents_.exchange(0);
    if (fds[0].revents & POLLIN) {
      uint8_t chunk[kReadChunk];
      // Reads at most `room` bytes, capped at the 1024-byte chunk; room 300 reads at most 300. A
      // read of 0 (end-of-file) or a hard error means the device has gone.
      const ssize_t n = read(fd_, chunk, std::min(room, sizeof chunk));
      if (n > 0) input.insert(input.end(), chunk, chunk + n);
      if (n == 0 || (n < 0 && errno != EAGAIN && errno != EINTR)) return events | kEvDeviceGone;
      // Also checks the counters after data arrives, so framing, parity and overrun errors
      // (kEvErr) appear even when no line change wakes the watcher. countLock_ keeps the two
      // threads from reporting one change twice.
      if (modemLines_) events |= CountedEvents(false);
    } else if (fds[0].revents & (POLLHUP | POLLERR | POLLNVAL)) {
      // Hang-up or error without readable data: when tcgetattr fails, the device is gone.
      // Otherwise the wait pauses up to 50 ms (or until woken), because poll would keep returning
      // at once.
      if (HungUp()) return events | kEvDeviceGone;
      WaitForWake(kHangupPauseMs);  // a hang-up the driver still serves; do not spin
    }
    // Gives one kEvTxEmpty per write. Write sets txPending_, and this step clears it once the
    // driver's output queue is empty.
    if (txPending_ && OutputEmpty()) {
      txPending_ = false;
      events |= kEvTxEmpty;
    }
    return events;
  }

  void Wake() override {
    closing_ = true;
    const char byte = 1;
    [[maybe_unused]] const ssize_t ignored = write(wakeWrite_, &byte, 1);
  }

  // Loops over partial writes. On EAGAIN (flow control holding back, or the buffer full) it waits
  // for POLLOUT or a wake byte. It returns false on a hard error, a hang-up, or when closing_
  // stops it early.
  bool Write(const uint8_t* bytes, size_t count) override {
    size_t done = 0;
    while (done < count && !closing_) {
      const ssize_t n = write(fd_, bytes + done, count - done);
      if (n > 0) {
        done += static_cast<size_t>(n);
        continue;
      }
      if (n < 0 && errno != EAGAIN && errno != EINTR) return false;
      pollfd fds[2] = {{fd_, POLLOUT, 0}, {wakeRead_, POLLIN, 0}};
      if (poll(fds, 2, -1) < 0 && errno != EINTR) return false;
      if (fds[0].revents & (POLLERR | POLLHUP)) return false;
    }
    txPending_ = true;
    return done == count;
  }

  void Discard(bool input, bool output) override {
    if (input || output) tcflush(fd_, input && output ? TCIOFLUSH : input ? TCIFLUSH : TCOFLUSH);
  }

  std::optional<unsigned> ModemLines() override {
    int tiocm = 0;
    // Also nullopt when TIOCMGET fails at this moment, even on a device with modem lines.
    if (!modemLines_ || ioctl(fd_, TIOCMGET, &tiocm) != 0) return std::nullopt;
    return StatusBits(tiocm);
  }

  bool SetDtr(bool on) override {
    int dtr = TIOCM_DTR;
    return modemLines_ && ioctl(fd_, on ? TIOCMBIS : TIOCMBIC, &dtr) == 0;
  }

  bool CtsFlowControl() override { return ctsFlowControl_; }

  bool Gone() override { return HungUp(); }

 private:
  void DrainWakePipe() {
    char buffer[64];
    while (read(wakeRead_, buffer, sizeof buffer) > 0) {
    }
  }

  // A device that has gone (unplugged; the far side of a pseudo-terminal
  // closed) leaves a file that reads end-of-file and fails every request.
  bool HungUp() {
    termios t{};
    // EINTR is excluded so that an interrupted call is not taken as the device's loss.
    return tcgetattr(fd_, &t) != 0 && errno != EINTR;
  }

  void WaitForWake(int ms) {
    pollfd wake{wakeRead_, POLLIN, 0};
    poll(&wake, 1, ms);
  }

  bool OutputEmpty() {
    int queued = 0;
    // A failing TIOCOUTQ counts as empty, so kEvTxEmpty is still reported and the short-timeout
    // polling stops.
    return ioctl(fd_, TIOCOUTQ, &queued) != 0 || queued == 0;
  }

  // Watches the modem lines with TIOCMIWAIT (or by polling where the driver
  // lacks it) and hands what changed to the event thread.
  void WatchLines() {
    sigset_t wake;
    sigemptyset(&wake);
    sigaddset(&wake, WakeSignal());
    // Unblocked in this thread so that the destructor's pthread_kill interrupts TIOCMIWAIT here.
    pthread_sigmask(SIG_UNBLOCK, &wake, nullptr);
    // Takes the current counters as the baseline, so changes from before the watcher started are
    // not reported.
    CountedEvents(true);
    lastLines_ = RawLines();
    bool waitSupported = true;
    while (!closing_) {
      if (waitSupported) {
        const int result = ioctl(fd_, TIOCMIWAIT, TIOCM_RNG | TIOCM_DSR | TIOCM_CD | TIOCM_CTS);
        // A driver that refuses TIOCMIWAIT sends the watcher to 20 ms polling for the rest of the
        // port's life. EINTR from the wake signal does not count as a refusal.
        if (result != 0 && errno != EINTR) waitSupported = false;
      } else {
        WaitForWake(kLinePollMs);
      }
      if (closing_) break;
      const unsigned events = CountedEvents(false);
      if (events == 0) continue;
      // ORed in, so events pile up until WaitEvents takes them; the pipe byte wakes its poll.
      lineEvents_ |= events;
      const char byte = 1;
      [[maybe_unused]] const ssize_t ignored = write(wakeWrite_, &byte, 1);
    }
    // The destructor keeps signalling until this is set.
    watcherDone_ = true;
  }

  int RawLines() {
    int tiocm = 0;
    return ioctl(fd_, TIOCMGET, &tiocm) == 0 ? tiocm : 0;
  }

  // The line events since the last call: from the driver's interrupt
  // counters where it keeps them, else from the lines' states. `reset` only
  // takes the counters as the starting point.
  unsigned CountedEvents(bool reset) {
    std::lock_guard lock(countLock_);
    serial_icounter_struct now{};
    if (ioctl(fd_, TIOCGICOUNT, &now) == 0) {
      const serial_icounter_struct before = counts_;
      counts_ = now;
      // The first successful reading only sets the baseline.
      if (reset || !countsValid_) {
        countsValid_ = true;
        return 0;
      }
      return (now.cts != before.cts ? kEvCts : 0) | (now.dsr != before.dsr ? kEvDsr : 0) |
             (now.dcd != before.dcd ? kEvRlsd : 0) | (now.rng != before.rng ? kEvRing : 0) |
             (now.brk != before.brk ? kEvBreak : 0) |
             (now.frame + now.overrun + now.parity + now.buf_overrun !=
                      before.frame + before.overrun + before.parity + before.buf_overrun
                  ? kEvErr
                  : 0);
    }
    const int lines = RawLines();
    // Without counters, changes come from XOR of the line states, and break and error events
    // cannot be seen. Ring counts only on its rising edge: RNG going 0 to 1 gives kEvRing, 1 to 0
    // gives nothing.
    const int changed = reset ? 0 : lines ^ lastLines_;
    lastLines_ = lines;
    return (changed & TIOCM_CTS ? kEvCts : 0) | (changed & TIOCM_DSR ? kEvDsr : 0) |
           (changed & TIOCM_CD ? kEvRlsd : 0) | ((changed & TIOCM_RNG) && (lines & TIOCM_RNG) ? kEvRing : 0);
  }

  const int fd_;
  const int wakeRead_;
  const int wakeWrite_;
  const bool modemLines_;
  const bool ctsFlowControl_;
  std::atomic<bool> closing_{false};
  std::atomic<bool> txPending_{false};
  std::atomic<unsigned> lineEvents_{0};
  std::atomic<bool> watcherDone_{false};
  std::mutex countLock_;
  serial_icounter_struct counts_{};
  bool countsValid_ = false;
  int lastLines_ = 0;
  std::thread watcher_;
};

}  // namespace

std::unique_ptr<UartDevice> OpenTtyDevice(const std::string& path, const LineSettings& settings) {
  // Non-blocking, so the open does not wait for carrier and reads and writes never block; poll
  // does all the waiting.
  const int fd = open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return nullptr;
  int wake[2];
  // TIOCEXCL makes further opens of the device fail while this one is open; the destructor clears
  // it.
  if (!isatty(fd) || ioctl(fd, TIOCEXCL) != 0 || !Configure(fd, settings) || pipe2(wake, O_NONBLOCK | O_CLOEXEC) != 0) {
    close(fd);
    return nullptr;
  }
  int tiocm = 0;
  // A driver whose TIOCMGET fails, such as a pseudo-terminal, counts as having no modem lines: no
  // watcher, no wake signal and no DTR.
  const bool modemLines = ioctl(fd, TIOCMGET, &tiocm) == 0;
  if (modemLines) {
    InstallWakeSignal();
    int dtr = TIOCM_DTR;
    ioctl(fd, TIOCMBIS, &dtr);
  }
  // A driver without hardware flow control leaves CRTSCTS out of the settings it took.
  termios taken{};
  const bool ctsFlowControl = modemLines && tcgetattr(fd, &taken) == 0 && (taken.c_cflag & CRTSCTS);
  return std::make_unique<TtyDevice>(fd, wake[0], wake[1], modemLines, ctsFlowControl);
}

}  // namespace parlavo::modem
