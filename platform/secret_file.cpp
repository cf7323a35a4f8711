/*
 * Reads and writes a single-line password file that only its owner may access. Reading refuses
 * anything that is not a regular file or that grants any group or other permission bit. Writing
 * goes through AtomicFile with mode 0600 and a durable commit.
 */
#include "platform/secret_file.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <fstream>

#include "platform/atomic_file.h"

namespace parlavo::os {
namespace {

// Reading stops after this many bytes; anything longer is cut off.
constexpr size_t kMaxSecretBytes = 4096;
constexpr mode_t kOwnerOnly = S_IRUSR | S_IWUSR;

}  // namespace

SecretRead ReadSecretFile(const std::string& file, const std::string& prefix) {
  struct stat info{};
  // A missing or unreadable path counts as no password set, with no error.
  if (stat(file.c_str(), &info) != 0) return {};
  if (!S_ISREG(info.st_mode)) return {std::nullopt, prefix + file + " is not a file."};
  if (info.st_mode & (S_IRWXG | S_IRWXO))
    return {std::nullopt, prefix + file + " can be read by others; make it readable only by you (chmod 600 " + file +
                              ") and set the password again."};
  std::ifstream in(file, std::ios::binary);
  std::string secret(kMaxSecretBytes, '\0');
  in.read(secret.data(), kMaxSecretBytes);
  secret.resize(static_cast<size_t>(in.gcount()));
  while (!secret.empty() && (secret.back() == '\n' || secret.back() == '\r')) secret.pop_back();
  return {secret, {}};
}

std::string WriteSecretFile(const std::string& secret, const std::string& file, const std::string& prefix) {
  // A line break would be stripped or split when read back, so it is refused.
  if (secret.find_first_of("\r\n") != std::string::npos) return prefix + "a password cannot hold a line break.";
  AtomicFile out(file, kOwnerOnly);
  const std::string text = secret + "\n";
  if (!out.ok() || !out.Write(text.data(), text.size()) || !out.Commit(true))
    return prefix + file + " could not be written: " + std::strerror(errno);
  return {};
}

}  // namespace parlavo::os
