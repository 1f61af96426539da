#include <gtest/gtest.h>

#include "sound/Wav.h"

namespace zark::sound {
namespace {

TEST(Wav, ReadsBackWhatItWrites) {
  const std::vector<float> samples = {0.0f, 0.5f, -0.5f, 1.0f, -1.0f, 1.7f, -3.0f, 0.25f};
  auto wav = DecodeWav(EncodeWav(samples, 22050));
  ASSERT_TRUE(wav);
  EXPECT_EQ(wav->rate, 22050);
  EXPECT_EQ(wav->channels, 1);
  EXPECT_EQ(wav->bits, 16);
  // Rounded to the nearest step; beyond full scale clamps rather than wraps.
  const std::vector<int16_t> expected = {0, 16384, -16384, 32767, -32767, 32767, -32767, 8192};
  EXPECT_EQ(wav->samples, expected);
}

TEST(Wav, TheHeaderCountsTheBytes) {
  std::vector<uint8_t> bytes = EncodeWav(std::vector<float>(100, 0.1f), 44100);
  ASSERT_EQ(bytes.size(), 44u + 200u);
  auto le32 = [&](size_t at) { return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 | bytes[at + 3] << 24; };
  EXPECT_EQ(le32(4), 36 + 200);  // RIFF size
  EXPECT_EQ(le32(28), 88200);    // bytes per second
  EXPECT_EQ(le32(40), 200);      // data size
}

TEST(Wav, RejectsWhatIsNotAPcmFile) {
  std::vector<uint8_t> good = EncodeWav({0.1f, 0.2f}, 44100);
  std::vector<uint8_t> text = {'h', 'e', 'l', 'l', 'o'};
  std::vector<uint8_t> cut(good.begin(), good.end() - 3);  // the data chunk runs past the end
  std::vector<uint8_t> compressed = good;
  compressed[20] = 3;  // a float format, not PCM
  EXPECT_FALSE(DecodeWav(text));
  EXPECT_FALSE(DecodeWav(cut));
  EXPECT_FALSE(DecodeWav(compressed));
  EXPECT_TRUE(DecodeWav(good));
}

}  // namespace
}  // namespace zark::sound
