#include "engine/storage/BoundedJson.h"

namespace zark::engine {

nlohmann::json ParseBoundedJson(const std::string& text, int maxDepth, std::string& error) {
  bool tooDeep = false;
  auto limit = [&](int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
    if (depth > maxDepth) tooDeep = true;
    return !tooDeep;
  };
  nlohmann::json doc = nlohmann::json::parse(text, limit, false);
  if (tooDeep) {
    error = "nested deeper than " + std::to_string(maxDepth) + " levels";
    return nlohmann::json(nlohmann::json::value_t::discarded);
  }
  if (doc.is_discarded()) error = "not valid JSON";
  return doc;
}

}  // namespace zark::engine
