/*
 * Turns a call's .ALW file, one A-law byte per sample at 8000 Hz, into a mono Ogg Opus file.
 * EncodeAll reads fixed chunks, expands each byte to a 16-bit sample and feeds the encoder. It
 * drains the encoder at the end of the file. ConvertAlwToOpus opens the source and sets up
 * comments and the encoder, tuned to kOpusBitrate and voice, with ownership held by unique_ptrs
 * whose Closer frees each kind of handle.
 */
#include "mail/opus_file.h"

#include <opus/opusenc.h>

#include <array>
#include <cstdio>
#include <memory>

#include "audio/g711.h"

namespace parlavo::mail {
namespace {

constexpr int kLineRate = 8000;
constexpr size_t kChunkBytes = 4096;

struct Closer {
  void operator()(std::FILE* f) const { std::fclose(f); }
  void operator()(OggOpusComments* c) const { ope_comments_destroy(c); }
  void operator()(OggOpusEnc* e) const { ope_encoder_destroy(e); }
};

bool EncodeAll(std::FILE* in, OggOpusEnc* encoder) {
  std::array<uint8_t, kChunkBytes> bytes;
  // One sample per byte, so both arrays have the same length.
  std::array<int16_t, kChunkBytes> samples;
  size_t count;
  while ((count = std::fread(bytes.data(), 1, bytes.size(), in)) > 0) {
    for (size_t i = 0; i < count; ++i) samples[i] = audio::AlawToLinear(bytes[i]);
    // For mono input, the count of samples is also the count per channel that the encoder expects.
    if (ope_encoder_write(encoder, samples.data(), static_cast<int>(count)) != OPE_OK) return false;
  }
  // ferror tells a read error apart from the end of the file; drain writes out the samples still
  // buffered.
  return !std::ferror(in) && ope_encoder_drain(encoder) == OPE_OK;
}

}  // namespace

bool ConvertAlwToOpus(const std::string& source, const std::string& target) {
  // The unique_ptrs are destroyed in reverse order: the encoder, then the comments, then the input
  // file.
  std::unique_ptr<std::FILE, Closer> in(std::fopen(source.c_str(), "rb"));
  std::unique_ptr<OggOpusComments, Closer> comments(ope_comments_create());
  if (!in || !comments) return false;
  ope_comments_add(comments.get(), "ENCODER", "Parlavo");
  int error = OPE_OK;
  std::unique_ptr<OggOpusEnc, Closer> encoder(
      ope_encoder_create_file(target.c_str(), comments.get(), kLineRate, 1, 0, &error));
  if (!encoder || error != OPE_OK) return false;
  ope_encoder_ctl(encoder.get(), OPUS_SET_BITRATE(kOpusBitrate));
  ope_encoder_ctl(encoder.get(), OPUS_SET_SIGNAL(OPUS_SIGNAL_VOICE));
  return EncodeAll(in.get(), encoder.get());
}

}  // namespace parlavo::mail
