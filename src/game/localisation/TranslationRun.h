#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/localisation/LanguageFile.h"

namespace zark {

class AutoTranslate;
namespace engine {
class Log;
}

// One pass of a source language file through the translator into a new
// language file: an entry at a time, in source order, one output line per
// entry with its key unchanged. The output is kept until the end and then
// written over the target atomically, so a run that stops midway leaves
// the old target file as it was.
class TranslationRun {
 public:
  TranslationRun(AutoTranslate& translator, engine::Log& log) : translator_(translator), log_(log) {}

  // Reads the source and checks that the target's folder takes a file;
  // an error text (and no entries) when either fails.
  std::optional<std::string> Open(const std::string& sourcePath, const std::string& targetPath,
                                  const std::string& toLanguage);

  size_t total() const { return entries_.size(); }
  size_t done() const { return done_; }
  bool AllDone() const { return done_ == entries_.size(); }

  // The next entry: the translator is set to the target language and
  // "keytoWrite" logged. Only while !AllDone().
  const LanguageEntry& Next();
  // Takes the translator's answer for the entry Next() gave; an error text
  // naming the entry when it is no translation.
  std::optional<std::string> Record();
  // Next(), the blocking request and Record() in one.
  std::optional<std::string> TranslateNext();
  // Writes the new file over the target (after the last entry).
  std::optional<std::string> Finish();

 private:
  AutoTranslate& translator_;
  engine::Log& log_;
  std::string sourcePath_;
  std::string targetPath_;
  std::string toLanguage_;
  std::vector<LanguageEntry> entries_;
  size_t done_ = 0;
  std::string output_;
};

// A translation written as one entry line: its line breaks become the
// language file's backslash-n.
std::string OneLine(const std::string& text);

}  // namespace zark
