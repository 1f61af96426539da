#pragma once

#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

namespace zark {

// A language file's table. A UTF-8 byte-order mark at the start is
// dropped. Lines end with CR LF or LF (a lone CR stays in the line); a "#"
// in the first column makes a comment; a line without "=" is skipped; the
// key is everything before the first "=", the value everything after it,
// nothing trimmed; backslash-n in a value is a line break. A key met again
// keeps its first value and is reported.
struct ParsedLanguage {
  std::unordered_map<std::string, std::string> fields;
  std::vector<std::string> repeatedKeys;  // each repeated key once, in the order of its first repeat
  size_t droppedLines = 0;                // the lines of keys met before
};
ParsedLanguage ParseLanguageText(const std::string& text);

// The entries of a language file in file order, repeats included, read by
// the same rules; `line` counts from 1.
struct LanguageEntry {
  std::string key;
  std::string value;
  size_t line = 0;
};
std::vector<LanguageEntry> LanguageEntries(const std::string& text);

// A code names a file in the Languages folder, never a path elsewhere.
bool IsLanguageCode(const std::string& code);

}  // namespace zark
