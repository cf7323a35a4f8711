#pragma once
// The TLS side of the line on libre's OpenSSL context: connections the line
// makes send the server's name (SNI) and check its certificate against the
// system's CAs (SSL_CERT_FILE, SSL_CERT_DIR) and that name; a refused
// certificate is remembered with the reason in the owner's words (unknown
// CA, another name, expired, not yet valid) and its subject. Connections a
// registrar makes to the line's Contact get a certificate made at start.
// On libre's thread only.

#include <string>

struct tls;

namespace parlavo::sip {

class TlsCheck {
 public:
  TlsCheck() = default;
  TlsCheck(const TlsCheck&) = delete;
  TlsCheck& operator=(const TlsCheck&) = delete;

  // `serverName`: the name (or address) the server's certificate must show;
  // `verify`: false leaves certificates unchecked. 0 or an error number.
  int Setup(struct tls* tls, const std::string& serverName, bool verify);

  // Why the server's certificate was refused since the last call, then a
  // line with what to do; "" when none was.
  std::string TakeRefusal();

  // libre's OpenSSL context calls these back (tls_check.cpp).
  void Refused(std::string reason) { refusal_ = std::move(reason); }
  const std::string& ServerName() const { return serverName_; }
  bool Verifies() const { return verify_; }

 private:
  std::string serverName_;
  bool verify_ = true;
  std::string refusal_;
};

}  // namespace parlavo::sip
