#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "sound/Voice.h"

namespace zark::sound {

// Every sound the game names: the voice clips of the catalogue's characters
// and each .wav that the scene names, drawn from the recipes; a name with
// no recipe is an error, so a new sound in the scene cannot be forgotten.
class SoundSet {
 public:
  explicit SoundSet(std::string contentFolder);

  std::vector<std::string> LoadVoices(const std::string& voicesFile);
  std::vector<std::string> WriteAll();
  // What was written: path under content/, length in seconds, peak level (0..1).
  struct Written {
    std::string path;
    double seconds;
    float peak;
  };
  const std::vector<Written>& written() const { return written_; }

  // A target loudness (RMS) with a ceiling on the peaks, both 0..1.
  struct Level {
    float rms, peak;
  };

 private:
  void Save(const std::string& relative, std::vector<float> samples, float peak, std::vector<std::string>& errors);
  void SaveShort(const std::string& relative, std::vector<float> samples, Level level,
                 std::vector<std::string>& errors);
  void WriteNormalised(const std::string& relative, std::vector<float> samples, std::vector<std::string>& errors);

  std::string folder_;
  std::map<std::string, VoiceProfile> voices_;
  std::vector<Written> written_;
};

}  // namespace zark::sound
