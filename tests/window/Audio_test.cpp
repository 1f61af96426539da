/*
 * Drives the audio player on SDL's dummy driver unless the environment names another. The fixture
 * writes a tone into a temporary folder and builds a scene with a Theme under a Music object.
 * Tests change the scene, call Update with the root and ask what sounds; Play and Stop are checked
 * without an Update between.
 */
#include "engine/sdl/Audio.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>

#include "engine/core/Log.h"
#include "support/TempDir.h"

namespace zark::engine::sdl {
namespace {

// A second of a quiet tone as 16-bit PCM mono.
void WriteTone(const std::string& path) {
  const uint32_t rate = 22050;
  std::vector<int16_t> samples(rate);
  // 0.05 radians per sample at 22050 samples a second is about 175 Hz, and 3000 is under a tenth
  // of full scale.
  for (size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<int16_t>(3000 * std::sin(i * 0.05));
  uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
  std::ofstream out(path, std::ios::binary);
  auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  // The size field leaves out the first 8 of the 44 header bytes, hence 36. With 44100 bytes of
  // data it holds 44136.
  out.write("RIFF", 4), u32(36 + dataBytes), out.write("WAVEfmt ", 8), u32(16), u16(1), u16(1), u32(rate),
      u32(rate * 2), u16(2), u16(16), out.write("data", 4), u32(dataBytes);
  out.write(reinterpret_cast<const char*>(samples.data()), dataBytes);
}

class AudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Must be set before Audio is made; the 0 keeps a driver that is already set.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    log_.SetEchoToStderr(false);
    WriteTone(dir_.File("theme.wav"));
    audio_ = std::make_unique<Audio>(dir_.path(), log_);
    ASSERT_TRUE(audio_->available()) << (log_.Lines().empty() ? "" : log_.Lines()[0]);
    music_ = &root_.AddChild(std::make_unique<SceneObject>("Music"));
    theme_ = &music_->AddChild(std::make_unique<SceneObject>("Theme"));
    theme_->audio = AudioSource{"theme.wav", true, true, 0.8f};
  }

  // Members are destroyed in reverse order, so the player goes before the log and the folder it
  // was given.
  testing::TempDir dir_;
  Log log_;
  std::unique_ptr<Audio> audio_;
  SceneObject root_{""};
  SceneObject* music_ = nullptr;
  SceneObject* theme_ = nullptr;
};

TEST_F(AudioTest, MusicSoundsWhileItsObjectIsShownAndStopsWhenTheSettingHidesIt) {
  audio_->Update(root_);
  EXPECT_TRUE(audio_->IsSounding(*theme_));
  audio_->Update(root_);
  EXPECT_TRUE(audio_->IsSounding(*theme_));

  music_->SetActive(false);  // what the music setting does
  audio_->Update(root_);
  EXPECT_FALSE(audio_->IsSounding(*theme_));

  music_->SetActive(true);
  audio_->Update(root_);
  EXPECT_TRUE(audio_->IsSounding(*theme_));
}

TEST_F(AudioTest, AMissingClipIsLoggedOnceAndTheGameGoesOn) {
  theme_->audio->clip = "sound/none.wav";
  // Three updates and three plays ask for the clip six times, yet one log line is expected.
  for (int i = 0; i < 3; ++i) {
    audio_->Update(root_);
    audio_->Play("sound/none.wav");
  }
  EXPECT_FALSE(audio_->IsSounding(*theme_));
  ASSERT_EQ(log_.Lines().size(), 1u);
  EXPECT_NE(log_.Lines()[0].find("missing sound/none.wav"), std::string::npos);
  audio_->Play("../outside.wav");
  EXPECT_NE(log_.Lines().back().find("not a path inside the content folder"), std::string::npos);
}

// The volumes of the settings: a playing source follows its volume, a
// clip played when asked sounds at the volume it was asked at.
TEST_F(AudioTest, TheMixerPlaysAtTheVolumeOfTheSettings) {
  audio_->Update(root_);
  EXPECT_NEAR(audio_->PlayingVolume("theme.wav"), 0.8f, 0.01f);
  theme_->audio->volume = 0.25f;
  audio_->Update(root_);
  EXPECT_NEAR(audio_->PlayingVolume("theme.wav"), 0.25f, 0.01f) << "the playing theme follows the slider";

  // With the theme hidden, the clip started by Play is the only one of this name whose volume can
  // be read.
  music_->SetActive(false);
  audio_->Update(root_);
  audio_->Play("theme.wav", 0.5f);
  EXPECT_NEAR(audio_->PlayingVolume("theme.wav"), 0.5f, 0.01f);
  // Ends the clip at 0.5, so the next reading belongs to the silent one.
  audio_->Stop("theme.wav");
  audio_->Play("theme.wav", 0.0f);
  EXPECT_NEAR(audio_->PlayingVolume("theme.wav"), 0.0f, 0.01f) << "silent, not full";
}

}  // namespace
}  // namespace zark::engine::sdl
