/*
 * Keeps the player's switches and volumes as integers in the preferences. Readers and writers take
 * their key from the same KeyOf overloads, so the two sides can't drift apart, and each reader
 * supplies the default for a key that isn't stored yet.
 */
#include "game/screens/PlayerSettings.h"

#include <algorithm>
#include <cmath>

namespace zark {

namespace {

struct SwitchKey {
  const char* key;
  bool byDefault;
};

SwitchKey KeyOf(SettingSwitch setting) {
  switch (setting) {
    case SettingSwitch::FastReveal:
      return {"FastReveal", false};
    case SettingSwitch::ReducedMotion:
      return {"ReducedMotion", false};
    case SettingSwitch::ConfirmGemSpends:
      return {"ConfirmGemSpends", true};
  }
  return {"", false};
}

const char* KeyOf(VolumeGroup group) { return group == VolumeGroup::Music ? "MusicVolume" : "EffectsVolume"; }

constexpr int kFullVolume = 100;

}  // namespace

bool SwitchOn(const engine::Preferences& prefs, SettingSwitch setting) {
  const SwitchKey k = KeyOf(setting);
  return prefs.GetInt(k.key, k.byDefault ? 1 : 0) != 0;
}

void SetSwitch(engine::Preferences& prefs, SettingSwitch setting, bool on) {
  prefs.SetInt(KeyOf(setting).key, on ? 1 : 0);
}

float Volume(const engine::Preferences& prefs, VolumeGroup group) {
  // A stored value out of range (an edited file) is held to it.
  return static_cast<float>(std::clamp(prefs.GetInt(KeyOf(group), kFullVolume), 0, kFullVolume)) / kFullVolume;
}

void SetVolume(engine::Preferences& prefs, VolumeGroup group, float volume) {
  // Rounds to the nearest hundredth: 0.456 is stored as 46 and read back as 0.46.
  const int hundredths = static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * kFullVolume));
  // The default of -1 lies outside 0 to 100, so a volume never stored is written even when it is
  // full.
  if (prefs.GetInt(KeyOf(group), -1) != hundredths) prefs.SetInt(KeyOf(group), hundredths);
}

float RevealTimeScale(const engine::Preferences& prefs) {
  return SwitchOn(prefs, SettingSwitch::FastReveal) ? kFastRevealTimeScale : 1.0f;
}

}  // namespace zark
