// Size and making time of a one-minute message's mail attachment, as 16-bit
// WAV and as Opus: one minute of the test speech (tests/data/speech.alw
// repeated), converted as the mailer converts a call.
//   mail_attachment_bench [SOURCE_DIR]

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "audio/wav_writer.h"
#include "mail/opus_file.h"

namespace {

namespace fs = std::filesystem;
// Builds one minute of A-law speech by repeating the test file, writes it as CALL0001.ALW into a
// temporary directory named after the process id, then times one conversion to 16-bit WAV and one
// to Opus and prints both sizes, the times, the size ratio and the base64 sizes a mail would
// carry. kMinuteBytes is 60 × 8000 because each A-law byte is one sample at 8000 Hz.
constexpr size_t kMinuteBytes = 60 * 8000;

double Seconds(const std::chrono::steady_clock::time_point& start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

int main(int argc, char** argv) {
  const fs::path source = fs::path(argc > 1 ? argv[1] : PARLAVO_SOURCE_DIR) / "tests/data/speech.alw";
  std::ifstream in(source, std::ios::binary);
  // Reads the whole file at once; a missing or unreadable file leaves the string empty, which the
  // check below reports.
  const std::string speech(std::istreambuf_iterator<char>(in), {});
  if (speech.empty()) {
    std::fprintf(stderr, "mail_attachment_bench: cannot read %s\n", source.c_str());
    return 1;
  }
  const fs::path dir = fs::temp_directory_path() / ("mail-bench-" + std::to_string(getpid()));
  fs::create_directories(dir);
  std::string minute;
  while (minute.size() < kMinuteBytes) minute += speech;
  minute.resize(kMinuteBytes);
  std::ofstream((dir / "CALL0001.ALW").string(), std::ios::binary) << minute;

  auto start = std::chrono::steady_clock::now();
  parlavo::audio::ConvertAlwToWav((dir / "CALL0001.ALW").string(), (dir / "a.wav").string(), false);
  const double wavSeconds = Seconds(start);
  start = std::chrono::steady_clock::now();
  parlavo::mail::ConvertAlwToOpus((dir / "CALL0001.ALW").string(), (dir / "a.opus").string());
  const double opusSeconds = Seconds(start);
  const auto wavBytes = fs::file_size(dir / "a.wav"), opusBytes = fs::file_size(dir / "a.opus");
  std::printf("one-minute message: WAV %ju bytes (%.1f ms to make), Opus %ju bytes (%.1f ms to make), %.1fx smaller\n",
              static_cast<uintmax_t>(wavBytes), wavSeconds * 1000, static_cast<uintmax_t>(opusBytes),
              opusSeconds * 1000, static_cast<double>(wavBytes) / static_cast<double>(opusBytes));
  // Base64 turns every started group of 3 bytes into 4 characters, so 1000 bytes give (1000 + 2) /
  // 3 * 4 = 1336; line breaks in the mail are not counted.
  std::printf("base64 in the mail: WAV %ju bytes, Opus %ju bytes\n", static_cast<uintmax_t>((wavBytes + 2) / 3 * 4),
              static_cast<uintmax_t>((opusBytes + 2) / 3 * 4));
  fs::remove_all(dir);
  return 0;
}
