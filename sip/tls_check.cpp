/*
 * Ties a TlsCheck to the OpenSSL context of a libre tls object through ex_data, so every handshake
 * on that context finds the check again. Setup stores the server name and the verify flag, loads
 * the system's CA paths and the expected name, installs OnInfo and gives the context a fresh
 * self-signed certificate. At each handshake start, OnInfo sets SNI and peer verification for
 * outgoing connections and turns verification off for incoming ones. On a failed certificate,
 * OnVerify turns OpenSSL's error into text for the owner and hands it to the check, which
 * TakeRefusal returns later.
 */
#include "sip/tls_check.h"

#include <arpa/inet.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>

#include <cerrno>
#include <ctime>
#include <memory>
#include <utility>

#include "sip/libre.h"
#include "sip/resolver.h"

namespace parlavo::sip {
namespace {

// Ten years of 365 days, or 315,360,000 seconds, which still fits in a 32-bit long.
constexpr long kOwnCertificateSeconds = 10L * 365 * 24 * 3600;

// One ex_data slot serves all contexts and is allocated on the first call; a negative index makes
// Setup fail.
int CheckIndex() {
  static const int index = SSL_CTX_get_ex_new_index(0, nullptr, nullptr, nullptr, nullptr);
  return index;
}

// The check is kept on the context rather than the connection, so every connection made from that
// context finds the same one. It is null for a context that Setup never saw.
TlsCheck* CheckOf(const SSL* ssl) {
  return static_cast<TlsCheck*>(SSL_CTX_get_ex_data(SSL_get_SSL_CTX(ssl), CheckIndex()));
}

// Gives the name in RFC 2253 form with multibyte characters left unescaped, or "?" if the BIO
// cannot be made or printed.
std::string NameText(const X509_NAME* name) {
  std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new(BIO_s_mem()), BIO_free);
  if (!bio || X509_NAME_print_ex(bio.get(), name, 0, XN_FLAG_RFC2253 & ~ASN1_STRFLGS_ESC_MSB) < 0) return "?";
  char* data = nullptr;
  const long length = BIO_get_mem_data(bio.get(), &data);
  return std::string(data, static_cast<size_t>(length));
}

// Returns "?" for a missing time, a failed conversion, or text that does not fit in 32 bytes.
std::string TimeText(const ASN1_TIME* time) {
  struct tm tm {};
  char text[32];
  if (!time || ASN1_TIME_to_tm(time, &tm) != 1 || !std::strftime(text, sizeof text, "%Y-%m-%d %H:%M UTC", &tm))
    return "?";
  return text;
}

// The names a certificate is made out for: its subjectAltName entries,
// else the common name of its subject.
std::string NamesOf(X509* cert) {
  std::string names;
  auto* general = static_cast<GENERAL_NAMES*>(X509_get_ext_d2i(cert, NID_subject_alt_name, nullptr, nullptr));
  // Only DNS and IP entries count. An IP entry whose length is neither 4 nor 16 leaves the text
  // empty and is skipped.
  for (int i = 0; general && i < sk_GENERAL_NAME_num(general); ++i) {
    const GENERAL_NAME* entry = sk_GENERAL_NAME_value(general, i);
    std::string name;
    if (entry->type == GEN_DNS) {
      name.assign(reinterpret_cast<const char*>(ASN1_STRING_get0_data(entry->d.dNSName)),
                  static_cast<size_t>(ASN1_STRING_length(entry->d.dNSName)));
    } else if (entry->type == GEN_IPADD) {
      char text[INET6_ADDRSTRLEN] = "";
      const int length = ASN1_STRING_length(entry->d.iPAddress);
      if (length == 4 || length == 16)
        inet_ntop(length == 4 ? AF_INET : AF_INET6, ASN1_STRING_get0_data(entry->d.iPAddress), text, sizeof text);
      name = text;
    }
    if (!name.empty()) names += (names.empty() ? "" : ", ") + name;
  }
  GENERAL_NAMES_free(general);
  if (!names.empty()) return names;
  const X509_NAME* subject = X509_get_subject_name(cert);
  const int at = X509_NAME_get_index_by_NID(subject, NID_commonName, -1);
  const ASN1_STRING* cn = at < 0 ? nullptr : X509_NAME_ENTRY_get_data(X509_NAME_get_entry(subject, at));
  return cn ? std::string(reinterpret_cast<const char*>(ASN1_STRING_get0_data(cn)),
                          static_cast<size_t>(ASN1_STRING_length(cn)))
            : "no name";
}

// The owner's words for OpenSSL's verdict `error` on `failed`, a
// certificate of the chain that `server` (the server's own) begins.
std::string RefusalText(int error, X509* server, X509* failed, const std::string& serverName) {
  // Each certificate stands in for the other when one is null; with both null, only OpenSSL's
  // error string remains.
  if (!server) server = failed;
  if (!failed) failed = server;
  if (!server) return std::string("no certificate came (") + X509_verify_cert_error_string(error) + ").";
  const std::string subject = "the certificate \"" + NameText(X509_get_subject_name(server)) + "\"";
  // The failed certificate is named separately only when it is not the server's own, for example
  // an expired intermediate.
  const std::string which =
      failed == server ? subject : "the certificate \"" + NameText(X509_get_subject_name(failed)) + "\" in its chain";
  switch (error) {
    case X509_V_ERR_UNABLE_TO_GET_ISSUER_CERT:
    case X509_V_ERR_UNABLE_TO_GET_ISSUER_CERT_LOCALLY:
    case X509_V_ERR_UNABLE_TO_VERIFY_LEAF_SIGNATURE:
    case X509_V_ERR_DEPTH_ZERO_SELF_SIGNED_CERT:
    case X509_V_ERR_SELF_SIGNED_CERT_IN_CHAIN:
    case X509_V_ERR_CERT_UNTRUSTED:
      return "unknown CA: " + subject + " comes from \"" + NameText(X509_get_issuer_name(failed)) +
             "\", a CA this computer does not trust.\nIf that is your provider's CA, add it to the system's "
             "certificates (update-ca-certificates); else the name leads to someone else.";
    case X509_V_ERR_HOSTNAME_MISMATCH:
    case X509_V_ERR_IP_ADDRESS_MISMATCH:
      return "name mismatch: " + subject + " is made out for " + NamesOf(server) + ", not for " + serverName +
             ".\nCheck the server's name in sip_registrar (or sip_outbound_proxy): it must be a name its certificate "
             "shows.";
    case X509_V_ERR_CERT_HAS_EXPIRED:
      return "expired: " + which + " expired on " + TimeText(X509_get0_notAfter(failed)) +
             ".\nCheck this computer's date and time; if they are right, the provider has to renew its certificate.";
    case X509_V_ERR_CERT_NOT_YET_VALID:
      return "not yet valid: " + which + " is valid only from " + TimeText(X509_get0_notBefore(failed)) +
             ".\nCheck this computer's date and time.";
    default:
      return std::string(X509_verify_cert_error_string(error)) + ": " + which + ".";
  }
}

int OnVerify(int ok, X509_STORE_CTX* store) {
  // Accepted certificates pass through unchanged. A failure is reported to the check but still
  // returned as 0, so OpenSSL's verdict stands.
  if (ok) return ok;
  const auto* ssl = static_cast<const SSL*>(X509_STORE_CTX_get_ex_data(store, SSL_get_ex_data_X509_STORE_CTX_idx()));
  if (TlsCheck* check = ssl ? CheckOf(ssl) : nullptr)
    check->Refused(RefusalText(X509_STORE_CTX_get_error(store), X509_STORE_CTX_get0_cert(store),
                               X509_STORE_CTX_get_current_cert(store), check->ServerName()));
  return ok;
}

// Before each handshake: the line's own connections send the server's name
// and check the certificate; connections it takes ask for none.
void OnInfo(const SSL* constSsl, int where, int) {
  if (!(where & SSL_CB_HANDSHAKE_START)) return;
  SSL* ssl = const_cast<SSL*>(constSsl);  // OpenSSL hands the connection being set up over as const
  const TlsCheck* check = CheckOf(ssl);
  if (!check) return;
  if (SSL_is_server(ssl)) {
    SSL_set_verify(ssl, SSL_VERIFY_NONE, nullptr);
    return;
  }
  // SNI carries only host names, so an address literal sends none.
  if (!IsAddress(check->ServerName())) SSL_set_tlsext_host_name(ssl, check->ServerName().c_str());
  SSL_set_verify(ssl, check->Verifies() ? SSL_VERIFY_PEER : SSL_VERIFY_NONE, OnVerify);
}

// A self-signed certificate (EC P-256) for connections made to the line.
bool UseOwnCertificate(SSL_CTX* context) {
  std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
  std::unique_ptr<X509, decltype(&X509_free)> cert(X509_new(), X509_free);
  uint32_t serial = 0;
  // A missing key, a missing certificate or a failed random serial gives false, which Setup
  // reports as ENOMEM.
  if (!key || !cert || RAND_bytes(reinterpret_cast<unsigned char*>(&serial), sizeof serial) != 1) return false;
  X509_NAME* name = X509_get_subject_name(cert.get());
  // Version value 2 is X.509 v3. Shifting the serial right by one bit keeps it below 2^31, so it
  // stays positive even in a 32-bit long. notBefore lies an hour back so that a peer whose clock
  // runs slightly behind still accepts the certificate. The issuer equals the subject, which makes
  // the certificate self-signed.
  return X509_set_version(cert.get(), 2) == 1 &&
         ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), serial >> 1) == 1 &&
         X509_gmtime_adj(X509_getm_notBefore(cert.get()), -3600) &&
         X509_gmtime_adj(X509_getm_notAfter(cert.get()), kOwnCertificateSeconds) &&
         X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("parlavo"), -1, -1,
                                    0) == 1 &&
         X509_set_issuer_name(cert.get(), name) == 1 && X509_set_pubkey(cert.get(), key.get()) == 1 &&
         X509_sign(cert.get(), key.get(), EVP_sha256()) > 0 && SSL_CTX_use_certificate(context, cert.get()) == 1 &&
         SSL_CTX_use_PrivateKey(context, key.get()) == 1;
}

}  // namespace

// The context keeps only a raw pointer to this check, so the check must outlive every connection
// of that context. With verify set, a server name that is an address literal is matched against
// the certificate's IP entries and any other name as a host name. Failing to load the CA paths or
// set the name returns EINVAL.
int TlsCheck::Setup(struct tls* tls, const std::string& serverName, bool verify) {
  SSL_CTX* context = tls_openssl_context(tls);
  if (!context || CheckIndex() < 0 || SSL_CTX_set_ex_data(context, CheckIndex(), this) != 1) return EINVAL;
  serverName_ = serverName;
  verify_ = verify;
  if (verify) {
    if (SSL_CTX_set_default_verify_paths(context) != 1) return EINVAL;
    X509_VERIFY_PARAM* param = SSL_CTX_get0_param(context);
    const bool literal = X509_VERIFY_PARAM_set1_ip_asc(param, serverName.c_str()) == 1;
    if (!literal && X509_VERIFY_PARAM_set1_host(param, serverName.c_str(), serverName.size()) != 1) return EINVAL;
  }
  // Installed even without verify, because OnInfo also handles the server side and SNI.
  SSL_CTX_set_info_callback(context, OnInfo);
  return UseOwnCertificate(context) ? 0 : ENOMEM;
}

// Hands over refusal_ and leaves it empty, so the same text is not returned twice.
std::string TlsCheck::TakeRefusal() { return std::exchange(refusal_, {}); }

}  // namespace parlavo::sip
