#pragma once
// Login sessions: a random 256-bit token in the browser's cookie and a
// second random token the page sends in a header with every change
// (against cross-site forgery). Only hashes of session tokens are kept, and
// a session ends at its expiry, at logout or when the oldest of too many
// sessions is dropped.

#include <chrono>
#include <map>
#include <mutex>
#include <optional>
#include <string>

namespace parlavo::web {

using TimePoint = std::chrono::steady_clock::time_point;

inline constexpr std::chrono::hours kSessionLifetime{12};
inline constexpr size_t kMaxSessions = 32;

struct NewSession {
  std::string token;
  std::string csrfToken;
};

class SessionTable {
 public:
  NewSession Create(TimePoint now);
  // The session's forgery token, or nothing when `token` is unknown or expired.
  std::optional<std::string> CsrfToken(const std::string& token, TimePoint now);
  void Remove(const std::string& token);

 private:
  struct Session {
    std::string csrfToken;
    TimePoint expires;
  };
  std::mutex mutex_;
  std::map<std::string, Session> sessions_;  // by token hash
};

// Random bytes as lower-case hex, 2 * `bytes` characters.
std::string RandomHex(size_t bytes);
// Compares in time independent of where the texts differ.
bool SameSecret(const std::string& a, const std::string& b);

}  // namespace parlavo::web
