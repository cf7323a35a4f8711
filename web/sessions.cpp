/*
 * Keeps login sessions in a map keyed by a hash of the cookie token, so the table never holds a
 * token itself. Create, CsrfToken and Remove hash the token the same way and take the mutex before
 * touching the map. Tokens come from libsodium's random source, and secrets are compared with its
 * constant-time compare.
 */
#include "web/sessions.h"

#include <sodium.h>

#include <algorithm>
#include <vector>

namespace parlavo::web {
namespace {

std::string Hex(const unsigned char* bytes, size_t size) {
  // One extra byte because sodium_bin2hex writes a closing NUL, which pop_back then drops: 32
  // bytes give a 65-byte buffer and 64 hex characters.
  std::string hex(size * 2 + 1, '\0');
  sodium_bin2hex(hex.data(), hex.size(), bytes, size);
  hex.pop_back();
  return hex;
}

std::string TokenHash(const std::string& token) {
  unsigned char hash[crypto_generichash_BYTES];
  crypto_generichash(hash, sizeof hash, reinterpret_cast<const unsigned char*>(token.data()), token.size(), nullptr,
                     0);
  return Hex(hash, sizeof hash);
}

}  // namespace

std::string RandomHex(size_t bytes) {
  // sodium_init returns a negative value only on failure; repeated calls are harmless.
  if (sodium_init() < 0) std::abort();  // no safe randomness: never hand out guessable tokens
  std::vector<unsigned char> random(bytes);
  randombytes_buf(random.data(), random.size());
  return Hex(random.data(), random.size());
}

bool SameSecret(const std::string& a, const std::string& b) {
  // Lengths are checked first because sodium_memcmp compares equal-sized buffers; only the
  // contents are compared in constant time.
  return a.size() == b.size() && sodium_memcmp(a.data(), b.data(), a.size()) == 0;
}

NewSession SessionTable::Create(TimePoint now) {
  NewSession session{RandomHex(32), RandomHex(32)};
  std::lock_guard lock(mutex_);
  // Expired sessions are dropped first, so the cap counts only live ones.
  std::erase_if(sessions_, [now](const auto& entry) { return entry.second.expires <= now; });
  // Every session lives kSessionLifetime, so the earliest expiry is the oldest login; with 32 live
  // sessions, a 33rd login evicts that one.
  if (sessions_.size() >= kMaxSessions) {
    const auto oldest = std::min_element(sessions_.begin(), sessions_.end(), [](const auto& a, const auto& b) {
      return a.second.expires < b.second.expires;
    });
    sessions_.erase(oldest);
  }
  sessions_[TokenHash(session.token)] = {session.csrfToken, now + kSessionLifetime};
  return session;
}

std::optional<std::string> SessionTable::CsrfToken(const std::string& token, TimePoint now) {
  if (token.empty()) return std::nullopt;
  std::lock_guard lock(mutex_);
  const auto it = sessions_.find(TokenHash(token));
  if (it == sessions_.end()) return std::nullopt;
  // Expiry is checked on lookup, and an expired entry is erased then.
  if (it->second.expires <= now) {
    sessions_.erase(it);
    return std::nullopt;
  }
  return it->second.csrfToken;
}

void SessionTable::Remove(const std::string& token) {
  std::lock_guard lock(mutex_);
  sessions_.erase(TokenHash(token));
}

}  // namespace parlavo::web
