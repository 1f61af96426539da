#pragma once

// The language keys of the house-ad screen.
namespace zark::adtexts {

inline constexpr const char* kClosesIn = "UI_AD_CLOSES_IN";  // an interstitial's countdown
inline constexpr const char* kRewardIn = "UI_AD_REWARD_IN";  // a rewarded video's countdown
inline constexpr const char* kMegaBox = "UI_AD_MEGA_BOX";
inline constexpr const char* kPass = "UI_AD_PASS";
inline constexpr const char* kCharacter = "UI_AD_CHARACTER";
inline constexpr const char* kOff = "UI_AD_OFF";  // a request while the network has no key

inline constexpr const char* kAll[] = {kClosesIn, kRewardIn, kMegaBox, kPass, kCharacter, kOff};

}  // namespace zark::adtexts
