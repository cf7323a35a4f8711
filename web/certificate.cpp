/*
 * Makes and stores a self-signed certificate with OpenSSL when either file is missing.
 * EnsureSelfSignedCertificate generates a P-256 key, MakeCertificate fills in serial, validity,
 * subject and the names from AddSubjectAltName and signs with that key, Pem turns key and
 * certificate into PEM text in memory, and WriteFile stores each through an atomic file. Nothing
 * is written unless every step before the writes succeeds.
 */
#include "web/certificate.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>
#include <unistd.h>

#include <filesystem>
#include <memory>

#include "platform/atomic_file.h"

namespace parlavo::web {
namespace {

constexpr long kValiditySeconds = 10L * 365 * 24 * 3600;

// Lets std::unique_ptr release each OpenSSL object with its own free function; BIO_free_all also
// frees any BIOs chained to it.
template <typename T, void (*Free)(T*)>
struct Deleter {
  void operator()(T* p) const { Free(p); }
};
using KeyPtr = std::unique_ptr<EVP_PKEY, Deleter<EVP_PKEY, EVP_PKEY_free>>;
using CertPtr = std::unique_ptr<X509, Deleter<X509, X509_free>>;
using BioPtr = std::unique_ptr<BIO, Deleter<BIO, BIO_free_all>>;

bool AddSubjectAltName(X509* cert, const std::string& address) {
  char host[256] = {};
  gethostname(host, sizeof host - 1);
  std::string names = "DNS:localhost,IP:127.0.0.1";
  // Commas and colons are kept out because all names go into one OpenSSL config string, where a
  // comma separates entries and a colon separates type from value.
  if (host[0] && std::string(host).find_first_of(",:") == std::string::npos) names += ",DNS:" + std::string(host);
  if (!address.empty() && address != "0.0.0.0" && address != "::" && address != "127.0.0.1" &&
      address.find(',') == std::string::npos)
    names += (address.find_first_not_of("0123456789.:abcdefABCDEF") == std::string::npos ? ",IP:" : ",DNS:") + address;
  X509V3_CTX ctx;
  X509V3_set_ctx_nodb(&ctx);
  X509V3_set_ctx(&ctx, cert, cert, nullptr, nullptr, 0);
  X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, NID_subject_alt_name, names.c_str());
  if (!ext) return false;
  const bool added = X509_add_ext(cert, ext, -1) == 1;
  X509_EXTENSION_free(ext);
  return added;
}

CertPtr MakeCertificate(EVP_PKEY* key, const std::string& address) {
  CertPtr cert(X509_new());
  if (!cert) return nullptr;
  unsigned char serial[16];
  FILE* random = std::fopen("/dev/urandom", "rb");
  const bool haveSerial = random && std::fread(serial, 1, sizeof serial, random) == sizeof serial;
  if (random) std::fclose(random);
  if (!haveSerial) return nullptr;
  // Clearing the top bit keeps the serial positive and its DER encoding at 16 bytes, with no
  // leading zero added.
  serial[0] &= 0x7f;
  BIGNUM* bn = BN_bin2bn(serial, sizeof serial, nullptr);
  const bool ok = bn && BN_to_ASN1_INTEGER(bn, X509_get_serialNumber(cert.get()));
  BN_free(bn);
  X509_NAME* name = X509_get_subject_name(cert.get());
  // Version 2 means X.509 v3; validity starts an hour back so a client clock slightly behind still
  // accepts it, and the issuer is the subject because the key signs its own certificate.
  if (!ok || X509_set_version(cert.get(), 2) != 1 || !X509_gmtime_adj(X509_getm_notBefore(cert.get()), -3600) ||
      !X509_gmtime_adj(X509_getm_notAfter(cert.get()), kValiditySeconds) || X509_set_pubkey(cert.get(), key) != 1 ||
      X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("Parlavo"), -1, -1,
                                 0) != 1 ||
      X509_set_issuer_name(cert.get(), name) != 1 || !AddSubjectAltName(cert.get(), address) ||
      X509_sign(cert.get(), key, EVP_sha256()) == 0)
    return nullptr;
  return cert;
}

// PEM text produced by `write` into a memory BIO.
template <typename Write>
std::string Pem(Write write) {
  BioPtr bio(BIO_new(BIO_s_mem()));
  if (!bio || !write(bio.get())) return "";
  char* data = nullptr;
  const long size = BIO_get_mem_data(bio.get(), &data);
  return size > 0 ? std::string(data, static_cast<size_t>(size)) : "";
}

bool WriteFile(const std::string& path, const std::string& content, mode_t mode) {
  os::AtomicFile file(path, mode);
  return file.ok() && file.Write(content.data(), content.size()) && file.Commit(true);
}

}  // namespace

std::string EnsureSelfSignedCertificate(const std::string& certFile, const std::string& keyFile,
                                        const std::string& address) {
  std::error_code ec;
  if (std::filesystem::exists(certFile, ec) && std::filesystem::exists(keyFile, ec)) return "";
  KeyPtr key(EVP_EC_gen("P-256"));
  if (!key) return "cannot generate a key";
  CertPtr cert = MakeCertificate(key.get(), address);
  if (!cert) return "cannot make a certificate";
  const std::string keyPem = Pem([&](BIO* bio) {
    return PEM_write_bio_PrivateKey(bio, key.get(), nullptr, nullptr, 0, nullptr, nullptr) == 1;
  });
  const std::string certPem = Pem([&](BIO* bio) { return PEM_write_bio_X509(bio, cert.get()) == 1; });
  if (keyPem.empty() || certPem.empty()) return "cannot encode the certificate";
  // The key is written first, so a run that stops between the two writes leaves the certificate
  // missing and the next start makes both anew.
  if (!WriteFile(keyFile, keyPem, 0600)) return "cannot write " + keyFile;
  if (!WriteFile(certFile, certPem, 0644)) return "cannot write " + certFile;
  return "";
}

}  // namespace parlavo::web
