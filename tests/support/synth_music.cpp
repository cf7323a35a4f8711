#include "tests/support/synth_music.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

namespace parlavo::test {
namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;
constexpr double kTopHz = 3900;     // harmonics stay below the line's band edge,
constexpr double kTaperHz = 300;    // fading out over the last 300 Hz before it
constexpr int kMaxHarmonic = 48;
constexpr double kReleaseSeconds = 0.02;  // every note ends without a click

// Seeded draws by the kit's own arithmetic (splitmix64), so the music is the
// same with every standard library.
class Draw {
 public:
  explicit Draw(uint32_t seed) : state_(seed) {}
  uint64_t Next() {
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  double Real(double low, double high) { return low + (high - low) * double(Next() >> 11) * 0x1.0p-53; }
  int Int(int low, int high) { return low + static_cast<int>(Next() % uint64_t(high - low + 1)); }
  bool Chance(double p) { return Real(0, 1) < p; }

 private:
  uint64_t state_;
};

enum class Timbre { kSine, kTriangle, kSquare, kSawtooth, kBrass, kOrgan };
constexpr int kTimbres = 6;

// The amplitude of harmonic h (1 is the fundamental) of a timbre.
double HarmonicWeight(Timbre timbre, int h) {
  switch (timbre) {
    case Timbre::kSine:
      return h == 1 ? 1 : 0;
    case Timbre::kTriangle:
      return h % 2 == 0 ? 0 : ((h / 2) % 2 ? -1.0 : 1.0) / (h * h);
    case Timbre::kSquare:
      return h % 2 == 0 ? 0 : 1.0 / h;
    case Timbre::kSawtooth:
      return 1.0 / h;
    case Timbre::kBrass:  // strongest at the second and third harmonics
      return 0.6 * h * std::exp(-0.45 * h);
    case Timbre::kOrgan: {  // drawbars at the 8', 4', 2 2/3', 2', 1 1/3' and 1' pitches
      constexpr std::array<double, 9> kDrawbars = {0, 1, 0.7, 0.5, 0.6, 0, 0.35, 0, 0.4};
      return h < int(kDrawbars.size()) ? kDrawbars[h] : 0;
    }
  }
  return 0;
}

// A note: a frequency gliding from fromHz to toHz (exponentially, or
// linearly), vibrato, an attack and an exponential decay.
struct Note {
  size_t start = 0, length = 0;  // samples within the piece
  double fromHz = 440, toHz = 440;
  bool linear = false;
  Timbre timbre = Timbre::kSine;
  double amplitude = 1;
  double attackSeconds = 0.01, decayPerSecond = 0;
  double vibratoHz = 0, vibratoDepth = 0;  // depth relative to the frequency
};

double NoteHz(double semitonesFromA4) { return 440.0 * std::pow(2.0, semitonesFromA4 / 12.0); }

Timbre AnyTimbre(Draw& draw) { return static_cast<Timbre>(draw.Int(0, kTimbres - 1)); }

// Adds a note into the piece; the harmonics come from the recurrence
// sin((h+1)x) = 2·cos(x)·sin(hx) - sin((h-1)x).
void Render(const Note& note, std::vector<double>& piece) {
  std::array<double, kMaxHarmonic + 1> weights{};
  for (int h = 1; h <= kMaxHarmonic; ++h) weights[h] = HarmonicWeight(note.timbre, h);
  const size_t end = std::min(piece.size(), note.start + note.length);
  const double release = kReleaseSeconds * kSampleRate;
  double phase = 0;
  for (size_t n = note.start; n < end; ++n) {
    const double i = double(n - note.start), share = i / double(note.length), t = i / kSampleRate;
    double hz = note.linear ? note.fromHz + (note.toHz - note.fromHz) * share
                            : note.fromHz * std::pow(note.toHz / note.fromHz, share);
    hz *= 1 + note.vibratoDepth * std::sin(kTwoPi * note.vibratoHz * t);
    phase = std::fmod(phase + kTwoPi * hz / kSampleRate, kTwoPi);
    const double envelope = std::min(1.0, t / note.attackSeconds) * std::exp(-note.decayPerSecond * t) *
                            std::min(1.0, double(end - n) / release);
    const double twoCos = 2 * std::cos(phase);
    double previous = 0, current = std::sin(phase), value = 0;
    for (int h = 1; h <= kMaxHarmonic && h * hz < kTopHz; ++h) {
      value += weights[h] * std::min(1.0, (kTopHz - h * hz) / kTaperHz) * current;
      const double next = twoCos * current - previous;
      previous = current;
      current = next;
    }
    piece[n] += note.amplitude * envelope * value;
  }
}

// Major, minor, dominant, minor and major seventh chords.
constexpr int kChordShapes[][4] = {{0, 4, 7, 12}, {0, 3, 7, 12}, {0, 4, 7, 10}, {0, 3, 7, 10}, {0, 4, 7, 11}};

const int* AnyChord(Draw& draw) { return kChordShapes[draw.Int(0, std::size(kChordShapes) - 1)]; }

// Chord changes: three or four notes of a chord over a bass note, held
// 250 ms to 1 s each, some with vibrato.
void AddChords(std::vector<double>& piece, Draw& draw) {
  const Timbre timbre = AnyTimbre(draw);
  for (size_t at = 0; at < piece.size();) {
    const size_t length = SamplesFor(draw.Int(250, 1000));
    const int root = draw.Int(-24, 12);
    const int* chord = AnyChord(draw);
    const double vibrato = draw.Chance(0.4) ? draw.Real(0.002, 0.01) : 0;
    const int notes = draw.Int(3, 4);
    for (int i = 0; i < notes; ++i) {
      const double hz = NoteHz(root + chord[i]);
      Render({at, length, hz, hz, false, timbre, 1, draw.Real(0.005, 0.05), draw.Real(0, 2), draw.Real(4, 7), vibrato},
             piece);
    }
    const double bass = NoteHz(root - 12 * draw.Int(1, 2));
    Render({at, length, bass, bass, false, AnyTimbre(draw), 1, 0.01, draw.Real(0, 2)}, piece);
    at += length;
  }
}

// Glides as a synthesiser or a slide plays them: one note or the notes of a
// chord gliding together by 4 to 24 semitones, up or down, in 0.2 to 1.2 s,
// exponentially or linearly, over a held bass note half of the time.
void AddSweeps(std::vector<double>& piece, Draw& draw) {
  for (size_t at = 0; at < piece.size();) {
    const size_t length = SamplesFor(draw.Int(200, 1200));
    const int from = draw.Int(-24, 12);
    const int semitones = draw.Int(4, 24);
    const int interval = draw.Chance(0.5) ? semitones : -semitones;
    const int* chord = AnyChord(draw);
    const Timbre timbre = AnyTimbre(draw);
    const bool linear = draw.Chance(0.5);
    const double vibrato = draw.Chance(0.3) ? draw.Real(0.002, 0.01) : 0;
    for (int voices = draw.Int(1, 3), i = 0; i < voices; ++i)
      Render({at, length, NoteHz(from + chord[i]), NoteHz(from + interval + chord[i]), linear, timbre, 1, 0.02, 0,
              draw.Real(4, 7), vibrato},
             piece);
    if (draw.Chance(0.5)) {
      const double bass = NoteHz(draw.Int(-36, -24));
      Render({at, length, bass, bass, false, AnyTimbre(draw), 1, 0.02, draw.Real(0, 1)}, piece);
    }
    at += length;
  }
}

// Broken chords: the notes of a chord over two octaves one after another,
// 60 to 160 ms apart, upwards, downwards or both, each ringing on as a
// plucked string does, over a held note half of the time.
void AddArpeggios(std::vector<double>& piece, Draw& draw) {
  const Timbre timbre = AnyTimbre(draw);
  for (size_t at = 0; at < piece.size();) {
    const int root = draw.Int(-24, 7);
    const int* chord = AnyChord(draw);
    std::vector<int> tones;
    for (int octave : {0, 12})
      for (int i = 0; i < 4; ++i) tones.push_back(root + octave + chord[i]);
    const int pattern = draw.Int(0, 2);
    if (pattern == 1) std::reverse(tones.begin(), tones.end());
    if (pattern == 2) tones.insert(tones.end(), tones.rbegin() + 1, tones.rend() - 1);
    const size_t step = SamplesFor(draw.Int(60, 160));
    for (size_t i = 0; i < tones.size(); ++i) {
      const double hz = NoteHz(tones[i]);
      Render({at + i * step, step * draw.Int(2, 6), hz, hz, false, timbre, 1, 0.003, draw.Real(3, 10)}, piece);
    }
    const size_t bar = step * tones.size();
    if (draw.Chance(0.5)) {
      const double pad = NoteHz(root - 12);
      Render({at, bar, pad, pad, false, AnyTimbre(draw), 0.7, 0.05, 0}, piece);
    }
    at += bar;
  }
}

// The piece scaled to its peak at `dBfs`, appended to `out`.
void AppendAtPeak(const std::vector<double>& piece, double dBfs, Samples& out) {
  double peak = 1e-9;
  for (double v : piece) peak = std::max(peak, std::abs(v));
  const double gain = 32767 * std::pow(10.0, dBfs / 20) / peak;
  for (double v : piece) out.push_back(static_cast<int16_t>(std::lround(v * gain)));
}

}  // namespace

Samples SynthMusic(int seconds, uint32_t seed) {
  using Kind = void (*)(std::vector<double>&, Draw&);
  constexpr Kind kKinds[] = {AddChords, AddSweeps, AddArpeggios};
  Draw draw(seed);
  const size_t total = SamplesFor(seconds * 1000);
  Samples out;
  out.reserve(total);
  while (out.size() < total) {
    std::vector<double> piece(std::min(total - out.size(), SamplesFor(draw.Int(1000, 3000))));
    kKinds[draw.Int(0, std::size(kKinds) - 1)](piece, draw);
    AppendAtPeak(piece, draw.Real(-20, -3), out);
  }
  return out;
}

Samples SawtoothGlide(double fromHz, double toHz, double hzPerSecond, double peakDbfs) {
  const size_t length = static_cast<size_t>(std::abs(toHz - fromHz) / hzPerSecond * kSampleRate);
  std::vector<double> piece(length);
  Render({0, length, fromHz, toHz, true, Timbre::kSawtooth, 1, 0.001, 0}, piece);
  Samples out;
  AppendAtPeak(piece, peakDbfs, out);
  return out;
}

}  // namespace parlavo::test
