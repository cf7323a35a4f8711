/*
 * Simulates an AT-command modem on a pseudo-terminal whose slave side is reachable through a
 * symlink, so a product can open it as a serial port. A thread runs Loop every 5 ms under mu_.
 * Each pass tracks whether the slave is open, reads AT commands or online data from the product,
 * and drives the current call: it rings, connects on ATA, then streams the script's audio at 8000
 * bytes per second times its speed. The public calls take the same mutex, changed_ wakes the
 * waiters, and only one call is current at a time.
 */
#include "tools/exchange/modem_sim.h"

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "tools/exchange/line_audio.h"

namespace parlavo::exchange {

using namespace std::chrono_literals;

namespace {

constexpr auto kTick = 5ms;
constexpr auto kRingInterval = 2s;
constexpr auto kEscapeGuard = 500ms;
constexpr size_t kCommandChars = 256;
constexpr size_t kMaxReadBytes = 4096;

// Seconds of a time span; 0 for a span that ends before it begins (a
// moment taken later in the same tick).
double Seconds(std::chrono::steady_clock::duration d) {
  return std::max(0.0, std::chrono::duration<double>(d).count());
}

std::string Upper(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
  return text;
}

// Printable form of a command for the log.
std::string Printable(const std::string& text) {
  std::string out;
  // Bytes outside printable ASCII become '.', so control characters cannot break the log line.
  for (unsigned char c : text) out += c >= 0x20 && c < 0x7F ? static_cast<char>(c) : '.';
  return out;
}

}  // namespace

// A modem call rings until ATA or until the ring time runs out, is then connected, and then ended.
// sent counts the line bytes written so far, which gives the position in the audio.
struct ModemSim::Call : LineCall {
  enum class Phase { kRinging, kConnected, kEnded };
  Phase phase = Phase::kRinging;
  Clock::time_point placedAt;
  Clock::time_point lastRing;
  bool rung = false;
  Clock::time_point connectedAt;
  size_t sent = 0;
};

ModemSim::ModemSim(std::string linkPath, std::string logDir)
    : linkPath_(std::move(linkPath)), logDir_(std::move(logDir)), calls_(logDir_, log_, changed_) {
  log_.Open(logDir_);
}

ModemSim::~ModemSim() { Stop(); }

bool ModemSim::Start(std::string& error) {
  if (!Plug(error)) return false;
  // If the pty cannot be made, Start fails without starting a thread. The thread holds this, so
  // Stop, which the destructor also runs, joins it before the object goes away.
  thread_ = std::thread([this] { Loop(); });
  return true;
}

void ModemSim::Stop() {
  {
    std::lock_guard lock(mu_);
    // A second Stop, or a Stop after a failed Start, returns here.
    if (stopping_ || !thread_.joinable()) return;
    stopping_ = true;
    changed_.notify_all();
  }
  thread_.join();
  std::lock_guard lock(mu_);
  calls_.CloseFiles();
  ClosePty();
  log_.Line("MODEM STOPPED");
}

bool ModemSim::Plug(std::string& error) {
  std::lock_guard lock(mu_);
  if (master_ >= 0) return true;
  master_ = posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (master_ < 0 || grantpt(master_) != 0 || unlockpt(master_) != 0) {
    ClosePty();
    return error = "cannot open a pseudo-terminal", false;
  }
  termios raw{};
  tcgetattr(master_, &raw);
  // Raw mode passes every byte unchanged, so the product's bytes reach the parser and the audio
  // without line editing or echo.
  cfmakeraw(&raw);
  tcsetattr(master_, TCSANOW, &raw);
  const std::string slave = ptsname(master_);
  // Until its slave side was opened and closed once, a master does not report
  // the slave closed.
  const int once = open(slave.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (once < 0) {
    ClosePty();
    return error = "cannot open " + slave, false;
  }
  close(once);
  std::error_code ec;
  // Only an existing symlink is replaced; a regular file at the path makes create_symlink fail,
  // and Plug reports it.
  if (std::filesystem::is_symlink(linkPath_, ec)) std::filesystem::remove(linkPath_, ec);
  std::filesystem::create_symlink(slave, linkPath_, ec);
  if (ec) {
    ClosePty();
    return error = "cannot make the link " + linkPath_ + ": " + ec.message(), false;
  }
  log_.Line("MODEM on " + slave + " as " + linkPath_);
  return true;
}

void ModemSim::Unplug() {
  std::lock_guard lock(mu_);
  if (master_ < 0) return;
  LosePort();
  if (Call* call = Current()) EndCall(*call, "line");
  ClosePty();
  log_.Line("MODEM unplugged");
}

void ModemSim::ClosePty() {
  if (master_ >= 0) close(master_);
  master_ = -1;
  std::error_code ec;
  std::filesystem::remove(linkPath_, ec);
}

void ModemSim::Loop() {
  for (;;) {
    std::this_thread::sleep_for(kTick);
    std::lock_guard lock(mu_);
    if (stopping_) return;
    if (master_ < 0) continue;  // unplugged
    const auto now = Clock::now();
    CheckPortOpen(now);
    if (portOpen_) ReadFromProduct(now);
    if (Call* call = Current()) Tick(*call, now);
  }
}

// The slave side is open while the master does not report hang-up; closing
// it is the product's DTR drop.
void ModemSim::CheckPortOpen(Clock::time_point now) {
  pollfd fd{master_, POLLIN, 0};
  poll(&fd, 1, 0);
  // The port counts as open unless poll reports hang-up with no data waiting, so bytes written
  // just before the product closed are still read first.
  const bool open = !(fd.revents & POLLHUP) || (fd.revents & POLLIN);
  if (open == portOpen_) return;
  log_.Line(open ? "MODEM port opened" : "MODEM port closed (DTR off)");
  if (open) {
    portOpen_ = true;
  } else {
    LosePort();
    // Closing the port drops only a connected call. A ringing call stays current until the product
    // opens the port again or the ring time ends.
    if (Call* call = Current(); call && call->phase == Call::Phase::kConnected) EndCall(*call, "product");
  }
  // Resetting lastRead_ keeps the time the port was closed from counting as due bytes later.
  lastRead_ = now;
  changed_.notify_all();
}

void ModemSim::LosePort() {
  portOpen_ = false;
  ready_ = false;
  echo_ = false;
  command_.clear();
  mode_ = Mode::kCommand;
}

void ModemSim::ReadFromProduct(Clock::time_point now) {
  size_t room = kMaxReadBytes;
  Call* call = Current();
  if (mode_ == Mode::kOnline && call) {
    // On line the product's bytes are taken at the line's pace.
    const double due = Seconds(now - lastRead_) * kLineBytesPerSecond * call->script.speed;
    // A 5 ms tick at speed 1 allows 40 bytes. With less than one byte due there is no read this
    // tick, and lastRead_ stays put so the time builds up.
    room = std::min(room, static_cast<size_t>(due));
    if (room == 0) return;
  }
  uint8_t buffer[kMaxReadBytes];
  const ssize_t n = read(master_, buffer, room);
  lastRead_ = now;
  if (n <= 0) {
    // The escape needs exactly three '+' followed by at least 500 ms without online bytes. A
    // fourth '+' leaves pluses_ at 4, and no escape follows.
    if (mode_ == Mode::kOnline && pluses_ == 3 && now - lastOnlineByte_ >= kEscapeGuard) {
      pluses_ = 0;
      mode_ = Mode::kOnlineCommand;
      log_.Line("MODEM escape to command mode");
      Send("\r\nOK\r\n");
    }
    return;
  }
  if (mode_ == Mode::kOnline) return OnlineBytes(buffer, static_cast<size_t>(n), now);
  for (ssize_t i = 0; i < n; ++i) CommandByte(buffer[i]);
}

void ModemSim::OnlineBytes(const uint8_t* bytes, size_t count, Clock::time_point now) {
  Call* call = Current();
  if (call && call->received) std::fwrite(bytes, 1, count, call->received);
  if (call) call->report.bytesReceived += count;
  for (size_t i = 0; i < count; ++i) pluses_ = bytes[i] == '+' ? std::min(pluses_ + 1, 4) : 0;
  lastOnlineByte_ = now;
}

void ModemSim::CommandByte(uint8_t byte) {
  if (echo_) Send(std::string(1, static_cast<char>(byte)));
  // Only CR ends a command; LF is dropped, and backspace or DEL removes the last character.
  if (byte == '\r') {
    const std::string line = command_;
    command_.clear();
    return Execute(line);
  }
  if (byte == '\n') return;
  if (byte == 8 || byte == 127) {
    if (!command_.empty()) command_.pop_back();
    return;
  }
  if (command_.size() < kCommandChars) command_ += static_cast<char>(byte);
}

void ModemSim::Execute(const std::string& line) {
  const std::string command = Upper(line);
  if (!command.starts_with("AT")) return;
  log_.Line("MODEM < " + Printable(line));
  const std::string body = command.substr(2);
  Call* call = Current();
  // Any command beyond a bare AT marks the product ready for WaitReady.
  if (!body.empty()) {
    ready_ = true;
    changed_.notify_all();
  }
  if (body == "A") {
    if (call && call->phase == Call::Phase::kRinging) return Connect(*call);
    return Send("\r\nNO CARRIER\r\n");
  }
  if (body.starts_with("H")) {
    if (call && call->phase == Call::Phase::kConnected) return EndCall(*call, "product");
    return Send("\r\nOK\r\n");
  }
  // ATO resumes online mode only after an escape during a call; otherwise it falls through to a
  // plain OK.
  if (body.starts_with("O") && mode_ == Mode::kOnlineCommand && call) {
    mode_ = Mode::kOnline;
    return Send("\r\nCONNECT\r\n");
  }
  // E1 and E0 must lead the body, so ATE1 sets echo but ATZE1 does not. Each answers OK.
  if (body.starts_with("E1")) echo_ = true;
  if (body.starts_with("E0")) echo_ = false;
  Send("\r\nOK\r\n");
}

void ModemSim::Tick(Call& call, Clock::time_point now) {
  if (call.phase == Call::Phase::kRinging) {
    // The ring time is counted in script seconds, whether or not the port is open: with
    // ringSeconds 10 and speed 2, the caller gives up after 5 real seconds.
    if (Seconds(now - call.placedAt) * call.script.speed >= call.script.ringSeconds) return EndCall(call, "caller");
    if (!portOpen_ || (call.rung && now - call.lastRing < kRingInterval)) return;
    const CallScript& s = call.script;
    // RING carries " from;to" when either number is set, e.g. "RING 123;456".
    Send("\r\nRING" + (s.from.empty() && s.to.empty() ? "" : " " + s.from + ";" + s.to) + "\r\n");
    log_.Line("MODEM > RING call " + std::to_string(call.Id()));
    call.rung = true;
    call.report.alerted = true;
    call.lastRing = now;
    return;
  }
  if (call.phase == Call::Phase::kConnected) SendAudio(call, now);
}

void ModemSim::SendAudio(Call& call, Clock::time_point now) {
  const CallScript& s = call.script;
  // end is the byte at which the caller hangs up. It is hangupAfter seconds of line time (2.5 s
  // gives 20000 bytes), the end of the script's audio for kHangupAtEnd, or never for any other
  // negative value.
  const size_t end = s.hangupAfter >= 0              ? static_cast<size_t>(s.hangupAfter * kLineBytesPerSecond)
                     : s.hangupAfter == kHangupAtEnd ? s.audio.size()
                                                     : SIZE_MAX;
  const auto due = static_cast<size_t>(Seconds(now - call.connectedAt) * kLineBytesPerSecond * s.speed);
  if (mode_ == Mode::kOnline && call.sent < std::min(due, end)) {
    const size_t count = std::min(due, end) - call.sent;
    // Past the end of the audio the block is silence, so the line keeps running until end.
    Bytes block(count, SilenceLineByte());
    if (call.sent < s.audio.size()) {
      const size_t n = std::min(count, s.audio.size() - call.sent);
      std::copy_n(s.audio.begin() + static_cast<std::ptrdiff_t>(call.sent), n, block.begin());
    }
    // write may take fewer bytes than offered. sent advances only by what was written, and the
    // rest is offered again on the next tick.
    const ssize_t written = write(master_, block.data(), block.size());
    if (written > 0) {
      call.sent += static_cast<size_t>(written);
      call.report.bytesSent += static_cast<size_t>(written);
    }
  }
  // The call ends once everything up to end was written and the line time has reached it, so a
  // product that reads slowly delays the hang-up.
  if (call.sent >= end && due >= end) EndCall(call, "caller");
}

void ModemSim::Connect(Call& call) {
  call.phase = Call::Phase::kConnected;
  call.connectedAt = Clock::now();
  call.report.connected = true;
  mode_ = Mode::kOnline;
  pluses_ = 0;
  // Both clocks start at the connection, so no online bytes are due from before it and the escape
  // guard counts from here.
  lastOnlineByte_ = lastRead_ = call.connectedAt;
  log_.Line("MODEM > CONNECT call " + std::to_string(call.Id()));
  Send("\r\nCONNECT\r\n");
}

void ModemSim::EndCall(Call& call, const std::string& endedBy) {
  const bool connected = call.phase == Call::Phase::kConnected;
  call.phase = Call::Phase::kEnded;
  currentCall_ = 0;
  if (connected) {
    mode_ = Mode::kCommand;
    if (portOpen_) Send("\r\nNO CARRIER\r\n");
  }
  calls_.End(call, endedBy);
}

void ModemSim::Send(const std::string& text) {
  if (!portOpen_) return;
  [[maybe_unused]] const ssize_t ignored = write(master_, text.data(), text.size());
}

ModemSim::Call* ModemSim::Current() { return calls_.Find(currentCall_); }

int ModemSim::PlaceCall(const CallScript& script, std::string& error) {
  std::lock_guard lock(mu_);
  if (master_ < 0) return error = "the modem is unplugged", 0;
  // One call at a time: a new call is refused while the current one has not ended.
  if (Current()) return error = "the modem line is busy with call " + std::to_string(currentCall_), 0;
  Call& call = calls_.Add(script);
  call.placedAt = Clock::now();
  currentCall_ = call.Id();
  log_.Line("CALL " + std::to_string(currentCall_) + " incoming on the modem from=" + script.from + " to=" + script.to +
            " audio=" + std::to_string(script.audio.size()));
  return currentCall_;
}

void ModemSim::HangUp(int id) {
  std::lock_guard lock(mu_);
  Call* call = calls_.Find(id);
  if (call && call->phase != Call::Phase::kEnded) EndCall(*call, "caller");
}

bool ModemSim::WaitReady(std::chrono::milliseconds timeout) {
  std::unique_lock lock(mu_);
  return changed_.wait_for(lock, timeout, [this] { return (portOpen_ && ready_) || stopping_; }) && !stopping_;
}

std::optional<CallReport> ModemSim::WaitCallEnded(int id, std::chrono::milliseconds timeout) {
  std::unique_lock lock(mu_);
  return calls_.WaitEnded(lock, id, timeout, [this] { return stopping_; });
}

std::optional<CallReport> ModemSim::Report(int id) {
  std::lock_guard lock(mu_);
  return calls_.Report(id);
}

std::string ModemSim::StatusLine() {
  std::lock_guard lock(mu_);
  return "modem_open=" + std::to_string(portOpen_) + " modem_ready=" + std::to_string(ready_);
}

}  // namespace parlavo::exchange
