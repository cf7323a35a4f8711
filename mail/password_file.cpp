/*
 * Reads and writes the mail password through the secret-file helpers, prefixing their messages
 * with "MAIL: ".
 */
#include "mail/password_file.h"

#include "platform/secret_file.h"

namespace parlavo::mail {

PasswordRead ReadMailPassword(const std::string& file) {
  os::SecretRead read = os::ReadSecretFile(file, "MAIL: ");
  return {std::move(read.secret), std::move(read.error)};
}

std::string WriteMailPassword(const std::string& password, const std::string& file) {
  return os::WriteSecretFile(password, file, "MAIL: ");
}

}  // namespace parlavo::mail
