// DTMF detectors side by side: detector 1 (DtmfDetector), detector 2
// (StandardDtmfDetector) and spandsp's dtmf_rx over the same material:
// - a matrix of the 16 keys sent at levels × twists × frequency deviations ×
//   tone lengths × noise, every press followed by a 40 ms pause;
// - talk-off material: 30 minutes or more of espeak-ng speech in the eleven
//   interface languages at several levels, 10 minutes of music-like sound and
//   10 minutes of synthesised music (chords, sweeps and arpeggios in timbres
//   rich in harmonics, at -3 to -20 dBFS).
// All of it passes the A-law codec and is fed in 2048-byte blocks; spandsp
// gets the decoded samples (decoding is not timed for it, ours includes it).
// Prints keys found / expected and false keys per row, and the speed of each
// detector in × real time (fastest of three runs). `--short` runs a few
// minutes of talk-off material only.

#include <spandsp.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "audio/dtmf.h"
#include "audio/dtmf_standard.h"
#include "audio/g711.h"
#include "tests/support/signal_kit.h"
#include "tests/support/synth_music.h"
#include "tests/support/talkoff_kit.h"

namespace {

using parlavo::audio::Law;
namespace test = parlavo::test;

constexpr size_t kBlockBytes = 2048;
constexpr std::string_view kAllKeys = "123A456B789C*0#D";
constexpr int kGapMs = 40;
constexpr int kRuns = 3;
constexpr int kDetectors = 3;
const char* const kDetectorNames[kDetectors] = {"detector 1", "detector 2", "spandsp dtmf_rx"};

// One piece of line audio and the keys it holds.
struct Piece {
  std::vector<uint8_t> line;
  std::vector<int16_t> linear;  // the line bytes decoded, for spandsp
  std::string keys;
};

Piece MakePiece(const test::Samples& audio, std::string keys) {
  Piece piece{test::ToAlawLine(audio), {}, std::move(keys)};
  piece.linear.resize(piece.line.size());
  std::transform(piece.line.begin(), piece.line.end(), piece.linear.begin(), parlavo::audio::AlawToLinear);
  return piece;
}

// A row of the table: pieces (indices) whose counts are summed.
struct Row {
  std::string name;
  std::vector<size_t> pieces;
};

// Keys each detector reports for a piece.
std::string RunDetector(int detector, const Piece& piece) {
  std::string keys;
  const auto collect = [&](char key, size_t) { keys += key; };
  const std::span<const uint8_t> line(piece.line);
  if (detector == 0) {
    parlavo::audio::DtmfDetector d;
    for (size_t at = 0; at < line.size(); at += kBlockBytes)
      d.Feed(line.subspan(at, std::min(kBlockBytes, line.size() - at)), Law::Alaw, collect);
  } else if (detector == 1) {
    parlavo::audio::StandardDtmfDetector d;
    for (size_t at = 0; at < line.size(); at += kBlockBytes)
      d.Feed(line.subspan(at, std::min(kBlockBytes, line.size() - at)), Law::Alaw, collect);
  } else {
    dtmf_rx_state_t* state = dtmf_rx_init(
        nullptr, [](void* user, const char* digits, int len) { static_cast<std::string*>(user)->append(digits, len); },
        &keys);
    for (size_t at = 0; at < piece.linear.size(); at += kBlockBytes)
      dtmf_rx(state, &piece.linear[at], static_cast<int>(std::min(kBlockBytes, piece.linear.size() - at)));
    dtmf_rx_free(state);
  }
  return keys;
}

struct Counts {
  size_t found = 0, expected = 0, falseKeys = 0;
  // Found: the longest run of sent keys that got holds in order; false: the
  // rest of got (wrong, repeated or unsent keys).
  void Add(const std::string& sent, const std::string& got) {
    std::vector<size_t> row(got.size() + 1, 0), next(got.size() + 1, 0);
    for (char key : sent) {
      for (size_t j = 0; j < got.size(); ++j) next[j + 1] = key == got[j] ? row[j] + 1 : std::max(row[j + 1], next[j]);
      row.swap(next);
    }
    found += row.back();
    falseKeys += got.size() - row.back();
    expected += sent.size();
  }
};

// The matrix. Level: the stronger tone in dBm0; twist: the other tone that
// many dB lower (positive: the column is the weaker, negative: the row);
// deviation of both frequencies; tone length; noise 15 dB below the power of
// the tone pair. Cells in the acceptance ranges expect every key once, the
// others none.
struct Cell {
  double level, twist, deviation;
  int toneMs;
  bool noise;
  bool Accepted() const { return level >= -30 && std::abs(twist) <= 6 && std::abs(deviation) <= 0.015 && toneMs >= 40; }
};

constexpr double kLevels[] = {-3, -10, -20, -30, -40};
constexpr double kTwists[] = {-10, -6, 0, 6, 10};
constexpr double kDeviations[] = {-0.035, -0.015, 0, 0.015, 0.035};
constexpr int kToneMs[] = {20, 40, 100};
constexpr bool kNoise[] = {false, true};

Piece MakeCell(const Cell& c, uint32_t seed) {
  const double strong = test::DbmToAmplitude(c.level), weak = test::DbmToAmplitude(c.level - std::abs(c.twist));
  const test::KeyTones tones{c.twist < 0 ? weak : strong, c.twist > 0 ? weak : strong, c.deviation, c.toneMs, kGapMs};
  test::Samples audio = test::DtmfLinear(kAllKeys, tones);
  if (c.noise) test::AddNoise(audio, std::sqrt((strong * strong + weak * weak) / 2 * std::pow(10.0, -1.5)), seed);
  return MakePiece(audio, c.Accepted() ? std::string(kAllKeys) : "");
}

std::string Format(const char* format, double value) {
  char text[64];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

struct Material {
  std::vector<Piece> pieces;
  std::vector<Row> rows;
  double seconds = 0;
};

// Cells in a list; rows per value of each axis over all other axes.
void AddMatrix(Material& m) {
  std::vector<Cell> cells;
  for (double level : kLevels)
    for (double twist : kTwists)
      for (double deviation : kDeviations)
        for (int toneMs : kToneMs)
          for (bool noise : kNoise) cells.push_back({level, twist, deviation, toneMs, noise});
  const size_t first = m.pieces.size();
  for (size_t i = 0; i < cells.size(); ++i) m.pieces.push_back(MakeCell(cells[i], uint32_t(i + 1)));
  const auto rowOf = [&](std::string name, const std::function<bool(const Cell&)>& in) {
    Row row{std::move(name), {}};
    for (size_t i = 0; i < cells.size(); ++i)
      if (in(cells[i])) row.pieces.push_back(first + i);
    m.rows.push_back(std::move(row));
  };
  for (double v : kLevels) rowOf(Format("level %+.0f dBm0", v), [v](const Cell& c) { return c.level == v; });
  for (double v : kTwists) rowOf(Format("twist %+.0f dB", v), [v](const Cell& c) { return c.twist == v; });
  for (double v : kDeviations)
    rowOf(Format("deviation %+.1f %%", v * 100), [v](const Cell& c) { return c.deviation == v; });
  for (int v : kToneMs) rowOf(Format("tones %.0f ms", v), [v](const Cell& c) { return c.toneMs == v; });
  rowOf("no noise", [](const Cell& c) { return !c.noise; });
  rowOf("noise -15 dB", [](const Cell& c) { return c.noise; });
  rowOf("matrix, accepted cells", [](const Cell& c) { return c.Accepted(); });
  rowOf("matrix, rejected cells", [](const Cell& c) { return !c.Accepted(); });
}

double SecondsOf(const std::vector<Piece>& pieces, size_t from) {
  size_t samples = 0;
  for (size_t i = from; i < pieces.size(); ++i) samples += pieces[i].line.size();
  return double(samples) / test::kSampleRate;
}

double SecondsOf(const std::vector<Piece>& pieces, const Row& row) {
  size_t samples = 0;
  for (size_t i : row.pieces) samples += pieces[i].line.size();
  return double(samples) / test::kSampleRate;
}

// Speech at each level, style after style, until minSeconds are reached.
bool AddSpeech(Material& m, double minSeconds, const std::vector<double>& levels) {
  const size_t first = m.pieces.size();
  std::vector<std::vector<size_t>> byLevel(levels.size());
  for (const auto& style : test::SpeechStyles()) {
    if (SecondsOf(m.pieces, first) >= minSeconds) break;
    std::string error;
    const auto passages = test::SpeechPassages(style, error);
    if (passages.empty()) {
      std::fprintf(stderr, "%s\n", error.c_str());
      return false;
    }
    for (size_t l = 0; l < levels.size(); ++l) {
      for (const auto& passage : passages) {
        byLevel[l].push_back(m.pieces.size());
        m.pieces.push_back(MakePiece(test::ScaledToRms(passage, levels[l]), ""));
      }
    }
  }
  for (size_t l = 0; l < levels.size(); ++l) {
    Row row{Format("speech %+.0f dBm0", levels[l]), {}};
    row.pieces = byLevel[l];
    row.name += Format(", %.0f s", SecondsOf(m.pieces, row));
    m.rows.push_back(std::move(row));
  }
  return true;
}

void AddMusic(Material& m, const char* name, test::MusicStyle style, int seconds, const std::vector<double>& levels) {
  Row row{Format(name, seconds), {}};
  for (size_t l = 0; l < levels.size(); ++l) {
    row.pieces.push_back(m.pieces.size());
    m.pieces.push_back(MakePiece(test::Music(seconds / int(levels.size()), levels[l], style, uint32_t(l + 1)), ""));
  }
  m.rows.push_back(std::move(row));
}

void AddSynthMusic(Material& m, int seconds) {
  m.rows.push_back({Format("music: synthesised, %.0f s", seconds), {m.pieces.size()}});
  m.pieces.push_back(MakePiece(test::SynthMusic(seconds), ""));
}

}  // namespace

int main(int argc, char** argv) {
  const bool brief = argc > 1 && std::strcmp(argv[1], "--short") == 0;
  Material m;
  AddMatrix(m);
  if (!AddSpeech(m, brief ? 240 : 1800, {-10, -20, -30})) return 2;
  AddMusic(m, "music: notes, %.0f s", test::MusicStyle::Notes, brief ? 60 : 420, {-10, -20, -30});
  AddMusic(m, "music: sweeps, %.0f s", test::MusicStyle::Sweeps, brief ? 30 : 180, {-10, -20, -30});
  AddSynthMusic(m, brief ? 120 : 600);
  m.seconds = SecondsOf(m.pieces, 0);

  // Keys of every piece by every detector, and the fastest run of each; runs
  // alternate between the detectors, so a busy machine slows all alike.
  std::vector<std::vector<std::string>> keys(kDetectors, std::vector<std::string>(m.pieces.size()));
  double fastest[kDetectors] = {1e9, 1e9, 1e9};
  for (int run = 0; run < kRuns; ++run) {
    for (int d = 0; d < kDetectors; ++d) {
      const auto start = std::chrono::steady_clock::now();
      for (size_t i = 0; i < m.pieces.size(); ++i) keys[d][i] = RunDetector(d, m.pieces[i]);
      const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      fastest[d] = std::min(fastest[d], seconds);
    }
  }

  std::printf("%.0f s of A-law audio in %zu-byte blocks; found/expected keys and false keys\n", m.seconds, kBlockBytes);
  std::printf("%-30s", "");
  for (const char* name : kDetectorNames) std::printf(" | %-21s", name);
  std::printf("\n");
  for (const Row& row : m.rows) {
    std::printf("%-30s", row.name.c_str());
    for (int d = 0; d < kDetectors; ++d) {
      Counts counts;
      for (size_t i : row.pieces) counts.Add(m.pieces[i].keys, keys[d][i]);
      std::printf(" | %6zu/%-6zu %5zu f", counts.found, counts.expected, counts.falseKeys);
    }
    std::printf("\n");
  }
  std::printf("%-30s", "speed, x real time");
  for (int d = 0; d < kDetectors; ++d) std::printf(" | %-21.0f", m.seconds / fastest[d]);
  std::printf("\nspeed ratio detector 2 / spandsp: %.2f\n", fastest[2] / fastest[1]);
  return 0;
}
