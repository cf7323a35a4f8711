/*
 * Produces talk-off material in two ways. Speech comes from running espeak-ng once per passage
 * into a temporary WAV file, which is read back and resampled to the line rate. Music comes from
 * summing synthesised notes, glides and noise into double buffers, which are then scaled and
 * clipped to 16 bits. Both share the level helpers: RmsOf measures a buffer, RmsFor turns a dBm0
 * level into the RMS of a sine whose peak is DbmToAmplitude of it, and Clip rounds and saturates.
 * Every music generator draws from the one std::mt19937 that Music seeds, so the order of the
 * draws decides the result.
 */
#include "tests/support/talkoff_kit.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numbers>
#include <random>

#include "audio/resampler.h"
#include "audio/wav_reader.h"

// Handed to posix_spawnp so espeak-ng runs with this process's environment.
extern char** environ;

namespace parlavo::test {
namespace {

// `voice` goes to espeak-ng's -v option; `text` is passed whole as one argument and spoken as it
// stands.
struct Passage {
  const char* voice;
  const char* text;
};

// Messages as callers leave them: names, numbers, times, questions.
constexpr Passage kPassages[] = {
    {"da",
     "Hej, det er Mette fra tandlægen. Jeg ringer for at minde dig om din tid på torsdag klokken halv ti. "
     "Hvis du ikke kan komme, så ring venligst tilbage på nummer fire fem, tolv, otte og tres, nioghalvfems. "
     "Vi har også fået dine nye billeder, og alt ser fint ud. Hav en rigtig god dag, og på gensyn."},
    {"de",
     "Guten Morgen, hier spricht Klaus Becker von der Firma Hoffmann und Söhne. Ich wollte wegen der Lieferung "
     "am Mittwoch nachfragen. Die Ware ist leider erst übermorgen fertig, etwa gegen vierzehn Uhr dreißig. "
     "Rufen Sie mich doch bitte zurück unter null acht neun, zwei drei vier, fünf sechs sieben. Vielen Dank und "
     "auf Wiederhören."},
    {"en",
     "Hi, this is Sarah calling from the library. The book you reserved, a history of the telephone, has "
     "arrived and will be kept for you until next Friday. We are open from nine in the morning until half past "
     "seven. If you have any questions, call us on zero one two three, four five six, seven eight nine. Thanks, "
     "bye."},
    {"es",
     "Hola, soy Carmen, la vecina del tercero. Te llamo porque esta mañana ha llegado un paquete para ti y lo "
     "tengo en casa. Puedes pasar a recogerlo esta tarde a partir de las seis, o mañana por la mañana. Si "
     "prefieres, llámame al seis cero cero, dos tres cuatro, cinco seis siete. Un abrazo y hasta luego."},
    {"fi",
     "Hei, täällä on Mikko autokorjaamolta. Autosi on nyt valmis ja sen voi hakea huomenna kello kahdeksasta "
     "alkaen. Vaihdoimme jarrupalat ja öljyt, ja lasku on yhteensä kolmesataa neljäkymmentä euroa. Jos sinulla "
     "on kysyttävää, soita numeroon nolla neljä viisi, kuusi seitsemän kahdeksan. Kiitos ja hyvää päivänjatkoa."},
    {"fr",
     "Bonjour, c'est Julien du cabinet d'architectes. Je vous appelle au sujet des plans de votre maison. Nous "
     "avons terminé la deuxième version et j'aimerais vous la présenter la semaine prochaine, mardi ou jeudi "
     "après-midi. Rappelez-moi au zéro un, quarante-deux, dix-huit, soixante-sept, trente. Merci et à bientôt."},
    {"hu",
     "Jó napot kívánok, Kovács Anna vagyok a biztosítótól. Az ön szerződésével kapcsolatban keresem, mert "
     "néhány adat hiányzik a nyomtatványról. Kérem, hívjon vissza munkaidőben, reggel nyolc és délután négy "
     "óra között, a harminc, százhuszonhárom, negyvenöt hatvan hetes számon. Köszönöm szépen, viszonthallásra."},
    {"it",
     "Ciao, sono Marco. Ti chiamo per la cena di sabato sera. Abbiamo prenotato al ristorante vicino alla "
     "piazza per le otto e mezza, siamo in sei. Se vuoi portare anche tua sorella, dimmelo entro giovedì così "
     "cambio la prenotazione. Il mio nuovo numero è tre quattro sette, uno due tre, quattro cinque sei. A presto."},
    {"nl",
     "Goedemiddag, u spreekt met Pieter de Vries van de gemeente. Ik bel over uw aanvraag voor de "
     "parkeervergunning. Er ontbreekt nog een kopie van uw kentekenbewijs. U kunt die mailen of langsbrengen "
     "bij de balie, van maandag tot en met vrijdag. Ons nummer is nul twintig, vijf vijf vijf, "
     "drie twee een nul. Dank u wel, tot ziens."},
    {"nb",
     "Hei, det er Ingrid fra legekontoret. Prøvesvarene dine har kommet, og alt ser helt normalt ut. Du trenger "
     "ikke komme til ny kontroll før om et år. Hvis du likevel lurer på noe, kan du ringe oss mellom klokken åtte "
     "og fire på telefon fem fem, tolv, trettifire, nittiåtte. Ha en fin dag."},
    {"nb",
     "God dag, dette er Olav frå kommunen. Eg ringjer om søknaden din om byggjeløyve for garasjen. Vi treng "
     "ei ny teikning som viser avstanden til nabogrensa. Du kan sende ho med post eller leggje ho inn på "
     "nettsida vår. Ring meg gjerne tilbake på sju sju, åtte ni, null ein, to tre. Takk for no."},
};

// A temporary WAV file, removed when done.
class TempWav {
 public:
  // TMPDIR is used when it is set and non-empty, else /tmp. mkstemp replaces the six X's and
  // creates the file, so two runs never share a name. The descriptor is closed at once because
  // espeak-ng writes the file by its path.
  TempWav() {
    const char* dir = std::getenv("TMPDIR");
    path_ = std::string(dir && *dir ? dir : "/tmp") + "/talkoff-XXXXXX";
    const int fd = mkstemp(path_.data());
    if (fd >= 0) close(fd);
  }
  // The result of std::remove is ignored, so a file that is already gone does no harm.
  ~TempWav() { std::remove(path_.c_str()); }
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

// Runs espeak-ng with an argument vector (no shell) and waits for it.
bool RunEspeak(const Passage& passage, const SpeechStyle& style, const std::string& wav) {
  // These strings must outlive the spawn, because argv holds pointers into them.
  const std::string pitch = std::to_string(style.pitch), speed = std::to_string(style.wordsPerMinute);
  const char* argv[] = {"espeak-ng",   "-v", passage.voice, "-p",         pitch.c_str(), "-s",
                        speed.c_str(), "-w", wav.c_str(),   passage.text, nullptr};
  pid_t pid;
  // posix_spawnp looks espeak-ng up on PATH. With no shell between, quotes and commas in a passage
  // reach espeak-ng unchanged. When it cannot be started, the call returns false without waiting.
  if (posix_spawnp(&pid, "espeak-ng", nullptr, nullptr, const_cast<char* const*>(argv), environ) != 0) return false;
  int status = 0;
  // Success needs all three: the child is reaped, it exited normally, and its status was 0. A run
  // killed by a signal counts as a failure.
  return waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Returns empty when the file cannot be opened, its header is not kOk, or it holds no frames.
// Otherwise it returns every frame, converted to kLineRate when the file's rate differs.
Samples ReadWav(const std::string& path) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return {};
  Samples samples;
  audio::WavFormat format;
  if (audio::ReadWavHeader(file, format) == audio::WavStatus::kOk) {
    audio::WavFrameReader reader(file, format);
    // Frames are read 4096 at a time until Read returns 0.
    int16_t chunk[4096];
    while (const size_t n = reader.Read(chunk)) samples.insert(samples.end(), chunk, chunk + n);
  }
  std::fclose(file);
  // Audio already at the line rate comes back exactly as read. An empty read returns here too, so
  // the resampler never sees empty input.
  if (samples.empty() || format.sampleRate == audio::kLineRate) return samples;
  // The filter is designed for the source rate. Push takes the whole recording, and Finish comes
  // only after all input is in.
  const auto design = audio::DesignFilter(format.sampleRate);
  const auto coefficients = audio::BuildCoefficients(design);
  audio::PolyphaseResampler resampler(design, coefficients);
  Samples out;
  resampler.Push(samples, out);
  resampler.Finish(out);
  return out;
}

// lround rounds halves away from zero before the clamp. For example, 40000.6 becomes 40001 and
// then 32767, and -2.5 becomes -3.
int16_t Clip(double v) { return static_cast<int16_t>(std::clamp(std::lround(v), -32768L, 32767L)); }

double RmsOf(const std::vector<double>& audio) {
  double sum = 0;
  for (double v : audio) sum += v * v;
  // max(size, 1) makes an empty buffer give 0 instead of dividing by zero.
  return std::sqrt(sum / double(std::max<size_t>(audio.size(), 1)));
}

// The RMS of a sine with peak A is A/√2, about 0.707·A. This gives the RMS a tone at that dBm0
// level would have.
double RmsFor(double dBm0) { return DbmToAmplitude(dBm0) / std::numbers::sqrt2; }

// Equal temperament around A4. For example, 0 gives 440 Hz, 12 gives 880 Hz and -24 gives 110 Hz.
double NoteHz(int semitonesFromA4) { return 440.0 * std::pow(2.0, semitonesFromA4 / 12.0); }

// A note with overtones (amplitude 1/h times brightness^(h-1)), a short attack
// and an exponential decay, added into `out` from sample `start`.
void AddNote(std::vector<double>& out, size_t start, size_t length, double hz, double amplitude, double brightness,
             int overtones, double decayPerSecond) {
  // The loop stops at the end of `out`, so a note that starts near the end is cut short rather
  // than written past it.
  for (size_t n = 0; n < length && start + n < out.size(); ++n) {
    const double t = double(n) / kSampleRate;
    // The attack rises linearly over the first 10 ms (80 samples at 8000/s), and the exponential
    // decay multiplies it. At 5 ms the factor is 0.5·e^(-decay·0.005).
    const double envelope = std::min(1.0, t / 0.01) * std::exp(-decayPerSecond * t);
    double v = 0, weight = 1;
    // Harmonics stop below 3900 Hz, just under the 4000 Hz limit of 8000 samples a second. An 880
    // Hz note keeps h = 1 to 4 (up to 3520 Hz) and drops the fifth (4400 Hz). Harmonic h has
    // weight brightness^(h-1)/h.
    for (int h = 1; h <= overtones && hz * h < 3900; ++h, weight *= brightness)
      v += weight / h * std::sin(2 * std::numbers::pi * hz * h * t);
    out[start + n] += amplitude * envelope * v;
  }
}

// Chord changes: three or four notes of a major or minor chord, spread over
// octaves, held 200 to 600 ms each.
void AddChords(std::vector<double>& piece, std::mt19937& random) {
  // Roots lie 24 semitones below to 12 above A4, that is 110 to 880 Hz. Chord lengths of 1600 to
  // 4800 samples are 200 to 600 ms.
  std::uniform_int_distribution<int> root(-24, 12), len(1600, 4800), minor(0, 1), notes(3, 4);
  std::uniform_real_distribution<double> bright(0.3, 0.9);
  // The last chord may be drawn longer than the space left; AddNote cuts it at the buffer's end.
  for (size_t at = 0; at < piece.size();) {
    const size_t length = len(random);
    const int base = root(random), third = minor(random) ? 3 : 4;
    // Root, third (3 semitones for minor, 4 for major), fifth, and the third an octave up. With a
    // count of 3, the upper third is left out.
    const int intervals[] = {0, third, 7, 12 + third};
    const int count = notes(random);
    for (int i = 0; i < count; ++i)
      AddNote(piece, at, length, NoteHz(base + intervals[i]), 1.0, bright(random), 6, 2.0);
    at += length;
  }
}

// One or two tones with overtones gliding between frequencies, with vibrato.
void AddGlides(std::vector<double>& piece, std::mt19937& random) {
  std::uniform_real_distribution<double> hz(250, 2000), vibrato(3, 7), bright(0.1, 0.7);
  std::uniform_int_distribution<int> voices(1, 2);
  const int count = voices(random);
  for (int v = 0; v < count; ++v) {
    // Start and end are drawn independently, so a glide can rise or fall across 250 to 2000 Hz.
    const double from = hz(random), to = hz(random), rate = vibrato(random), brightness = bright(random);
    // Phase is accumulated sample by sample, so the changing frequency never makes the waveform
    // jump.
    double phase = 0;
    for (size_t n = 0; n < piece.size(); ++n) {
      const double t = double(n) / kSampleRate, share = double(n) / double(piece.size());
      // The glide is exponential: share 0 gives `from` and share 1 gives `to`. From 250 to 1000
      // Hz, the halfway point is 500 Hz. The sine term adds a ±1% vibrato at 3 to 7 Hz.
      const double f = from * std::pow(to / from, share) * (1 + 0.01 * std::sin(2 * std::numbers::pi * rate * t));
      phase += 2 * std::numbers::pi * f / kSampleRate;
      double weight = 1;
      // Up to four harmonics, each kept only while it stays below 3900 Hz.
      for (int h = 1; h <= 4 && f * h < 3900; ++h, weight *= brightness) piece[n] += weight / h * std::sin(h * phase);
    }
  }
}

// A flute-like melody (weak overtones) over a held bass note.
void AddMelody(std::vector<double>& piece, std::mt19937& random) {
  // The bass lies 33 to 21 semitones below A4, about 65 to 131 Hz. Melody steps are up to 4
  // semitones either way, and note lengths are 100 to 400 ms.
  std::uniform_int_distribution<int> bass(-33, -21), step(-4, 4), len(800, 3200);
  // The bass lasts the whole piece, decaying slowly at 0.3 per second under the melody.
  AddNote(piece, 0, piece.size(), NoteHz(bass(random)), 1.0, 0.6, 6, 0.3);
  int note = 0;
  for (size_t at = 0; at < piece.size();) {
    const size_t length = len(random);
    // The melody is a random walk from A4, clamped to 220 Hz at the bottom and about 1319 Hz (19
    // semitones up) at the top.
    note = std::clamp(note + step(random), -12, 19);
    // Brightness 0.15 and only three harmonics keep the overtones weak.
    AddNote(piece, at, length, NoteHz(note), 0.8, 0.15, 3, 1.0);
    at += length;
  }
}

// Drum-like noise bursts on a beat, over a bass line.
void AddDrums(std::vector<double>& piece, std::mt19937& random) {
  std::uniform_int_distribution<int> bass(-36, -24);
  std::normal_distribution<double> noise(0, 1);
  // One beat is a quarter of the sample rate, that is a quarter of a second.
  const size_t beat = kSampleRate / 4;
  for (size_t at = 0; at < piece.size(); at += beat) {
    for (size_t n = 0; n < beat && at + n < piece.size(); ++n)
      piece[at + n] += 2.0 * noise(random) * std::exp(-30.0 * double(n) / kSampleRate);
    // The bass sounds on every second beat and is held for two beats.
    if (at % (2 * beat) == 0) AddNote(piece, at, 2 * beat, NoteHz(bass(random)), 1.0, 0.5, 5, 3.0);
  }
}

}  // namespace

const std::vector<SpeechStyle>& SpeechStyles() {
  // Built once, on the first call. Each entry is espeak-ng's pitch and its words a minute.
  static const std::vector<SpeechStyle> styles = {{35, 145}, {60, 175}, {85, 130}, {50, 200}, {99, 160}};
  return styles;
}

// Passages come back in kPassages order. The first one that yields no audio discards all earlier
// ones and returns empty.
std::vector<Samples> SpeechPassages(const SpeechStyle& style, std::string& error) {
  std::vector<Samples> passages;
  for (const Passage& passage : kPassages) {
    // A new temporary file for each passage, removed at the end of the iteration.
    TempWav wav;
    Samples speech;
    // A failed run and an unreadable file both leave `speech` empty and lead to the same error.
    if (RunEspeak(passage, style, wav.Path())) speech = ReadWav(wav.Path());
    if (speech.empty()) {
      error = std::string("espeak-ng gave no speech for voice ") + passage.voice;
      return {};
    }
    passages.push_back(std::move(speech));
  }
  return passages;
}

Samples ScaledToRms(const Samples& audio, double rmsDbm0) {
  std::vector<double> values(audio.begin(), audio.end());
  // The measured RMS is floored at 1.0 in 16-bit units, so silence stays silent and near-silent
  // input is not blown up. Loud results saturate in Clip.
  const double gain = RmsFor(rmsDbm0) / std::max(RmsOf(values), 1.0);
  Samples out(audio.size());
  for (size_t n = 0; n < audio.size(); ++n) out[n] = Clip(values[n] * gain);
  return out;
}

// A single engine seeded once drives every draw. The audio is built in two-second pieces, with the
// last one shorter when `seconds` is odd: 5 seconds gives pieces of 2, 2 and 1. Zero or negative
// seconds give empty audio.
Samples Music(int seconds, double rmsDbm0, MusicStyle style, uint32_t seed) {
  std::mt19937 random(seed);
  using Kind = void (*)(std::vector<double>&, std::mt19937&);
  const std::vector<Kind> kinds =
      style == MusicStyle::Sweeps ? std::vector<Kind>{AddGlides} : std::vector<Kind>{AddChords, AddMelody, AddDrums};
  std::uniform_int_distribution<size_t> kind(0, kinds.size() - 1);
  Samples out;
  for (int at = 0; at < seconds; at += 2) {
    std::vector<double> piece(SamplesFor(std::min(2, seconds - at) * 1000));
    kinds[kind(random)](piece, random);
    // Each piece is scaled to the target RMS on its own. The 1e-9 floor keeps an all-zero piece
    // from dividing by zero.
    const double gain = RmsFor(rmsDbm0) / std::max(RmsOf(piece), 1e-9);
    for (double v : piece) out.push_back(Clip(v * gain));
  }
  return out;
}

}  // namespace parlavo::test
