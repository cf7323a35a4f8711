/*
 * Turns tab-separated command lines from loopback TCP sessions into calls on the exchange or the
 * simulated modem, and sends back one reply line per command. ControlServer's accept thread starts
 * one session thread per connection. Each session reads lines with ReadLine, splits them with
 * Split and hands them to ExecuteControl, which uses the modem when one is given and the exchange
 * otherwise. SendControl is the client side: it joins words with tabs, sends one line and returns
 * the first reply line.
 */
#include "tools/exchange/control.h"

#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>

#include "tools/exchange/rcapi_socket.h"

namespace parlavo::exchange {
namespace {

// Splits on every tab and keeps empty words: "a\t\tb" gives "a", "", "b". A line without tabs
// gives one word, and an empty line gives one empty word.
std::vector<std::string> Split(const std::string& line) {
  std::vector<std::string> words;
  size_t start = 0;
  for (size_t tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1)
    words.push_back(line.substr(start, tab - start));
  words.push_back(line.substr(start));
  return words;
}

// Reads one line (without its newline); false at end of stream.
bool ReadLine(int fd, std::string& line) {
  line.clear();
  // Reads one byte at a time so that no bytes past the newline are taken from the socket. A stream
  // that ends mid-line returns false, so the caller drops that partial line.
  for (char c; recv(fd, &c, 1, 0) == 1;) {
    if (c == '\n') return true;
    line += c;
  }
  return false;
}

// strtol stops at the first non-digit and gives 0 for text without digits, so "abc" waits zero
// milliseconds.
std::chrono::milliseconds Millis(const std::string& text) {
  return std::chrono::milliseconds(std::strtol(text.c_str(), nullptr, 10));
}

// "outgoing" only stores the script for calls the back end places. "call" offers a call and
// replies with its id; an id of 0 means the call was refused, and `error` says why.
std::string CallCommand(Exchange& exchange, ModemSim* modem, const std::vector<std::string>& options, bool outgoing) {
  CallScript script;
  std::string error;
  if (!ParseCallOptions(options, script, error)) return "ERR " + error;
  if (outgoing) {
    exchange.SetOutgoingScript(script);
    return "OK";
  }
  const int id = modem ? modem->PlaceCall(script, error) : exchange.PlaceCall(script, error);
  return id ? "OK " + std::to_string(id) : "ERR " + error;
}

}  // namespace

std::string ExecuteControl(Exchange& exchange, const std::vector<std::string>& words, std::atomic<bool>& quit,
                           ModemSim* modem) {
  if (words.empty()) return "ERR empty command";
  const std::string& command = words[0];
  const std::vector<std::string> rest(words.begin() + 1, words.end());
  if (command == "call" || command == "outgoing") return CallCommand(exchange, modem, rest, command == "outgoing");
  if (command == "status") {
    const auto s = exchange.Status();
    return "OK registered=" + std::to_string(s.registered) + " listening=" + std::to_string(s.listening) +
           " cip_mask=" + std::to_string(s.cipMask) + " registrations=" + std::to_string(s.registrations) +
           " violations=" + std::to_string(s.violations) + (modem ? " " + modem->StatusLine() : "");
  }
  if (command == "quit") {
    quit = true;
    return "OK";
  }
  if (command == "unplug" || command == "plug") {
    if (!modem) return "ERR no simulated modem";
    std::string error;
    if (command == "unplug")
      modem->Unplug();
    else if (!modem->Plug(error))
      return "ERR " + error;
    return "OK";
  }
  if (rest.empty()) return "ERR missing argument";
  // atoi gives 0 for a non-numeric id. The id is parsed once here, but only hangup, report and
  // wait use it.
  const int id = std::atoi(rest[0].c_str());
  if (command == "wait-listen")
    return (modem ? modem->WaitReady(Millis(rest[0])) : exchange.WaitListening(Millis(rest[0]))) ? "OK" : "TIMEOUT";
  if (command == "hangup") {
    modem ? modem->HangUp(id) : exchange.HangUp(id);
    return "OK";
  }
  if (command == "report") {
    const auto report = modem ? modem->Report(id) : exchange.Report(id);
    return report ? "CALL " + report->Line() : "ERR no call " + rest[0];
  }
  // A "wait" with any number of arguments other than two falls through to the unknown-command
  // reply.
  if (command == "wait" && rest.size() == 2) {
    const auto report = modem ? modem->WaitCallEnded(id, Millis(rest[1])) : exchange.WaitCallEnded(id, Millis(rest[1]));
    return report ? "DONE " + report->Line() : "TIMEOUT";
  }
  return "ERR unknown command " + command;
}

// The order matters. Shutting the listening socket makes accept4 fail, so AcceptLoop returns and
// can be joined. Shutting each session socket ends its blocking recv, so the session threads can
// be joined. Only then are the descriptors closed. A server that was never started has nothing to
// undo.
ControlServer::~ControlServer() {
  if (listenFd_ < 0) return;
  shutdown(listenFd_, SHUT_RDWR);
  if (acceptThread_.joinable()) acceptThread_.join();
  close(listenFd_);
  for (int fd : sessionFds_) shutdown(fd, SHUT_RDWR);
  for (auto& t : sessions_) t.join();
  for (int fd : sessionFds_) close(fd);
}

bool ControlServer::Start(int port, std::string& error) {
  listenFd_ = ListenLoopback(port, error);
  if (listenFd_ < 0) return false;
  acceptThread_ = std::thread([this] { AcceptLoop(); });
  return true;
}

void ControlServer::AcceptLoop() {
  for (;;) {
    // The loop returns on the first accept failure, and the destructor's shutdown is one such
    // failure.
    const int fd = accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd < 0) return;
    sessionFds_.push_back(fd);
    sessions_.emplace_back([this, fd] { Serve(fd); });
  }
}

void ControlServer::Serve(int fd) {
  for (std::string line; ReadLine(fd, line);) {
    const std::string reply = ExecuteControl(exchange_, Split(line), quit_, modem_) + "\n";
    // A failed write ends the session. Its descriptor stays in sessionFds_ until the destructor
    // closes it.
    if (!WriteAll(fd, reply.data(), reply.size())) return;
  }
}

std::string SendControl(int port, const std::vector<std::string>& words) {
  const int fd = ConnectLoopback(port);
  if (fd < 0) return "ERR no exchange on control port " + std::to_string(port);
  std::string line;
  // A word that contains a tab would arrive at the server as two words.
  for (const auto& w : words) line += (line.empty() ? "" : "\t") + w;
  line += "\n";
  std::string reply;
  // Any failure to send, or to read a complete reply line, yields the same error text.
  if (!WriteAll(fd, line.data(), line.size()) || !ReadLine(fd, reply)) reply = "ERR control connection broken";
  close(fd);
  return reply;
}

}  // namespace parlavo::exchange
