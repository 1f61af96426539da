/*
 * Synthesises the notes, drums and noises sample by sample. Pad, Bass and Lead are settings of
 * Harmonic, which adds up sines under an envelope; Sparkle scatters Bells; the others run their
 * own loops. Where the pitch moves, the phase is added up step by step instead of being computed
 * from the time, so the wave stays continuous. Most sounds are then filtered, and those without an
 * envelope end in a fade.
 */
#include "sound/Instruments.h"

#include <algorithm>

namespace zark::sound {

Signal Harmonic(double hz, double hold, const Envelope& env, const Timbre& timbre) {
  Signal s(Samples(env.Length(hold)), 0.0f);
  std::vector<double> amplitude;
  const bool oddOnly = timbre.oddOnly;
  const double ceiling = std::min(timbre.ceilingHz, kRate * 0.45);
  // Even harmonics are stored as zeros when only odd ones are wanted, because HarmonicSum takes
  // the position in the list as the harmonic's number. The first is kept even above the ceiling,
  // so the list is never empty. At 440 Hz with a 2400 Hz ceiling, five entries result.
  for (int k = 1; k * hz < ceiling || k == 1; ++k)
    amplitude.push_back(oddOnly && k % 2 == 0 ? 0.0 : 1.0 / std::pow(k, timbre.tilt));
  double phase = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    double t = static_cast<double>(i) / kRate;
    // The vibrato grows to full depth over the first quarter second, so a note starts on pitch.
    double f = hz * (1 + timbre.vibratoDepth * std::sin(kTau * timbre.vibratoHz * t) * std::min(1.0, t * 4));
    phase += kTau * f / kRate;
    s[i] = static_cast<float>(HarmonicSum(phase, amplitude) * env.At(t, hold));
  }
  return s;
}

Signal Bell(double hz, double seconds, double brightness) {
  Signal s(Samples(seconds), 0.0f);
  for (size_t i = 0; i < s.size(); ++i) {
    double t = static_cast<double>(i) / kRate;
    double decay = std::exp(-t * 5.0 / seconds);
    // The modulation fades faster than the loudness, so the strike is bright and the tail nearly a
    // pure sine.
    double index = 2.2 * brightness * std::exp(-t * 9.0 / seconds);
    double attack = std::min(1.0, t / 0.002);
    s[i] = static_cast<float>(attack * decay * std::sin(kTau * hz * t + index * std::sin(kTau * hz * 3.5 * t)));
  }
  // High bells are kept sweet: their sidebands stop well below the hiss range.
  Biquad::LowPass(std::min(8000.0, hz * 4)).Apply(s);
  Fade(s, 0, 0.01);
  return s;
}

Signal Pluck(double hz, double seconds, uint32_t seed) {
  Noise noise(seed);
  // The delay line holds a whole number of samples, so the pitch is approximate: 440 Hz gives 100.
  // At least two are needed for the averaging below to have a neighbour.
  size_t period = std::max<size_t>(2, static_cast<size_t>(std::lround(kRate / hz)));
  std::vector<float> line(period);
  for (float& v : line) v = noise.Next();
  Signal s(Samples(seconds), 0.0f);
  for (size_t i = 0; i < s.size(); ++i) {
    size_t j = i % period;
    float next = line[(j + 1) % period];
    s[i] = line[j];
    // Averaging neighbours wears down the high harmonics first, and 0.498 instead of 0.5 makes
    // even the lowest ones die away.
    line[j] = 0.498f * (line[j] + next);
  }
  Biquad::LowPass(std::min(6000.0, hz * 8)).Apply(s);
  Biquad::HighPass(30).Apply(s);
  Fade(s, 0.002, 0.02);
  return s;
}

Signal Pad(double hz, double hold) {
  const Envelope env{0.25, 0.3, 0.8, 0.6};
  Signal s;
  // The outer two voices are slightly flat and sharp, and beat slowly against the middle one.
  for (double detune : {-0.006, 0.0, 0.0065}) {
    Signal voice = Harmonic(hz * (1 + detune), hold, env, {1.4, false, 2400});
    MixIn(s, voice, 0, 0.33f);
  }
  Biquad::LowPass(1800).Apply(s);
  return s;
}

Signal Bass(double hz, double hold) {
  const Envelope env{0.008, 0.12, 0.6, 0.06};
  Signal s = Harmonic(hz, hold, env, {2.0, true, 1500});
  // With a tilt of 8 the second harmonic is only 1/256 as strong as the first, so this layer is
  // almost a plain sine an octave down.
  MixIn(s, Harmonic(hz / 2, hold, env, {8.0, false, 200}), 0, 0.5f);
  Biquad::LowPass(900).Apply(s);
  return s;
}

Signal Lead(double hz, double hold) {
  const Envelope env{0.012, 0.08, 0.7, 0.12};
  Signal s = Harmonic(hz, hold, env, {1.6, true, 6000, 5.5, 0.004});
  Biquad::LowPass(3800).Apply(s);
  return s;
}

Signal Kick() {
  Signal s(Samples(0.32), 0.0f);
  double phase = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    double t = static_cast<double>(i) / kRate;
    // The pitch drops from 158 Hz towards 48 Hz, which makes the thump.
    double f = 48 + 110 * std::exp(-t * 28);
    phase += kTau * f / kRate;
    s[i] = static_cast<float>(std::sin(phase) * std::exp(-t * 11) * std::min(1.0, t / 0.0015));
  }
  Fade(s, 0, 0.02);
  return s;
}

Signal Snare(uint32_t seed) {
  Noise noise(seed);
  Signal s(Samples(0.22), 0.0f);
  for (size_t i = 0; i < s.size(); ++i) {
    double t = static_cast<double>(i) / kRate;
    double body = std::sin(kTau * 190 * t) * std::exp(-t * 30) * 0.6;
    s[i] = static_cast<float>((noise.Next() * std::exp(-t * 18) + body) * std::min(1.0, t / 0.001));
  }
  Biquad::LowPass(7000).Apply(s);
  Biquad::HighPass(150).Apply(s);
  Fade(s, 0, 0.02);
  return s;
}

Signal HiHat(uint32_t seed, bool open) {
  Noise noise(seed);
  Signal s(Samples(open ? 0.28 : 0.07), 0.0f);
  const double rate = open ? 14 : 60;
  for (size_t i = 0; i < s.size(); ++i) {
    double t = static_cast<double>(i) / kRate;
    s[i] = static_cast<float>(noise.Next() * std::exp(-t * rate) * std::min(1.0, t / 0.0008));
  }
  Biquad::HighPass(6500).Apply(s);
  Biquad::LowPass(12000).Apply(s);
  Fade(s, 0, 0.01);
  return s;
}

Signal Glide(double fromHz, double toHz, double seconds, double tilt, bool oddOnly) {
  Signal s(Samples(seconds), 0.0f);
  double phase = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    double u = static_cast<double>(i) / s.size();
    // Equal times cover equal musical intervals: halfway from 500 to 900 Hz is about 671 Hz, not
    // 700. Both ends must be above zero.
    double f = fromHz * std::pow(toHz / fromHz, u);
    phase += kTau * f / kRate;
    double v = 0;
    // The number of harmonics follows the moving pitch, so none passes the limit: 9 at 2100 Hz,
    // and the full 12 at 1300 Hz.
    for (int k = 1; k * f < kRate * 0.45 && k <= 12; k += oddOnly ? 2 : 1) v += std::sin(k * phase) / std::pow(k, tilt);
    s[i] = static_cast<float>(v);
  }
  Fade(s, 0.004, seconds * 0.5);
  return s;
}

Signal Whoosh(double seconds, double fromHz, double toHz, uint32_t seed, double q) {
  Noise noise(seed);
  Signal s(Samples(seconds), 0.0f);
  Biquad filter = Biquad::BandPass(fromHz, q);
  const size_t block = 64;
  for (size_t i = 0; i < s.size(); ++i) {
    double u = static_cast<double>(i) / s.size();
    // Retuning every 64 samples, about 1.5 ms, saves trigonometry. A fresh filter here would lose
    // its state and click at each block.
    if (i % block == 0) filter.Retune(Biquad::BandPass(fromHz * std::pow(toHz / fromHz, u), q));
    s[i] = filter.Process(noise.Next()) * static_cast<float>(std::sin(kTau / 2 * u));
  }
  Fade(s, 0.01, 0.05);
  return s;
}

Signal Sparkle(double seconds, uint32_t seed, double baseHz, int count) {
  Noise noise(seed);
  Signal s = Silence(seconds);
  for (int k = 0; k < count; ++k) {
    double at = (noise.Next() * 0.5 + 0.5) * seconds * 0.7;
    double hz = baseHz * std::pow(2.0, std::floor((noise.Next() * 0.5 + 0.5) * 12) / 12.0);
    MixIn(s, Bell(hz, 0.35, 0.6), at, 0.25f);
  }
  // A bell may start as late as 70% of the way in and ring for 0.35 s: with 0.9 s asked for, it
  // could run to 0.98 s. The excess is cut, and the fade hides the cut.
  s.resize(Samples(seconds));
  Fade(s, 0, 0.05);
  return s;
}

}  // namespace zark::sound
