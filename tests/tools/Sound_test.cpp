/*
 * Checks the generated sounds, from the mixing of single samples up to the WAV files on disk.
 * Loops, effects and voices are made in memory and judged by their samples: seams, silent ends,
 * length and repeatability. The SoundSet tests then load voices, write the set for a small content
 * folder and read the files back or look through the error messages. No test compares against
 * stored audio, so recipes can be retuned within these limits.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "sound/Dsp.h"
#include "sound/Effects.h"
#include "sound/Music.h"
#include "sound/SoundSet.h"
#include "sound/Voice.h"
#include "sound/Wav.h"
#include "support/TempDir.h"

namespace zark::sound {
namespace {

TEST(Loops, WhatRunsPastTheEndSoundsAgainAtTheStart) {
  Signal loop(10, 0.0f);
  // The time is in seconds, so 8.0 / kRate is sample 8: 1 and 2 land on samples 8 and 9, and 3 and
  // 4 wrap round to 0 and 1.
  MixWrapped(loop, {1, 2, 3, 4}, 8.0 / kRate, 1.0f);
  const Signal expected = {3, 4, 0, 0, 0, 0, 0, 0, 1, 2};
  EXPECT_EQ(loop, expected);
}

// The step from the last sample back to the first is no bigger than the
// ordinary steps of the piece: a loop without a click.
TEST(Loops, TheBattlePiecesJoinWithoutAClick) {
  for (const char* name : {"sound/battle/win_music.wav", "sound/battle/lose_music.wav"}) {
    Signal s = MusicRecipes().at(name)();
    // More than a second of sound also ensures that there are steps to measure below.
    ASSERT_GT(s.size(), static_cast<size_t>(kRate)) << name;
    std::vector<float> steps;
    for (size_t i = 1; i < s.size(); ++i) steps.push_back(std::abs(s[i] - s[i - 1]));
    // Finds the 99th percentile without a full sort. Taking the largest step instead would let one
    // sharp attack hide a click at the seam.
    std::nth_element(steps.begin(), steps.begin() + steps.size() * 99 / 100, steps.end());
    const float usual = steps[steps.size() * 99 / 100];
    EXPECT_LE(std::abs(s.front() - s.back()), usual) << name;
    // Silence would pass the seam check with 0 against 0, so the piece must also be heard.
    EXPECT_GT(Peak(s), 0.1f) << name;
  }
}

TEST(Effects, StartAndEndInSilence) {
  for (const auto& [name, recipe] : EffectRecipes()) {
    Signal s = recipe();
    ASSERT_FALSE(s.empty()) << name;
    // Levelled first, so that the limits below mean the same for quiet and loud recipes.
    Normalise(s, 1.0f);
    EXPECT_LT(std::abs(s.front()), 0.01f) << name;
    EXPECT_LT(std::abs(s.back()), 0.01f) << name;
    EXPECT_LT(s.size(), Samples(2.5)) << name << " is a short sound";
  }
}

TEST(Voices, TheSameSeedGivesTheSamePhraseAndAnotherSeedAnother) {
  VoiceProfile v{180, 1.0, 1.0, "plain"};
  Signal a = VoiceClip(v, 7, 3), b = VoiceClip(v, 7, 3), c = VoiceClip(v, 8, 3);
  // Compared sample for sample with no tolerance, so a voice may depend on nothing but its
  // arguments.
  EXPECT_EQ(a, b);
  EXPECT_NE(a, c);
  EXPECT_GT(VoiceClip(v, 7, 4).size(), VoiceClip(v, 7, 2).size());
  for (const char* style : {"robot", "gruff", "squeak", "breathy", "echo", "sing"}) {
    Signal s = VoiceClip({180, 1.0, 1.0, style}, 7, 3);
    EXPECT_GT(Peak(s), 0.01f) << style;
    // Same seed and length as the plain clip, so a style that had no effect would come out equal
    // to it.
    EXPECT_NE(s, a) << style;
  }
}

// A content folder with one voiced character and a scene naming sounds.
class SoundFixture {
 public:
  SoundFixture(const std::string& sceneSound, const std::string& voicedCharacter) {
    std::filesystem::create_directories(dir.path() + "catalogue");
    std::filesystem::create_directories(dir.path() + "scene");
    // In nlohmann's braces, a list made up only of pairs that begin with a string becomes an
    // object, and any other list an array. The extra braces round each object make it the single
    // element of an array, and the two sound paths stay an array because they are plain strings.
    nlohmann::json characters = {
        {"zarkersDatabase",
         {{{"zarkerInfo_",
            {{{"dbName", voicedCharacter}, {"onStartSound", {"sound/voice/a_0.wav", "sound/voice/a_1.wav"}}}}}}}}};
    testing::WriteText(dir.path() + "catalogue/characters.json", characters.dump());
    nlohmann::json scene = {{"objects", {{{"name", "Click"}, {"audio", {{"clip", sceneSound}}}}}}};
    testing::WriteText(dir.path() + "scene/main.json", scene.dump());
    // Only pebble has a voice, so any other voicedCharacter gives a character without one.
    testing::WriteText(dir.path() + "voices.json",
                       R"({"pebble": {"pitch": 150, "formant": 1, "speed": 1, "style": "plain"}})");
  }
  // The folder goes with the fixture, so the fixture must outlive all use of its files.
  testing::TempDir dir;
};

TEST(SoundSet, WritesEveryNamedSoundAsMono16BitPcm) {
  SoundFixture fixture("sound/ui/click.wav", "pebble");
  SoundSet set(fixture.dir.path());
  ASSERT_TRUE(set.LoadVoices(fixture.dir.path() + "voices.json").empty());
  auto errors = set.WriteAll();
  ASSERT_TRUE(errors.empty()) << errors[0];
  // The main theme is named neither by the scene nor by the character, yet it must be written too.
  for (const char* name :
       {"sound/ui/click.wav", "sound/voice/a_0.wav", "sound/voice/a_1.wav", "sound/music/main_theme.wav"}) {
    std::ifstream in(fixture.dir.path() + name, std::ios::binary);
    // The extra parentheses keep this from being read as a function declaration; {} stands for the
    // end of the stream.
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
    auto wav = DecodeWav(bytes);
    ASSERT_TRUE(wav) << name;
    EXPECT_EQ(wav->rate, kRate) << name;
    EXPECT_EQ(wav->channels, 1) << name;
    EXPECT_FALSE(wav->samples.empty()) << name;
  }
  // The iterator is compared with the end from a later call, so written() has to return a
  // reference to one list, not a copy.
  auto a = std::find_if(set.written().begin(), set.written().end(),
                        [](const auto& w) { return w.path == "sound/voice/a_0.wav"; });
  ASSERT_NE(a, set.written().end());
  // Voices are set by loudness and never peak above -4 dBFS.
  EXPECT_LE(a->peak, 0.631f);
  // The upper limit is 10^(-4/20), about 0.631; this lower one catches a clip that is nearly
  // silent.
  EXPECT_GT(a->peak, 0.2f);
}

TEST(SoundSet, NamesWhatItCannotMake) {
  SoundFixture fixture("sound/ui/fanfare_nobody_wrote.wav", "nobody");
  SoundSet set(fixture.dir.path());
  ASSERT_TRUE(set.LoadVoices(fixture.dir.path() + "voices.json").empty());
  // Both faults must come out of a single run, so WriteAll has to go on after the first. The
  // missing voice shows up only here, as loading the voices file succeeded.
  auto errors = set.WriteAll();
  auto has = [&](const std::string& fragment) {
    return std::any_of(errors.begin(), errors.end(),
                       [&](const std::string& e) { return e.find(fragment) != std::string::npos; });
  };
  EXPECT_TRUE(has("sound/ui/fanfare_nobody_wrote.wav, for which there is no recipe"));
  EXPECT_TRUE(has("no voice for the character \"nobody\""));
}

TEST(SoundSet, RefusesAVoiceOfUnknownStyle) {
  testing::TempDir dir;
  testing::WriteText(dir.path() + "voices.json",
                     R"({"pebble": {"pitch": 150, "style": "yodel"}, "pip": {"pitch": 5}})");
  SoundSet set(dir.path());
  auto errors = set.LoadVoices(dir.path() + "voices.json");
  // Exactly two: pebble leaves out speed and formant, and that must not add an error. nlohmann's
  // objects keep their keys sorted, so pebble comes before pip.
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_NE(errors[0].find("pebble: unknown style \"yodel\""), std::string::npos);
  EXPECT_NE(errors[1].find("pip: pitch, speed or formant out of range"), std::string::npos);
}

}  // namespace
}  // namespace zark::sound
