#pragma once
// The exchange's control connection: a TCP port on 127.0.0.1 taking one
// command per line, words separated by tabs, one reply line per command.
//   call OPTIONS...        offer a call (see call_script.h)  -> "OK <id>" | "ERR <reason>"
//   outgoing OPTIONS...    how the back end's outgoing calls are answered -> "OK"
//   hangup ID              the caller of call ID hangs up    -> "OK"
//   wait ID MS             wait for call ID to end           -> "DONE <report>" | "TIMEOUT"
//   report ID              the call's report so far          -> "CALL <report>" | "ERR ..."
//   wait-listen MS         wait for a LISTEN_REQ with a CIP mask -> "OK" | "TIMEOUT"
//   unplug, plug           the simulated modem goes away / comes back -> "OK" | "ERR ..."
//   status                 -> "OK registered=.. listening=.. cip_mask=.. registrations=.. violations=.."
//   quit                   -> "OK", and the exchange ends

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "tools/exchange/exchange.h"
#include "tools/exchange/modem_sim.h"

namespace parlavo::exchange {

// Carries out one command; sets `quit` for "quit". With a simulated modem,
// calls ring on the modem, and wait-listen waits for the product to have
// initialised it.
std::string ExecuteControl(Exchange& exchange, const std::vector<std::string>& words, std::atomic<bool>& quit,
                           ModemSim* modem = nullptr);

class ControlServer {
 public:
  ControlServer(Exchange& exchange, std::atomic<bool>& quit, ModemSim* modem = nullptr)
      : exchange_(exchange), quit_(quit), modem_(modem) {}
  ~ControlServer();
  bool Start(int port, std::string& error);

 private:
  void AcceptLoop();
  void Serve(int fd);

  Exchange& exchange_;
  std::atomic<bool>& quit_;
  ModemSim* modem_;
  int listenFd_ = -1;
  std::thread acceptThread_;
  std::vector<std::thread> sessions_;
  std::vector<int> sessionFds_;
};

// Sends one command to the control port; the reply line, or "ERR ..." when
// the exchange cannot be reached.
std::string SendControl(int port, const std::vector<std::string>& words);

}  // namespace parlavo::exchange
