#pragma once

#include <cstdint>
#include <string>

#include "sound/Dsp.h"

namespace zark::sound {

// How a character sounds: the pitch of its voice in Hz, how small its
// "mouth" is (formants scaled up for small creatures), its speed and a
// style: "plain", "robot", "gruff", "squeak", "breathy", "echo" or "sing".
struct VoiceProfile {
  double pitch = 160;
  double formant = 1.0;
  double speed = 1.0;
  std::string style = "plain";
};
bool KnownVoiceStyle(const std::string& style);

// A short made-up phrase of `syllables` syllables in that voice; the same
// seed gives the same phrase. Not words of any language: a cheerful babble.
Signal VoiceClip(const VoiceProfile& voice, uint32_t seed, int syllables);

}  // namespace zark::sound
