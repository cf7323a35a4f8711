/*
 * Converts a WAV stream to line bytes: the header result is mapped to ConvertStatus, the rate is
 * checked, and WavFrameReader then feeds pieces of frames either straight to LineByteWriter or
 * through a PolyphaseResampler first. LineByteWriter passes each value through LinearToAlaw and
 * ReverseBits and hands the piece to the sink; a false from the sink stops at once with
 * kWriteError. Progress counts source frames against the header's frameCount, even when resampling
 * changes the output length.
 */
#include "audio/wav_to_alw.h"

#include <vector>

#include "audio/g711.h"
#include "audio/resampler.h"
#include "audio/wav_reader.h"

namespace parlavo::audio {
namespace {

// Equal to the reader's per-call cap, so each Read can fill a whole piece.
constexpr size_t kPieceFrames = 16384;

// Encodes linear values as line bytes and hands them on.
class LineByteWriter {
 public:
  explicit LineByteWriter(const LineByteSink& sink) : sink_(sink) {}

  bool Write(std::span<const int16_t> values) {
    // bytes_ is reused across calls; an empty input still calls the sink with an empty span.
    bytes_.resize(values.size());
    for (size_t i = 0; i < values.size(); ++i) bytes_[i] = ReverseBits(LinearToAlaw(values[i]));
    return sink_(bytes_);
  }

 private:
  // Held by reference: the sink must outlive the writer, which holds for both ConvertWavStream
  // overloads.
  const LineByteSink& sink_;
  std::vector<uint8_t> bytes_;
};

ConvertStatus FromHeader(WavStatus status) {
  switch (status) {
    case WavStatus::kNotWave:
      return ConvertStatus::kNotWave;
    case WavStatus::kEmpty:
      return ConvertStatus::kEmpty;
    case WavStatus::kBadChannels:
      return ConvertStatus::kBadChannels;
    case WavStatus::kOk:
      break;
  }
  // Reached only for kOk, which ConvertWavStream never passes in.
  return ConvertStatus::kDone;
}

// Reads every frame, hands each piece to `convert` (which writes it) and reports progress.
template <typename Convert>
ConvertStatus ForEachPiece(WavFrameReader& reader, uint64_t total, const ConvertProgress& progress, Convert convert) {
  std::vector<int16_t> piece(kPieceFrames);
  uint64_t done = 0;
  // Read returns 0 both at the end and after a read error; Failed() tells them apart below.
  while (const size_t frames = reader.Read(piece)) {
    if (!convert(std::span<const int16_t>(piece.data(), frames))) return ConvertStatus::kWriteError;
    done += frames;
    if (progress) progress(done, total);
  }
  return reader.Failed() ? ConvertStatus::kReadError : ConvertStatus::kDone;
}

ConvertStatus ConvertDirect(WavFrameReader& reader, const WavFormat& format, LineByteWriter& writer,
                            const ConvertProgress& progress) {
  return ForEachPiece(reader, format.frameCount, progress,
                      [&](std::span<const int16_t> values) { return writer.Write(values); });
}

ConvertStatus ConvertResampled(WavFrameReader& reader, const WavFormat& format, LineByteWriter& writer,
                               const ConvertProgress& progress) {
  const FilterDesign design = DesignFilter(format.sampleRate);
  const std::vector<int32_t> coefficients = BuildCoefficients(design);
  PolyphaseResampler resampler(design, coefficients);
  std::vector<int16_t> out;
  const ConvertStatus status = ForEachPiece(reader, format.frameCount, progress, [&](std::span<const int16_t> in) {
    out.clear();
    resampler.Push(in, out);
    return writer.Write(out);
  });
  // After a failed piece Finish is skipped, so no filter tail follows a partial output.
  if (status != ConvertStatus::kDone) return status;
  out.clear();
  // Whatever Finish adds is written as one last piece, after every source frame.
  resampler.Finish(out);
  return writer.Write(out) ? ConvertStatus::kDone : ConvertStatus::kWriteError;
}

}  // namespace

ConvertStatus ConvertWavStream(std::FILE* source, const LineByteSink& sink, const ConvertProgress& progress) {
  WavFormat format;
  if (const WavStatus header = ReadWavHeader(source, format); header != WavStatus::kOk) return FromHeader(header);
  // The rate is checked before the reader is built, so unsupported files are rejected without
  // seeking to the data.
  if (!IsSupportedRate(format.sampleRate)) return ConvertStatus::kBadRate;
  WavFrameReader reader(source, format);
  LineByteWriter writer(sink);
  if (IsDirectRate(format.sampleRate)) return ConvertDirect(reader, format, writer, progress);
  return ConvertResampled(reader, format, writer, progress);
}

ConvertStatus ConvertWavStream(std::FILE* source, std::FILE* target, const ConvertProgress& progress) {
  const LineByteSink sink = [target](std::span<const uint8_t> bytes) {
    // Succeeds only when fwrite takes every byte; an empty piece writes nothing and counts as
    // success.
    return std::fwrite(bytes.data(), 1, bytes.size(), target) == bytes.size();
  };
  return ConvertWavStream(source, sink, progress);
}

std::string ConvertStatusText(ConvertStatus status, const std::string& file) {
  switch (status) {
    case ConvertStatus::kDone:
      break;
    case ConvertStatus::kNotWave:
      return "Not a WAVE-file: " + file + "!";
    case ConvertStatus::kEmpty:
      return "WAVE-file is empty: " + file + "!";
    case ConvertStatus::kBadChannels:
      return "Error num channels: " + file + "!";
    case ConvertStatus::kBadRate:
      return "Sample rate not supported (" + std::to_string(kMinSourceRate) + " to " + std::to_string(kMaxSourceRate) +
             " Hz): " + file + "!";
    case ConvertStatus::kReadError:
      return "Error reading: " + file + "!";
    case ConvertStatus::kWriteError:
      return "Error writing: " + file + "!";
  }
  // kDone falls through to here and yields an empty string.
  return {};
}

}  // namespace parlavo::audio
