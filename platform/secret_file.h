#pragma once
// A password kept apart from PARLAVO.CFG in a file of the data directory
// that only the user may read (mode 0600). A file that others can read is
// refused, so a password never works from a file that gives it away. Texts
// begin with the caller's module prefix ("MAIL: ", "SIPAPI: ").

#include <optional>
#include <string>

namespace parlavo::os {

struct SecretRead {
  std::optional<std::string> secret;  // nullopt: none set, or refused
  std::string error;                  // why it was refused; empty when none is set or it was read
};

SecretRead ReadSecretFile(const std::string& file, const std::string& prefix);
// Replaces the file atomically with mode 0600; the empty text on success,
// else what went wrong.
std::string WriteSecretFile(const std::string& secret, const std::string& file, const std::string& prefix);

}  // namespace parlavo::os
