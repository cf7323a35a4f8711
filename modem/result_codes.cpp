#include "modem/result_codes.h"

#include "modem/serial_port.h"

namespace parlavo::modem {
namespace {

constexpr size_t kLineChars = 256;
constexpr std::string_view kConnect = "CONNECT";
constexpr std::string_view kNoCarrier = "NO CARRIER";

}  // namespace

void ResultCodes::SetRingText(const std::string& ring) {
  std::lock_guard lock(ringLock_);
  ring_ = ring;
}

unsigned ResultCodes::Scan(std::span<const uint8_t> bytes, std::vector<uint8_t>& kept, size_t& used) {
  unsigned events = 0;
  lineBytesInScan_ = 0;
  for (used = 0; used < bytes.size();) {
    const uint8_t byte = bytes[used++];
    if (byte == '\r' || byte == '\n') {
      const unsigned ended = EndLine(kept);
      events |= ended;
      if (ended & kEvRlsd) afterCarrierChange_ = true;
      if (!afterCarrierChange_) kept.push_back(byte);  // a result code's line ends are no data
      line_.clear();
      truncated_ = false;
      lineBytesInScan_ = 0;
      if (ended & kEvRlsd) break;  // each carrier change is reported on its own
      continue;
    }
    afterCarrierChange_ = false;
    kept.push_back(byte);
    ++lineBytesInScan_;
    line_ += static_cast<char>(byte);
    if (line_.size() > kLineChars) {
      line_.erase(0, line_.size() - kLineChars);
      truncated_ = true;
    }
  }
  return events;
}

// Judges the line that has just ended.
unsigned ResultCodes::EndLine(std::vector<uint8_t>& kept) {
  if (carrier_) {
    if (!line_.ends_with(kNoCarrier)) return 0;
    carrier_ = false;
    // Keep the result code (and the line ends just before it) out of the
    // data, as far as it came in this scan.
    if (lineBytesInScan_ >= kNoCarrier.size()) {
      size_t cut = kept.size() - kNoCarrier.size();
      while (cut > 0 && (kept[cut - 1] == '\r' || kept[cut - 1] == '\n')) --cut;
      kept.resize(cut);
    }
    return kEvRlsd;
  }
  if (!truncated_ && line_.starts_with(kConnect)) {
    carrier_ = true;
    return kEvRlsd;
  }
  std::lock_guard lock(ringLock_);
  if (!ring_.empty() && line_.find(ring_) != std::string::npos) return kEvRing;
  return 0;
}

}  // namespace parlavo::modem
