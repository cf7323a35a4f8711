// parlavo-exchange: the simulated exchange for tests and demonstrations.
//   parlavo-exchange serve [--port P] [--control-port C] [--log DIR] [--modem PATH]
//   parlavo-exchange call --port P [call options] [--wait SECONDS]
//   parlavo-exchange outgoing --port P [call options]
//   parlavo-exchange status|quit --port P
//   parlavo-exchange unplug|plug --port P   (the simulated modem goes away / comes back)
//   parlavo-exchange hangup --port P ID
// The control port defaults to the CAPI port plus one; a client's --port is
// the CAPI port of the exchange it talks to.

#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "tools/exchange/control.h"
#include "tools/exchange/exchange.h"

namespace {

using namespace parlavo::exchange;
using Args = std::vector<std::string>;

// Also the CAPI port when none is given, which makes the default control port 2663.
constexpr int kDefaultPort = 2662;
// Exit status for a protocol violation, used at once by the violation callback or at the end of
// Serve.
constexpr int kExitViolation = 3;

void PrintUsage(FILE* out) {
  std::fputs(
      "usage: parlavo-exchange serve [--port P] [--control-port C] [--log DIR] [--modem PATH]\n"
      "       parlavo-exchange call --port P [--from N] [--to N] [--cip V] [--voice FILE] [--voice-at S]\n"
      "                             [--keys K] [--keys-at S] [--hangup-after S|never] [--ring S] [--speed X]\n"
      "                             [--wait S]\n"
      "       parlavo-exchange outgoing --port P [--answer yes|no] [--voice FILE] [--keys K] [--hangup-after S]...\n"
      "       parlavo-exchange status|quit --port P\n"
      "       parlavo-exchange unplug|plug --port P\n"
      "       parlavo-exchange hangup --port P ID\n",
      out);
}

// Takes "--name value" out of args; `fallback` when absent.
std::string TakeOption(Args& args, const std::string& name, const std::string& fallback) {
  // Only the first occurrence is taken, and both words are erased, so whatever is left over shows
  // unknown options. A name given as the last word has no value and stays in args.
  for (size_t i = 0; i + 1 < args.size(); ++i)
    if (args[i] == name) {
      std::string value = args[i + 1];
      args.erase(args.begin() + static_cast<std::ptrdiff_t>(i), args.begin() + static_cast<std::ptrdiff_t>(i) + 2);
      return value;
    }
  return fallback;
}

int Serve(Args args) {
  const int port = std::atoi(TakeOption(args, "--port", std::to_string(kDefaultPort)).c_str());
  const int controlPort = std::atoi(TakeOption(args, "--control-port", std::to_string(port + 1)).c_str());
  const std::string logDir = TakeOption(args, "--log", ".");
  const std::string modemPath = TakeOption(args, "--modem", "");
  // Anything TakeOption did not consume is an error; status 2 marks bad usage.
  if (!args.empty()) return PrintUsage(stderr), 2;
  std::filesystem::create_directories(logDir);

  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGINT);
  sigaddset(&signals, SIGTERM);
  // Blocking SIGINT and SIGTERM before any thread starts makes every thread inherit the mask. The
  // signals then stay pending for sigtimedwait below instead of ending the process.
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);

  ExchangeOptions options{port, logDir, [](const std::string& text) {
                            std::fprintf(stderr, "parlavo-exchange: protocol violation: %s\n", text.c_str());
                            // _exit ends the process at the first violation with status 3, without
                            // running destructors.
                            _exit(kExitViolation);
                          }};
  Exchange exchange(options);
  std::atomic<bool> quit = false;
  std::unique_ptr<ModemSim> modem;
  if (!modemPath.empty()) modem = std::make_unique<ModemSim>(modemPath, logDir);
  ControlServer control(exchange, quit, modem.get());
  std::string error;
  // The exchange starts first, then the modem if one was asked for, then the control server; the
  // first failure leaves its text in error.
  if (!exchange.Start(error) || (modem && !modem->Start(error)) || !control.Start(controlPort, error)) {
    std::fprintf(stderr, "parlavo-exchange: %s\n", error.c_str());
    return 1;
  }
  std::printf("parlavo-exchange: CAPI on 127.0.0.1:%d, control on 127.0.0.1:%d, log in %s\n", exchange.port(),
              controlPort, logDir.c_str());
  if (modem) std::printf("parlavo-exchange: simulated modem at %s; calls ring on it\n", modemPath.c_str());
  std::fflush(stdout);
  const timespec poll{0, 100'000'000};
  // Waits in 100 ms slices, so a quit set through the control server is seen within that time. A
  // caught signal makes sigtimedwait return a non-negative value and ends the loop.
  while (!quit && sigtimedwait(&signals, nullptr, &poll) < 0) {
  }
  if (modem) modem->Stop();
  exchange.Stop();
  return exchange.Status().violations ? kExitViolation : 0;
}

int Client(const std::string& command, Args args) {
  const int port = std::atoi(TakeOption(args, "--port", std::to_string(kDefaultPort)).c_str());
  const int controlPort = std::atoi(TakeOption(args, "--control-port", std::to_string(port + 1)).c_str());
  const std::string wait = TakeOption(args, "--wait", "");
  for (size_t i = 0; i + 1 < args.size(); ++i)
    if (args[i] == "--voice") args[i + 1] = std::filesystem::absolute(args[i + 1]).string();
  Args words{command};
  words.insert(words.end(), args.begin(), args.end());
  std::string reply = SendControl(controlPort, words);
  std::puts(reply.c_str());
  if (command == "call" && !wait.empty() && reply.starts_with("OK ")) {
    const long ms = static_cast<long>(std::atof(wait.c_str()) * 1000);
    // A successful call reply is "OK <id>". The id is passed on with the wait in milliseconds, so
    // --wait 2.5 becomes 2500.
    reply = SendControl(controlPort, {"wait", reply.substr(3), std::to_string(ms)});
    std::puts(reply.c_str());
  }
  // Replies starting with OK, DONE or CALL count as success; any other reply gives status 1.
  return reply.starts_with("OK") || reply.starts_with("DONE") || reply.starts_with("CALL") ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || std::string(argv[1]) == "--help" || std::string(argv[1]) == "-h") {
    PrintUsage(argc < 2 ? stderr : stdout);
    // No arguments is a usage error (status 2, printed to stderr); an explicit help request prints
    // to stdout and returns 0.
    return argc < 2 ? 2 : 0;
  }
  // With SIGPIPE ignored, writing to a closed socket or pseudo-terminal fails with an error
  // instead of ending the process.
  std::signal(SIGPIPE, SIG_IGN);
  const std::string command = argv[1];
  Args args(argv + 2, argv + argc);
  if (command == "serve") return Serve(args);
  if (command == "call" || command == "outgoing" || command == "status" || command == "quit" || command == "hangup" ||
      command == "unplug" || command == "plug")
    return Client(command, args);
  PrintUsage(stderr);
  return 2;
}
