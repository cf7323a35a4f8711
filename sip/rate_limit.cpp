/*
 * Token buckets, one per address plus the shared all_ bucket. When the map is full, Allow first
 * drops buckets that would have refilled to kBurst by now. It then takes a token from the
 * address's bucket, and only on success one from the shared bucket.
 */
#include "sip/rate_limit.h"

#include <algorithm>

namespace parlavo::sip {

bool RateLimit::Take(Bucket& bucket, double perSecond, double burst, int64_t nowMs) {
  // A clock that goes backwards counts as no time passed; e.g. 400 ms at 5 per second adds 2
  // tokens, capped at burst.
  const double elapsed = static_cast<double>(std::max<int64_t>(nowMs - bucket.lastMs, 0)) / 1000.0;
  bucket.tokens = std::min(burst, bucket.tokens + elapsed * perSecond);
  bucket.lastMs = nowMs;
  if (bucket.tokens < 1) return false;
  bucket.tokens -= 1;
  return true;
}

void RateLimit::ForgetFullBuckets(int64_t nowMs) {
  std::erase_if(buckets_, [nowMs](const auto& entry) {
    const Bucket& bucket = entry.second;
    // A bucket that is full by now behaves like a fresh one, so forgetting it changes no answer.
    return bucket.tokens + static_cast<double>(nowMs - bucket.lastMs) / 1000.0 * kPerSecond >= kBurst;
  });
}

bool RateLimit::Allow(const std::string& address, int64_t nowMs) {
  if (!allStarted_) {
    allStarted_ = true;
    // The shared bucket starts full at the first request's time, not at time 0.
    all_ = {kAllPerSecond, nowMs};
  }
  if (!buckets_.contains(address) && buckets_.size() >= kMaxAddresses) ForgetFullBuckets(nowMs);
  if (!buckets_.contains(address) && buckets_.size() >= kMaxAddresses) return false;
  auto [entry, added] = buckets_.try_emplace(address, Bucket{kBurst, nowMs});
  // A refusal by the address bucket costs the shared bucket nothing; a refusal by the shared one
  // still spends the address's token.
  if (!Take(entry->second, kPerSecond, kBurst, nowMs)) return false;
  return Take(all_, kAllPerSecond, kAllPerSecond, nowMs);
}

}  // namespace parlavo::sip
