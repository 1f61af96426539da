/*
 * Builds a babble clip in two passes. The first draws a plan of syllables from the seed: timing,
 * vowel, pitch and consonant. The second walks the samples, finds the syllable for each moment,
 * sends a buzz through three band-pass filters tuned to its vowel and adds noise or a hum for the
 * consonant. Echo, high-pass and fade then work on the whole clip.
 */
#include "sound/Voice.h"

#include <algorithm>
#include <array>
#include <set>
#include <vector>

namespace zark::sound {

namespace {

using Formants = std::array<double, 3>;
// Formant centres in Hz, one row per vowel. The pick in VoiceClip scales by 4.99 to suit five
// rows, so a new row needs a new factor.
const Formants kVowels[] = {
    {800, 1200, 2500}, {500, 1900, 2500}, {320, 2300, 3000}, {500, 900, 2400}, {360, 800, 2300}};
const double kBandwidths[] = {90, 120, 170};
const double kFormantGains[] = {1.0, 0.55, 0.3};

struct Syllable {
  double start, length;  // seconds
  Formants vowel;
  double pitchStep;  // relative to the voice's pitch
  int consonant;     // 0 none, 1 plosive, 2 hiss, 3 hum
};

// Brings a draw from -1..1 to 0..1. Even a full 1 times 4.99 truncates to 4, the last vowel.
float Unit(Noise& n) { return n.Next() * 0.5f + 0.5f; }

}  // namespace

// Exact, case-sensitive match. VoiceClip does not check the style itself: an unknown one matches
// none of its branches and sounds plain.
bool KnownVoiceStyle(const std::string& style) {
  static const std::set<std::string> styles = {"plain", "robot", "gruff", "squeak", "breathy", "echo", "sing"};
  return styles.count(style) > 0;
}

Signal VoiceClip(const VoiceProfile& v, uint32_t seed, int syllables) {
  Noise pick(seed);
  const bool squeak = v.style == "squeak";
  const double pitch = v.pitch * (squeak ? 1.6 : 1.0), formant = v.formant * (squeak ? 1.25 : 1.0);
  std::vector<Syllable> parts;
  double t = 0.04;
  static const double kSteps[] = {0, 2, 4, 7, 9, 12};
  for (int k = 0; k < syllables; ++k) {
    Syllable s;
    // The order of the draws is part of the result: one more or one fewer shifts the later picks
    // for the same seed.
    s.length = (0.09 + 0.07 * Unit(pick)) / v.speed;
    s.start = t;
    const Formants& base = kVowels[static_cast<int>(Unit(pick) * 4.99f)];
    for (int f = 0; f < 3; ++f) s.vowel[f] = base[f] * formant;
    // For "sing" the step is in semitones: 7 gives 2^(7/12), about 1.5 times the pitch. Other
    // styles stay within 0.912 to 1.132.
    double step = v.style == "sing" ? std::pow(2.0, kSteps[static_cast<int>(Unit(pick) * 5.99f)] / 12.0)
                                    : 1.0 + 0.22 * (Unit(pick) - 0.4);
    s.pitchStep = k == syllables - 1 ? step * (seed % 2 ? 1.18 : 0.86) : step;  // a rise or a fall at the end
    s.consonant = k == 0 && Unit(pick) < 0.3f ? 0 : static_cast<int>(Unit(pick) * 3.99f);
    parts.push_back(s);
    t += s.length + (0.02 + 0.03 * Unit(pick)) / v.speed;
  }
  const double total = t + 0.12;
  Signal out(Samples(total), 0.0f);

  // Source: a band-limited buzz gliding between the syllables' pitches.
  Noise breath(seed * 31 + 7);
  double phase = 0;
  std::array<Biquad, 3> filters = {Biquad::BandPass(500, 5), Biquad::BandPass(1500, 10), Biquad::BandPass(2500, 15)};
  Biquad hiss = Biquad::BandPass(4200, 1.2);
  std::vector<double> buzzAmplitudes;
  for (size_t i = 0; i < out.size(); ++i) {
    const double time = static_cast<double>(i) / kRate;
    // The syllable that sounds now, and how far into it we are.
    size_t k = 0;
    while (k + 1 < parts.size() && time > parts[k + 1].start) ++k;
    const Syllable& s = parts[k];
    const double into = (time - s.start) / s.length;
    double step = s.pitchStep;
    // Past 80% of the syllable the pitch slides towards the next one: half way at into = 1.0, and
    // fully there at 1.2 if the gap lasts that long.
    if (k + 1 < parts.size() && into > 0.8) step += (parts[k + 1].pitchStep - step) * std::min(1.0, (into - 0.8) * 2.5);
    double f0 = pitch * step * (1 + 0.012 * std::sin(kTau * 5.2 * time));
    if (v.style == "gruff") f0 *= 1 + 0.03 * breath.Next();
    if (v.style == "robot") f0 = pitch * std::round(step * 4) / 4;
    // Summing the phase keeps the wave continuous while f0 changes from sample to sample.
    phase += kTau * f0 / kRate;
    // Enough harmonics to reach 5000 Hz: 31 at 160 Hz. The amplitudes are recomputed only when
    // this count changes.
    const size_t harmonics = static_cast<size_t>(std::max(1.0, 5000 / f0));
    if (buzzAmplitudes.size() != harmonics) {
      buzzAmplitudes.resize(harmonics);
      for (size_t h = 0; h < harmonics; ++h) buzzAmplitudes[h] = 1.0 / std::pow(h + 1, 1.1);
    }
    double buzz = HarmonicSum(phase, buzzAmplitudes);
    if (v.style == "breathy" || v.style == "gruff")
      buzz = buzz * 0.75 + breath.Next() * (v.style == "breathy" ? 0.9 : 0.45);
    if (i % 64 == 0) {
      for (int f = 0; f < 3; ++f) filters[f].Retune(Biquad::BandPass(s.vowel[f], s.vowel[f] / kBandwidths[f]));
    }
    double voiced = 0;
    for (int f = 0; f < 3; ++f) voiced += filters[f].Process(static_cast<float>(buzz)) * kFormantGains[f];
    // Loudness: each syllable swells and fades; a consonant leads in.
    double level = 0, consonant = 0;
    // The swell peaks at into = 0.43 and is back to zero at 0.87, before the syllable's nominal
    // end.
    if (into >= 0 && into <= 1) level = std::sin(kTau / 2 * std::clamp(into * 1.15, 0.0, 1.0));
    const double lead = s.start - time;  // seconds before the vowel
    // A triangle over lead: 1 at 0.005 s, 0 at 0.03 and -0.02, so 0.8 at the vowel's start.
    if (s.consonant != 0 && lead < 0.03 && lead > -0.02) consonant = 1 - std::abs(lead - 0.005) / 0.025;
    float noise = hiss.Process(breath.Next());
    double sample = voiced * level;
    if (s.consonant == 1) sample += noise * std::max(0.0, consonant) * 0.35;
    if (s.consonant == 2) sample += noise * std::max(0.0, consonant) * 0.25;
    if (s.consonant == 3) sample += std::sin(phase) * std::max(0.0, consonant) * 0.4;
    if (v.style == "robot") sample *= 0.6 + 0.4 * std::sin(kTau * 70 * time);
    out[i] = static_cast<float>(sample);
  }
  if (v.style == "echo") {
    // Both repeats come from this copy; taken from out, the second would contain the first.
    Signal dry = out;
    MixIn(out, dry, 0.11, 0.4f);
    MixIn(out, dry, 0.22, 0.18f);
  }
  Biquad::HighPass(90).Apply(out);
  Fade(out, 0.01, 0.05);
  return out;
}

}  // namespace zark::sound
