#pragma once

#include <cstdint>
#include <vector>

#include "sound/Dsp.h"

namespace zark::sound {

// Notes and noises that the effects and the music are built from. Every
// one starts and ends at silence (soft attacks, full releases), so mixing
// them never clicks. Frequencies in Hz, times in seconds.

// A sum of harmonics of `hz` with amplitude 1/k^tilt, only those below
// `ceilingHz` (and the Nyquist limit), shaped by `envelope` (held for `hold`).
struct Timbre {
  double tilt = 1;
  bool oddOnly = false;
  double ceilingHz = 16000;
  double vibratoHz = 0, vibratoDepth = 0;
};
Signal Harmonic(double hz, double hold, const Envelope& envelope, const Timbre& timbre);
// A struck metal tone (two-operator FM with a decaying index).
Signal Bell(double hz, double seconds, double brightness = 1);
// A plucked string (Karplus-Strong), darkened a little.
Signal Pluck(double hz, double seconds, uint32_t seed);
// A warm, slowly swelling chord tone (detuned soft saws, low-passed).
Signal Pad(double hz, double hold);
// A round bass note (triangle-like with a sine below).
Signal Bass(double hz, double hold);
// A soft square lead with a touch of vibrato.
Signal Lead(double hz, double hold);

Signal Kick();
Signal Snare(uint32_t seed);
Signal HiHat(uint32_t seed, bool open);

// A tone gliding from one pitch to another (exponentially).
Signal Glide(double fromHz, double toHz, double seconds, double tilt = 2, bool oddOnly = false);
// Band-passed noise whose centre sweeps from one frequency to another.
Signal Whoosh(double seconds, double fromHz, double toHz, uint32_t seed, double q = 2);
// Short high bell pings scattered over `seconds`.
Signal Sparkle(double seconds, uint32_t seed, double baseHz, int count);

}  // namespace zark::sound
