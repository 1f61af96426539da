#include "game/localisation/LanguagesManager1.h"

#include "engine/Engine.h"
#include "engine/component/Binder.h"
#include "engine/storage/Files.h"
#include "game/localisation/LanguageFile.h"

namespace zark {

namespace {
constexpr size_t kMaxLanguageFileBytes = 8u << 20;
}

void LanguagesManager1::Bind(engine::Binder& binder) {
  binder.Handler("TextToDownload", &LanguagesManager1::TextToDownload);
  binder.Handler("GetTraduction", &LanguagesManager1::GetTraduction);
}

std::string LanguagesManager1::LanguagePath(const std::string& code) const {
  return LanguagePath(engine().folders.contentFolder, code);
}

std::string LanguagesManager1::LanguagePath(std::string contentFolder, const std::string& code) {
  if (!contentFolder.ends_with('/')) contentFolder += '/';
  return contentFolder + "Languages/" + code + ".txt";
}

void LanguagesManager1::TextToDownload() {
  Fields.clear();
  auto& log = engine().log;
  std::string code = engine().preferences.GetString(kLanguageKey, kFallbackLanguage);
  // A code names a file in the Languages folder, never a path elsewhere.
  bool plainCode = !code.empty() && code.find_first_of("/\\.") == std::string::npos;
  std::string path = LanguagePath(plainCode ? code : kFallbackLanguage);
  loadedLanguage = code;
  if (!plainCode || !engine::FileExists(path)) {
    log.Write("Language file for \"" + code + "\" not found; falling back to " + kFallbackLanguage);
    path = LanguagePath(kFallbackLanguage);
    loadedLanguage = kFallbackLanguage;
  }
  auto read = engine::ReadFile(path, kMaxLanguageFileBytes);
  if (!read.bytes) {
    log.Write("Language file unreadable: " + read.error);
    return;
  }
  ParsedLanguage parsed = ParseLanguageText(*read.bytes);
  for (const auto& key : parsed.repeatedKeys) {
    log.Write("Language file " + path + " repeats the key [" + key + "]; its later value is dropped");
  }
  Fields = std::move(parsed.fields);
}

std::optional<std::string> LanguagesManager1::GetTraduction(const std::string& key) {
  auto it = Fields.find(key);
  if (it != Fields.end()) return it->second;
  engine().log.Write("There is no key with name: [" + key + "] in your text files");
  return std::nullopt;
}

}  // namespace zark
