/*
 * Turns float samples into the bytes of a mono 16-bit WAV file and back. EncodeWav builds the
 * whole file in memory, WriteWav puts those bytes on disk, and DecodeWav walks the chunks of a
 * byte buffer. Numbers pass through small helpers that fix the byte order as little-endian,
 * whatever the machine.
 */
#include "sound/Wav.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>

namespace zark::sound {

namespace {

void Put32(std::vector<uint8_t>& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
void Put16(std::vector<uint8_t>& out, uint16_t v) {
  out.push_back(static_cast<uint8_t>(v));
  out.push_back(static_cast<uint8_t>(v >> 8));
}
uint32_t Get32(const std::vector<uint8_t>& b, size_t at) {
  // The caller must have checked that four bytes exist. The top byte is widened first, as shifting
  // it by 24 as an int could reach the sign bit.
  return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<uint32_t>(b[at + 3]) << 24;
}
uint16_t Get16(const std::vector<uint8_t>& b, size_t at) { return static_cast<uint16_t>(b[at] | b[at + 1] << 8); }

}  // namespace

std::vector<uint8_t> EncodeWav(const std::vector<float>& samples, int rate) {
  const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
  std::vector<uint8_t> out;
  out.reserve(44 + dataBytes);
  for (char c : std::string("RIFF")) out.push_back(static_cast<uint8_t>(c));
  // The size leaves out the 8 bytes of the tag and of this field: 1000 samples give 2036 here and
  // a file of 2044 bytes.
  Put32(out, 36 + dataBytes);
  for (char c : std::string("WAVEfmt ")) out.push_back(static_cast<uint8_t>(c));
  Put32(out, 16);
  Put16(out, 1);  // PCM
  Put16(out, 1);  // mono
  Put32(out, static_cast<uint32_t>(rate));
  Put32(out, static_cast<uint32_t>(rate * 2));
  Put16(out, 2);
  Put16(out, 16);
  for (char c : std::string("data")) out.push_back(static_cast<uint8_t>(c));
  Put32(out, dataBytes);
  for (float s : samples) {
    // 0.5 becomes 16383.5 and rounds to 16384; -1 becomes -32767, so -32768 is never written.
    long v = std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
    Put16(out, static_cast<uint16_t>(static_cast<int16_t>(v)));
  }
  return out;
}

// Returns a message on failure and nothing on success. A failed folder creation is not reported by
// itself; it shows when the file cannot be opened.
std::optional<std::string> WriteWav(const std::string& path, const std::vector<float>& samples, int rate) {
  std::error_code error;
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);
  std::vector<uint8_t> bytes = EncodeWav(samples, rate);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // Closing flushes the buffer, so the check below also catches late write errors.
  out.close();
  if (!out) return "cannot write " + path;
  return std::nullopt;
}

std::optional<DecodedWav> DecodeWav(const std::vector<uint8_t>& b) {
  if (b.size() < 12 || std::string(b.begin(), b.begin() + 4) != "RIFF" ||
      std::string(b.begin() + 8, b.begin() + 12) != "WAVE")
    return std::nullopt;
  DecodedWav wav;
  bool haveFormat = false;
  for (size_t at = 12; at + 8 <= b.size();) {
    std::string id(b.begin() + static_cast<long>(at), b.begin() + static_cast<long>(at) + 4);
    uint32_t size = Get32(b, at + 4);
    size_t body = at + 8;
    // Rejects a chunk that claims more bytes than remain, before its body is read.
    if (body + size > b.size()) return std::nullopt;
    if (id == "fmt " && size >= 16) {
      if (Get16(b, body) != 1) return std::nullopt;
      wav.channels = Get16(b, body + 2);
      wav.rate = static_cast<int>(Get32(b, body + 4));
      wav.bits = Get16(b, body + 14);
      haveFormat = true;
    } else if (id == "data" && haveFormat && wav.bits == 16) {
      // Samples of several channels stay interleaved, and an odd last byte is dropped.
      for (size_t i = 0; i + 1 < size; i += 2) wav.samples.push_back(static_cast<int16_t>(Get16(b, body + i)));
      return wav;
    }
    // Chunks start on even offsets: a body of 5 bytes is followed by one padding byte.
    at = body + size + (size % 2);
  }
  return std::nullopt;
}

}  // namespace zark::sound
