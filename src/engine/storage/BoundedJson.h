#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace zark::engine {

// Parses JSON text, refusing nesting deeper than `maxDepth` levels (the parts
// past it are never built). Returns a discarded value and sets `error` when
// the text is not JSON or is nested too deep.
nlohmann::json ParseBoundedJson(const std::string& text, int maxDepth, std::string& error);

}  // namespace zark::engine
