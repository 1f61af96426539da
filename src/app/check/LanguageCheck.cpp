#include "app/check/LanguageCheck.h"

#include <unicode/utf8.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "app/check/SceneReferences.h"
#include "engine/Engine.h"
#include "engine/headless/HeadlessBackend.h"
#include "engine/storage/Files.h"
#include "game/localisation/LanguageFile.h"
#include "game/localisation/LanguagesManager1.h"
#include "game/startup/Controller.h"

namespace zark::app {

namespace {

namespace fs = std::filesystem;

constexpr size_t kMaxLanguageFileBytes = 8u << 20;
constexpr const char* kMissingKeyStart = "There is no key with name: [";
constexpr const char* kMissingKeyEnd = "] in your text files";

// Keys that screens read from the language table by name rather than
// through the catalogue: the power-level caption of the battle board, the
// reveal cards' currency captions, the characters list's level caption and
// its where-it-comes-from lines, the lines of the box odds panel, and the
// messages about the saves.
const std::vector<std::string>& DirectlyReadKeys() {
  static const std::vector<std::string> keys = {"LEVEL",           "COINS",          "POWERPOINTS",    "GEMS",
                                                "STRENGTH",        "PHRASES10",      "RARITYOFCHARACTER0",
                                                "ODDS_TITLE_SMALL", "ODDS_TITLE_BIG", "ODDS_TITLE_MEGA", "ODDS_NOTHING",
                                                "ODDS_ANY_CHARACTER", "ODDS_EXPECTED_ITEMS", "ODDS_SLOT_HEADER", "ODDS_BOX_HEADER",
                                                "SAVE_SET_ASIDE", "SAVE_RESTORED", "SAVE_FAILED", "SAVE_BOX_FINISHED"};
  return keys;
}

// A private folder for the preference store of the loading engine, removed
// when the check ends.
class ScratchFolder {
 public:
  ScratchFolder() {
    std::string pattern = (fs::temp_directory_path() / "zarkbox-check-XXXXXX").string();
    if (mkdtemp(pattern.data())) path_ = pattern + "/";
  }
  ~ScratchFolder() {
    std::error_code ignored;
    if (!path_.empty()) fs::remove_all(path_, ignored);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

// The 1-based number of the first line holding bytes that are not UTF-8, or 0.
size_t FirstInvalidUtf8Line(const std::string& text) {
  const auto* s = reinterpret_cast<const uint8_t*>(text.data());
  int32_t length = static_cast<int32_t>(text.size());
  size_t line = 1;
  for (int32_t i = 0; i < length;) {
    UChar32 c;
    U8_NEXT(s, i, length, c);
    if (c < 0) return line;
    if (c == '\n') ++line;
  }
  return 0;
}

// The keys a full language load asks for and does not find, in the order asked.
std::vector<std::string> KeysMissingAtLoad(engine::Engine& engine, Controller& controller, const std::string& code) {
  engine.preferences.SetString(LanguagesManager1::kLanguageKey, code);
  engine.log.TakeNewLines();
  controller.LoadLanguage();
  std::vector<std::string> missing;
  std::set<std::string> seen;
  const std::string start = kMissingKeyStart, end = kMissingKeyEnd;
  for (const std::string& line : engine.log.TakeNewLines()) {
    if (!line.starts_with(start) || !line.ends_with(end)) continue;
    std::string key = line.substr(start.size(), line.size() - start.size() - end.size());
    if (seen.insert(key).second) missing.push_back(key);
  }
  return missing;
}

// The offered codes, English added when it is not among them, each once.
std::vector<std::string> CodesToCheck(const Catalogue& catalogue) {
  std::vector<std::string> codes;
  for (const auto& code : catalogue.languagesIndexes) {
    if (std::find(codes.begin(), codes.end(), code) == codes.end()) codes.push_back(code);
  }
  if (std::find(codes.begin(), codes.end(), LanguagesManager1::kFallbackLanguage) == codes.end()) {
    codes.push_back(LanguagesManager1::kFallbackLanguage);
  }
  return codes;
}

}  // namespace

std::vector<std::string> CheckLanguages(const std::string& contentFolder, const Catalogue& catalogue,
                                        const nlohmann::json& scene, const std::string& sceneFile) {
  const std::string folder = contentFolder.ends_with('/') ? contentFolder : contentFolder + "/";
  const std::string languagesFile = folder + "catalogue/languages.json";
  std::vector<std::string> problems;

  ScratchFolder scratch;
  if (scratch.path().empty()) return {"zarkbox check: no temporary folder for the language check"};
  engine::HeadlessBackend backend;
  engine::Engine engine(engine::DataFolder{scratch.path(), folder}, backend);
  engine.log.SetEchoToStderr(false);
  auto& controller = static_cast<Controller&>(engine.scene.AddComponent(engine.scene.root(), "Controller", std::make_unique<Controller>()));
  auto& manager = static_cast<LanguagesManager1&>(
      engine.scene.AddComponent(engine.scene.root(), "LanguagesManager1", std::make_unique<LanguagesManager1>()));
  static_cast<Catalogue&>(controller) = catalogue;
  controller.languagesManager = &manager;

  const std::vector<SceneReference> labelKeys = TranslatedLabelKeys(scene);
  for (const std::string& code : CodesToCheck(catalogue)) {
    if (code.empty() || code.find_first_of("/\\.") != std::string::npos) {
      problems.push_back(languagesFile + ": languagesIndexes: \"" + code + "\" is not a language code");
      continue;
    }
    const std::string path = manager.LanguagePath(code);
    auto read = engine::ReadFile(path, kMaxLanguageFileBytes);
    if (!read.bytes) {
      problems.push_back(languagesFile + ": languagesIndexes: \"" + code + "\" has no language file " + path + " (" + read.error + ")");
      continue;
    }
    if (size_t line = FirstInvalidUtf8Line(*read.bytes)) {
      problems.push_back(path + ": line " + std::to_string(line) + ": not valid UTF-8");
    }
    ParsedLanguage parsed = ParseLanguageText(*read.bytes);
    for (const auto& key : parsed.repeatedKeys) problems.push_back(path + ": key [" + key + "] is defined more than once");
    for (const auto& key : KeysMissingAtLoad(engine, controller, code)) {
      problems.push_back(path + ": key [" + key + "] is missing; the catalogue's texts read it");
    }
    for (const auto& key : DirectlyReadKeys()) {
      if (!parsed.fields.count(key)) problems.push_back(path + ": key [" + key + "] is missing; the screens read it");
    }
    for (const auto& label : labelKeys) {
      if (!parsed.fields.count(label.value)) {
        problems.push_back(path + ": key [" + label.value + "] is missing; the label at " + sceneFile + ": " + label.where +
                           " reads it");
      }
    }
  }
  return problems;
}

}  // namespace zark::app
