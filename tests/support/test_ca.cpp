/*
 * Builds a small CA by writing openssl's config, index and serial files and then running the
 * openssl program as child processes. Their output is appended to openssl.log, which Errors
 * returns. Create must come before Issue, because Issue signs with the intermediate's key and
 * certificate and with ca.cnf, all of which Create writes. Each Issue numbers its files server1,
 * server2 and so on with `issued_`, so certificates never overwrite each other.
 */
#include "tests/support/test_ca.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <fstream>
#include <iterator>
#include <vector>

extern char** environ;

namespace parlavo::test {
namespace fs = std::filesystem;

namespace {

constexpr const char* kOpenssl = "/usr/bin/openssl";

// openssl's settings for the CA: no prompts, an index of its own, the
// extensions of a root and of an intermediate.
std::string CaConfig(const fs::path& dir) {
  // `openssl ca` needs the database, serial and certificate directory named here. unique_subject =
  // no lets a common name be issued more than once, and the any_name policy asks only for a
  // commonName.
  return "[req]\ndistinguished_name = dn\nprompt = no\n[dn]\nCN = unused\n"
         "[root_ext]\nbasicConstraints = critical,CA:TRUE\nkeyUsage = critical,keyCertSign,cRLSign\n"
         "subjectKeyIdentifier = hash\n"
         "[int_ext]\nbasicConstraints = critical,CA:TRUE,pathlen:0\nkeyUsage = critical,keyCertSign,cRLSign\n"
         "subjectKeyIdentifier = hash\nauthorityKeyIdentifier = keyid\n"
         "[ca]\ndefault_ca = test_ca\n[test_ca]\ndir = " +
         dir.string() +
         "\ndatabase = $dir/index.txt\nnew_certs_dir = $dir\nserial = $dir/serial\ndefault_md = sha256\n"
         "policy = any_name\nunique_subject = no\nemail_in_dn = no\n[any_name]\ncommonName = supplied\n";
}

// Each new key is an unencrypted P-256 EC key (-nodes), so later steps need no passphrase.
const std::vector<std::string> kNewKey = {"-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:P-256", "-nodes"};

// `a` is taken by value, so the caller's vector is left unchanged.
std::vector<std::string> Join(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

}  // namespace

TestCa::TestCa(fs::path dir, std::string name) : dir_(std::move(dir)), name_(std::move(name)) {}

// The arguments become argv with the fixed openssl path as argv[0]. The const_cast is needed only
// for posix_spawn's signature, and the strings must outlive the spawn.
bool TestCa::Run(const std::vector<std::string>& arguments) {
  std::vector<char*> argv{const_cast<char*>(kOpenssl)};
  for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  const std::string log = (dir_ / "openssl.log").string();
  // Descriptors 1 and 2 both open openssl.log for appending, so the output of every run is kept in
  // order for Errors().
  posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
  posix_spawn_file_actions_addopen(&actions, 2, log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
  pid_t pid = -1;
  const bool started = posix_spawn(&pid, kOpenssl, &actions, nullptr, argv.data(), environ) == 0;
  posix_spawn_file_actions_destroy(&actions);
  int status = 0;
  // True only when the child started, was reaped and exited with status 0.
  return started && waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool TestCa::Create() {
  fs::create_directories(dir_);
  std::ofstream(dir_ / "ca.cnf") << CaConfig(dir_);
  std::ofstream(dir_ / "index.txt");
  // The serial file starts numbering certificates issued by `openssl ca` at 01. The empty
  // index.txt is the database that command needs.
  std::ofstream(dir_ / "serial") << "01\n";
  const std::string config = (dir_ / "ca.cnf").string();
  const std::string d = dir_.string() + "/";
  // The steps are chained with &&, so a failed step stops the ones after it. First a self-signed
  // root with root_ext, then an intermediate request, then the root signs that request with
  // int_ext. pathlen:0 limits the intermediate to signing end certificates.
  return Run(Join({"req", "-x509", "-config", config, "-keyout", d + "root.key", "-out", d + "root.pem", "-days", "30",
                   "-subj", "/CN=" + name_, "-extensions", "root_ext"},
                  kNewKey)) &&
         Run(Join({"req", "-new", "-config", config, "-keyout", d + "int.key", "-out", d + "int.csr", "-subj",
                   "/CN=" + name_ + " Intermediate"},
                  kNewKey)) &&
         Run({"ca", "-batch", "-config", config, "-cert", d + "root.pem", "-keyfile", d + "root.key", "-in",
              d + "int.csr", "-out", d + "int.pem", "-extensions", "int_ext", "-days", "30", "-notext"});
}

TestCa::Issued TestCa::Issue(const std::string& commonName, const std::string& from, const std::string& until) {
  const std::string stem = dir_.string() + "/server" + std::to_string(++issued_);
  // Each server gets its own extension file that puts commonName into subjectAltName as a DNS
  // name.
  std::ofstream(stem + ".ext") << "[server_ext]\nbasicConstraints = CA:FALSE\nkeyUsage = critical,digitalSignature\n"
                               << "extendedKeyUsage = serverAuth\nsubjectAltName = DNS:" << commonName << "\n";
  const std::string config = (dir_ / "ca.cnf").string();
  std::vector<std::string> sign{"ca",          "-batch",
                                "-config",     config,
                                "-cert",       (dir_ / "int.pem").string(),
                                "-keyfile",    (dir_ / "int.key").string(),
                                "-in",         stem + ".csr",
                                "-out",        stem + ".pem",
                                "-extfile",    stem + ".ext",
                                "-extensions", "server_ext",
                                "-notext"};
  // An empty `from` means valid from now for one day; `until` is read only when `from` is given.
  if (from.empty())
    sign.insert(sign.end(), {"-days", "1"});
  else
    sign.insert(sign.end(), {"-startdate", from, "-enddate", until});
  // The key and request are made first, then the intermediate signs them; a failure at either step
  // returns empty paths.
  if (!Run(Join({"req", "-new", "-config", config, "-keyout", stem + ".key", "-out", stem + ".csr", "-subj",
                 "/CN=" + commonName},
                kNewKey)) ||
      !Run(sign))
    return {};
  std::ifstream server(stem + ".pem"), intermediate(dir_ / "int.pem");
  // The chain file holds the server certificate followed by the intermediate's, in the order a
  // server sends them.
  std::ofstream(stem + "-chain.pem") << std::string(std::istreambuf_iterator<char>(server), {})
                                     << std::string(std::istreambuf_iterator<char>(intermediate), {});
  return {stem + "-chain.pem", stem + ".key"};
}

std::string TestCa::Errors() const {
  std::ifstream in(dir_ / "openssl.log");
  // The whole log of every openssl run so far, or empty when none has written to it.
  return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace parlavo::test
