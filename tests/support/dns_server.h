#pragma once
// Debian's dnsmasq as a test's own DNS server: on 127.0.0.1 on a free port,
// answering only from the records the test gives (no upstream server, no
// hosts file, nothing of this machine's resolver configuration).

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

namespace parlavo::test {

class TestDnsServer {
 public:
  // `records`: dnsmasq options without the dashes, one each, e.g.
  // "srv-host=_sip._udp.provider.example,sip1.provider.example,5070,10,0".
  TestDnsServer(std::filesystem::path dir, std::vector<std::string> records);
  ~TestDnsServer();
  TestDnsServer(const TestDnsServer&) = delete;
  TestDnsServer& operator=(const TestDnsServer&) = delete;

  // False when dnsmasq is not installed or did not come up.
  bool Start();
  // "127.0.0.1:port", for sip_dns_server.
  std::string Address() const { return "127.0.0.1:" + std::to_string(port_); }
  std::string Log() const;

 private:
  std::filesystem::path dir_;
  std::vector<std::string> records_;
  int port_ = 0;
  pid_t pid_ = -1;
};

}  // namespace parlavo::test
