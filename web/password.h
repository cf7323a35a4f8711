#pragma once
// The owner's web password, kept only as an Argon2id hash (libsodium's
// crypto_pwhash_str) in WEB.PWD of the data directory, readable by the
// owner alone (0600).

#include <string>

namespace parlavo::web {

inline constexpr const char* kPasswordFile = "WEB.PWD";
inline constexpr size_t kMaxPasswordBytes = 1024;

// Hashes `password` and replaces WEB.PWD atomically. Returns "" or what went wrong.
std::string SetOwnerPassword(const std::string& password);
// True when WEB.PWD holds a hash that `password` matches. Checks run one at
// a time, so parallel attempts cannot multiply the hash's memory.
bool CheckOwnerPassword(const std::string& password);
bool HasOwnerPassword();

}  // namespace parlavo::web
