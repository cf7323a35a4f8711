#pragma once
// Inside the modem back end: the one modem line (ModemLine) shared by the
// AT layer and modem detection (at_commands.cpp), the line operations and
// start-up (modem_line.cpp), incoming rings (ring_handler.cpp) and the
// connected call with its audio, hang-up and end (modem_calls.cpp), and a
// modem that has gone and comes back (modem_recovery.cpp).

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <stop_token>
#include <string>
#include <thread>

#include "engine/answer.h"
#include "modem/line_pacer.h"
#include "modem/serial_port.h"

namespace parlavo::modem {

inline constexpr const char* kOk = "OK\r\n";
inline constexpr int kProbeBitRate = 115200;

// Sends `command` (a carriage return added unless it ends with one) and
// collects the reply for up to 1800 ms until it holds `expected`: 0 then,
// with the modem's echo of the command and the line end after it removed
// from the front of `reply`; 1 on time-out.
int ComapiCommand(W32UartPort* port, const std::string& command, const std::string& expected, std::string& reply);
// "COMn:" of the first port from `first` to `last` whose CTS is on and where
// "AT" is answered with "OK\r\n"; empty when there is none.
std::string ComapiFindModem(int first, int last);

// Caller and called number of the modem's ring text: after the ring string
// and one separator, up to the first carriage return, "caller;called". A
// field that is missing or empty stays as it was; control characters are
// dropped and each field keeps at most 199 characters.
void ParseRingText(const std::string& text, const std::string& ringString, engine::CallInfo& info);

// Opens port `name` at modem_bitrate and sends modem_init_string: the port
// ready for calls, or nullptr with the reason (a COMAPI text) in `failure`.
W32UartPort* OpenModemPort(const std::string& name, std::string& failure);

// Pauses between tries of a modem that has gone: from the first, doubled
// after each failed try up to the last.
inline constexpr int64_t kModemRetryFirstMs = 1000;
inline constexpr int64_t kModemRetryMaxMs = 30000;

class ModemLine final : public engine::SingleCallLine {
 public:
  using PortOpener = std::function<W32UartPort*(const std::string& name, std::string& failure)>;
  // `reopen` opens the port again once the modem has gone (tests' fake ports).
  explicit ModemLine(PortOpener reopen = OpenModemPort) : reopen_(std::move(reopen)) {}
  ~ModemLine() override;

  int LineOpen(engine::LineEventHandler handler) override;
  int LineClose() override;
  int LineListen(int) override { return 1; }
  bool LineIsConnected() override { return connected_; }
  bool LineHasAudio() override;
  void LineResetAudio() override;
  size_t LineReadAudio(uint8_t* buffer) override;
  void LineWriteAudio(const uint8_t* bytes, size_t count) override;
  void LineStartRecordTimer() override;
  void LineHangUp() override;

  // Takes an open port as LineOpen does after the modem answered its
  // initialisation (tests' fake ports).
  void Attach(W32UartPort* port, const std::string& name, engine::LineEventHandler handler);

 private:
  // Registers the port's routines and makes it the line's port (EV_LINE_UP).
  void TakePort(W32UartPort* port);

  // Raises one line event. Events come from the event thread, the answer,
  // hang-up and record threads and a new thread per completed transfer; they
  // reach the engine one at a time. Every event but EV_CALL_OFFERED carries
  // an empty text.
  void Raise(int code, const void* payload = "");

  // Ring handler (ring_handler.cpp).
  void OnRing();
  void ChooseLimits(const std::string& caller, const std::string& called);

  // The connected call (modem_calls.cpp).
  void OnConnect();
  void OnDisconnect();
  void OnReceive();
  void EndOfCall();
  void Answer(std::stop_token stop);
  void HangUp(std::stop_token stop, uint64_t call);
  void StartThread(std::jthread& thread, std::function<void(std::stop_token)> body);
  void StopThread(std::jthread& thread);

  // A modem that has gone (modem_recovery.cpp).
  void OnModemGone();
  void WatchForLoss(std::stop_token stop);
  void EndCallOfLostModem();
  W32UartPort* ReopenUntilBack(std::stop_token stop);

  engine::LineEventHandler handler_;
  std::atomic<W32UartPort*> port_{nullptr};
  std::string portName_;
  std::atomic<bool> connected_{false};
  std::atomic<uint64_t> callCount_{0};  // connections so far; names the call a hang-up is for
  std::atomic<int64_t> lastRing_{0};
  std::atomic<bool> answering_{false};  // the answer thread runs
  std::atomic<bool> hangingUp_{false};
  std::atomic<int> answerDelay_{5};
  std::atomic<int> recordLimit_{300};
  LinePacer pacer_;  // audio on ports without flow control

  std::mutex eventLock_;   // one line event at a time
  std::mutex threadLock_;  // the thread handles
  std::jthread answerThread_;
  std::jthread recordThread_;
  std::jthread hangUpThread_;

  PortOpener reopen_;
  std::mutex lossLock_;
  std::condition_variable_any lossChanged_;
  bool lost_ = false;       // under lossLock_
  std::jthread lossWatch_;  // from Attach to LineClose
};

}  // namespace parlavo::modem
