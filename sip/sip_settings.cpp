/*
 * Reads the sip_* settings into a SipSettings, trimming spaces and tabs from the text values, and
 * checks them with CheckSettings, whose first failing rule becomes the problem text. Only when
 * they pass are the ports stored and the password read from the secret file. The file also writes
 * that password file and cuts the host and port out of a SIP URI.
 */
#include "sip/sip_settings.h"

#include <algorithm>

#include "config/config_store.h"
#include "platform/secret_file.h"

namespace parlavo::sip {
namespace {

using config::CfgRead;
namespace keys = config::keys;

bool IsPort(int value) { return value >= 0 && value <= 65535; }

std::string Trimmed(std::string text) {
  const size_t first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// Tests the rules in order and returns the first failure, prefixed with kPrefix, or an empty
// string. Local port 0 passes. The RTP range needs at least two ports, so min 10000 with max 10000
// fails and max 10001 passes.
std::string CheckSettings(const SipSettings& s, int localPort, int rtpMin, int rtpMax) {
  const std::string p = kPrefix;
  if (s.registrar.empty()) return p + "No registrar is set (sip_registrar, e.g. sip:192.168.178.1).";
  if (!s.registrar.starts_with("sip:") && !s.registrar.starts_with("sips:"))
    return p + "The registrar \"" + s.registrar + "\" is no SIP URI (sip:host or sip:host:port).";
  if (s.user.empty()) return p + "No user is set (sip_user).";
  if (s.transport != "udp" && s.transport != "tcp" && s.transport != "tls")
    return p + "Unknown transport \"" + s.transport + "\" (sip_transport: udp, tcp or tls).";
  if (!IsPort(localPort)) return p + "sip_local_port must lie between 0 and 65535.";
  if (!IsPort(rtpMin) || !IsPort(rtpMax) || rtpMin < 1024 || rtpMax < rtpMin + 1)
    return p + "The RTP port range (sip_rtp_port_min, sip_rtp_port_max) must lie within 1024-65535 and hold two ports.";
  return {};
}

}  // namespace

SipSettings ReadSipSettings(std::string& problem, std::string& passwordProblem) {
  SipSettings s;
  s.registrar = Trimmed(CfgRead(keys::kSipRegistrar));
  s.user = Trimmed(CfgRead(keys::kSipUser));
  s.authUser = Trimmed(CfgRead(keys::kSipAuthUser));
  if (s.authUser.empty()) s.authUser = s.user;
  s.displayName = CfgRead(keys::kSipDisplayName);
  s.transport = Trimmed(CfgRead(keys::kSipTransport));
  // Lowercased so that "TLS" or "Udp" passes the transport check.
  std::transform(s.transport.begin(), s.transport.end(), s.transport.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  s.tlsVerify = CfgRead(keys::kSipTlsVerify) != 0;
  s.dnsServer = Trimmed(CfgRead(keys::kSipDnsServer));
  s.localAddress = Trimmed(CfgRead(keys::kSipLocalAddress));
  const int localPort = CfgRead(keys::kSipLocalPort);
  const int rtpMin = CfgRead(keys::kSipRtpPortMin);
  const int rtpMax = CfgRead(keys::kSipRtpPortMax);
  s.outboundProxy = Trimmed(CfgRead(keys::kSipOutboundProxy));
  s.expiry = static_cast<uint32_t>(config::PeriodAtLeast(CfgRead(keys::kSipExpiry), 60));
  s.countryCode = Trimmed(CfgRead(keys::kSipCountryCode));
  s.allowDirectCalls = CfgRead(keys::kSipAllowDirectCalls) != 0;
  s.mediaTimeoutSeconds = config::PeriodAtLeast(CfgRead(keys::kSipMediaTimeout), 2);
  // A negative interval becomes 0, which the settings treat as no keep-alives.
  s.keepaliveSeconds = static_cast<uint32_t>(std::max(CfgRead(keys::kSipKeepaliveInterval), 0));
  s.stunServer = Trimmed(CfgRead(keys::kSipStunServer));
  s.maxCalls = std::max(1, CfgRead(keys::kSipMaxCalls));
  problem = CheckSettings(s, localPort, rtpMin, rtpMax);
  // On a problem the ports keep their defaults and the password file is not read, so
  // passwordProblem stays as the caller passed it.
  if (!problem.empty()) return s;
  // These casts cannot wrap, because CheckSettings has already held each value within 0-65535.
  s.localPort = static_cast<uint16_t>(localPort);
  s.rtpPortMin = static_cast<uint16_t>(rtpMin);
  s.rtpPortMax = static_cast<uint16_t>(rtpMax);
  os::SecretRead read = os::ReadSecretFile(kPasswordFile, kPrefix);
  passwordProblem = read.error;
  s.password = read.secret.value_or("");
  return s;
}

std::string WriteSipPassword(const std::string& password) {
  return os::WriteSecretFile(password, kPasswordFile, kPrefix);
}

// Skips the scheme up to the first colon (from the start if there is none), then any user part
// before an '@', and stops at the first ';', '?' or '>'. For "sip:user@host:5060;transport=tcp"
// the start is 4, the '@' at 8 moves it to 9, and the ';' ends it, giving "host:5060". An '@'
// after the end mark is ignored.
std::string UriHostPort(const std::string& uri) {
  size_t start = uri.find(':');
  start = start == std::string::npos ? 0 : start + 1;
  const size_t at = uri.find('@', start);
  const size_t end = uri.find_first_of(";?>", start);
  if (at != std::string::npos && at < end) start = at + 1;
  return uri.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

}  // namespace parlavo::sip
