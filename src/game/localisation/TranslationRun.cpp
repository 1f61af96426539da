/*
 * Turns a source language file into a translated one, gathering all output in memory. Open must
 * succeed first; after that Next and Record alternate until AllDone, and Finish writes the result.
 * done_ is the shared position: Next and Record both read the entry at it, and only a successful
 * Record advances it. TranslateNext does one such step with a blocking request.
 */
#include "game/localisation/TranslationRun.h"

#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/storage/Files.h"
#include "game/localisation/AutoTranslate.h"

namespace zark {

namespace {

constexpr size_t kMaxSourceBytes = 8u << 20;

// Creates and removes a scratch file beside `path`: the one sure test that
// the folder will take the new file at the end.
std::optional<std::string> FolderTakesFile(const std::string& path) {
  namespace fs = std::filesystem;
  // With an error_code the file system calls report failure without throwing; a target that does
  // not exist yet simply counts as no folder.
  std::error_code ec;
  if (fs::is_directory(path, ec)) return path + " is a folder";
  const std::string probe = path + engine::kTempSuffix;
  {
    // The inner block closes the stream before the removal, since some platforms refuse to delete
    // an open file.
    std::ofstream out(probe, std::ios::binary | std::ios::trunc);
    if (!out) return "cannot write beside " + path;
  }
  fs::remove(probe, ec);
  return std::nullopt;
}

}  // namespace

std::string OneLine(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    // "a", CR, LF, "b" skips the CR and writes one backslash-n for the LF. A lone CR or LF also
    // gives one.
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;  // CR LF: one break
    if (text[i] == '\n' || text[i] == '\r') {
      out += "\\n";
    } else {
      out += text[i];
    }
  }
  return out;
}

std::optional<std::string> TranslationRun::Open(const std::string& sourcePath, const std::string& targetPath,
                                                const std::string& toLanguage) {
  // Cleared before anything can fail, so after an error AllDone() is true and no entry of an
  // earlier run remains.
  entries_.clear();
  done_ = 0;
  output_.clear();
  auto source = engine::ReadFile(sourcePath, kMaxSourceBytes);
  if (!source.bytes) return "cannot read the source " + sourcePath + ": " + source.error;
  if (auto problem = FolderTakesFile(targetPath)) return "cannot write the output: " + *problem;
  sourcePath_ = sourcePath;
  targetPath_ = targetPath;
  toLanguage_ = toLanguage;
  entries_ = LanguageEntries(*source.bytes);
  return std::nullopt;
}

const LanguageEntry& TranslationRun::Next() {
  const LanguageEntry& entry = entries_[done_];
  log_.Write("keytoWrite " + entry.key + "=");
  translator_.LanguageToTranslate = toLanguage_;
  return entry;
}

std::optional<std::string> TranslationRun::Record() {
  const LanguageEntry& entry = entries_[done_];
  if (translator_.error) {
    // Returns before done_ moves, so the failed entry stays the current one.
    return "entry [" + entry.key + "] (" + sourcePath_ + " line " + std::to_string(entry.line) +
           ") was not translated: " + *translator_.error;
  }
  // A reply of two lines, "Gold" and "coins", for the key COINS is stored as the single line
  // COINS=Gold\ncoins.
  output_ += entry.key + "=" + OneLine(translator_.webRequestResult) + "\n";
  ++done_;
  return std::nullopt;
}

std::optional<std::string> TranslationRun::TranslateNext() {
  translator_.Request(Next().value);
  return Record();
}

std::optional<std::string> TranslationRun::Finish() {
  if (auto error = engine::WriteFileAtomic(targetPath_, output_)) return "cannot write " + targetPath_ + ": " + *error;
  return std::nullopt;
}

}  // namespace zark
