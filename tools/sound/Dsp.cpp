/*
 * Makes, mixes, shapes and filters the sample buffers that the instruments are built on. Times
 * come in as seconds and become whole sample counts through Samples before any indexing. Buffers
 * are changed in place, while the noise generator and the filter carry state from one sample to
 * the next, so their results depend on the order of calls.
 */
#include "sound/Dsp.h"

#include <algorithm>

namespace zark::sound {

Signal Silence(double seconds) { return Signal(Samples(seconds), 0.0f); }

void MixIn(Signal& into, const Signal& add, double at, float gain) {
  size_t start = Samples(at);
  if (into.size() < start + add.size()) into.resize(start + add.size(), 0.0f);
  for (size_t i = 0; i < add.size(); ++i) into[start + i] += add[i] * gain;
}

void MixWrapped(Signal& loop, const Signal& add, double at, float gain) {
  if (loop.empty()) return;
  size_t start = Samples(at);
  // The modulo brings round even a sound longer than the loop, which then overlaps itself; the
  // check above keeps it from dividing by zero.
  for (size_t i = 0; i < add.size(); ++i) loop[(start + i) % loop.size()] += add[i] * gain;
}

float Peak(const Signal& s) {
  float peak = 0;
  for (float v : s) peak = std::max(peak, std::abs(v));
  return peak;
}

void Normalise(Signal& s, float peak) {
  float now = Peak(s);
  // A silent or empty signal has no peak to divide by, so it stays as it is.
  if (now <= 0) return;
  for (float& v : s) v *= peak / now;
}

void Fade(Signal& s, double in, double out) {
  size_t n = s.size(), a = std::min(n, Samples(in)), b = std::min(n, Samples(out));
  for (size_t i = 0; i < a; ++i) s[i] *= static_cast<float>(i) / a;
  for (size_t i = 0; i < b; ++i) s[n - 1 - i] *= static_cast<float>(i) / b;
}

double Envelope::At(double t, double hold) const {
  if (t < 0) return 0;
  auto held = [&](double u) {
    if (u < attack) return u / attack;
    if (u < attack + decay) return 1.0 - (1.0 - sustain) * (u - attack) / decay;
    return sustain;
  };
  if (t < hold) return held(t);
  // The release starts from the level reached at `hold`, not from sustain: with attack 0.25 and
  // hold 0.1 it falls from 0.4.
  double level = held(hold), r = t - hold;
  return r >= release ? 0.0 : level * (1.0 - r / release);
}

float Noise::Next() {
  state_ = state_ * 1664525u + 1013904223u;
  return static_cast<float>(static_cast<int32_t>(state_)) / 2147483648.0f;
}

Biquad Biquad::LowPass(double hz, double q) {
  double w = kTau * hz / kRate, alpha = std::sin(w) / (2 * q), cw = std::cos(w);
  return Biquad((1 - cw) / 2, 1 - cw, (1 - cw) / 2, 1 + alpha, -2 * cw, 1 - alpha);
}

Biquad Biquad::HighPass(double hz, double q) {
  double w = kTau * hz / kRate, alpha = std::sin(w) / (2 * q), cw = std::cos(w);
  return Biquad((1 + cw) / 2, -(1 + cw), (1 + cw) / 2, 1 + alpha, -2 * cw, 1 - alpha);
}

Biquad Biquad::BandPass(double hz, double q) {
  double w = kTau * hz / kRate, alpha = std::sin(w) / (2 * q), cw = std::cos(w);
  return Biquad(alpha, 0, -alpha, 1 + alpha, -2 * cw, 1 - alpha);
}

float Biquad::Process(float x) {
  double y = b0_ * x + z1_;
  // z1_ needs the old z2_, so it must be updated first.
  z1_ = b1_ * x - a1_ * y + z2_;
  z2_ = b2_ * x - a2_ * y;
  return static_cast<float>(y);
}

void Biquad::Retune(const Biquad& o) { b0_ = o.b0_, b1_ = o.b1_, b2_ = o.b2_, a1_ = o.a1_, a2_ = o.a2_; }

void Biquad::Apply(Signal& s) {
  for (float& v : s) v = Process(v);
}

}  // namespace zark::sound
