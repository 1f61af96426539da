#pragma once

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/component/Component.h"

namespace zark::engine {
class HttpClient;
}

namespace zark {

class AutoTranslate;

// Owns the current language table, read from content/Languages/<code>.txt.
class LanguagesManager1 : public engine::Component {
 public:
  static constexpr const char* kLanguageKey = "SelectedLanguage_";
  static constexpr const char* kFallbackLanguage = "en";

  std::unordered_map<std::string, std::string> Fields;
  // The code whose file the last load read (after any fall-back).
  std::string loadedLanguage;

  // The machine-translation run started with the component when the
  // setting "translateOnStart" is "true": fromLanguage's file into a new
  // file for toLanguage (authored codes).
  std::string fromLanguage = "ru";
  std::string toLanguage;
  std::unique_ptr<AutoTranslate> autoTranslate;
  std::string keyToWriteNewFile;        // the entry being translated, "=" included
  std::string value;                    // its text
  std::vector<std::string> TextsToGet;  // every text sent in the current run

  LanguagesManager1();
  ~LanguagesManager1() override;

  void Bind(engine::Binder& binder) override;
  void Start() override;

  // Loads the table of the language stored under "SelectedLanguage_"; a
  // file that is missing, unreadable or too large falls back to English.
  void TextToDownload();
  // The text of a key, or nothing (and a log line) when the table lacks it.
  std::optional<std::string> GetTraduction(const std::string& key);

  std::string LanguagePath(const std::string& code) const;
  static std::string LanguagePath(std::string contentFolder, const std::string& code);

  // The run, a timed sequence: one request per entry, each awaited without
  // holding up the frame loop, 0.01 s apart. A fault stops it with one log
  // line and leaves the target file as it was.
  engine::Sequence TextToTranslate();

 private:
  // Reads the file of `code` into Fields; false (and a log line) when it cannot be read.
  bool Load(const std::string& code);

  // Declared after autoTranslate, so destroyed first, with the completions
  // that would reach it.
  std::unique_ptr<engine::HttpClient> http_;
};

}  // namespace zark
