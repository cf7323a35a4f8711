#pragma once
// The modem's result codes standing in for modem lines on ports without
// them: received bytes are looked at line by line (a line ends at CR or LF).
// Without carrier, a line holding the ring text is a ring and a line
// beginning with "CONNECT" turns the carrier on; with carrier the bytes are
// data, and a line ending in "NO CARRIER" turns it off and is kept out of
// the data.

#include <atomic>
#include <cstdint>
#include <mutex>
#include <span>
#include <string>
#include <vector>

namespace parlavo::modem {

class ResultCodes {
 public:
  void SetRingText(const std::string& ring);
  // Looks at `bytes` up to the end of the first line that changes the
  // carrier (all of them when none does; `used` tells how many), appends the
  // ones that stay in the input queue to `kept`, and returns the events they
  // signal (kEvRing, kEvRlsd).
  unsigned Scan(std::span<const uint8_t> bytes, std::vector<uint8_t>& kept, size_t& used);
  bool Carrier() const { return carrier_; }
  void ForgetCarrier() { carrier_ = false; }

 private:
  unsigned EndLine(std::vector<uint8_t>& kept);

  std::mutex ringLock_;
  std::string ring_ = "RING";
  std::string line_;                 // the current line, its last 256 characters
  bool truncated_ = false;           // line_ lost its beginning
  bool afterCarrierChange_ = false;  // line ends after "CONNECT" or "NO CARRIER" are dropped
  size_t lineBytesInScan_ = 0;       // bytes of line_ that came in the current scan
  std::atomic<bool> carrier_{false};
};

}  // namespace parlavo::modem
