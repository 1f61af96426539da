/*
 * Reads a language file's text into entries, and from those into a look-up table. LanguageEntries
 * holds the line rules and keeps repeats; ParseLanguageText builds on it and sorts the repeats
 * out.
 */
#include "game/localisation/LanguageFile.h"

#include <string_view>
#include <unordered_set>

namespace zark {

namespace {

std::string ExpandLineBreaks(const std::string& value) {
  std::string out;
  out.reserve(value.size());
  for (size_t i = 0; i < value.size(); ++i) {
    if (value[i] == '\\' && i + 1 < value.size() && value[i + 1] == 'n') {
      out += '\n';
      // Skips the "n" too. A backslash can't be escaped: two of them before an "n" give one
      // backslash and a line break.
      ++i;
    } else {
      out += value[i];
    }
  }
  return out;
}

}  // namespace

ParsedLanguage ParseLanguageText(const std::string& text) {
  ParsedLanguage out;
  std::unordered_set<std::string> repeated;
  for (auto& entry : LanguageEntries(text)) {
    auto [it, inserted] = out.fields.emplace(entry.key, std::move(entry.value));
    // emplace leaves an existing key alone, which is how the first value wins.
    if (inserted) continue;
    ++out.droppedLines;
    // A key met four times adds three to droppedLines but is listed once.
    if (repeated.insert(entry.key).second) out.repeatedKeys.push_back(entry.key);
  }
  return out;
}

std::vector<LanguageEntry> LanguageEntries(const std::string& text) {
  std::vector<LanguageEntry> entries;
  // Editors that save "UTF-8 with BOM" put one before the first key.
  size_t start = text.starts_with("\xEF\xBB\xBF") ? 3 : 0;
  // A text ending in LF yields one last empty line, which is skipped below.
  for (size_t lineNumber = 1; start <= text.size(); ++lineNumber) {
    size_t lf = text.find('\n', start);
    size_t end = lf == std::string::npos ? text.size() : lf;
    size_t lineEnd = (lf != std::string::npos && end > start && text[end - 1] == '\r') ? end - 1 : end;
    std::string_view line(text.data() + start, lineEnd - start);
    size_t equals = line.find('=');
    if (!line.empty() && line[0] != '#' && equals != std::string_view::npos) {
      entries.push_back(
          {std::string(line.substr(0, equals)), ExpandLineBreaks(std::string(line.substr(equals + 1))), lineNumber});
    }
    if (lf == std::string::npos) break;
    start = lf + 1;
  }
  return entries;
}

bool IsLanguageCode(const std::string& code) {
  return !code.empty() && code.find_first_of("/\\.") == std::string::npos;
}

}  // namespace zark
