/*
 * Runs dnsmasq as a child process for a test. Start picks a free loopback UDP port and writes a
 * config with that port and the test's records into the directory. It then spawns dnsmasq and
 * waits until the port is bound. The destructor sends SIGTERM and reaps the child, and Log reads
 * the query log dnsmasq writes beside the config.
 */
#include "tests/support/dns_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <thread>

extern char** environ;

namespace parlavo::test {
namespace {

constexpr const char* kDnsmasq = "/usr/sbin/dnsmasq";

sockaddr_in Loopback(int port) {
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_port = htons(static_cast<uint16_t>(port));
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  return a;
}

// A UDP port on 127.0.0.1 that nothing holds at the moment (0 when none).
int FreeUdpPort() {
  const int fd = socket(AF_INET, SOCK_DGRAM, 0);
  // Port 0 makes the kernel pick a port, which getsockname then reads back.
  sockaddr_in a = Loopback(0);
  socklen_t length = sizeof a;
  const bool ok = bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 &&
                  getsockname(fd, reinterpret_cast<sockaddr*>(&a), &length) == 0;
  close(fd);
  return ok ? ntohs(a.sin_port) : 0;
}

bool UdpPortTaken(int port) {
  const int fd = socket(AF_INET, SOCK_DGRAM, 0);
  sockaddr_in a = Loopback(port);
  const bool taken = bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0;
  close(fd);
  return taken;
}

}  // namespace

TestDnsServer::TestDnsServer(std::filesystem::path dir, std::vector<std::string> records)
    : dir_(std::move(dir)), records_(std::move(records)) {}

TestDnsServer::~TestDnsServer() {
  if (pid_ <= 0) return;
  kill(pid_, SIGTERM);
  waitpid(pid_, nullptr, 0);
}

bool TestDnsServer::Start() {
  if (access(kDnsmasq, X_OK) != 0) return false;
  std::filesystem::create_directories(dir_);
  port_ = FreeUdpPort();
  const std::filesystem::path conf = dir_ / "dnsmasq.conf";
  {
    std::ofstream out(conf);
    // no-resolv, no-hosts and no-poll leave only the given records as answers. log-queries, with
    // log-facility set to a file, writes each query where Log reads it.
    out << "port=" << port_ << "\nlisten-address=127.0.0.1\nbind-interfaces\nno-resolv\nno-hosts\nno-poll\n"
        << "cache-size=0\nlog-queries\nlog-facility=" << (dir_ / "dnsmasq.log").string() << "\n";
    for (const std::string& record : records_) out << record << "\n";
  }
  const std::string confArg = "--conf-file=" + conf.string();
  const std::string pidArg = "--pid-file=" + (dir_ / "dnsmasq.pid").string();
  // --keep-in-foreground makes the spawned process dnsmasq itself, the one the destructor signals
  // and waits for.
  std::vector<char*> args{const_cast<char*>(kDnsmasq), const_cast<char*>("--keep-in-foreground"),
                          const_cast<char*>(confArg.c_str()), const_cast<char*>(pidArg.c_str()), nullptr};
  if (posix_spawn(&pid_, kDnsmasq, nullptr, nullptr, args.data(), environ) != 0) {
    pid_ = -1;
    return false;
  }
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  // Polls every 20 ms, for at most 10 s, until the port is bound. A child that has already exited
  // is reaped and pid_ set to -1, so Start fails and the destructor leaves it alone.
  while (!UdpPortTaken(port_)) {
    if (waitpid(pid_, nullptr, WNOHANG) == pid_) pid_ = -1;
    if (pid_ < 0 || std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return true;
}

std::string TestDnsServer::Log() const {
  std::ifstream in(dir_ / "dnsmasq.log");
  return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace parlavo::test
