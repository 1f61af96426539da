/*
 * Loads the language table chosen in the preferences and answers look-ups from it. TextToDownload
 * picks the code, and Load reads and parses the file into Fields, which GetTraduction searches.
 * Until a load succeeds, look-ups find nothing.
 */
#include "game/localisation/LanguagesManager1.h"

#include "engine/Engine.h"
#include "engine/component/Binder.h"
#include "engine/http/HttpClient.h"
#include "engine/storage/Files.h"
#include "game/localisation/AutoTranslate.h"
#include "game/localisation/LanguageFile.h"

namespace zark {

namespace {
constexpr size_t kMaxLanguageFileBytes = 8u << 20;
}

LanguagesManager1::LanguagesManager1() = default;
LanguagesManager1::~LanguagesManager1() = default;

void LanguagesManager1::Bind(engine::Binder& binder) {
  binder.Field(ZARK_NAMED(fromLanguage));
  binder.Field(ZARK_NAMED(toLanguage));
  binder.Handler(ZARK_NAMED_METHOD(TextToDownload));
  binder.Handler(ZARK_NAMED_METHOD(GetTraduction));
}

std::string LanguagesManager1::LanguagePath(const std::string& code) const {
  return LanguagePath(engine().folders.contentFolder, code);
}

std::string LanguagesManager1::LanguagePath(std::string contentFolder, const std::string& code) {
  // "content" and "content/" with the code "xx" both give "content/Languages/xx.txt".
  if (!contentFolder.ends_with('/')) contentFolder += '/';
  return contentFolder + "Languages/" + code + ".txt";
}

void LanguagesManager1::TextToDownload() {
  // Emptied first, so that if no file can be loaded the labels don't keep the previous language's
  // texts.
  Fields.clear();
  auto& log = engine().log;
  std::string code = engine().preferences.GetString(kLanguageKey, kFallbackLanguage);
  // The code is checked before it becomes part of a path, so one with a slash or a dot doesn't
  // reach the file system.
  if (!IsLanguageCode(code) || !engine::FileExists(LanguagePath(code))) {
    log.Write("Language file for \"" + code + "\" not found; falling back to " + kFallbackLanguage);
    code = kFallbackLanguage;
  }
  loadedLanguage = code;
  // When the fallback itself has failed, reading it again would gain nothing, so the table stays
  // empty.
  if (Load(code) || code == kFallbackLanguage) return;
  // English labels rather than none at all.
  log.Write("Language file for \"" + code + "\" cannot be used; falling back to " + kFallbackLanguage);
  loadedLanguage = kFallbackLanguage;
  Load(kFallbackLanguage);
}

bool LanguagesManager1::Load(const std::string& code) {
  auto& log = engine().log;
  const std::string path = LanguagePath(code);
  auto read = engine::ReadFile(path, kMaxLanguageFileBytes);
  if (!read.bytes) {
    log.Write("Language file unreadable: " + read.error);
    return false;
  }
  ParsedLanguage parsed = ParseLanguageText(*read.bytes);
  // At least one dropped line means at least one repeated key, so front() below has something to
  // return.
  if (parsed.droppedLines > 0) {
    // One line, however many: a file of repeats must not flood the log.
    log.Write("Language file " + path + " repeats " + std::to_string(parsed.repeatedKeys.size()) + " key(s) on " +
              std::to_string(parsed.droppedLines) + " line(s), first [" + parsed.repeatedKeys.front() +
              "]; the later values are dropped");
  }
  // Fields is replaced only after a successful read; a failed one leaves it as it was.
  Fields = std::move(parsed.fields);
  return true;
}

std::optional<std::string> LanguagesManager1::GetTraduction(const std::string& key) {
  auto it = Fields.find(key);
  if (it != Fields.end()) return it->second;
  // A missing key is logged at each look-up, and the caller decides what to show instead.
  engine().log.Write("There is no key with name: [" + key + "] in your text files");
  return std::nullopt;
}

}  // namespace zark
