#pragma once
// The parts of a file a Range header asks for (bytes=..., RFC 9110), made
// to fit the file: sorted, with overlapping and adjacent parts joined, so
// an answer never sends a byte twice or leaves one out.

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace parlavo::web {

inline constexpr size_t kMaxRanges = 8;

struct ByteRange {
  uint64_t first = 0;
  uint64_t length = 0;
};

// An empty vector: the whole file (no header, another unit than bytes, or
// more than kMaxRanges parts). Nothing: no byte asked for exists or the
// header is malformed (answered 416).
std::optional<std::vector<ByteRange>> RangesInFile(std::string_view header, uint64_t size);

}  // namespace parlavo::web
