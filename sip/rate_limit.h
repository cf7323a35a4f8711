#pragma once
// How often requests from one address are answered: a token bucket per
// address (kPerSecond refilled, kBurst at most) and one for all addresses
// together, so a flood from many (or forged) addresses costs little. Used
// for requests the back end refuses; requests from the registrar are never
// limited, so a scanner's burst cannot starve the real call. Times are
// milliseconds of the clock service.

#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>

namespace parlavo::sip {

class RateLimit {
 public:
  static constexpr double kPerSecond = 5;
  static constexpr double kBurst = 10;
  static constexpr double kAllPerSecond = 50;
  static constexpr size_t kMaxAddresses = 256;

  // True when a request from `address` at `nowMs` may be answered.
  bool Allow(const std::string& address, int64_t nowMs);

 private:
  struct Bucket {
    double tokens = 0;
    int64_t lastMs = 0;
  };
  static bool Take(Bucket& bucket, double perSecond, double burst, int64_t nowMs);
  void ForgetFullBuckets(int64_t nowMs);

  std::unordered_map<std::string, Bucket> buckets_;
  Bucket all_{kAllPerSecond, 0};
  bool allStarted_ = false;
};

}  // namespace parlavo::sip
