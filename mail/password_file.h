#pragma once
// The mail password, kept apart from PARLAVO.CFG in a file of the data
// directory that only the user may read (mode 0600). A file that others can
// read is refused, so a password never works from a file that gives it away.

#include <optional>
#include <string>

namespace parlavo::mail {

inline constexpr const char* kPasswordFile = "mail.pwd";

struct PasswordRead {
  std::optional<std::string> password;  // nullopt: none set, or refused
  std::string error;                    // why it was refused; empty when none is set or it was read
};

PasswordRead ReadMailPassword(const std::string& file = kPasswordFile);
// Replaces the file atomically with mode 0600; the empty text on success,
// else what went wrong.
std::string WriteMailPassword(const std::string& password, const std::string& file = kPasswordFile);

}  // namespace parlavo::mail
