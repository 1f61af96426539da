/*
 * Composes the looping pieces from chord and melody tables, one bar at a time. Notes are rendered
 * by the instruments and added to Loops, which keep their length and wrap whatever runs past the
 * end. Loops that are mixed together share the same tempo and bar count, so their samples line up
 * and the mix does not grow. Each piece ends in Master, which sets its final level.
 */
#include "sound/Music.h"

#include <vector>

#include "sound/Instruments.h"

namespace zark::sound {

namespace {

struct Note {
  double beat;    // from the start of the bar
  double length;  // in beats
  int pitch;      // MIDI
};

// A loop of `bars` bars of four beats at `bpm`.
class Loop {
 public:
  // The length is fixed here: 16 bars at 120 bpm make 32 seconds. Adding notes never changes it,
  // because MixWrapped does not resize.
  Loop(double bpm, int bars) : beat_(60.0 / bpm), signal_(Silence(bars * 4 * 60.0 / bpm)) {}
  double Seconds(double beats) const { return beats * beat_; }
  void Add(const Signal& s, double beats, float gain) { MixWrapped(signal_, s, Seconds(beats), gain); }
  // An echo of a part, `beats` later and `gain` softer, round the loop.
  void Echo(const Signal& part, double beats, float gain) { MixWrapped(signal_, part, Seconds(beats), gain); }
  // Gives the loop's own samples, not a copy, so mixing into the result changes the loop.
  Signal& signal() { return signal_; }
  size_t length() const { return signal_.size(); }

 private:
  double beat_;
  Signal signal_;
};

// The arpeggios index tones 0 to 2, so a chord needs at least three; all values are MIDI notes.
struct Chord {
  std::vector<int> tones;
  int bass;
};

// A shared finish: a gentle saturation, then a fixed peak.
Signal Master(Signal s, float peak) {
  // Levelling first makes the saturation equally strong for every piece: the loudest sample enters
  // the curve at 0.95 * 1.3 = 1.235 and leaves at about 0.84. The curve treats each sample alone,
  // so it does not disturb the loop's seam.
  Normalise(s, 0.95f);
  for (float& v : s) v = Soft(1.3f * v);
  Normalise(s, peak);
  return s;
}

Signal MainTheme() {
  const Chord C{{60, 64, 67}, 36}, Am{{57, 60, 64}, 33}, F{{53, 57, 60}, 41}, G{{55, 59, 62}, 43}, Dm{{50, 53, 57}, 38},
      Em{{52, 55, 59}, 40};
  // The melody below needs one row for each chord here, since both are indexed by the same bar.
  const std::vector<Chord> chords = {C, Am, F, G, C, Am, Dm, G, F, G, Em, Am, F, G, C, C};
  const std::vector<std::vector<Note>> melody = {
      {{0, 1, 76}, {1, 1, 79}, {2, 1, 81}, {3, 1, 79}},
      {{0, 2, 76}, {2, 1, 72}, {3, 1, 74}},
      {{0, 1, 72}, {1, 1, 74}, {2, 1, 76}, {3, 1, 77}},
      {{0, 2, 74}, {2, 1, 71}, {3, 1, 74}},
      {{0, 1, 76}, {1, 1, 79}, {2, 1, 84}, {3, 1, 83}},
      {{0, 2, 81}, {2, 1, 79}, {3, 1, 76}},
      {{0, 1, 77}, {1, 1, 76}, {2, 1, 74}, {3, 1, 77}},
      {{0, 3.5, 79}},
      {{0, 1, 81}, {1, 1, 81}, {2, 1, 79}, {3, 1, 77}},
      {{0, 2, 79}, {2, 1, 74}, {3, 1, 79}},
      {{0, 1, 83}, {1, 1, 81}, {2, 1, 79}, {3, 1, 76}},
      {{0, 2, 81}, {2, 1, 76}, {3, 1, 72}},
      {{0, 1, 77}, {1, 1, 81}, {2, 1, 84}, {3, 1, 81}},
      {{0, 1, 83}, {1, 1, 81}, {2, 1, 79}, {3, 1, 74}},
      {{0, 2, 76}, {2, 1, 79}, {3, 1, 76}},
      {{0, 3.5, 72}},
  };
  const int bars = static_cast<int>(chords.size());
  Loop drums(120, bars), bass(120, bars), pad(120, bars), arp(120, bars), lead(120, bars);
  const Signal kick = Kick(), hatClosed = HiHat(3, false), hatOpen = HiHat(4, true);
  for (int bar = 0; bar < bars; ++bar) {
    const double b0 = bar * 4.0;
    const Chord& chord = chords[bar];
    for (double k : {0.0, 2.0, 2.5}) drums.Add(kick, b0 + k, 0.9f);
    // The seed differs for each hit (1 and 3 in the first bar, 5 and 7 in the second), so no two
    // snares share the same noise.
    for (double s : {1.0, 3.0}) drums.Add(Snare(static_cast<uint32_t>(bar * 4 + s)), b0 + s, 0.45f);
    // Eighth notes, softer off the beat; an open hat replaces the last one of every fourth bar.
    for (int e = 0; e < 8; ++e)
      drums.Add(e == 7 && bar % 4 == 3 ? hatOpen : hatClosed, b0 + e * 0.5, e % 2 ? 0.12f : 0.18f);
    // Pairs of a beat and semitones above the chord's bass: 7 is the fifth, 12 the octave.
    for (auto [at, up] : {std::pair{0.0, 0}, {1.0, 0}, {1.5, 7}, {2.0, 0}, {3.0, 12}, {3.5, 7}}) {
      bass.Add(Bass(NoteHz(chord.bass + up), drums.Seconds(0.4)), b0 + at, 0.55f);
    }
    for (int tone : chord.tones) pad.Add(Pad(NoteHz(tone), drums.Seconds(3.4)), b0, 0.16f);
    for (int s = 0; s < 16; ++s) {
      // Climbs the chord through two octaves and starts again every six notes: for C it plays 72,
      // 76, 79, 84, 88, 91.
      int tone = chord.tones[s % 3] + 12 + (s % 6 >= 3 ? 12 : 0);
      arp.Add(Pluck(NoteHz(tone), 0.35, static_cast<uint32_t>(bar * 16 + s)), b0 + s * 0.25, 0.09f);
    }
    // Holding a note for nine tenths of its length lets its release fall around the start of the
    // next one.
    for (const Note& n : melody[bar]) lead.Add(Lead(NoteHz(n.pitch), drums.Seconds(n.length * 0.9)), b0 + n.beat, 0.3f);
  }
  Signal mix = drums.signal();
  for (Loop* part : {&bass, &pad, &arp}) MixIn(mix, part->signal(), 0);
  // The echoes go into a copy and are read from the untouched lead. Reading from the loop being
  // written would echo the echoes as well.
  Loop withEcho = lead;
  withEcho.Echo(lead.signal(), 0.75, 0.28f);
  withEcho.Echo(lead.signal(), 1.5, 0.12f);
  MixIn(mix, withEcho.signal(), 0);
  return Master(mix, 0.6f);
}

Signal WinMusic() {
  const Chord C{{60, 64, 67}, 36}, F{{53, 57, 60}, 41}, G{{55, 59, 62}, 43}, Am{{57, 60, 64}, 33};
  // The two closing bars of G lead back to the C of the first bar when the piece loops.
  const std::vector<Chord> chords = {C, F, G, C, Am, F, G, G};
  const int bars = static_cast<int>(chords.size());
  Loop loop(128, bars);
  const Signal kick = Kick();
  for (int bar = 0; bar < bars; ++bar) {
    const double b0 = bar * 4.0;
    const Chord& chord = chords[bar];
    for (double k : {0.0, 1.0, 2.0, 3.0}) loop.Add(kick, b0 + k, 0.6f);
    for (double s : {1.0, 3.0}) loop.Add(HiHat(static_cast<uint32_t>(bar * 8 + s), true), b0 + s, 0.12f);
    for (int tone : chord.tones) loop.Add(Pad(NoteHz(tone), loop.Seconds(3.5)), b0, 0.14f);
    loop.Add(Bass(NoteHz(chord.bass), loop.Seconds(1.8)), b0, 0.5f);
    loop.Add(Bass(NoteHz(chord.bass + 7), loop.Seconds(1.8)), b0 + 2, 0.45f);
    for (int s = 0; s < 8; ++s) {
      // Steps through the chord as tones 0, 2, 1, two octaves up: 84, 91, 88 for C.
      int tone = chord.tones[(s * 2) % 3] + 24;
      loop.Add(Bell(NoteHz(tone), 0.45, 0.7), b0 + s * 0.5, 0.12f);
    }
  }
  return Master(loop.signal(), 0.5f);
}

Signal LoseMusic() {
  const Chord Am{{57, 60, 64}, 33}, F{{53, 57, 60}, 41}, Dm{{50, 53, 57}, 38}, E{{52, 56, 59}, 40};
  const std::vector<Chord> chords = {Am, F, Dm, E, Am, F, Dm, E};
  const std::vector<std::vector<Note>> melody = {
      {{0, 3, 76}}, {{0, 2, 77}, {2, 2, 76}}, {{0, 3, 74}}, {{0, 2, 71}, {2, 2, 68}},
      {{0, 3, 72}}, {{0, 2, 72}, {2, 2, 69}}, {{0, 3, 69}}, {{0, 3.5, 68}}};
  const int bars = static_cast<int>(chords.size());
  // The tune has its own loop so that it alone gets the echo; the pads and bass stay dry.
  Loop loop(84, bars), tune(84, bars);
  for (int bar = 0; bar < bars; ++bar) {
    const double b0 = bar * 4.0;
    const Chord& chord = chords[bar];
    for (int tone : chord.tones) loop.Add(Pad(NoteHz(tone), loop.Seconds(3.6)), b0, 0.18f);
    loop.Add(Bass(NoteHz(chord.bass), loop.Seconds(3.5)), b0, 0.45f);
    for (const Note& n : melody[bar]) tune.Add(Bell(NoteHz(n.pitch), loop.Seconds(n.length), 0.5), b0 + n.beat, 0.3f);
  }
  Loop withEcho = tune;
  withEcho.Echo(tune.signal(), 1.0, 0.3f);
  // The backing loop itself takes the sum, which is fine because nothing reads it alone
  // afterwards.
  MixIn(loop.signal(), withEcho.signal(), 0);
  return Master(loop.signal(), 0.5f);
}

}  // namespace

const std::map<std::string, std::function<Signal()>>& MusicRecipes() {
  // The map holds the functions, not their sound, so each call of a recipe renders the whole piece
  // again.
  static const std::map<std::string, std::function<Signal()>> recipes = {
      {"sound/music/main_theme.wav", MainTheme},
      {"sound/battle/win_music.wav", WinMusic},
      {"sound/battle/lose_music.wav", LoseMusic},
  };
  return recipes;
}

}  // namespace zark::sound
