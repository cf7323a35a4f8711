/*
 * Turns a Range header value into byte spans of a file of known size. RangesInFile trims the
 * header, requires the "bytes=" unit and splits it at commas. Part turns each spec into a start
 * and a length clamped to the file, with Number accepting only a decimal that fills the whole
 * text. The kept spans are then sorted by start and merged.
 */
#include "web/byte_ranges.h"

#include <algorithm>
#include <charconv>

namespace parlavo::web {
namespace {

// Only spaces and tabs are removed.
std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

// A whole decimal number, or nothing ("" is nothing too).
std::optional<uint64_t> Number(std::string_view text) {
  uint64_t value = 0;
  // from_chars takes no sign or space and reports overflow as an error, so "+5", " 5" and a value
  // beyond uint64 all give nothing.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// One "first-last", "first-" or "-suffix" part in a file of `size` bytes;
// nothing when malformed, a zero length when no byte of it exists.
std::optional<ByteRange> Part(std::string_view spec, uint64_t size) {
  const size_t dash = spec.find('-');
  if (dash == std::string_view::npos) return std::nullopt;
  const std::string_view firstText = spec.substr(0, dash);
  const std::string_view lastText = spec.substr(dash + 1);
  // A suffix asks for the last bytes: in a 1000-byte file "-200" gives {800, 200}, "-5000" gives
  // {0, 1000}, and "-0" a zero length that is dropped later.
  if (firstText.empty()) {
    const auto suffix = Number(lastText);
    if (!suffix) return std::nullopt;
    const uint64_t length = std::min(*suffix, size);
    return ByteRange{size - length, length};
  }
  const auto first = Number(firstText);
  // An open end stands for UINT64_MAX and is clamped to size - 1: in a 1000-byte file "500-" gives
  // {500, 500} and "990-2000" gives {990, 10}.
  const auto last = lastText.empty() ? std::optional<uint64_t>(UINT64_MAX) : Number(lastText);
  if (!first || !last || *last < *first) return std::nullopt;
  // A start at or past the end keeps its start but gets length 0, e.g. "1000-1200" in a 1000-byte
  // file; in an empty file every such spec lands here.
  if (*first >= size) return ByteRange{*first, 0};
  return ByteRange{*first, std::min(*last, size - 1) - *first + 1};
}

}  // namespace

std::optional<std::vector<ByteRange>> RangesInFile(std::string_view header, uint64_t size) {
  header = Trimmed(header);
  constexpr std::string_view kUnit = "bytes=";
  // Another unit, or no header at all, means the whole file.
  if (!header.starts_with(kUnit)) return std::vector<ByteRange>{};
  header.remove_prefix(kUnit.size());
  std::vector<ByteRange> parts;
  size_t specs = 0;
  while (!header.empty()) {
    const size_t comma = std::min(header.find(','), header.size());
    const std::string_view spec = Trimmed(header.substr(0, comma));
    // Without a comma `comma` equals the size, so the min keeps the prefix removal inside the
    // text.
    header.remove_prefix(std::min(comma + 1, header.size()));
    // Empty specs, as in "bytes=0-1,,5-6", are skipped and not counted.
    if (spec.empty()) continue;
    // The ninth non-empty spec makes the whole header ignored, and the whole file is served.
    if (++specs > kMaxRanges) return std::vector<ByteRange>{};
    const auto part = Part(spec, size);
    // One malformed spec makes the whole header unanswerable.
    if (!part) return std::nullopt;
    if (part->length > 0) parts.push_back(*part);
  }
  // Reached when every spec lay past the end of the file.
  if (parts.empty()) return std::nullopt;
  std::sort(parts.begin(), parts.end(), [](const ByteRange& a, const ByteRange& b) { return a.first < b.first; });
  // The first span is visited again by the loop, which leaves its length unchanged.
  std::vector<ByteRange> joined{parts.front()};
  for (const ByteRange& part : parts) {
    ByteRange& last = joined.back();
    // Touching spans merge too: {0,100}, {100,50} and {120,10} become {0,150}, while {200,10}
    // would stay a separate span.
    if (part.first <= last.first + last.length) {
      last.length = std::max(last.first + last.length, part.first + part.length) - last.first;
    } else {
      joined.push_back(part);
    }
  }
  return joined;
}

}  // namespace parlavo::web
