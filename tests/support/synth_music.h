#pragma once
// Synthesised music for talk-off measurements of DTMF detectors, made of
// what tempts them most: chords, sweeps and arpeggios in timbres rich in
// harmonics (sawtooth, square, brass, organ) as well as pure ones (sine,
// triangle), every harmonic gliding with its note. Pieces of one to three
// seconds, each with its peak at a level from -3 to -20 dBFS. Linear 16-bit
// audio at 8000 samples per second, the same for a seed on every machine (the
// random draws are the kit's own arithmetic, not a library's distributions).

#include <cstdint>

#include "tests/support/signal_kit.h"

namespace parlavo::test {

Samples SynthMusic(int seconds, uint32_t seed = 1);

// One sawtooth note (every harmonic at 1/h of the fundamental) gliding
// linearly from fromHz to toHz at hzPerSecond, its peak at peakDbfs.
Samples SawtoothGlide(double fromHz, double toHz, double hzPerSecond, double peakDbfs);

}  // namespace parlavo::test
