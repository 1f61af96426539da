// Any bytes as a language file: parsing must never crash, and every key it
// keeps is free of line ends.
#include <cstdlib>

#include "game/localisation/LanguageFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  zark::ParsedLanguage parsed = zark::ParseLanguageText(std::string(reinterpret_cast<const char*>(data), size));
  for (const auto& [key, value] : parsed.fields) {
    if (key.find('\n') != std::string::npos) std::abort();
  }
  return 0;
}
