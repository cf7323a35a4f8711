#pragma once
// Blocking DNS questions for finding the SIP server: NAPTR, SRV and the
// addresses of a name. Addresses come from the hosts file first, then DNS,
// as for every other program on the machine. DNS is the system's resolver,
// or one server named by a setting (sip_dns_server).

#include <cstdint>
#include <string>
#include <vector>

namespace parlavo::sip {

struct NaptrRecord {
  uint16_t order = 0;
  uint16_t preference = 0;
  std::string flags;
  std::string service;
  std::string replacement;
};

struct SrvRecord {
  uint16_t priority = 0;
  uint16_t weight = 0;
  uint16_t port = 0;
  std::string target;
};

class DnsLookup {
 public:
  // `server`: "" for the system's resolver, else "address", "address:port"
  // or "[v6 address]:port" (port 53 when none is given).
  explicit DnsLookup(std::string server, std::string hostsFile = "/etc/hosts");

  // False when `server` is no address.
  bool Valid() const { return family_ != 0 || server_.empty(); }
  const std::string& Server() const { return server_; }

  std::vector<NaptrRecord> Naptr(const std::string& name) const;
  std::vector<SrvRecord> Srv(const std::string& name) const;
  // Numeric addresses, IPv4 and IPv6.
  std::vector<std::string> Addresses(const std::string& name) const;

 private:
  // The answer to one question (type T_*), empty when there is none.
  std::vector<uint8_t> Ask(const std::string& name, int type) const;
  std::vector<uint8_t> AskServer(const std::vector<uint8_t>& question) const;
  std::vector<std::string> HostsFileAddresses(const std::string& name) const;

  std::string server_;
  std::string hostsFile_;
  int family_ = 0;
  uint8_t address_[16] = {};
  uint16_t port_ = 53;
};

}  // namespace parlavo::sip
