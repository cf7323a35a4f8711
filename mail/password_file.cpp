#include "mail/password_file.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <fstream>

#include "platform/atomic_file.h"

namespace parlavo::mail {
namespace {

constexpr size_t kMaxPasswordBytes = 4096;
constexpr mode_t kOwnerOnly = S_IRUSR | S_IWUSR;

}  // namespace

PasswordRead ReadMailPassword(const std::string& file) {
  struct stat info{};
  if (stat(file.c_str(), &info) != 0) return {};
  if (!S_ISREG(info.st_mode)) return {std::nullopt, "MAIL: " + file + " is not a file."};
  if (info.st_mode & (S_IRWXG | S_IRWXO))
    return {std::nullopt, "MAIL: " + file + " can be read by others; make it readable only by you (chmod 600 " +
                              file + ") and set the password again."};
  std::ifstream in(file, std::ios::binary);
  std::string password(kMaxPasswordBytes, '\0');
  in.read(password.data(), kMaxPasswordBytes);
  password.resize(static_cast<size_t>(in.gcount()));
  while (!password.empty() && (password.back() == '\n' || password.back() == '\r')) password.pop_back();
  return {password, {}};
}

std::string WriteMailPassword(const std::string& password, const std::string& file) {
  if (password.find_first_of("\r\n") != std::string::npos) return "MAIL: a password cannot hold a line break.";
  os::AtomicFile out(file, kOwnerOnly);
  const std::string text = password + "\n";
  if (!out.ok() || !out.Write(text.data(), text.size()) || !out.Commit(true))
    return "MAIL: " + file + " could not be written: " + std::strerror(errno);
  return {};
}

}  // namespace parlavo::mail
