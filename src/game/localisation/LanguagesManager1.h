#pragma once

#include <optional>
#include <string>
#include <unordered_map>

#include "engine/component/Component.h"

namespace zark {

// Owns the current language table, read from content/Languages/<code>.txt.
class LanguagesManager1 : public engine::Component {
 public:
  static constexpr const char* kLanguageKey = "SelectedLanguage_";
  static constexpr const char* kFallbackLanguage = "en";

  std::unordered_map<std::string, std::string> Fields;
  // The code whose file the last load read (after any fall-back).
  std::string loadedLanguage;

  void Bind(engine::Binder& binder) override;

  // Loads the table of the language stored under "SelectedLanguage_"; a
  // file that is missing, unreadable or too large falls back to English.
  void TextToDownload();
  // The text of a key, or nothing (and a log line) when the table lacks it.
  std::optional<std::string> GetTraduction(const std::string& key);

  std::string LanguagePath(const std::string& code) const;
  static std::string LanguagePath(std::string contentFolder, const std::string& code);

 private:
  // Reads the file of `code` into Fields; false (and a log line) when it cannot be read.
  bool Load(const std::string& code);
};

}  // namespace zark
