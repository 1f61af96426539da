#include "sound/SoundSet.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>

#include "sound/Effects.h"
#include "sound/Music.h"
#include "sound/Wav.h"

namespace zark::sound {

namespace {

using Json = nlohmann::json;

// Short sounds are matched by loudness (RMS), with a ceiling on their peaks,
// so that a dense buzz and a sparse chime sound about as loud.
constexpr SoundSet::Level kEffectLevel = {0.158f, 0.708f};  // -16 dBFS RMS, peaks at most -3 dBFS
constexpr SoundSet::Level kVoiceLevel = {0.112f, 0.63f};    // -19 dBFS RMS, peaks at most -4 dBFS

float Rms(const Signal& s) {
  double sum = 0;
  for (float v : s) sum += static_cast<double>(v) * v;
  return s.empty() ? 0.0f : static_cast<float>(std::sqrt(sum / s.size()));
}

std::optional<Json> ReadJson(const std::string& path, std::vector<std::string>& errors) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  Json doc = Json::parse(text.str(), nullptr, false);
  if (!in || doc.is_discarded()) {
    errors.push_back(path + ": cannot be read as JSON");
    return std::nullopt;
  }
  return doc;
}

void Strings(const Json& value, const std::function<void(const std::string&)>& visit) {
  if (value.is_string())
    visit(value.get<std::string>());
  else if (value.is_structured())
    for (const Json& v : value) Strings(v, visit);
}

uint32_t Seed(const std::string& text, int n) {
  uint32_t h = 2166136261u;
  for (char c : text) h = (h ^ static_cast<uint8_t>(c)) * 16777619u;
  return h + static_cast<uint32_t>(n) * 7919u;
}

}  // namespace

SoundSet::SoundSet(std::string contentFolder) : folder_(std::move(contentFolder)) {
  if (!folder_.ends_with('/')) folder_ += '/';
}

std::vector<std::string> SoundSet::LoadVoices(const std::string& voicesFile) {
  std::vector<std::string> errors;
  auto doc = ReadJson(voicesFile, errors);
  if (!doc) return errors;
  for (auto it = doc->begin(); it != doc->end(); ++it) {
    VoiceProfile v;
    v.pitch = it->value("pitch", v.pitch);
    v.formant = it->value("formant", v.formant);
    v.speed = it->value("speed", v.speed);
    v.style = it->value("style", v.style);
    if (!KnownVoiceStyle(v.style))
      errors.push_back(voicesFile + ": " + it.key() + ": unknown style \"" + v.style + "\"");
    if (v.pitch < 50 || v.pitch > 600 || v.speed <= 0 || v.formant <= 0)
      errors.push_back(voicesFile + ": " + it.key() + ": pitch, speed or formant out of range");
    voices_[it.key()] = v;
  }
  return errors;
}

void SoundSet::Save(const std::string& relative, std::vector<float> samples, float peak,
                    std::vector<std::string>& errors) {
  Normalise(samples, peak);
  WriteNormalised(relative, std::move(samples), errors);
}

void SoundSet::SaveShort(const std::string& relative, std::vector<float> samples, Level level,
                         std::vector<std::string>& errors) {
  // Short sounds lose their very top and any offset, so that no clip is
  // shrill or thumps; loops keep their filtering per note, which keeps them seamless.
  Biquad::LowPass(9500).Apply(samples);
  Biquad::HighPass(35).Apply(samples);
  Fade(samples, 0.002, 0.01);
  const float peak = Peak(samples), rms = Rms(samples);
  if (peak <= 0 || rms <= 0) return Save(relative, std::move(samples), level.peak, errors);
  Save(relative, std::move(samples), std::min(level.peak, peak * level.rms / rms), errors);
}

void SoundSet::WriteNormalised(const std::string& relative, std::vector<float> samples,
                               std::vector<std::string>& errors) {
  if (auto error = WriteWav(folder_ + relative, samples, kRate)) {
    errors.push_back(*error);
    return;
  }
  written_.push_back({relative, static_cast<double>(samples.size()) / kRate, Peak(samples)});
}

std::vector<std::string> SoundSet::WriteAll() {
  std::vector<std::string> errors;
  std::set<std::string> wanted;
  // The scene is the main file and the panels it includes: every file of its folder.
  std::error_code ec;
  for (const auto& file : std::filesystem::directory_iterator(folder_ + "scene", ec)) {
    if (file.path().extension() != ".json") continue;
    if (auto scene = ReadJson(file.path().string(), errors)) {
      Strings(*scene, [&](const std::string& s) {
        if (s.ends_with(".wav")) wanted.insert(s);
      });
    }
  }
  if (ec) errors.push_back(folder_ + "scene: " + ec.message());
  // Every recipe is made, named by the scene or not: other parts of the game
  // play some of them by name.
  for (const auto& [name, recipe] : EffectRecipes()) wanted.insert(name);
  for (const auto& [name, recipe] : MusicRecipes()) wanted.insert(name);
  for (const std::string& name : wanted) {
    if (auto e = EffectRecipes().find(name); e != EffectRecipes().end())
      SaveShort(name, e->second(), kEffectLevel, errors);
    else if (auto m = MusicRecipes().find(name); m != MusicRecipes().end()) {
      Signal music = m->second();  // the pieces set their own level
      const float level = Peak(music);
      Save(name, std::move(music), level, errors);
    } else if (!name.starts_with("sound/voice/"))
      errors.push_back("the scene names " + name + ", for which there is no recipe");
  }
  auto characters = ReadJson(folder_ + "catalogue/characters.json", errors);
  if (!characters) return errors;
  for (const Json& group : characters->value("zarkersDatabase", Json::array())) {
    for (const Json& c : group.value("zarkerInfo_", Json::array())) {
      const std::string db = c.value("dbName", "");
      const Json clips = c.value("onStartSound", Json::array());
      auto voice = voices_.find(db);
      if (!clips.empty() && voice == voices_.end()) {
        errors.push_back("no voice for the character \"" + db + "\"");
        continue;
      }
      for (size_t n = 0; n < clips.size(); ++n) {
        SaveShort(clips[n].get<std::string>(),
                  VoiceClip(voice->second, Seed(db, static_cast<int>(n)), 2 + static_cast<int>((n + db.size()) % 3)),
                  kVoiceLevel, errors);
      }
    }
  }
  return errors;
}

}  // namespace zark::sound
