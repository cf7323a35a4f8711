#pragma once
// The simulated modem: an ISDN terminal adapter in transparent mode on a
// pseudo-terminal, for the modem back end. PATH becomes a symbolic link to
// the pty's slave side, which the product opens as its serial port.
//
// Command mode: "AT..." lines answered with "\r\nOK\r\n" (E1 turns the echo
// on, E0 off); "ATA" answers a ringing call with "\r\nCONNECT\r\n",
// otherwise "\r\nNO CARRIER\r\n". A call rings as "\r\nRING <from>;<to>\r\n"
// every 2 s. Once connected, raw line bytes flow both ways at 8000 bytes per
// second times the call's speed (the product's bytes are read at that pace,
// so the pty's buffer throttles it as CTS would). "+++" followed by a pause
// returns to command mode ("ATO" goes back on line); "ATH" there, the
// product closing the port (DTR drop) or the caller hanging up ends the call
// with "\r\nNO CARRIER\r\n".

#include <chrono>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "tools/exchange/call_script.h"
#include "tools/exchange/call_table.h"
#include "tools/exchange/exchange_log.h"

namespace parlavo::exchange {

class ModemSim {
 public:
  ModemSim(std::string linkPath, std::string logDir);
  ~ModemSim();
  ModemSim(const ModemSim&) = delete;
  ModemSim& operator=(const ModemSim&) = delete;

  // Plugs the modem in and starts it.
  bool Start(std::string& error);
  void Stop();
  // Unplugging ends the call in progress (by "line"), closes the pty and
  // removes the link; plugging opens a new pty and makes the link (replacing
  // a link already there).
  void Unplug();
  bool Plug(std::string& error);

  // Rings a call; its id, or 0 with a reason.
  int PlaceCall(const CallScript& script, std::string& error);
  // The caller hangs up now.
  void HangUp(int id);
  // Waits until the product has the port open and has sent a command
  // beyond a bare "AT" (its initialisation).
  bool WaitReady(std::chrono::milliseconds timeout);
  std::optional<CallReport> WaitCallEnded(int id, std::chrono::milliseconds timeout);
  std::optional<CallReport> Report(int id);
  std::string StatusLine();

 private:
  struct Call;
  enum class Mode { kCommand, kOnline, kOnlineCommand };
  using Clock = std::chrono::steady_clock;

  void Loop();
  void ClosePty();
  void LosePort();
  void CheckPortOpen(Clock::time_point now);
  void ReadFromProduct(Clock::time_point now);
  void CommandByte(uint8_t byte);
  void Execute(const std::string& line);
  void OnlineBytes(const uint8_t* bytes, size_t count, Clock::time_point now);
  void Tick(Call& call, Clock::time_point now);
  void SendAudio(Call& call, Clock::time_point now);
  void Connect(Call& call);
  void EndCall(Call& call, const std::string& endedBy);
  void Send(const std::string& text);
  Call* Current();

  std::string linkPath_;
  std::string logDir_;
  ExchangeLog log_;
  int master_ = -1;
  std::thread thread_;

  std::mutex mu_;
  std::condition_variable changed_;
  bool stopping_ = false;
  bool portOpen_ = false;
  bool ready_ = false;
  bool echo_ = false;
  Mode mode_ = Mode::kCommand;
  std::string command_;
  int pluses_ = 0;
  Clock::time_point lastOnlineByte_;
  Clock::time_point lastRead_;
  int currentCall_ = 0;
  CallTable<Call> calls_;
};

}  // namespace parlavo::exchange
