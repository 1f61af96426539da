// Any bytes as a language file: parsing must never crash, every key it
// keeps is free of line ends, and each repeated key is reported once.
#include <cstdlib>
#include <unordered_set>

#include "game/localisation/LanguageFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  zark::ParsedLanguage parsed = zark::ParseLanguageText(std::string(reinterpret_cast<const char*>(data), size));
  for (const auto& [key, value] : parsed.fields) {
    if (key.find('\n') != std::string::npos) std::abort();
  }
  std::unordered_set<std::string> repeated(parsed.repeatedKeys.begin(), parsed.repeatedKeys.end());
  if (repeated.size() != parsed.repeatedKeys.size() || parsed.droppedLines < repeated.size()) std::abort();
  for (const auto& key : repeated) {
    if (!parsed.fields.count(key)) std::abort();
  }
  return 0;
}
