/*
 * Checks the language files against the keys that the catalogue, the screens and the scene ask
 * for. The wanted keys and language codes are collected first. Each code then passes through the
 * same steps: its form, reading its file, its encoding, repeated keys and missing keys. A bad code
 * or an unreadable file ends the work for that code alone, while later faults add up, so one run
 * reports as much as it can. Problems come back as text in the order found, and an empty list
 * means none were found.
 */
#include "app/check/LanguageCheck.h"

#include <unicode/utf8.h>

#include <algorithm>
#include <set>
#include <span>

#include "app/check/SceneReferences.h"
#include "engine/storage/Files.h"
#include "game/ads/AdTexts.h"
#include "game/links/LeaderboardTexts.h"
#include "game/localisation/LanguageFile.h"
#include "game/localisation/LanguagesManager1.h"
#include "game/localisation/TextKeys.h"
#include "game/profile/StatisticsTexts.h"

namespace zark::app {

namespace {

// 8 * 2^20 = 8,388,608 bytes, the limit handed to ReadFile. Text within it also fits the int32_t
// length used in FirstInvalidUtf8Line.
constexpr size_t kMaxLanguageFileBytes = 8u << 20;

// The 1-based number of the first line holding bytes that are not UTF-8, or 0.
size_t FirstInvalidUtf8Line(const std::string& text) {
  const auto* s = reinterpret_cast<const uint8_t*>(text.data());
  int32_t length = static_cast<int32_t>(text.size());
  size_t line = 1;
  // U8_NEXT moves i past each character itself, so the loop has no step of its own. It sets c
  // negative for a malformed sequence. Newlines are counted only once decoded: in "a\n" followed
  // by a byte 0xFF, line is already 2 when the bad byte is met.
  for (int32_t i = 0; i < length;) {
    UChar32 c;
    U8_NEXT(s, i, length, c);
    if (c < 0) return line;
    if (c == '\n') ++line;
  }
  return 0;
}

// The keys a language load reads for the catalogue's texts, each once, in the order read.
std::vector<std::string> CatalogueKeys(const Catalogue& catalogue) {
  std::vector<std::string> keys;
  // The set only answers whether a key was seen; the vector keeps the reading order, which a
  // sorted set would lose.
  std::set<std::string> seen;
  VisitCatalogueTexts(catalogue, [&](const std::string& key, const std::string&) {
    if (seen.insert(key).second) keys.push_back(key);
  });
  return keys;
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

  const std::vector<std::string> catalogueKeys = CatalogueKeys(catalogue);
  const std::vector<SceneReference> labelKeys = TranslatedLabelKeys(scene);
  for (const std::string& code : CodesToCheck(catalogue)) {
    // The code becomes part of a file path, so separators and dots are refused before the path is
    // built; "../en" is reported here and no file is opened for it.
    if (code.empty() || code.find_first_of("/\\.") != std::string::npos) {
      problems.push_back(languagesFile + ": languagesIndexes: \"" + code + "\" is not a language code");
      continue;
    }
    const std::string path = LanguagesManager1::LanguagePath(folder, code);
    auto read = engine::ReadFile(path, kMaxLanguageFileBytes);
    if (!read.bytes) {
      problems.push_back(languagesFile + ": languagesIndexes: \"" + code + "\" has no language file " + path + " (" +
                         read.error + ")");
      continue;
    }
    // No continue here: the text is still parsed, so missing and repeated keys are reported in the
    // same run as the encoding.
    if (size_t line = FirstInvalidUtf8Line(*read.bytes)) {
      problems.push_back(path + ": line " + std::to_string(line) + ": not valid UTF-8");
    }
    ParsedLanguage parsed = ParseLanguageText(*read.bytes);
    for (const auto& key : parsed.repeatedKeys)
      problems.push_back(path + ": key [" + key + "] is defined more than once");
    for (const auto& key : catalogueKeys) {
      if (!parsed.fields.count(key))
        problems.push_back(path + ": key [" + key + "] is missing; the catalogue's texts read it");
    }
    // The tables are separate arrays that may differ in length, so each is viewed as a span to let
    // one loop walk them all.
    for (const auto& keys :
         {std::span<const char* const>(kScreenTextKeys), std::span<const char* const>(adtexts::kAll),
          std::span<const char* const>(leaderboardtexts::kAll), std::span<const char* const>(statisticstexts::kAll)}) {
      for (const char* key : keys) {
        if (!parsed.fields.count(key))
          problems.push_back(path + ": key [" + std::string(key) + "] is missing; the screens read it");
      }
    }
    // Labels are not merged by key: two labels that read the same missing key give two problems,
    // each with its own place.
    for (const auto& label : labelKeys) {
      if (!parsed.fields.count(label.value)) {
        problems.push_back(path + ": key [" + label.value + "] is missing; the label at " + sceneFile + ": " +
                           label.where + " reads it");
      }
    }
  }
  return problems;
}

}  // namespace zark::app
