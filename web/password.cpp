/*
 * Keeps the owner's password as one line in a file. SetOwnerPassword hashes the password with
 * Argon2id at libsodium's interactive limits and replaces the file through AtomicFile.
 * CheckOwnerPassword and HasOwnerPassword read that line back through StoredHash.
 */
#include "web/password.h"

#include <sodium.h>

#include <fstream>
#include <mutex>

#include "platform/atomic_file.h"

namespace parlavo::web {
namespace {

// Serializes crypto_pwhash_str_verify calls.
std::mutex checkMutex;

bool SodiumReady() { return sodium_init() >= 0; }

std::string StoredHash() {
  std::ifstream in(kPasswordFile, std::ios::binary);
  std::string hash;
  std::getline(in, hash);
  // A hash string plus its terminator fits in crypto_pwhash_STRBYTES, so a line that long or
  // longer reads as no hash; a missing file gives "" as well.
  return hash.size() < crypto_pwhash_STRBYTES ? hash : std::string();
}

}  // namespace

std::string SetOwnerPassword(const std::string& password) {
  if (password.empty()) return "the password is empty";
  if (password.size() > kMaxPasswordBytes) return "the password is too long";
  if (!SodiumReady()) return "libsodium cannot start";
  char hash[crypto_pwhash_STRBYTES];
  if (crypto_pwhash_str_alg(hash, password.data(), password.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                            crypto_pwhash_MEMLIMIT_INTERACTIVE, crypto_pwhash_ALG_ARGON2ID13) != 0)
    return "out of memory while hashing the password";
  // The newline ends the line that StoredHash reads with getline.
  const std::string line = std::string(hash) + "\n";
  os::AtomicFile file(kPasswordFile, 0600);
  if (!file.ok() || !file.Write(line.data(), line.size()) || !file.Commit(true))
    return std::string("cannot write ") + kPasswordFile;
  return "";
}

bool CheckOwnerPassword(const std::string& password) {
  if (password.empty() || password.size() > kMaxPasswordBytes || !SodiumReady()) return false;
  const std::string hash = StoredHash();
  if (hash.empty()) return false;
  // Taken only after the cheap checks, so empty, overlong or hash-less attempts never wait for it.
  std::lock_guard lock(checkMutex);
  return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

bool HasOwnerPassword() { return !StoredHash().empty(); }

}  // namespace parlavo::web
