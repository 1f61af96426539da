/*
 * Imitates a translation service for tests. EchoingTranslator returns a handler that decodes the
 * query of the request target and answers 200 with JSON whose text shows both the language and the
 * input: "?q=a%20b&target=ru" gives "[ru] a b".
 */
#include "support/FakeTranslationService.h"

#include <nlohmann/json.hpp>

namespace zark::testing {

namespace {

std::string PercentDecoded(const std::string& text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '+') {
      out += ' ';
    } else if (text[i] == '%' && i + 2 < text.size()) {
      // The two hex digits become one byte, so "%41" gives "A"; a multi-byte UTF-8 character is
      // rebuilt from several such steps.
      out += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
      i += 2;
    } else {
      out += text[i];
    }
  }
  return out;
}

}  // namespace

std::map<std::string, std::string> DecodedQuery(const std::string& target) {
  std::map<std::string, std::string> query;
  size_t start = target.find('?');
  if (start == std::string::npos) return query;
  ++start;
  while (start <= target.size()) {
    size_t end = target.find('&', start);
    if (end == std::string::npos) end = target.size();
    std::string pair = target.substr(start, end - start);
    size_t equals = pair.find('=');
    // Splitting comes before decoding, so "%26" inside a value does not end it. A part without "="
    // is skipped, and a repeated name keeps its last value.
    if (equals != std::string::npos) query[pair.substr(0, equals)] = PercentDecoded(pair.substr(equals + 1));
    start = end + 1;
  }
  return query;
}

std::string TranslationReply(const std::string& text) {
  return nlohmann::json{{"data", {{"translations", {{{"translatedText", text}}}}}}}.dump();
}

LoopbackServer::Service EchoingTranslator() {
  return [](const std::string& target) {
    auto query = DecodedQuery(target);
    return LoopbackServer::Reply{200, TranslationReply("[" + query["target"] + "] " + query["q"])};
  };
}

}  // namespace zark::testing
