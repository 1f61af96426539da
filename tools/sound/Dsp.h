#pragma once

#include <cmath>
#include <cstdint>
#include <vector>

namespace zark::sound {

inline constexpr int kRate = 44100;
inline constexpr double kTau = 6.283185307179586;

// A mono signal at kRate samples per second.
using Signal = std::vector<float>;

Signal Silence(double seconds);
inline size_t Samples(double seconds) { return static_cast<size_t>(std::lround(seconds * kRate)); }
// Adds `add` into `into` starting at `at` seconds, growing `into` as needed.
void MixIn(Signal& into, const Signal& add, double at, float gain = 1);
// The same, but what runs past the end comes round to the start: a loop.
void MixWrapped(Signal& loop, const Signal& add, double at, float gain = 1);
// Scales so that the loudest sample is `peak` (0..1).
void Normalise(Signal& s, float peak);
// Linear fades at both ends, in seconds, so that nothing starts or stops with a click.
void Fade(Signal& s, double in, double out);
float Peak(const Signal& s);

// The frequency of MIDI note `note` (69 = A4 = 440 Hz).
inline double NoteHz(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }

// Attack, decay, sustain level and release, in seconds; the note is held
// for `hold` seconds before its release begins.
struct Envelope {
  double attack = 0.005, decay = 0.1, sustain = 0.7, release = 0.1;
  double At(double t, double hold) const;
  double Length(double hold) const { return hold + release; }
};

// White noise from a fixed seed.
class Noise {
 public:
  explicit Noise(uint32_t seed) : state_(seed * 747796405u + 2891336453u) {}
  float Next();

 private:
  uint32_t state_;
};

// A second-order filter (the audio EQ cookbook forms).
class Biquad {
 public:
  static Biquad LowPass(double hz, double q = 0.707);
  static Biquad HighPass(double hz, double q = 0.707);
  static Biquad BandPass(double hz, double q);
  float Process(float x);
  void Apply(Signal& s);
  // Takes another filter's tuning and keeps this one's state: a sweep.
  void Retune(const Biquad& other);

 private:
  Biquad(double b0, double b1, double b2, double a0, double a1, double a2)
      : b0_(b0 / a0), b1_(b1 / a0), b2_(b2 / a0), a1_(a1 / a0), a2_(a2 / a0) {}
  double b0_, b1_, b2_, a1_, a2_, z1_ = 0, z2_ = 0;
};

// sum over k of amplitude[k - 1] * sin(k * phase), the sines taken by the
// recurrence sin(k x) = 2 cos(x) sin((k - 1) x) - sin((k - 2) x).
inline double HarmonicSum(double phase, const std::vector<double>& amplitude) {
  const double twoCos = 2 * std::cos(phase);
  double previous = 0, current = std::sin(phase), sum = 0;
  for (double a : amplitude) {
    sum += a * current;
    const double next = twoCos * current - previous;
    previous = current;
    current = next;
  }
  return sum;
}

// A gentle saturation that keeps peaks round.
inline float Soft(float x) { return std::tanh(x); }

}  // namespace zark::sound
