#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zark::sound {

// Mono 16-bit PCM WAV: samples in -1..1 are rounded to the nearest step and
// clamped, with no dither, so the same samples give the same file.
std::vector<uint8_t> EncodeWav(const std::vector<float>& samples, int rate);
std::optional<std::string> WriteWav(const std::string& path, const std::vector<float>& samples, int rate);

struct DecodedWav {
  int rate = 0;
  int channels = 0;
  int bits = 0;
  std::vector<int16_t> samples;
};
// Reads back what EncodeWav writes (and any plain PCM file with a "fmt "
// and a "data" chunk); nothing when the bytes are not such a file.
std::optional<DecodedWav> DecodeWav(const std::vector<uint8_t>& bytes);

}  // namespace zark::sound
