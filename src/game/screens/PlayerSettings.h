#pragma once

#include "engine/storage/Preferences.h"

namespace zark {

// The player's settings of how the game looks and sounds, kept in the
// preferences (not in the record: an imported or reset save keeps them).
enum class SettingSwitch { FastReveal, ReducedMotion, ConfirmGemSpends };
enum class VolumeGroup { Music, Effects };

// A purchase of at least this many gems is confirmed first (while asked).
inline constexpr int kGemsToConfirm = 80;
// Fast reveal plays every timed step of a box reveal in this share of its time.
inline constexpr float kFastRevealTimeScale = 0.25f;

bool SwitchOn(const engine::Preferences& prefs, SettingSwitch setting);
void SetSwitch(engine::Preferences& prefs, SettingSwitch setting, bool on);
// From 0 (silent) to 1 (full), in hundredths.
float Volume(const engine::Preferences& prefs, VolumeGroup group);
void SetVolume(engine::Preferences& prefs, VolumeGroup group, float volume);
// The share of its authored time each timed step of a box reveal takes.
float RevealTimeScale(const engine::Preferences& prefs);

}  // namespace zark
