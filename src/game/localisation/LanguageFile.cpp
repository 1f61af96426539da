#include "game/localisation/LanguageFile.h"

#include <unordered_set>

namespace zark {

namespace {

std::string ExpandLineBreaks(const std::string& value) {
  std::string out;
  out.reserve(value.size());
  for (size_t i = 0; i < value.size(); ++i) {
    if (value[i] == '\\' && i + 1 < value.size() && value[i + 1] == 'n') {
      out += '\n';
      ++i;
    } else {
      out += value[i];
    }
  }
  return out;
}

void ParseLine(const std::string& line, ParsedLanguage& out, std::unordered_set<std::string>& repeated) {
  if (line.empty() || line[0] == '#') return;
  size_t equals = line.find('=');
  if (equals == std::string::npos) return;
  std::string key = line.substr(0, equals);
  auto [it, inserted] = out.fields.emplace(key, ExpandLineBreaks(line.substr(equals + 1)));
  if (inserted) return;
  ++out.droppedLines;
  if (repeated.insert(key).second) out.repeatedKeys.push_back(key);
}

}  // namespace

ParsedLanguage ParseLanguageText(const std::string& text) {
  ParsedLanguage out;
  std::unordered_set<std::string> repeated;
  // Editors that save "UTF-8 with BOM" put one before the first key.
  size_t start = text.starts_with("\xEF\xBB\xBF") ? 3 : 0;
  while (start <= text.size()) {
    size_t lf = text.find('\n', start);
    size_t end = lf == std::string::npos ? text.size() : lf;
    size_t lineEnd = (lf != std::string::npos && end > start && text[end - 1] == '\r') ? end - 1 : end;
    ParseLine(text.substr(start, lineEnd - start), out, repeated);
    if (lf == std::string::npos) break;
    start = lf + 1;
  }
  return out;
}

}  // namespace zark
