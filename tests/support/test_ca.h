#pragma once
// A certificate authority made for one test by the openssl program: a root,
// an intermediate CA under it, and server certificates the intermediate
// issues, with the names and validity a test needs. A server's file holds
// its certificate and the intermediate's, as servers send them; a client
// trusts the root alone (SSL_CERT_FILE), never this machine's store.

#include <filesystem>
#include <string>
#include <vector>

namespace parlavo::test {

class TestCa {
 public:
  struct Issued {
    std::filesystem::path certificate;  // the server's, then the intermediate's
    std::filesystem::path key;
  };

  // `name`: the root's common name ("Parlavo Test Root CA").
  TestCa(std::filesystem::path dir, std::string name);

  // The root and the intermediate; false when openssl failed (see Errors()).
  bool Create();
  // A server certificate for `commonName` (also its subjectAltName),
  // valid from `from` until `until` (openssl's "YYYYMMDDHHMMSSZ"; empty:
  // from now for a day); empty paths when openssl failed.
  Issued Issue(const std::string& commonName, const std::string& from = "", const std::string& until = "");

  std::filesystem::path Root() const { return dir_ / "root.pem"; }
  std::string Errors() const;

 private:
  bool Run(const std::vector<std::string>& arguments);

  std::filesystem::path dir_;
  std::string name_;
  int issued_ = 0;
};

}  // namespace parlavo::test
