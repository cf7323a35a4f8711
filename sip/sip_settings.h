#pragma once
// The settings of the SIP line (sip_* keys of PARLAVO.CFG), read when the
// line opens, and its password file sip.pwd (mode 0600, never in
// PARLAVO.CFG, never logged).

#include <cstdint>
#include <string>

namespace parlavo::sip {

inline constexpr const char* kPasswordFile = "sip.pwd";
inline constexpr const char* kPrefix = "SIPAPI: ";

struct SipSettings {
  std::string registrar;  // sip:host[:port]
  std::string user;
  std::string authUser;  // sip_auth_user, else sip_user
  std::string displayName;
  std::string transport;  // udp, tcp, tls
  bool tlsVerify = true;
  std::string dnsServer;  // sip_dns_server: "" for the system's resolver
  std::string localAddress;
  uint16_t localPort = 5060;
  uint16_t rtpPortMin = 10000;
  uint16_t rtpPortMax = 20000;
  std::string outboundProxy;
  uint32_t expiry = 600;
  std::string countryCode;
  bool allowDirectCalls = false;
  int mediaTimeoutSeconds = 20;
  uint32_t keepaliveSeconds = 20;  // 0: no keep-alives
  std::string stunServer;          // host[:port]; empty: the address the registrar saw
  int maxCalls = 32;  // calls at once, at least 1
  std::string password;  // from sip.pwd
};

// The settings as they stand; `problem` gets the text of the first one that
// cannot work (no registrar, unknown transport, a port out of range), else
// stays empty. A refused password file is reported in `passwordProblem`.
SipSettings ReadSipSettings(std::string& problem, std::string& passwordProblem);

// For parlavod --set-sip-password: replaces sip.pwd; empty text on success.
std::string WriteSipPassword(const std::string& password);

// The host (and port) part of a SIP URI ("sip:user@host:5060;transport=tcp" gives "host:5060").
std::string UriHostPort(const std::string& uri);

}  // namespace parlavo::sip
